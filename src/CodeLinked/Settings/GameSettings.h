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

    // The store's web host of the application's details page, and the application's identifier there.
    const std::string& StoreHost() const { return _storeHost; }
    void SetStoreHost(std::string value) { _storeHost = std::move(value); }
    const std::string& ApplicationIdentifier() const { return _applicationIdentifier; }
    void SetApplicationIdentifier(std::string value) { _applicationIdentifier = std::move(value); }

    // The engine's frame-rate target becomes 10 when it is 0, else 0.
    static void UpdateTargetFrameRate();

private:
    bool _isTestVersion = true;
    bool _isFreeCraft = false;
    std::string _storeHost = "https://store.example";
    std::string _applicationIdentifier = "com.isles.sample";
};

}  // namespace CodeLinked::Settings
