#include "app/window_events.h"

#include "platform/input/event_pump.h"
#include "platform/time/loop.h"

namespace kerb {

bool FollowWindowEvents() {
    const WindowNews news = PumpEvents();
    if (news.isAway) Loop::SetPaused(*news.isAway);
    return !news.wasClosed;
}

}  // namespace kerb
