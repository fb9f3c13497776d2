#pragma once
// Feeds the DirectionPad of its object from raw input, every frame: the first touch that began goes
// down, or the first that ended goes up (the shared event carries its position and finger id; there
// is no rectangle test and no tracking); when no touch began or ended, the mouse (pointer id
// MouseFingerId): the primary button going down goes down, going up goes up.
#include "Packages/TouchInput/BaseInputHelper.h"
#include "Packages/TouchInput/DirectionPad.h"

namespace TouchInput {

class DpadInputHelper : public BaseInputHelper {
public:
    Engine::Ref<DirectionPad> _linkedDpad;

    void OnCreate() override;
    void OnFrame() override;
};

ENGINE_TYPE(DpadInputHelper, "TouchInput.DpadInputHelper").Base<BaseInputHelper>();

}  // namespace TouchInput
