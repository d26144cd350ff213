// The seam through which long actions sleep and let queued events run
// (EventPump). The program's is QtEventPump; tests record theirs.
#pragma once

namespace zembrak {

// The long actions (greeting, playback, song start) block the one GUI thread
// with sleeps and let queued events run only at explicit pumps. Handlers may
// therefore run inside the caller of pumpEvents().
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void sleep(unsigned milliseconds) = 0;
    virtual void pumpEvents() = 0;
};

} // namespace zembrak
