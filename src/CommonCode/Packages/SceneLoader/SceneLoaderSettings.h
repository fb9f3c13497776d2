#pragma once
// The scene loader's settings asset: the loading scene, the primary scenes (unloaded by a switch and
// made active when they finish loading), the additive scenes every switch unloads, and the links
// between scenes. Content code creates it and adds it to the resources under "SceneLoaderSettings".
#include <string>
#include <vector>

#include "CommonCode/Packages/SceneLoader/ReferencesData.h"
#include "CommonCode/Patterns/Singletons/ScriptableSingleton.h"

namespace Packages::SceneLoader {

class SceneLoaderSettings : public Patterns::Portable::Singletons::ScriptableSingleton<SceneLoaderSettings> {
public:
    SceneLoaderSettings() : ScriptableSingleton("SceneLoaderSettings") {}

    std::string startScene;
    std::string loadingScene;
    std::vector<std::string> scenesSequence;
    std::vector<std::string> scenesAssets;
    std::vector<ReferencesData> referencesAssets;

    const std::string& StartScene() const { return startScene; }
    const std::string& LoadingScene() const { return loadingScene; }
    const std::vector<std::string>& ScenesSequence() const { return scenesSequence; }
    const std::vector<std::string>& SceneAssets() const { return scenesAssets; }
    const std::vector<ReferencesData>& References() const { return referencesAssets; }

    // Writes the type of every link entry to the log.
    void Debug() const;
};

}  // namespace Packages::SceneLoader
