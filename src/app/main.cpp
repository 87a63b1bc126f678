// Until the game window exists, the program shows a window that says so.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Ozzle's Garden\n\nThe game is not built yet."));
    window.setWindowTitle(QStringLiteral("Ozzle's Garden"));
    window.setAlignment(Qt::AlignCenter);
    window.setFixedSize(638, 414);
    window.setStyleSheet(QStringLiteral("background: #800000; color: white; font-size: 20px;"));
    window.show();
    return app.exec();
}
