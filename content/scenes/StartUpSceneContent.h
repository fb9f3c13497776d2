#pragma once
// The start-up and menu content: the services settings of the first scene's root, the first
// scene's loaders, panels and sequencer, and the menu's Play button.
#include <memory>
#include <string>

#include "CodeLinked/ApplicationLoaders/ProjectManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoadComponent.h"

namespace Game::GameSetups {
class SettingsCollection;
}
namespace Packages::Cloud {
class CloudLoaderController;
class CloudLoaderUIController;
}  // namespace Packages::Cloud

namespace Content::Scenes {

class StartUpSceneContent {
public:
    // Addresses the gate services use (the time endpoint and the version list).
    static inline std::string TimeUrl = "http://127.0.0.1:8080/api/datetime";
    static inline std::string VersionListUrl = "http://127.0.0.1:8080/api/versions";
    // The promo banners' images of the packaged remote list.
    static inline std::string PromoUrl = "http://127.0.0.1:8080/Promo/";

    // The root's settings: the gate services in start-up order (internet, time, version, free
    // space, sign-in, the cloud copies, the final marker) and every registered service controller as a candidate.
    static std::shared_ptr<Game::GameSetups::SettingsCollection> CreateSettingsCollection();
    // Everything of "FirstScene" beside the root and its scene-load host; the sequencer's
    // completion switches to the menu through `load`.
    static CodeLinked::ApplicationLoaders::ProjectManager* BuildFirstScene(
        Packages::SceneLoader::SceneLoadComponent* load);
    static void BuildMenuScene();
    // The "GAME PROGRESS" panel of the cloud copies on the canvas, driving the controller.
    static Packages::Cloud::CloudLoaderUIController* CloudLoaderPanel(
        Engine::SceneObject* canvas, Packages::Cloud::CloudLoaderController* controller);
};

}  // namespace Content::Scenes
