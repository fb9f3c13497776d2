#pragma once
// The touch pads of the virtual input registry on the HUD, beside the input-action controls under
// "UserControlls": "TapPad" (a TouchpadButton fed by its TouchpadInputHelper: "Horizontal",
// "Vertical" and the tap button "Jump", which the fly mode reads) and "PinchArea" (a Pinch fed by its
// PinchInputHelper, with the mouse wheel: "Pinch"), both in the top-left corner, clear of the stick
// and the look pad. Built after the input content.
#include <string>

#include "engine/core/SceneObject.h"
#include "GameSceneContext.h"

namespace Content::Scenes {

class TouchControlsSceneContent {
public:
    static void BuildGameScene(const GameSceneContext& scene);
    // "  touch pads: ... registered; Horizontal a, Vertical b, Pinch c, Jump held|up\n".
    static std::string Summary();
};

}  // namespace Content::Scenes
