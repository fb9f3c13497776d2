#pragma once
// The hint engine's content: the built-in hint file "Configurations/helperConfig" (read from the
// packaged "Configurations/helperConfig.xml", not from the folder's top, so a "helperConfig.xml" in
// the data or packaged folder overrides it), the additive scene "HelperInterface" with the hint
// window, and in "GameScene" the object "HelperController" (its listener before the controller,
// which takes it on creation; its look action the player's "Look", set at each spawn).
//
// The window: canvas "HelperCanvas" (HelperUIController, sorting order 10) with
//   Panel/Dimmer, Panel/Highlight, Panel/TopCenter|BottomLeft|TopLeft (HelperUIView: "Label",
//   optional "Block", button "Close"), PanelHand/GestureRoot/Gesture (GestureManager; its own object
//   below the root, so starting a gesture never shows the hand while the root is hidden) with "Hand"
//   (an animator with "UseAction" and "ActionID"), and "External" for lifted controls.
#include <string>

#include "GameSceneContext.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/SceneManager.h"

namespace UI::Helper {
class HelperUIController;
}

namespace Content::Scenes {

class HelperSceneContent {
public:
    static void Register(Engine::SceneManager& scenes, Engine::Resources& resources);
    // The hint window in the current scene, every view hidden.
    static UI::Helper::HelperUIController* BuildWindow();
    static void BuildGameScene(const GameSceneContext& scene);
    // "hints: on, tutorial complete, 4 shown (...), showing none; 0 events received" and a line
    // break; empty without a controller.
    static std::string Summary();
    // Whether the text names a message (either name of 74 included).
    static bool IsHintName(const std::string& name);
    // The message the hint window shows (its member name), else empty.
    static std::string ShowingHint();
    // The hint window shows the named message.
    static bool IsHintShowing(const std::string& name);
    // The "Close" button of the view on screen, else none.
    static Engine::SceneObject* HintCloseButton();
};

}  // namespace Content::Scenes
