/*
 * Plays the states of a shared AnimationSet on the objects below an animator. Each frame
 * AdvanceAll moves the clocks and fades on, collects the events passed, applies root motion and
 * sends the events; the pose follows at once, or in PoseAll for cosmetic animators. The list
 * `playing` links these steps: its last entry is the current state, and earlier ones remain only
 * while a fade still shows them. Rest poses, taken when the targets are bound, fill in whatever a
 * state does not animate.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/device/log.h"
#include "platform/scene/message.h"
#include "platform/time/clock.h"

namespace kerb {
namespace {

constexpr float kFollowOnFade = 0.25f;   // seconds
constexpr float kSpeedSmoothing = 0.1f;  // seconds
// A gait follows the ground within these shares of its pace. Far outside them the figure is standing or was
// put somewhere else, and the gait plays as it was made.
constexpr float kSlowestGait = 0.2f;
constexpr float kFastestGait = 2.5f;
constexpr float kTeleportSpeed = 30;

std::vector<Ref<Animator>>& Animators() {
    static std::vector<Ref<Animator>> all;
    return all;
}

float TimeInClip(const AnimationClip& clip, float time) {
    // A clip that does not loop may run past its length, where sampling holds the last key.
    return clip.loops ? Repeat(time, clip.length) : time;
}

}  // namespace

void Animator::Play(std::string_view state, float from) {
    if (const AnimationSet::State* found = FindOrComplain(state)) {
        // Replacing the whole list also ends any fade under way. A start of 0.5 in a clip of 2
        // seconds begins at second 1.
        playing = {{.state = found, .time = from * found->clip.length}};
    }
}

void Animator::PlayFromSeconds(std::string_view state, float seconds) {
    if (const AnimationSet::State* found = FindOrComplain(state))
        playing = {{.state = found, .time = seconds}};
}

void Animator::CrossFade(std::string_view state, float fraction, float from) {
    // The fade is measured by the state being left, not the one being entered: 0.15 of a 2 second
    // clip gives 0.3 seconds. A length of zero cuts instead, which also keeps 1 / seconds finite.
    const float seconds = fraction * playing.back().state->clip.length;
    if (seconds <= 0) return Play(state, from);
    if (const AnimationSet::State* found = FindOrComplain(state)) {
        playing.push_back(
            {.state = found, .time = from * found->clip.length, .weight = 0, .fadeSpeed = 1 / seconds});
    }
}

void Animator::Rebind() {
    Bind();
    Restart();
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // Overlays are listed at the first call, so an animator whose bools are never set has none to
    // blend.
    if (overlays.empty()) {
        for (const AnimationSet::State& state : set->States()) {
            if (!state.clip.parameter.empty()) overlays.push_back({.state = &state});
        }
    }
    for (Overlay& overlay : overlays) {
        if (overlay.state->clip.parameter == parameter) overlay.isOn = value;
    }
}

void Animator::Pose() {
    if (bindings.empty()) Bind();
    for (size_t i = 0; i < bindings.size(); ++i) {
        Object* target = bindings[i].target.Pointer();
        if (!target) continue;
        const AnimationSet::Target& driven = set->Targets()[i];
        const LocalPose pose = Blend(i);
        // Only the sides of the pose that some clip animates are written, which leaves the others
        // free for other code to set.
        if (driven.moves) target->SetLocalPosition(pose.position);
        if (driven.turns) target->SetLocalRotation(pose.rotation);
        if (driven.scales) target->SetLocalScale(pose.scale);
    }
    for (const Reach& reach : reaches) reach.Apply();
}

void Animator::AdvanceAll() {
    std::vector<Ref<Animator>>& all = Animators();
    std::erase_if(all, [](const Ref<Animator>& animator) { return !animator; });
    // Events may add animators; those wait for the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        // The plain pointer is taken before advancing, since an animator added by an event can
        // make the vector move its elements.
        Animator* animator = all[i].Pointer();
        if (animator && animator->IsRunning()) Guarded("Animator", [&] { animator->Advance(Time::Delta()); });
    }
}

void Animator::PoseAll() {
    for (const Ref<Animator>& animator : Animators()) {
        if (animator && animator->isCosmetic && animator->IsRunning())
            Guarded("Animator", [&] { animator->Pose(); });
    }
}

void Animator::OnCreate() { Animators().emplace_back(this); }

void Animator::OnEnable() {
    // Starting afresh here keeps a move made while disabled from counting as speed.
    lastPosition = object->Position();
    groundSpeed = 0;
    if (restartsOnEnable) Restart();
}

const AnimationSet::State* Animator::FindOrComplain(std::string_view state) const {
    const AnimationSet::State* found = set->Find(state);
    if (!found) LogWarning("{} has no animation state \"{}\"", object->name, state);
    return found;
}

void Animator::Bind() {
    bindings.resize(set->Targets().size());
    for (size_t i = 0; i < bindings.size(); ++i) {
        const std::string& name = set->Targets()[i].name;
        const Ref<Object> target = name.empty() ? object : object->FindDeep(name);
        // An object that was bound before is no longer at rest.
        if (!target || target == bindings[i].target) continue;
        bindings[i] = {target, {target->LocalPosition(), target->LocalRotation(), target->LocalScale()}};
    }
}

void Animator::Restart() { playing = {{.state = &set->States().front()}}; }

void Animator::Advance(float seconds) {
    std::vector<DueEvent> due;
    // A frame without time moves nothing on, and would divide by zero in the speed measurement,
    // but the pose below is still applied.
    if (seconds > 0) {
        MeasureGroundSpeed(seconds);
        for (Playback& playback : playing) {
            const AnimationClip& clip = playback.state->clip;
            const float to = playback.time + seconds * speed * RateOf(clip);
            CollectEvents(playback, to, due);
            // Only the newest state drives the root; during a fade two motions would otherwise add
            // up. It needs the time before the step, so playback.time is set afterwards.
            if (applyRootMotion && &playback == &playing.back()) MoveRoot(clip, playback.time, to);
            playback.time = to;
            playback.hasBegun = true;
            playback.weight = Clamp01(playback.weight + seconds * speed * playback.fadeSpeed);
        }
        for (Overlay& overlay : overlays) {
            overlay.weight =
                MoveToward(overlay.weight, overlay.isOn ? 1 : 0, seconds / overlay.state->clip.length);
        }
        DropHiddenStates();
        const AnimationClip& clip = playing.back().state->clip;
        // The constant is in seconds but CrossFade takes a fraction, so a clip of 2 seconds passes
        // 0.125 and fades for 0.25 seconds. The new state becomes the last entry, so the ended one
        // does not trigger this again.
        if (!clip.next.empty() && Progress() >= 1) CrossFade(clip.next, kFollowOnFade / clip.length);
    }
    // Events go out after the loops because a listener may call Play and replace `playing`. The
    // collected pointers lead into the shared set, so they outlast that.
    Send(std::move(due));
    if (!isCosmetic) Pose();
}

void Animator::MeasureGroundSpeed(float seconds) {
    const Vec3 position = object->Position();
    // Dividing by the scale gives the object's own units: a figure of scale 2 moving 4 units a
    // second counts as 2, the measure in which pace is given.
    const float measured = GroundDistance(position, lastPosition) / (seconds * object->Scale().y);
    lastPosition = position;
    // A frame of 0.02 seconds closes a fifth of the gap, so from 1 toward 2 the speed becomes 1.2.
    // A jump to another place is left out.
    if (measured < kTeleportSpeed) groundSpeed = Lerp(groundSpeed, measured, seconds / kSpeedSmoothing);
}

float Animator::RateOf(const AnimationClip& clip) const {
    if (clip.pace <= 0) return 1;
    const float rate = groundSpeed / clip.pace;
    // With a pace of 1.5, a ground speed of 3 plays at double rate and one of 6 is held at 2.5. At
    // 0.15 the ratio is 0.1, so the clip plays at its normal rate.
    return rate < kSlowestGait ? 1 : std::min(rate, kFastestGait);
}

void Animator::MoveRoot(const AnimationClip& clip, float from, float to) {
    const AnimationTrack& motion = clip.rootMotion;
    if (motion.positions.empty() && motion.rotations.empty()) return;
    // Taking off the turn made so far gives the facing in which the clip began, and the clip's
    // travel is expressed in that frame. Only this step's difference is added to the position, so
    // moves made by other code are kept.
    const Quat startFrame = object->Rotation() * Inverse(Sample(motion.rotations, from, kNoRotation));
    const Vec3 travel = Sample(motion.positions, to, kZero) - Sample(motion.positions, from, kZero);
    object->SetPose(object->Position() + startFrame * (travel * object->Scale()),
                    glm::normalize(startFrame * Sample(motion.rotations, to, kNoRotation)));
}

void Animator::CollectEvents(const Playback& playback, float to, std::vector<DueEvent>& due) {
    const AnimationClip& clip = playback.state->clip;
    if (clip.events.empty()) return;
    const float from = playback.time;
    // The clock is not wrapped, so each round passed is searched. In a looping clip of 2 seconds,
    // a step from 1.9 to 2.3 covers rounds 0 and 1, and an event at 0.1 fires at 2.1.
    const int firstRound = clip.loops ? static_cast<int>(from / clip.length) : 0;
    const int lastRound = clip.loops ? static_cast<int>(to / clip.length) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const AnimationEvent& event : clip.events) {
            const float time = static_cast<float>(round) * clip.length + event.time;
            // The first step includes an event exactly at its starting time, such as one at 0.
            // Later steps leave it out, as the step before has already sent it.
            const bool isAhead = playback.hasBegun ? time > from : time >= from;
            if (isAhead && time <= to) due.push_back({InverseLerp(from, to, time), &event});
        }
    }
}

void Animator::Send(std::vector<DueEvent> due) {
    // States that fade together run on different clocks, so events are ordered by their share of
    // the frame: one at 0.25 goes before one at 0.5.
    std::ranges::stable_sort(due, {}, &DueEvent::share);
    for (const DueEvent& each : due) {
        const Message message{each.event->name, each.event->text, nullptr};
        // By index: an answer may add components.
        for (size_t i = 0; i < object->Components().size(); ++i) {
            Component& listener = *object->Components()[i];
            Guarded(listener.Type().name, [&] { listener.OnMessage(message); });
        }
    }
}

void Animator::DropHiddenStates() {
    // Searches back from the newest state for one at full weight, which hides all before it.
    // Weights of 1, 0.4, 1 and 0.3 keep the last two. The search stops at the first entry, so the
    // list never becomes empty.
    size_t covering = playing.size() - 1;
    while (covering > 0 && playing[covering].weight < 1) --covering;
    playing.erase(playing.begin(), playing.begin() + static_cast<ptrdiff_t>(covering));
}

Animator::LocalPose Animator::Blend(size_t target) const {
    LocalPose pose = bindings[target].rest;
    // `other` comes in as the fallback for whatever the state has no keys for, and is replaced by
    // the sampled pose where there is a track.
    const auto mixIn = [&](const AnimationSet::State& state, float time, float weight, LocalPose other) {
        if (const int index = state.trackOfTarget[target]; index >= 0) {
            const AnimationTrack& track = state.clip.tracks[static_cast<size_t>(index)];
            other = {Sample(track.positions, time, other.position),
                     Sample(track.rotations, time, other.rotation), Sample(track.scales, time, other.scale)};
        }
        // Easing softens both ends of a fade: a weight of 0.25 mixes in about 0.16.
        const float eased = SmoothStep(0, 1, weight);
        pose = weight >= 1 ? other
                           : LocalPose{Lerp(pose.position, other.position, eased),
                                       Slerp(pose.rotation, other.rotation, eased),
                                       Lerp(pose.scale, other.scale, eased)};
    };
    // Oldest first, since each weight counts against everything mixed before it. What a state does
    // not animate fades toward the rest pose.
    for (const Playback& playback : playing) {
        mixIn(*playback.state, TimeInClip(playback.state->clip, playback.time), playback.weight,
              bindings[target].rest);
    }
    for (const Overlay& overlay : overlays) {
        // An overlay falls back on the pose so far instead, so it changes only what it has keys
        // for. Time 0 holds it at its first pose.
        if (overlay.weight > 0) mixIn(*overlay.state, 0, overlay.weight, pose);
    }
    return pose;
}

}  // namespace kerb
