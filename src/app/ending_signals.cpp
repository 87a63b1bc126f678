#include "app/ending_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ozzle {
namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

// [0] is read by the window's thread, [1] written by the handler.
int pipeEnds[2] = {-1, -1};

// Only async-signal-safe work here: one write, with errno kept for whatever
// the signal interrupted. A full pipe already holds a signal to act on.
extern "C" void WriteSignalNumber(int signalNumber)
{
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

EndingSignals::EndingSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) return;
    for (int end : pipeEnds) ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::Read);

    struct sigaction action {};
    action.sa_handler = WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: a program that hangs while it ends still ends at the next signal.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signalNumber : kEndingSignals) ::sigaction(signalNumber, &action, nullptr);
}

EndingSignals::~EndingSignals()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kEndingSignals) ::sigaction(signalNumber, &action, nullptr);
    delete notifier_;
    for (int& end : pipeEnds) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}

void EndingSignals::Read()
{
    char byte = 0;
    while (::read(pipeEnds[0], &byte, 1) == 1) emit received(static_cast<unsigned char>(byte));
}

}  // namespace ozzle
