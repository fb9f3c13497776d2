#pragma once
// What the game's on-screen controls share: the control path as their own scene field
// (`m_ControlPath`), exposed to the base through ControlPathInternal.
#include <string>

#include "engine/input/OnScreenControl.h"

namespace Patterns::Portable::Controlls {

class OnScreenPathControl : public Engine::OnScreenControl {
public:
    std::string ControlPathInternal() const override { return m_ControlPath; }
    void SetControlPathInternal(const std::string& path) override {
        m_ControlPath = path;
        OnScreenControl::SetControlPathInternal(path);
    }

    std::string m_ControlPath;  // scene data
};

}  // namespace Patterns::Portable::Controlls
