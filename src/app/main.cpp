// Ozzle's Garden: the application, its main window, and the message loop.
#include "app/tf_game.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ozzle's Garden"));
    QApplication::setDesktopFileName(QStringLiteral("ozzle"));
    const QIcon icon(QStringLiteral(":/pictures/icon.png"));
    if (!icon.isNull()) QApplication::setWindowIcon(icon);

    ozzle::TfGame fGame;
    // A default level file that failed has been reported: the program ends here.
    if (fGame.StartUpFailed()) return 1;
    QObject::connect(&fGame, &ozzle::TfGame::closed, &app, &QApplication::quit);
    fGame.show();
    return app.exec();
}
