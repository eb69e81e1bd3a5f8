#pragma once

namespace app {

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

}  // namespace app
