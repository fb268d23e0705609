/*
 * Plays the game in a window. RunProgram parses the options for main(), PlayInWindow sets up the
 * game, the window and the sound in that order, and PlayUntilClosed repeats one round per frame:
 * wait, take in window events, update and draw, then look after the heap.
 */
#include <random>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "app/heap_keeper.h"
#include "app/window_events.h"
#include "platform/audio/audio.h"
#include "platform/device/application.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/time/loop.h"
#include "platform/ui/interface.h"

namespace kerb {
namespace {

void PlayUntilClosed(Window& window) {
    FramePacer pacer;
    HeapKeeper heap;
    while (!Application::IsQuitRequested()) {
        const double seconds = pacer.NextFrame();
        if (!FollowWindowEvents()) return;
        window.SyncScreen();
        Loop::Frame(seconds, [&] {
            Renderer::DrawFrame(Interface::Draw, [&] { window.PresentWaiting(); });
            // When the driver is what holds the game up, the next frame's update runs while it draws this
            // one.
            if (pacer.IsBehind()) {
                window.PresentLater();
            } else {
                window.Present();
            }
        });
        heap.Follow(seconds);
    }
}

void PlayInWindow(Options options) {
    // Without --seed each launch draws a seed; Configure would otherwise fall back to a fixed one.
    if (!options.seed) options.seed = std::random_device()();
    Game::Configure(options);
    Window window({.width = options.width, .height = options.height, .isFullscreen = options.isFullscreen});
    window.SyncScreen();
    Audio::OpenDevice();
    // Declared after the window, so it is destroyed first and the loop shuts down while the window
    // still exists.
    const Game game;
    PlayUntilClosed(window);
}

}  // namespace
}  // namespace kerb

int main(int argc, char** argv) { return kerb::RunProgram(argc, argv, kerb::PlayInWindow); }
