// The window's menus in every language: each menu's mnemonics and the bar's
// in every mode stay unique, the captions are the language's own, and the
// View menu's Language items choose, remember and tell.
#include "app/language_choice.h"
#include "app/main_menus.h"
#include "app/main_window.h"
#include "app/settings/language.h"
#include "app/settings/settings_store.h"
#include "app_test_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace ozzle;

namespace {

const QString kTranslations = QStringLiteral(OZZLE_TRANSLATIONS_DIR);

// The mnemonic letter of a caption, lower case; none without one.
QChar Mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// "&Ansicht: p in "&Pause im Hintergrund" and "&Pause"" for each letter that
// two captions of `captions` share.
QStringList Clashes(const QString& where, const QStringList& captions)
{
    QStringList clashes;
    QMap<QChar, QString> taken;
    for (const QString& caption : captions) {
        const QChar letter = Mnemonic(caption);
        if (letter.isNull()) continue;
        if (taken.contains(letter))
            clashes << QStringLiteral("%1: %2 in \"%3\" and \"%4\"").arg(where, letter, taken[letter], caption);
        else
            taken[letter] = caption;
    }
    return clashes;
}

QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        if (!action->isSeparator()) captions << action->text();
    return captions;
}

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT

private slots:
    void init() { UseFreshSettings(); }

    void mnemonicsAreUniqueInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QStringList>("kept");
        // The English captions keep their letters, shared ones too (Qt steps
        // between the items that share one); the translations share none.
        const QStringList english{
            QStringLiteral("&Options: r in \"&Redo\" and \"&Record Solution\""),
            QStringLiteral("&Options: c in \"&Clear Level\" and \"&Check Level\""),
            QStringLiteral("&Game: s in \"&Suicide\" and \"Game &Speed\""),
        };
        QTest::newRow("en") << "en" << "&View" << english;
        QTest::newRow("de") << "de" << "&Ansicht" << QStringList{};
        QTest::newRow("fr") << "fr" << "Affi&chage" << QStringList{};
        QTest::newRow("es") << "es" << "&Ver" << QStringList{};
    }
    void mnemonicsAreUniqueInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, view);
        QFETCH(QStringList, kept);
        Translations translations;
        QVERIFY(translations.Install(language, kTranslations));
        StartFolder folder;
        WindowUnderTest test(folder);
        MainMenus& menus = *test.window->Parts().menus;
        // The captions are the language's, not the English of the tables.
        QCOMPARE(menus.menu(MenuName::View).title(), view);

        QStringList clashes;
        for (const QMenu* menu : test.window->findChildren<QMenu*>())
            clashes << Clashes(menu->title(), Captions(menu->actions()));
        for (const WindowMode mode : {WindowMode::Title, WindowMode::Edit, WindowMode::Game}) {
            menus.ShowFor(mode);
            clashes << Clashes(QStringLiteral("the bar"), Captions(test.window->menuBar()->actions()));
        }
        for (const QString& clash : kept) QVERIFY2(clashes.removeOne(clash), qPrintable(clash));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    void aLanguageChosenIsRememberedAndToldOfOnce()
    {
        StartFolder folder;
        WindowUnderTest test(folder);
        MainMenus& menus = *test.window->Parts().menus;
        // With nothing chosen the desktop's language is checked.
        QVERIFY(menus.action(Item::SystemLanguage).isChecked());

        menus.action(Item::Francais).trigger();
        QVERIFY(menus.action(Item::Francais).isChecked());
        QVERIFY(!menus.action(Item::SystemLanguage).isChecked());
        QCOMPARE(ReadLanguageChoice(SettingsStore()), QStringLiteral("fr"));
        QCOMPARE(test.script->shown.size(), std::size_t{1});
        QCOMPARE(test.script->shown.back().box, QStringLiteral("Information"));
        QVERIFY(test.script->shown.back().text.contains(QStringLiteral("Fran\u00e7ais")));

        // Back to the language of this run (the test's desktop speaks English): nothing to tell.
        menus.action(Item::SystemLanguage).trigger();
        QCOMPARE(ReadLanguageChoice(SettingsStore()), QString());
        QCOMPARE(test.script->shown.size(), std::size_t{1});

        // The next window starts with the choice checked.
        menus.action(Item::Deutsch).trigger();
        WindowUnderTest next(folder);
        QVERIFY(next.window->Parts().menus->action(Item::Deutsch).isChecked());
    }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
