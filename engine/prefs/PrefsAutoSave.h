#pragma once
// Saves the current preferences store when the application loses focus, is paused or quits.
// The app adds one to an object kept across scene loads.
#include "engine/core/Component.h"

namespace Engine {

class PrefsAutoSave : public Component {
public:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Creates a kept object carrying the component in the current runtime.
    static PrefsAutoSave* Install();
};

}  // namespace Engine
