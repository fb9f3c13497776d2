#pragma once
// The virtual input registry of the on-screen controls: named virtual buttons that a control
// registers while it is enabled and readers query by name (the developer fly mode reads "Jump").
// Tests and the session press a button by registering one and calling Press().
//
// - Registering the same button twice keeps one entry; unregistering an absent one does nothing.
// - GetButton(name): some registered button of that name is pressed; false for an unknown name.
// - The registry belongs to the current runtime: it is emptied when that runtime is torn down or
//   another one is current. Main thread only.
#include <memory>
#include <string>

#include "engine/input/VirtualButton.h"

namespace Engine {

class VirtualInput {
public:
    static void RegisterVirtualButton(const std::shared_ptr<VirtualButton>& button);
    static void UnRegisterVirtualButton(const std::shared_ptr<VirtualButton>& button);
    static bool ButtonExists(const std::string& name);
    static bool GetButton(const std::string& name);
};

}  // namespace Engine
