// The level game's sound bank. Every operation does nothing in a scene without one.
#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"

namespace kerb {

/// The clips, each loaded from the resources when it is first asked for. A missing one is null.
class SoundAssets {
public:
    // The value is an index into the bank and into SoundClass::sources, so a new clip goes to the
    // same place in this list and in the bank. For example, kCarSiren is 13 and picks the
    // fourteenth entry, "Audio/police". An entry inserted in just one of the two shifts every
    // sound after it. One entry too few still compiles, and leaves a null path at the end.
    enum Id {
        kEngineStart,
        kEngineIdle,
        kCrash,
        kConnect,
        kGear,
        kStar,
        kNewRec,
        kClick,
        kLion,
        kLion1,
        kClientCrash,
        kCarDoorClose,
        kCarHorn,
        kCarSiren,
        kFootStep,
        kFireExtinguisher,
        kWaterJet,
        kMetalSaw,
        kSaw,
        kWrenchLong,
        kWrenchMedium,
        kWrenchShort,
        // Must stay last, since it sizes both the bank and the source array.
        kCount
    };

    // The id is not checked against the range, so kCount itself must not be passed.
    static ClipPtr Get(Id id);

    static ClipPtr getEngineStart() { return Get(kEngineStart); }
    static ClipPtr getEngineIdle() { return Get(kEngineIdle); }
    static ClipPtr getCrash() { return Get(kCrash); }
    static ClipPtr getConnect() { return Get(kConnect); }
    static ClipPtr getGear() { return Get(kGear); }
    static ClipPtr getStar() { return Get(kStar); }
    static ClipPtr getNewRec() { return Get(kNewRec); }
    static ClipPtr getClick() { return Get(kClick); }
    static ClipPtr getLion() { return Get(kLion); }
    static ClipPtr getLion1() { return Get(kLion1); }
    static ClipPtr getClientCrash() { return Get(kClientCrash); }
    static ClipPtr getCarDoorClose() { return Get(kCarDoorClose); }
    static ClipPtr getCarHorn() { return Get(kCarHorn); }
    static ClipPtr getCarSiren() { return Get(kCarSiren); }
    static ClipPtr getFootStep() { return Get(kFootStep); }
    static ClipPtr getFireExtinguisher() { return Get(kFireExtinguisher); }
    static ClipPtr getwaterJet() { return Get(kWaterJet); }
    static ClipPtr getMetalSaw() { return Get(kMetalSaw); }
    static ClipPtr getSaw() { return Get(kSaw); }
    static ClipPtr getWrenchLong() { return Get(kWrenchLong); }
    static ClipPtr getWrenchMedium() { return Get(kWrenchMedium); }
    static ClipPtr getWrenchShort() { return Get(kWrenchShort); }
};

/// One source for each clip, and the ear, on an object that follows the player.
class SoundClass : public Component {
public:
    // Set by OnStart(), so a sound object that starts later takes over from an earlier one.
    static inline Ref<SoundClass> INSTANCE;

    // LevelCore sets this to the player when a level starts. It may be null.
    Ref<Object> activeActor;
    // Filled by OnStart() and indexed by SoundAssets::Id.
    std::array<Ref<AudioSource>, SoundAssets::kCount> sources;

    void SetActiveObject(Ref<Object> actor) { activeActor = actor; }

    // The idle clip loops, so one call is enough until PauseEngine() or StopEngine().
    static void StartEngine() { Play(SoundAssets::kEngineIdle); }
    static void ResumeEngine() { StartEngine(); }
    // Touches the idle source alone. LevelCore uses this for a pause, and StopEngine() once the
    // level is over.
    static void PauseEngine();
    static void StopEngine();
    /// 0 to 1.
    static void SetEnginePitch(float pitch);
    /// 0 is the star's own note; each 1 above is a tenth higher.
    static void PlayStar(float pitch);
    // The siren loops too. LevelCore stops it on every pause, and starts it again on return if it
    // is still wanted.
    static void StartCarSiren() { Play(SoundAssets::kCarSiren); }
    static void StopCarSiren() { Stop(SoundAssets::kCarSiren); }
    // Another loop, so each start needs its StopWaterJet().
    static void PlayWaterJet() { Play(SoundAssets::kWaterJet); }
    static void StopWaterJet() { Stop(SoundAssets::kWaterJet); }

    // None of the clips from here on loops, so they end by themselves and have no stop method.
    static void PlayCrash() { Play(SoundAssets::kCrash); }
    static void PlayConnect() { Play(SoundAssets::kConnect); }
    static void PlayGear() { Play(SoundAssets::kGear); }
    static void PlayNewRec() { Play(SoundAssets::kNewRec); }
    static void PlayClick() { Play(SoundAssets::kClick); }
    static void PlayLion() { Play(SoundAssets::kLion); }
    static void PlayLion1() { Play(SoundAssets::kLion1); }
    static void PlayClientCrash() { Play(SoundAssets::kClientCrash); }
    static void PlayCarDoorClose() { Play(SoundAssets::kCarDoorClose); }
    static void PlayCarHorn() { Play(SoundAssets::kCarHorn); }
    static void PlayFootStep() { Play(SoundAssets::kFootStep); }
    static void PlayFireExtinguisher() { Play(SoundAssets::kFireExtinguisher); }
    static void PlayMetalSaw() { Play(SoundAssets::kMetalSaw); }
    static void PlaySaw() { Play(SoundAssets::kSaw); }
    static void PlayWrenchLong() { Play(SoundAssets::kWrenchLong); }
    static void PlayWrenchMedium() { Play(SoundAssets::kWrenchMedium); }
    static void PlayWrenchShort() { Play(SoundAssets::kWrenchShort); }

private:
    void OnStart() override;
    void OnFrame() override;
    // Private, so other classes go through the named methods above.
    static void Play(SoundAssets::Id id);
    static void Stop(SoundAssets::Id id);
};

}  // namespace kerb
