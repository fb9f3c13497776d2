#pragma once
// The build flags, a settings asset found in the resources under "GameSettings". This build is never
// a test build: IsTestVersion reads false whatever is stored.
#include <string>

#include "CommonCode/Patterns/Singletons/ScriptableSingleton.h"

namespace CodeLinked::Settings {

class GameSettings : public Patterns::Portable::Singletons::ScriptableSingleton<GameSettings> {
public:
    explicit GameSettings(std::string name = "GameSettings") : ScriptableSingleton(std::move(name)) {}

    bool IsTestVersion() const { return false; }
    void SetIsTestVersion(bool value) { _isTestVersion = value; }

    bool IsFreeCraft() const { return _isFreeCraft; }
    void SetIsFreeCraft(bool value) { _isFreeCraft = value; }

    // The engine's frame-rate target becomes 10 when it is 0, else 0.
    static void UpdateTargetFrameRate();

private:
    bool _isTestVersion = true;
    bool _isFreeCraft = false;
};

}  // namespace CodeLinked::Settings
