#include "support/level_run.h"

#include "levelgame/missions/conveyor.h"
#include "levelgame/missions/fire.h"
#include "levelgame/missions/fireman.h"
#include "levelgame/state/game_core.h"
#include "levelgame/state/level_core.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particles.h"
#include "platform/time/loop.h"
#include "playtest/test_driver.h"

namespace kerb {
namespace {

constexpr int kPatienceInFrames = 10 * 60 * 60;
constexpr int kThumb = 7;

/// The player of one level, who looks at the scene and works keys and buttons.
class LevelPlayer {
public:
    explicit LevelPlayer(Player& hands) : player(hands) {}
    LevelPlayer(const LevelPlayer&) = delete;
    LevelPlayer& operator=(const LevelPlayer&) = delete;
    ~LevelPlayer() { InputFeed::ReleaseAll(); }

    void Act() {
        const bool isAtCannon = cannon && cannon->isActive;
        HoldWater(isAtCannon);
        if (isAtCannon) return Aim();
        if (fireman && fireman->object->IsActive()) return Walk();
        if (IsAtBay()) return CreepAndTip();
        if (!cruise) cruise.emplace();
        cruise->Steer();
    }

private:
    void Push(float turn, bool isForward) {
        player.SetKey("Right", turn > 2);
        player.SetKey("Left", turn < -2);
        player.SetKey("Up", isForward);
        player.SetKey("Down", false);
    }

    void HoldWater(bool isHeld) {
        if (isHeld == isWaterHeld || (isHeld && !player.CanTap("Water"))) return;
        isWaterHeld = isHeld;
        if (isHeld) valve = player.WhereIs("Water");
        isHeld ? InputFeed::TouchDown(kThumb, valve) : InputFeed::TouchUp(kThumb, valve);
    }

    static float TurnTo(const Object& facing, Vec3 place) {
        return DeltaAngle(YawOf(facing.Forward()), YawOf(place - facing.Position()));
    }

    void Aim() {
        cruise.reset();
        const auto burning =
            std::ranges::find_if(fires, [](const Ref<Fire>& fire) { return fire && fire->active; });
        if (burning != fires.end()) Push(TurnTo(*cannon->vertical, (*burning)->object->Position()), false);
    }

    void Walk() {
        cruise.reset();
        const auto isShown = [](const Ref<Object>& ring) { return ring->IsActive(); };
        const auto ring = std::ranges::find_if(footMarkers, isShown);
        if (ring == footMarkers.end()) return;
        const float turn = TurnTo(*fireman->object, (*ring)->Position());
        Push(turn, std::abs(turn) < 20);
    }

    /// The last stretch into a loading bay, or over the dump.
    bool IsAtBay() const {
        const auto isNear = [this](const Object& place) {
            return Distance(place.Position(), car->Position()) < 9;
        };
        if (conveyor && !conveyor->isActive) return isNear(*conveyor->frontCheckPoint);
        return dump && isNear(*dump->object) && dump->object->ToLocal(car->Position()).z > 2;
    }

    void CreepAndTip() {
        cruise.reset();
        const float speed = Length(car->Get<Rigidbody>()->velocity);
        const bool isOverDump = conveyor && conveyor->isActive;
        const bool mustBrake = isOverDump || speed > 2.5f;
        player.SetKey("Up", !mustBrake && !hasTipped);
        player.SetKey("Down", mustBrake && speed > 0.1f);
        const char* button = isOverDump ? "Dump" : "Dock";
        if (hasTipped || speed > 0.1f || !player.CanTap(button)) return;
        player.Tap(button);
        hasTipped = true;
    }

    static std::vector<Ref<Object>> FootMarkers() {
        std::vector<Ref<Object>> rings;
        for (const auto& task : FindAll<InteractiveCheckpoint>(Inactive::Include))
            rings.push_back(task->object);
        for (const auto& door : FindAll<FirefighterEnterPoint>(Inactive::Include))
            rings.push_back(door->object);
        return rings;
    }

    Player& player;
    std::optional<TestCruise> cruise;
    Ref<Object> car = PlayerVehicle();
    Ref<Conveyor> conveyor = FindFirst<Conveyor>();
    Ref<DumpSpot> dump = FindFirst<DumpSpot>();
    Ref<WaterCannon> cannon = FindFirst<WaterCannon>(Inactive::Include);
    std::vector<Ref<Fire>> fires = FindAll<Fire>();
    Ref<Fireman> fireman = FindFirst<Fireman>(Inactive::Include);
    std::vector<Ref<Object>> footMarkers = FootMarkers();
    Vec2 valve{0, 0};
    bool isWaterHeld = false;
    bool hasTipped = false;
};

}  // namespace

void OpenLevel(Player& player, int level) {
    player.Run(0.2f);
    GameCore::LoadLevel(level);
    player.Run(0.5f);
}

bool PlayLevelUntil(Player& player, const std::function<bool()>& isDone) {
    LevelPlayer person(player);
    for (int frame = 0; frame < kPatienceInFrames && !isDone() && !LevelCore::IsScreenDisplay(); ++frame) {
        person.Act();
        Loop::Frame();
    }
    return isDone();
}

bool WinLevel(Player& player) {
    return PlayLevelUntil(player, [] { return LevelCore::INSTANCE->levelEnd; });
}

}  // namespace kerb
