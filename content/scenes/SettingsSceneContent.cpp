/*
 * Sets up the objects that follow the player's settings. In the game scene the post-processing
 * manager gets its two volumes, the resolution manager gets the render pipeline asset, and a label
 * shows the frame rate. A handler on the scene's load component then pushes the current settings
 * through the settings controller again.
 */
#include "SettingsSceneContent.h"

#include "CodeLinked/Optimization/FramesCounterUIController.h"
#include "CodeLinked/Optimization/PostProcessManager.h"
#include "CodeLinked/Optimization/ResolutionManager.h"
#include "CodeLinked/Settings/SettingsController.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

using namespace CodeLinked::Optimization;

void SettingsSceneContent::AddSettings(Engine::SceneObject* parent) {
    Engine::CreateChild(*parent, "Settings")->AddComponent<CodeLinked::Settings::SettingsController>();
}

// Needs `load`, `systems` and `canvas` to be set: all three are used directly.
void SettingsSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Packages::SceneLoader::SceneLoadComponent* load = scene.load;
    Engine::SceneObject* systems = scene.systems;
    Engine::SceneObject* canvas = scene.canvas;
    // The first scene's controller applied the settings before this scene existed: apply them again on
    // the scene's first frame, so the effects switch and the dynamic resolution follow them.
    load->OnStart.AddWired([] {
        // The controller is looked up when the handler runs, not captured when the scene is built.
        // If there is none by then, nothing happens.
        if (auto* settings = CodeLinked::Settings::SettingsController::Instance())
            settings->SetSettingsCurrent(settings->SettingsCurrent());
    });

    Engine::SceneObject* effects = Engine::CreateChild(*systems, "PostProcessing");
    auto* post = effects->AddComponent<PostProcessManager>();
    auto* global = Engine::CreateChild(*effects, "GlobalVolume")->AddComponent<Engine::PostProcessVolume>();
    global->profile = "GameEffects";
    post->_globalGameEffects = global;
    auto* stealth = Engine::CreateChild(*effects, "StealthVolume")->AddComponent<Engine::PostProcessVolume>();
    stealth->profile = "Stealth";
    // The stealth volume starts disabled, while the global one is left as created.
    stealth->SetEnabled(false);
    post->_stealthVolume = stealth;

    auto* resolution = Engine::CreateChild(*systems, "Resolution")->AddComponent<ResolutionManager>();
    // Takes the asset that is current while the scene is being built.
    resolution->Rendering = Engine::RenderPipeline::CurrentAsset();

    Engine::SceneObject* label = Engine::CreateChild(*canvas, "FPS");
    auto* fps = label->AddComponent<FramesCounterUIController>();
    fps->display = label->AddComponent<Engine::Text>();
}

}  // namespace Content::Scenes
