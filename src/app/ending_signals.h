// SIGTERM, SIGINT and SIGHUP (a logout or a shutdown that does not ask, Ctrl+C
// in a terminal, a closed terminal) end the program as a session that ends
// does: what can be kept is written without asking. The handler only writes
// the signal's number into a pipe; the window's thread reads it through a
// socket notifier and reports it as a Qt signal. A second signal of the same
// kind, once the first has arrived, ends the program at once.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace ozzle {

class EndingSignals : public QObject {
    Q_OBJECT
public:
    // Catches the three signals from now on; one object per program.
    explicit EndingSignals(QObject* parent = nullptr);
    ~EndingSignals() override;

signals:
    void received(int signalNumber);

private:
    void Read();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ozzle
