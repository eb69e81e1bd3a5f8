/*
 * Turns SIGTERM, SIGINT and SIGHUP into the Qt signal received through a pipe. The constructor
 * makes a non-blocking pipe, watches its read end with a QSocketNotifier, publishes the write end
 * in the atomic writeEnd and only then installs onSignal. onSignal writes the signal's number as
 * one byte; readPipe drains the pipe and emits one received per byte. If the pipe cannot be made,
 * no handler is installed and the destructor does nothing.
 */
#include "qt/EndSignals.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>

namespace qtui {
namespace {

constexpr std::array kEndSignals{SIGTERM, SIGINT, SIGHUP};

// The pipe's end that the handler writes to; -1 while no instance listens.
std::atomic<int> writeEnd{-1};
// The handler reads writeEnd, so the atomic must work without a lock.
static_assert(std::atomic<int>::is_always_lock_free);

void onSignal(int signal)
{
    // write may change errno, which the interrupted code can still be reading.
    const int saved = errno;
    const int fd = writeEnd.load();
    const auto byte = static_cast<unsigned char>(signal);
    if (fd >= 0) {
        // A full pipe already holds a request to end; losing this one changes nothing.
        const ssize_t written = ::write(fd, &byte, 1);
        static_cast<void>(written);
    }
    errno = saved;
}

void handle(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls cut short by a signal resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndSignals)
        ::sigaction(signal, &action, nullptr);
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent)
{
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("No pipe for the end signals: %s", strerror(errno));
        return;
    }
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    writeEnd.store(pipe_[1]);
    handle(onSignal);
}

EndSignals::~EndSignals()
{
    if (!notifier_)
        return;
    // The default handling returns before writeEnd is cleared and the pipe closed.
    handle(SIG_DFL);
    writeEnd.store(-1);
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void EndSignals::readPipe()
{
    unsigned char numbers[16];
    ssize_t count;
    // The read end is non-blocking, so the loop ends once the pipe is empty; up to 16 signals are
    // read at a time.
    while ((count = ::read(pipe_[0], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < count; ++i)
            emit received(numbers[i]);
}

}  // namespace qtui
