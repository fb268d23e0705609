/*
 * Queues the key and finger changes fed between frames and lets BeginFrame() apply them to the
 * state that Input reads. A change that would hide an earlier one of the same key or finger waits
 * for the next frame, so even the shortest tap is seen going down and coming up. Pressed and
 * released are found by comparing this frame with the one before. On-screen controls and tilt skip
 * the queue and count at once. Everything lives in one global state without a lock, so feeding and
 * reading have to share a thread.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include <bitset>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>

#include "platform/render/screen.h"
#include "platform/scene/fault.h"

namespace kerb {
namespace {

using Keys = std::bitset<SDL_NUM_SCANCODES>;
// The transparent comparison lets a string_view be looked up without first building a string.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

constexpr float kMouseSensitivity = 0.1f;

struct KeyBinding {
    std::string_view name;
    SDL_Scancode key;
    SDL_Scancode otherKey;
    float value = 1;
};

constexpr KeyBinding kAxisKeys[] = {
    {"Horizontal", SDL_SCANCODE_RIGHT, SDL_SCANCODE_D},
    {"Horizontal", SDL_SCANCODE_LEFT, SDL_SCANCODE_A, -1},
    {"Vertical", SDL_SCANCODE_UP, SDL_SCANCODE_W},
    {"Vertical", SDL_SCANCODE_DOWN, SDL_SCANCODE_S, -1},
};
constexpr KeyBinding kButtonKeys[] = {
    {"Breake", SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE},
    {"Jump", SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE},
    {"Nitro", SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT},
};

/// Something fed that no frame has seen yet.
struct Change {
    // Up brings a last position along, while Cancel ends the touch where it was.
    enum class Kind { Down, Move, Up, Cancel };

    bool isKey;
    int id;
    Kind kind;
    Vec2 position{0, 0};
};

/// What is down in one frame.
struct Held {
    Keys keys;
    std::set<std::string, std::less<>> screenButtons;

    // Rows of one name add up: Right alone gives 1, Right together with A gives 1 - 1 = 0. The two
    // keys of one row count once, so Right and D together still give 1.
    float Sum(std::span<const KeyBinding> bindings, std::string_view name) const {
        float sum = 0;
        for (const KeyBinding& binding : bindings) {
            if (binding.name == name && (keys[binding.key] || keys[binding.otherKey])) sum += binding.value;
        }
        return sum;
    }
    bool HasButton(std::string_view name) const {
        return screenButtons.contains(name) || Sum(kButtonKeys, name) > 0;
    }
};

struct State {
    std::vector<Change> pending;
    float pendingScroll = 0;

    // BeginFrame() copies `now` to `before` and then changes only `now`. A screen button set
    // during the frame also changes only `now`, so it reads as pressed until the next
    // BeginFrame().
    Held now;
    Held before;
    std::vector<Touch> touches;
    ByName<float> screenAxes;
    float scroll = 0;
    Vec3 tilt = kZero;
    bool hasTilt = false;
};

State state;

SDL_Scancode KeyNamed(std::string_view name) {
    // Unknown names are kept too, so that SDL has to search its table only once for each name.
    static ByName<SDL_Scancode> known;
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, SDL_GetScancodeFromName(std::string(name).c_str())).first;
    return found->second;
}

// Asking for a key that does not exist raises a fault, whereas SetKey() just answers false.
SDL_Scancode KnownKey(std::string_view name) {
    const SDL_Scancode key = KeyNamed(name);
    if (key == SDL_SCANCODE_UNKNOWN) RaiseFault("there is no key named \"" + std::string(name) + '"');
    return key;
}

void FeedTouch(int id, Change::Kind kind, Vec2 pixel) {
    // Turns y over from top-left to bottom-left counting: on a screen 720 pixels high, 20 from the
    // top is stored as 700.
    state.pending.push_back({false, id, kind, {pixel.x, Screen::Size().y - pixel.y}});
}

/// False if the change has to wait, because the key has already changed in this frame.
bool ApplyToKey(const Change& change) {
    const bool isDown = change.kind == Change::Kind::Down;
    // The repeats of a held key end here: they count as applied and change nothing.
    if (state.now.keys[change.id] == isDown) return true;
    // A difference from the last frame means that the key has had its change. For a tap, the first
    // frame takes the Down; the Up then finds `now` down and `before` up, and waits. In the next
    // frame both start as down, and the Up goes through.
    if (state.now.keys[change.id] != state.before.keys[change.id]) return false;
    state.now.keys[change.id] = isDown;
    return true;
}

/// False if the change has to wait, because the finger has come down or left in this frame.
bool ApplyToFinger(const Change& change) {
    const auto touch = std::ranges::find(state.touches, change.id, &Touch::id);
    if (touch == state.touches.end()) {
        // Moves and ends of a finger that is not down are dropped. After a cancelled touch, a
        // finger still on the glass therefore does nothing until it comes down again.
        if (change.kind != Change::Kind::Down) return true;
        state.touches.push_back({.id = change.id, .position = change.position, .start = change.position});
        return true;
    }
    // An ended touch holds its id for the rest of the frame, so a quick second tap waits until the
    // first has been seen to end.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

    touch->isCancelled = change.kind == Change::Kind::Cancel;
    touch->phase =
        touch->isCancelled || change.kind == Change::Kind::Up ? TouchPhase::Ended : TouchPhase::Moved;
    // Several moves in one frame add up: from 10 to 14 and on to 17 makes a delta of 4 + 3 = 7. A
    // cancel is left out because its position is only a filler.
    if (!touch->isCancelled)
        touch->delta += change.position - std::exchange(touch->position, change.position);
    return true;
}

// Has to run before the queued changes are applied, or it would wipe out their phases and deltas.
// Turning Began into Stationary is also what lets a waiting move or end through.
void AgeTouches() {
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
}

}  // namespace

bool Input::Key(std::string_view name) { return state.now.keys[KnownKey(name)]; }

bool Input::KeyPressed(std::string_view name) { return Key(name) && !state.before.keys[KnownKey(name)]; }

float Input::Axis(std::string_view name) {
    if (name == "Mouse ScrollWheel") return state.scroll * kMouseSensitivity;
    if (name == "Mouse X" || name == "Mouse Y") {
        const Touch* mouse = FindTouch(kMouseFinger);
        return mouse ? mouse->delta[name == "Mouse X" ? 0 : 1] * kMouseSensitivity : 0;
    }
    // Keys and the on-screen control are added before clamping: a held Right with the control at
    // 0.5 gives 1, and with the control at -1 gives 0.
    const auto onScreen = state.screenAxes.find(name);
    return Clamp(state.now.Sum(kAxisKeys, name) + (onScreen == state.screenAxes.end() ? 0 : onScreen->second),
                 -1, 1);
}

bool Input::Button(std::string_view name) { return state.now.HasButton(name); }

bool Input::ButtonPressed(std::string_view name) { return Button(name) && !state.before.HasButton(name); }

bool Input::ButtonReleased(std::string_view name) { return !Button(name) && state.before.HasButton(name); }

const std::vector<Touch>& Input::Touches() { return state.touches; }

// The pointer leads into the list of touches, which BeginFrame() alters, so it must not be kept
// beyond the frame.
const Touch* Input::FindTouch(int id) {
    const auto touch = std::ranges::find(state.touches, id, &Touch::id);
    return touch == state.touches.end() ? nullptr : &*touch;
}

Vec3 Input::Tilt() { return state.tilt; }

bool Input::HasTilt() { return state.hasTilt; }

void Input::SetAxis(std::string_view name, float value) { state.screenAxes[std::string(name)] = value; }

void Input::SetButton(std::string_view name, bool isDown) {
    if (isDown) {
        state.now.screenButtons.emplace(name);
    } else {
        state.now.screenButtons.erase(std::string(name));
    }
}

bool InputFeed::SetKey(std::string_view name, bool isDown) {
    const SDL_Scancode key = KeyNamed(name);
    if (key == SDL_SCANCODE_UNKNOWN) return false;
    state.pending.push_back({true, key, isDown ? Change::Kind::Down : Change::Kind::Up});
    return true;
}

void InputFeed::TouchDown(int id, Vec2 pixel) { FeedTouch(id, Change::Kind::Down, pixel); }

void InputFeed::TouchMove(int id, Vec2 pixel) { FeedTouch(id, Change::Kind::Move, pixel); }

void InputFeed::TouchUp(int id, Vec2 pixel) { FeedTouch(id, Change::Kind::Up, pixel); }

void InputFeed::Scroll(float notches) { state.pendingScroll += notches; }

void InputFeed::SetTilt(Vec3 acceleration) {
    state.tilt = acceleration;
    state.hasTilt = true;
}

void InputFeed::ReleaseAll() {
    // Drops what is still queued, or a press from before could take effect ahead of its release or
    // block it for a frame.
    state.pending.clear();
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key) {
        // The releases are queued like others and show after the next BeginFrame(), so
        // ButtonReleased() still notices them.
        if (state.now.keys[key]) state.pending.push_back({true, key, Change::Kind::Up});
    }
    for (const Touch& touch : state.touches) FeedTouch(touch.id, Change::Kind::Cancel, {0, 0});
}

void InputFeed::BeginFrame() {
    state.before = state.now;
    state.scroll = std::exchange(state.pendingScroll, 0);
    AgeTouches();

    std::set<std::pair<bool, int>> waiting;
    // The queue is emptied before the loop because changes that have to wait are put back into it
    // meanwhile.
    for (const Change& change : std::exchange(state.pending, {})) {
        const std::pair source{change.isKey, change.id};
        // Once one change of a source waits, its later ones wait behind it to keep their order.
        // Down, Move and Up fed together: the first frame takes the Down, the second takes the
        // Move and the Up. Other keys and fingers are not held up.
        if (!waiting.contains(source) && (change.isKey ? ApplyToKey(change) : ApplyToFinger(change)))
            continue;
        waiting.insert(source);
        state.pending.push_back(change);
    }
}

}  // namespace kerb
