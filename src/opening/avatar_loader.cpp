// For developers: dresses the driver as players have, one after the other, and photographs each.
#include "opening/avatar.h"
#include "opening/director.h"
#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/render/screen.h"
#include "services/servers.h"
#include "services/statistics/upload.h"

namespace kerb {
namespace {

using MyPlayer = PlayerCustomise::MyPlayer;

/// In the order of the slots.
constexpr std::string_view kIdMembers[] = {"top",     "bottom", "shoes", "hair",   "beard",     "hat",
                                           "glasses", "watch",  "hand",  "hand_r", "headphones"};
// DressAsMyPlayer stops at this slot, so later ids are read from the reply but not applied.
constexpr int kLastSlotApplied = static_cast<int>(PlayerCustomise::Element::HAND_ITEMS);

// Gives nullopt if the request failed or its text does not parse. The ids are written in the order
// of kIdMembers, which leaves slot 1 at ids[0], so that order must match the slots.
std::optional<MyPlayer> ReadPlayer(const HttpReply& reply) {
    const std::optional<JsonRecord> record = reply.IsOk() ? JsonRecord::Parse(reply.text) : std::nullopt;
    if (!record) return std::nullopt;
    MyPlayer player{
        record->Text("id"), record->Text("time"), record->Text("gender"), record->Text("skin"), {}};
    std::ranges::transform(kIdMembers, player.ids.begin(),
                           [&](std::string_view name) { return record->Int(name); });
    return player;
}

/// The file is named after the id that was asked for, never after anything in the reply.
void Photograph(int playerId) {
    const std::string file = DataFile(fmt::format("Player_{}.png", playerId));
    if (!file.empty()) Screen::SaveScreenshot(file);
}

}  // namespace

// A call made while a run is still going is ignored.
void PlayerCustomise::GetPlayer() {
    if (fetching.IsRunning()) return;
    DestroyAll3dElements(false);
    fetching = GetPlayerData();
}

// The id is raised before each request, so the first player asked for is myPlayerId + 1. A run
// ends at the first reply that yields no player, or once myPlayerEndId is reached. That limit is
// tested after dressing, so a run makes at least one request.
Sequence PlayerCustomise::GetPlayerData() {
    for (;;) {
        Log("GetPlayerData");
        const HttpFields form{{"id", std::to_string(++myPlayerId)}};
        const HttpRequest request = HttpRequest::PostForm(AnalyticsAddress("/analytics/playerid.php"), form);
        co_await request.Finished();

        HttpReply reply = request.Reply();
        const std::optional<MyPlayer> player = ReadPlayer(reply);
        // The request itself went well here, so the error is filled in to give the log a reason.
        if (!player && reply.IsOk()) reply.error = "the reply is no JSON object";
        LogOutcome(reply, kPlayerDataLog);
        if (!player) co_return;

        _myPlayer = *player;
        if (DressAsMyPlayer()) Photograph(myPlayerId);
        if (myPlayerId >= myPlayerEndId) co_return;
        co_await NextFrame();  // The picture is taken as this frame is drawn.
        DestroyAll3dElements(false);
    }
}

// The gender is set first because SetIdp writes to the ids of the current gender. The meshes and
// materials are updated once, after the loop has set the ids. The result tells whether a picture
// is worth taking.
bool PlayerCustomise::DressAsMyPlayer() {
    SetGender(_myPlayer.gender == "Male");
    _startScene->ShowPlayerGender();
    const auto skin = std::ranges::find(kAvatarSkinNames, _myPlayer.skin);
    // An unknown skin name leaves the skin id as it is.
    if (skin != kAvatarSkinNames.end()) SetSkinId(static_cast<int>(skin - kAvatarSkinNames.begin()));

    bool isDressedUp = false;
    for (int slot = 1; slot <= kLastSlotApplied; ++slot) {
        // Ids in the reply count from 1 and those in prefs from 0. For the hat, with a count of
        // 17, 0 and 1 give 0, 5 gives 4 and 40 gives 16.
        const int id = std::clamp(_myPlayer.ids[slot - 1], 1, PlayerCustomiseSettings::kCounts[slot]) - 1;
        prefs->SetIdp(slot, id);
        // A driver wearing the first choice in each applied slot counts as not dressed up and is
        // not photographed.
        isDressedUp |= id != 0;
    }
    UpdateMaterialSettings();
    Update3dElements();
    return isDressedUp;
}

}  // namespace kerb
