/*
 * Draws two developer interfaces that are rebuilt on each OnDraw. DebugGUI shows a box of text
 * whose content depends on two mode flags, with a column of buttons beside it that flip those
 * flags, start test ads or switch fpsMonitor. The content is drawn before the buttons, so a mode
 * chosen by a press appears at the next draw. DeveloperPanel lays out whatever columns of actions
 * it was given and runs the one pressed.
 */
#include "devtools/overlay.h"

#include <fmt/core.h>

#include "career/state/game_switch.h"
#include "career/state/gameplay_manager.h"
#include "career/state/remote_settings.h"
#include "career/state/settings.h"
#include "career/vehicle/car.h"
#include "platform/render/screen.h"
#include "platform/ui/gui.h"
#include "services/ads.h"

namespace kerb {
namespace {

constexpr float kBoxWidth = 325;
constexpr PlateLook kBox{.fill = kBlack.WithAlpha(0.8f), .radius = 4};

// Rows are measured for a screen 540 high and scaled from there: at 540 a row is 20 and TopOf(3)
// is 80 + 3 * 20 = 140, and at 1080 they are 40 and 280.
float LineHeight() { return Screen::Size().y * 20 / 540; }
/// The top of a line of the box.
float TopOf(float line) { return Screen::Size().y * 80 / 540 + line * LineHeight(); }

void DrawLine(const Gui& gui, float top, std::string_view text) {
    gui.Label({4, top, kBoxWidth - 8, LineHeight()}, text,
              {.size = 14, .font = Font::SemiBold, .align = Align::Left, .overflow = Overflow::Shrink});
}

// Whole minutes are taken out first: 75 gives 1 and 75 - 60 * 1 = 15.
std::string MinutesAndSeconds(float seconds) {
    const float minutes = std::floor(seconds / 60);
    return fmt::format("{}:{}", minutes, std::floor(seconds - 60 * minutes));
}

std::string Flag(const char* name, bool value) { return std::string(name) + (value ? ": True" : ": False"); }

}  // namespace

void DebugGUI::OnDraw() {
    if (ProSettings::IS_PRODUCTION) return;
    Gui gui(kDebugDepth);
    gui.color = kDebugYellow;

    const float line = LineHeight();
    if (gui.Button({kBoxWidth - 6 * line, Screen::Size().y / 540, 6 * line, 3 * line},
                   guiIsVisible ? "Hide Info" : "Show Info")) {
        guiIsVisible = !guiIsVisible;
        // Cleared on opening as well as on closing, so the box comes back with the state lines.
        projectInfoVisible = deviceIdVisible = false;
    }
    if (!guiIsVisible) return;
    gui.Plate({0, TopOf(0), kBoxWidth, 22 * line}, kBox);
    DrawContent(gui);
    DrawButtons(gui);
}

void DebugGUI::DrawContent(const Gui& gui) const {
    if (deviceIdVisible) {
        DrawLine(gui, TopOf(0) + 22, "GAID: " + gaId);
    } else if (projectInfoVisible) {
        DrawLine(gui, TopOf(2), "Version: " + info.GetVersion());
        DrawLine(gui, TopOf(3), "Bundle Version: " + info.GetBundleVersionCode());
        DrawLine(gui, TopOf(4), "Architecture: " + info.GetTargetArchitectures());
    } else {
        float line = 0;
        for (const std::string& text : StateLines()) DrawLine(gui, TopOf(line++), text);
    }
}

void DebugGUI::DrawButtons(const Gui& gui) {
    // Gui::Button draws and answers in one call, so this has to run at each draw for the button to
    // be there.
    const auto isPressed = [&](float line, const char* caption) {
        return gui.Button({kBoxWidth, TopOf(line), 6 * LineHeight(), 2 * LineHeight()}, caption);
    };
    // Leaves at most one mode on. Pressing the same button again returns to the state lines.
    const auto toggle = [](bool& mode, bool& otherMode) {
        mode = !mode;
        otherMode = false;
    };
    if (isPressed(1, "Ad")) Ridu2017ADS::ShowTestAd();
    if (isPressed(3, "Rew Ad")) Ridu2017ADS::ShowTestRewardedAd();
    if (isPressed(6, "FPS")) fpsMonitor->SetActive(!fpsMonitor->IsActiveSelf());
    if (isPressed(9, "Project Info")) toggle(projectInfoVisible, deviceIdVisible);
    if (isPressed(12, "Device Id")) toggle(deviceIdVisible, projectInfoVisible);
}

// Read afresh at each draw. DrawContent gives each text the next row, so the order here is the
// order on screen, and the 19 lines fit the box's 22. hud has to be set, as it is used without a
// test.
std::vector<std::string> DebugGUI::StateLines() const {
    using AdTimer = Ridu2017AdManager;
    using Remote = Ridu2017RemoteSettings;
    return {
        "time: " + MinutesAndSeconds(AdTimer::GetTime()),
        fmt::format("tickTime: {}  || {}", MinutesAndSeconds(AdTimer::GetTickTime()), AdTimer::GetTickTime()),
        Flag("Normal Ad Avaliable", Ridu2017ADS::AdsIsAvailable()),
        Flag("Normal Rev Ad Avaliable", Ridu2017ADS::AdsRewardedIsAvailable()),
        fmt::format("Counter : {}", AdTimer::GetCounter()),
        Flag("Car is block", Ridu2017GameplayMenager::carIsBlock),
        Flag("Car is free", Ridu2017GameplayMenager::carIsEmpty),
        Flag("Hud is visible", hud->IsActiveSelf()),
        fmt::format("Car speed: {}", Ridu2017Car::speed),
        Flag("adExitCheck10", AdTimer::GetAdExitCheck10()),
        Flag("adExitCheck20", AdTimer::GetAdExitCheck20()),
        Flag("adExitCheck30", AdTimer::GetAdExitCheck30()),
        Flag("adShowed", AdTimer::GetAdShowed()),
        "Ridu2017ADS.adName: " + Ridu2017ADS::adName,
        fmt::format("AggressiveAdTime: {}", Remote::AggressiveAdTime),
        fmt::format("AggressiveAdMinTime: {}", Remote::AggressiveAdMinTime),
        fmt::format("AggressiveAdTickCounter: {}", Remote::AggressiveAdTickCounter),
        Flag("GameIsEngineV2", Ridu2017GameSwitch::GameIsEngineV2()),
        Flag("Advertisement Kam is Active", Remote::AdvertisementKamActive) +
            " Key: " + Ridu2017ADS::GetKey(),
    };
}

void DeveloperPanel::OnDraw() {
    const Gui gui(kDebugDepth - 1);
    const Vec2 cell = Screen::Size() * Vec2(0.125f, 0.052f);
    const float top = Screen::Size().y * 0.17f;
    if (gui.Button({Screen::Size().x - cell.x / 2, top - cell.y, cell.x / 2, cell.y}, "Tools"))
        isOpen = !isOpen;
    if (!isOpen) return;

    // Aligned to the right edge: on a screen 1920 wide a cell is 240, so three columns start at
    // 1920 - 720 = 1200.
    Rect place{Screen::Size().x - cell.x * static_cast<float>(columns.size()), top, cell.x, cell.y};
    for (const Column& column : columns) {
        gui.Plate(place, {.fill = kBlack});
        gui.Label(place, column.title, {.size = cell.y * 0.45f, .font = Font::Black});
        for (const Action& action : column.actions) {
            place.y += cell.y;
            if (!gui.Button(place, action.name)) continue;
            // Settled before the action runs. The loops go on over columns afterwards, so an
            // action must not change that list. run must hold a function, since calling an empty
            // std::function throws.
            isOpen = !action.closesPanel;
            action.run();
        }
        place = {place.x + cell.x, top, cell.x, cell.y};
    }
}

}  // namespace kerb
