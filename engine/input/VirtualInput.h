#pragma once
// The virtual input registry of the on-screen controls: named virtual axes and buttons that a control
// registers while it is enabled and readers query by name (the look camera reads "Horizontal" and
// "Vertical", the developer fly mode reads "Jump"). Tests and the session press a button by
// registering one and calling Press().
//
// - The registry holds its entries weakly: an axis or button whose owner is gone (a control destroyed
//   without being disabled) reads as absent and is dropped at the next lookup.
// - Registering the same object twice keeps one entry; unregistering an absent one does nothing.
// - GetAxis(name): the device's own axis of that name (Input::GetAxis) when it is not 0, else the
//   first registered virtual axis of that name whose value is not 0, else 0.
// - GetButton(name): some registered button of that name is held; GetButtonDown / GetButtonUp: one
//   was pressed / released in the current frame. All false for an unknown name.
// - The registry belongs to the current runtime: it is emptied when that runtime is torn down or
//   another one is current. Main thread only.
#include <memory>
#include <string>

#include "engine/input/VirtualAxis.h"
#include "engine/input/VirtualButton.h"

namespace Engine {

class VirtualInput {
public:
    static void RegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis);
    static void UnRegisterVirtualAxis(const std::shared_ptr<VirtualAxis>& axis);
    static void RegisterVirtualButton(const std::shared_ptr<VirtualButton>& button);
    static void UnRegisterVirtualButton(const std::shared_ptr<VirtualButton>& button);

    static bool AxisExists(const std::string& name);
    static bool ButtonExists(const std::string& name);
    // The first registered axis / button of that name, or null.
    static std::shared_ptr<VirtualAxis> VirtualAxisReference(const std::string& name);
    static std::shared_ptr<VirtualButton> VirtualButtonReference(const std::string& name);

    static float GetAxis(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
};

}  // namespace Engine
