// The game controller database: a pad SDL has no mapping for becomes a game
// controller once SDL_GAMECONTROLLERCONFIG, the file SDL_GAMECONTROLLERCONFIG_FILE
// names or the player's own gamecontrollerdb.txt maps it. SDL's virtual
// joystick, of no controller type, stands in for such a pad.
#include "app_test_support.h"

#include "app/input/gamepad_input.h"
#include "app/pad/controller_database.h"
#include "app/settings/settings_store.h"

#include <SDL.h>

#include <QtTest>

namespace ozzle {
namespace {

SDL_VirtualJoystickDesc UnknownPad()
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;  // SDL makes no mapping for it by itself
    desc.naxes = 2;
    desc.nbuttons = 8;
    desc.vendor_id = 0x1209;
    desc.product_id = 0x0ff1;
    desc.name = "Ozzle unknown pad";
    return desc;
}

void WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

}  // namespace

class ControllerDatabaseTest : public QObject {
    Q_OBJECT

    QString guid_;  // the unknown pad's, as mapping lines name it

    QString Mapping(const QString& name, const QString& platform = QStringLiteral("Linux")) const
    {
        return QStringLiteral("%1,%2,a:b0,b:b1,start:b6,leftx:a0,lefty:a1,platform:%3,").arg(guid_, name, platform);
    }
    QString UserFile() const { return QFileInfo(SettingsStore::FilePath()).dir().filePath(kControllerDatabaseName); }

    // The name SDL gives the pad as a game controller once the pads are
    // started, or "" when it is none.
    static QString ControllerName()
    {
        GamepadInput input;
        if (!input.Start()) return QStringLiteral("SDL did not start: ") + QString::fromUtf8(SDL_GetError());
        const SDL_VirtualJoystickDesc desc = UnknownPad();
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return QStringLiteral("no virtual joystick: ") + QString::fromUtf8(SDL_GetError());
        input.Poll();
        const QString name = SDL_IsGameController(index) && input.PadCount() == 1
                                 ? QString::fromUtf8(SDL_GameControllerNameForIndex(index))
                                 : QString();
        SDL_JoystickDetachVirtual(index);
        return name;
    }

private slots:
    void initTestCase()
    {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        QCOMPARE(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
        const SDL_VirtualJoystickDesc desc = UnknownPad();
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        QVERIFY2(index >= 0, SDL_GetError());
        char text[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
        guid_ = QString::fromLatin1(text);
        SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void init()
    {
        UseFreshSettings();
        QDir().mkpath(QFileInfo(SettingsStore::FilePath()).path());
        qunsetenv("SDL_GAMECONTROLLERCONFIG");
        qunsetenv("SDL_GAMECONTROLLERCONFIG_FILE");
    }
    void cleanup() { init(); }

    void mappingsFromEachPlace_data()
    {
        QTest::addColumn<QString>("playersFile");  // the names mapped there, "" for no file
        QTest::addColumn<QString>("namedFile");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("controller");  // "" when the pad stays a bare joystick
        QTest::newRow("the player's file") << "player" << "" << "" << "player";
        QTest::newRow("the file SDL_GAMECONTROLLERCONFIG_FILE names") << "" << "named" << "" << "named";
        QTest::newRow("SDL_GAMECONTROLLERCONFIG") << "" << "" << "variable" << "variable";
        QTest::newRow("the named file over the player's") << "player" << "named" << "" << "named";
        QTest::newRow("the variable over both files") << "player" << "named" << "variable" << "variable";
        QTest::newRow("another platform's line") << "Windows" << "" << "" << "";
        // Also shows that the mappings went with SDL when the pads stopped, as they do when the game ends.
        QTest::newRow("mapped nowhere") << "" << "" << "" << "";
    }
    void mappingsFromEachPlace()
    {
        QFETCH(QString, playersFile);
        QFETCH(QString, namedFile);
        QFETCH(QString, environment);
        QFETCH(QString, controller);
        QTemporaryDir elsewhere;
        if (playersFile == QLatin1String("Windows"))
            WriteFile(UserFile(), Mapping(playersFile, playersFile) + QLatin1Char('\n'));
        else if (!playersFile.isEmpty())
            WriteFile(UserFile(), QStringLiteral("# my pads\n\n") + Mapping(playersFile) + QLatin1Char('\n'));
        if (!namedFile.isEmpty()) {
            WriteFile(elsewhere.filePath(QStringLiteral("pads.txt")), Mapping(namedFile) + QStringLiteral("\r\n"));
            qputenv("SDL_GAMECONTROLLERCONFIG_FILE", elsewhere.filePath(QStringLiteral("pads.txt")).toLocal8Bit());
        }
        if (!environment.isEmpty()) qputenv("SDL_GAMECONTROLLERCONFIG", Mapping(environment).toUtf8());
        QCOMPARE(ControllerName(), controller);
    }

    // A line SDL cannot read is passed over and told; the lines after it still count.
    void badLinesAreSkippedAndTold()
    {
        WriteFile(UserFile(), QStringLiteral("not a mapping at all\n") + Mapping(QStringLiteral("player")) + QLatin1Char('\n'));
        QCOMPARE(ControllerName(), QStringLiteral("player"));

        QVERIFY(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0);
        const MappingsAdded added = AddControllerMappings(UserFile(), false);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        QCOMPARE(added.added, 1);
        QCOMPARE(added.problems.size(), 1);
        QVERIFY2(added.problems.front().startsWith(UserFile() + QStringLiteral(" line 1: ")), qPrintable(added.problems.front()));
    }

    // A missing file of the player's is the usual case; one the variable names is a mistake worth telling.
    void missingFiles()
    {
        QTemporaryDir elsewhere;
        const QString gone = elsewhere.filePath(QStringLiteral("gone.txt"));
        qputenv("SDL_GAMECONTROLLERCONFIG_FILE", gone.toLocal8Bit());
        QVERIFY(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0);
        const MappingsAdded added = LoadControllerDatabase(elsewhere.path());
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        QCOMPARE(added.added, 0);
        QCOMPARE(added.problems.size(), 1);
        QVERIFY2(added.problems.front().startsWith(gone + QStringLiteral(": ")), qPrintable(added.problems.front()));
        QCOMPARE(ControllerName(), QString());  // and the pads start all the same
    }
};

}  // namespace ozzle

QTEST_MAIN(ozzle::ControllerDatabaseTest)
#include "controller_database_test.moc"
