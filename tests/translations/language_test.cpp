// Which language the game speaks, and that its texts and its lettered
// pictures load.
#include "app/settings/language.h"
#include "art/pictures.h"

#include <QCoreApplication>
#include <QTest>

using namespace ozzle;

// Qt Test runs each private slot as a test, and a slot ending in _data feeds its rows to the slot
// of the same name.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void spokenLanguage_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("a choice wins over the system") << "fr" << QStringList{"de-DE"} << "fr";
        QTest::newRow("English can be chosen on a German desktop") << "en" << QStringList{"de-DE"} << "en";
        // With no choice, the first system language the game speaks is taken, so "es-MX" gives
        // "es" even though "en-US" follows.
        QTest::newRow("no choice: the system's") << "" << QStringList{"es-MX", "en-US"} << "es";
        // "pt-BR" is skipped because the game does not speak it, and "de-AT" is matched by its
        // language part, "de".
        QTest::newRow("the first the game speaks") << "" << QStringList{"pt-BR", "de-AT", "fr"} << "de";
        QTest::newRow("underscores and case") << "" << QStringList{"FR_ca"} << "fr";
        QTest::newRow("English before the others") << "" << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("none spoken: English") << "" << QStringList{"ja-JP", "C"} << "en";
        // An unknown choice such as "xx" counts as no choice, so the system list decides.
        QTest::newRow("an unknown choice follows the system") << "xx" << QStringList{"es"} << "es";
    }
    void spokenLanguage()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, system);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenLanguage(choice, system), spoken);
    }

    void installedTextsTranslateAndGoWithTheirObject_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("clearLevel");
        QTest::newRow("de") << "de" << "Level leeren";
        QTest::newRow("fr") << "fr" << "Vider le niveau";
        QTest::newRow("es") << "es" << "Vaciar nivel";
    }
    void installedTextsTranslateAndGoWithTheirObject()
    {
        QFETCH(QString, language);
        QFETCH(QString, clearLevel);
        // Both lambdas look up again on each call, so they report whatever translation is
        // installed at that moment.
        const auto text = [] { return QCoreApplication::translate("ozzle::ClearLevelDialog", "Clear Level"); };
        // A picture with words has a copy in the language, one without has none.
        const auto panel = [] { return pictures::Path(QStringLiteral("game-left-panel")); };
        const QString englishPanel = QStringLiteral(":/pictures/game-left-panel.png");
        {
            Translations translations;
            QVERIFY(translations.Install(language, QStringLiteral(OZZLE_TRANSLATIONS_DIR)));
            QCOMPARE(text(), clearLevel);
            QCOMPARE(panel(), QStringLiteral(":/pictures/%1/game-left-panel.png").arg(language));
            // "sprites" has no words, so it has no copy in the language and keeps its base path.
            QCOMPARE(pictures::Path(QStringLiteral("sprites")), QStringLiteral(":/pictures/sprites.png"));
            // Another language replaces the first, it does not stack on it.
            QVERIFY(translations.Install(QStringLiteral("en"), QStringLiteral(OZZLE_TRANSLATIONS_DIR)));
            QCOMPARE(text(), QStringLiteral("Clear Level"));
            QCOMPARE(panel(), englishPanel);
            // The language is installed again so that, at the block's end, destroying the object
            // is what restores English, not the "en" install above.
            QVERIFY(translations.Install(language, QStringLiteral(OZZLE_TRANSLATIONS_DIR)));
        }
        // Outside the block the Translations object is gone, and so are its texts and its lettered
        // picture paths.
        QCOMPARE(text(), QStringLiteral("Clear Level"));
        QCOMPARE(panel(), englishPanel);
    }

    void missingTextsLeaveEnglish()
    {
        Translations translations;
        // A folder without translation files makes Install return false and leaves the English
        // texts and pictures as they were.
        QVERIFY(!translations.Install(QStringLiteral("de"), QStringLiteral("/nonexistent/")));
        QCOMPARE(QCoreApplication::translate("ozzle::ClearLevelDialog", "Clear Level"), QStringLiteral("Clear Level"));
        QCOMPARE(pictures::Path(QStringLiteral("game-left-panel")), QStringLiteral(":/pictures/game-left-panel.png"));
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
