// For tests that drive the real program from outside (tests/xcb): when the
// environment variable OZZLE_STATE_REPORT names a file, the program writes
// what those tests cannot read off the screen into it, a "name value…" line
// each, whenever it changes (checked every 50 ms). Players never set it; off,
// nothing of this runs.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace ozzle {

class MainWindow;

class StateReport : public QObject {
public:
    StateReport(MainWindow& window, QString path);

    // The report as it stands now.
    QString Text() const;

private:
    void Write();

    MainWindow& window_;
    QString path_;
    QString written_;
    QTimer timer_;
};

}  // namespace ozzle
