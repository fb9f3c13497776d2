#pragma once
// Base of the adapters that feed a touch control from raw touches and the mouse: one pointer event
// object, made on first use and reused for every touch and the mouse; the finger it tracks
// (LastFingerId: -1 none, MouseFingerId the mouse); the event camera of its canvas, taken at creation.
#include <cstdint>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputDevice.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace TouchInput {

class BaseInputHelper : public Engine::Component {
public:
    static constexpr std::int32_t NoFinger = -1;
    static constexpr std::int32_t MouseFingerId = 255;

    std::int32_t LastFingerId = NoFinger;
    Engine::Ref<Engine::Camera> UiRootCamera;

    void OnCreate() override;

protected:
    Engine::PointerData& PointerEventDataCache();
    // The linked control: found on the own object while the link is empty, and then given the
    // canvas camera as its event camera.
    template <class T>
    T* Linked(Engine::Ref<T>& link) {
        if (!link) {
            link = Owner()->template GetComponent<T>();
            if (link) link->CurrentEventCamera = UiRootCamera;
        }
        return link.Get();
    }
    // Whether the point lies in the control's rectangle as UiRootCamera sees it (false without a control).
    bool Inside(const Engine::Component* control, const Engine::Vector2& point) const;
    static bool Ended(const Engine::TouchState& touch);

private:
    std::optional<Engine::PointerData> _PointerEventDataCache;
};

ENGINE_TYPE(BaseInputHelper, "TouchInput.BaseInputHelper");

}  // namespace TouchInput
