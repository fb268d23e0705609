/*
 * Reads values between animation keys and prepares a set of clips for playing. The set gathers the
 * objects that its clips move into one numbered list, and gives each state a table from those
 * numbers to its own tracks, so that posing needs no search by name. Sampling relies on keys in
 * ascending order of time, which nothing here sorts.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>

namespace kerb {
namespace {

template <class Value, class Blend>
Value SampleKeys(const std::vector<AnimationKey<Value>>& keys, float time, Value fallback, Blend blend) {
    if (keys.empty()) return fallback;
    // Finds the first key later than `time`. With keys at 0, 1 and 3, time 2 lies between the last
    // two at share 0.5. A time exactly on a key takes that key's value.
    const auto after = std::ranges::upper_bound(keys, time, {}, &AnimationKey<Value>::time);
    if (after == keys.begin()) return after->value;
    const auto before = after - 1;
    if (after == keys.end()) return before->value;
    return blend(before->value, after->value, InverseLerp(before->time, after->time, time));
}

}  // namespace

Vec3 Sample(const std::vector<AnimationKey<Vec3>>& keys, float time, Vec3 fallback) {
    return SampleKeys(keys, time, fallback, [](Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); });
}

Quat Sample(const std::vector<AnimationKey<Quat>>& keys, float time, Quat fallback) {
    return SampleKeys(keys, time, fallback, Slerp);
}

AnimationSet::AnimationSet(std::vector<AnimationClip> clips) {
    // All targets must be known before the tables are sized; otherwise an early clip's table would
    // be too short for targets that a later clip adds.
    for (const AnimationClip& clip : clips) {
        for (const AnimationTrack& track : clip.tracks) EnlistTarget(track);
    }
    for (AnimationClip& clip : clips) {
        // Events at the same time keep the order in which the clip lists them.
        std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
        std::vector<int> trackOfTarget(targets.size(), -1);
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            trackOfTarget[EnlistTarget(clip.tracks[i])] = static_cast<int>(i);
        }
        states.push_back({std::move(clip), std::move(trackOfTarget)});
    }
}

const AnimationSet::State* AnimationSet::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(states, [&](const State& state) { return state.clip.name == name; });
    return found == states.end() ? nullptr : &*found;
}

size_t AnimationSet::EnlistTarget(const AnimationTrack& track) {
    auto target = std::ranges::find(targets, track.target, &Target::name);
    // New targets go at the end, so numbers already given out stay valid.
    if (target == targets.end()) target = targets.insert(target, {.name = track.target});
    target->moves |= !track.positions.empty();
    target->turns |= !track.rotations.empty();
    target->scales |= !track.scales.empty();
    return static_cast<size_t>(target - targets.begin());
}

}  // namespace kerb
