/*
 * Passes the window's news on to the game: a change of focus pauses or resumes the loop, closing
 * ends play.
 */
#include "app/window_events.h"

#include "platform/input/event_pump.h"
#include "platform/input/input.h"
#include "platform/time/loop.h"

namespace kerb {

bool FollowWindowEvents() {
    const WindowNews news = PumpEvents();
    if (news.isAway) FollowFocus(*news.isAway);
    return !news.wasClosed;
}

void FollowFocus(bool isAway) {
    if (isAway) InputFeed::ReleaseAll();
    Loop::SetPaused(isAway);
}

}  // namespace kerb
