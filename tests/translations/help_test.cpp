// The help in every language: the window opens the page of the language the
// game speaks (English where that page is missing), and each translated page
// keeps the English page's anchors, links and pictures and names the game's
// and the editor's commands as their menus do.
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/settings/language.h"
#include "app/settings/settings_store.h"
#include "app_test_support.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace ozzle;

namespace {

const QString kTranslations = QStringLiteral(OZZLE_TRANSLATIONS_DIR);
const QString kPages = QStringLiteral(OZZLE_HELP_SOURCE_DIR "/");

QString Page(const QString& name)
{
    QFile file(kPages + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString PageName(const QString& language)
{
    return language == QLatin1String("en") ? QStringLiteral("Ozzle.html") : QStringLiteral("Ozzle_%1.html").arg(language);
}

// Every match of `pattern`'s first group in `text`, in order.
QStringList Captures(const QString& text, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text)) found << match.captured(1);
    return found;
}

QTextBrowser* ShownHelp()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* browser = qobject_cast<QTextBrowser*>(top); browser && browser->isVisible()) return browser;
    return nullptr;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void theHelpSpeaksTheGamesLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("pages");  // placed beside the program
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");  // the first topic's
        const QStringList all{"Ozzle.css", "Ozzle.html", "Ozzle_de.html", "Ozzle_fr.html", "Ozzle_es.html"};
        QTest::newRow("en") << "en" << all << "Ozzle's Garden Help" << "How to play";
        QTest::newRow("de") << "de" << all << "Hilfe zu Ozzle's Garden" << "So wird gespielt";
        QTest::newRow("fr") << "fr" << all << "Aide d'Ozzle's Garden" << "Comment jouer";
        QTest::newRow("es") << "es" << all << "Ayuda de Ozzle's Garden" << "Cómo se juega";
        // A language whose page is missing reads the English one.
        QTest::newRow("de, no page") << "de" << QStringList{"Ozzle.html"} << "Ozzle's Garden Help" << "How to play";
    }
    void theHelpSpeaksTheGamesLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, pages);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        QVERIFY(SettingsStore().WriteText(kLanguageSetting, language));
        Translations translations;
        QVERIFY(translations.Install(language, kTranslations));
        StartFolder folder;
        for (const QString& page : pages) QVERIFY(QFile::copy(kPages + page, folder.file(page)));
        WindowUnderTest test(folder);
        test.window->Parts().menus->action(Item::HelpContents).trigger();
        QVERIFY(test.script->shown.empty());
        QTextBrowser* help = ShownHelp();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), title);
        QVERIFY2(help->toPlainText().contains(heading), qPrintable(heading));
    }

    void aTranslatedPageKeepsTheEnglishPagesPlaces_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
    }
    void aTranslatedPageKeepsTheEnglishPagesPlaces()
    {
        QFETCH(QString, language);
        const QString english = Page(PageName(QStringLiteral("en")));
        const QString page = Page(PageName(language));
        QVERIFY(!english.isEmpty());
        QVERIFY(!page.isEmpty());
        QCOMPARE(Captures(page, QStringLiteral("<html lang=\"([a-z]+)\"")), QStringList{language});
        // The same topics in the same order, and the same links to them, so
        // a link never points nowhere and a link elsewhere reaches the topic.
        const QString anchor = QStringLiteral("\\sid=\"([^\"]+)\"");
        const QString link = QStringLiteral("href=\"#([^\"]+)\"");
        QCOMPARE(Captures(page, anchor), Captures(english, anchor));
        QCOMPARE(Captures(page, link), Captures(english, link));
        // Every tile's picture, in its place.
        const QString picture = QStringLiteral("src=\"(sprite:[0-9]+)\"");
        QCOMPARE(Captures(page, picture), Captures(english, picture));
    }

    // Each page names every command of the game's and the editor's menus as
    // the menus show them in that language, in the part about those menus,
    // with its shortcut: the editor's beside them, the game's wherever the
    // page speaks of keys.
    void aTranslatedPageNamesTheCommandsAsTheMenus_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("part");  // the id of the page's heading that names them
        QTest::addColumn<QList<int>>("menus");
        QTest::addColumn<bool>("keysInPart");
        for (const char* language : {"de", "fr", "es"}) {
            const QString code = QString::fromLatin1(language);
            QTest::newRow(qPrintable(code + QStringLiteral(" editor")))
                << code << QStringLiteral("editor")
                << QList<int>{int(MenuName::EditorFile), int(MenuName::EditorOptions), int(MenuName::EditorTools)}
                << true;
            QTest::newRow(qPrintable(code + QStringLiteral(" game")))
                << code << QStringLiteral("menus")
                << QList<int>{int(MenuName::TitleGame), int(MenuName::PlayingGame)} << false;
        }
    }
    void aTranslatedPageNamesTheCommandsAsTheMenus()
    {
        QFETCH(QString, language);
        QFETCH(QString, part);
        QFETCH(QList<int>, menus);
        QFETCH(bool, keysInPart);
        const QString page = Page(PageName(language));
        const qsizetype from = page.indexOf(QStringLiteral("<h2 id=\"%1\">").arg(part));
        QVERIFY(from >= 0);
        const QString section = page.mid(from, page.indexOf(QStringLiteral("<h2 "), from + 1) - from);
        Translations translations;
        QVERIFY(translations.Install(language, kTranslations));
        StartFolder folder;
        WindowUnderTest test(folder);
        QStringList missing;
        for (const int name : menus) {
            for (const QAction* item : test.window->Parts().menus->menu(MenuName(name)).actions()) {
                if (item->isSeparator()) continue;
                const QString caption = item->text().remove(QLatin1Char('&'));
                if (!section.contains(caption)) missing << caption;
                for (const QKeySequence& key : item->shortcuts()) {
                    const QString shown = QStringLiteral("<kbd>%1</kbd>").arg(key.toString(QKeySequence::NativeText));
                    if (!(keysInPart ? section : page).contains(shown)) missing << caption + QStringLiteral(" ") + shown;
                }
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
