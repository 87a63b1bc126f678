/*
 * Shows a help page in a text browser. Images written as "sprite:N" are cut from the sprite sheet,
 * and every other resource goes to QTextBrowser's own loader.
 */
#include "app/dialogs/help_window.h"

#include "view/sprite_sheet.h"
#include "widgets/data_files.h"

#include <QShortcut>
#include <QUrl>

namespace ozzle {

QString HelpPageName(const QString& language)
{
    // Any other code names its own page: "de" gives "Ozzle_de.html".
    if (language == QLatin1String("en")) return kHelpFileName;
    return QStringLiteral("Ozzle_%1.html").arg(language);
}

// Only a reference to the sprite sheet is kept, so the sheet must outlive the window.
HelpWindow::HelpWindow(const SpriteSheet& sprites) : sprites_(sprites)
{
    setWindowTitle(QStringLiteral("Ozzle's Garden Help"));
    setOpenExternalLinks(true);
    resize(640, 560);
    // A window of its own that reads like a document: it closes as one does.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::Open(const QString& path)
{
    setSource(QUrl::fromLocalFile(path));
    // The page's title replaces the fixed one only when the page has one.
    if (const QString title = documentTitle(); !title.isEmpty()) setWindowTitle(title);
    // home returns to the top of the source before scrolling to the first topic.
    home();
    scrollToAnchor(QStringLiteral("topic1"));
    show();
    raise();
    activateWindow();
}

QVariant HelpWindow::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource && name.scheme() == QStringLiteral("sprite")) {
        bool ok = false;
        const int index = name.path().toInt(&ok);
        // "sprite:12" has the path "12", which gives sprite 12. A non-number or an index out of
        // range gives a null image instead of reaching the base loader.
        if (ok && index >= 0 && index < sprites_.count()) return sprites_.sprite(index);
        return QImage();
    }
    return QTextBrowser::loadResource(type, name);
}

}  // namespace ozzle
