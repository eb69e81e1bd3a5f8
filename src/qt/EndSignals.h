#pragma once

#include <array>

#include <QObject>

class QSocketNotifier;

namespace qtui {

// Turns the signals by which the system asks a program to end (SIGTERM, SIGINT, SIGHUP) into a
// Qt signal, delivered by whatever event loop runs, also the loop of a modal box or dialog.
// The handler only writes the signal's number into a pipe, as little as a handler may safely
// do; the event loop reads it. One instance at a time; its end restores the default handling.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;

signals:
    void received(int signal);

private:
    void readPipe();

    std::array<int, 2> pipe_{-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qtui
