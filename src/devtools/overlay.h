// What a developer sees on top of the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devtools/project_info.h"
#include "platform/math/color.h"
#include "platform/scene/object.h"

namespace kerb {

class Gui;

inline constexpr Color kDebugYellow{1, 0.92156863f, 0.015686275f, 1};
/// In front of the game's own immediate interface.
inline constexpr int kDebugDepth = -100;

/// The state of the ad timer and of the career, and the build's description. Nothing in a production build.
class DebugGUI : public Component {
public:
    Ref<Object> hud;
    Ref<Object> fpsMonitor;
    ProjectInfo info;
    bool guiIsVisible = false;
    bool projectInfoVisible = false;
    bool deviceIdVisible = false;
    std::string gaId;

private:
    void OnStart() override { info.GetData(); }
    void OnDraw() override;
    void DrawContent(const Gui& gui) const;
    void DrawButtons(const Gui& gui);
    std::vector<std::string> StateLines() const;
};

/// Columns of buttons for the tools that are run by hand, behind one button at the right edge.
class DeveloperPanel : public Component {
public:
    struct Action {
        std::string name;
        std::function<void()> run;
        bool closesPanel = false;
    };
    struct Column {
        std::string title;
        std::vector<Action> actions;
    };

    std::vector<Column> columns;

private:
    void OnDraw() override;

    bool isOpen = false;
};

}  // namespace kerb
