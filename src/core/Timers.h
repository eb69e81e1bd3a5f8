#pragma once

namespace core {

// One of the three game timers: whether it runs and its interval in milliseconds.
struct GameTimer {
    bool enabled = false;
    int interval = 0;
};

// The three timers of the main window. They are disabled until the start of play.
struct Clock {
    GameTimer timer1{false, 1000};
    GameTimer timer2{false, 10};
    GameTimer timer3{false, 1700};

    void enableAll(bool enabled)
    {
        timer1.enabled = enabled;
        timer2.enabled = enabled;
        timer3.enabled = enabled;
    }
};

// The periodic tasks, each guarded against being entered again while a run of it waits.
enum class Task { Tim1, Tim2, Tim3, Tim5, Tim6, Tim8, Tim9, Tim14, Tim15, Timer3, Count };

}  // namespace core
