/*
 * Passes scene names from a scene object on to the loader by two roads. The load methods go
 * through SceneLoaderExtension and put a request on the model's queue, while SwitchScene goes to
 * the controller, which unloads scenes as well. Inject has to run before SwitchScene can do
 * anything, because it fetches the controller.
 */
#include "CommonCode/Packages/SceneLoader/SceneLoadComponent.h"

#include "Architecture/Core/Controller/ControllersManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderExtension.h"
#include "engine/types/TypeRegistry.h"

namespace Packages::SceneLoader {

void SceneLoadComponent::Inject() {
    ControllerMono::Inject();
    // With no registry the pointer stays null, and SwitchScene then returns without doing
    // anything.
    if (ControllersManager()) _sceneLoaderController = ControllersManager()->GetController<SceneLoaderController>();
}

void SceneLoadComponent::Initialize() {
    ControllerMono::Initialize();
    OnStart.Invoke();
}

void SceneLoadComponent::Load(const std::string& sceneName) {
    if (sceneName.empty()) return;
    // The two flags are isPreload and isAsync, so this load is synchronous and uses the
    // component's own Mode.
    SceneLoaderExtension::LoadScene(Model(), sceneName, Mode, false, false);
}

void SceneLoadComponent::Load(const SceneLoadComponent& data) {
    if (data.Name.empty()) return;
    if (Async)
        SceneLoaderExtension::LoadSceneAsync(Model(), data.Name, data.Mode);
    else
        SceneLoaderExtension::LoadScene(Model(), data.Name, data.Mode, false, false);
}

void SceneLoadComponent::LoadSingle(const std::string& sceneName) {
    if (!sceneName.empty())
        SceneLoaderExtension::LoadScene(Model(), sceneName, Engine::LoadSceneMode::Single, false, false);
}

void SceneLoadComponent::LoadAdditive(const std::string& sceneName) {
    if (!sceneName.empty())
        SceneLoaderExtension::LoadScene(Model(), sceneName, Engine::LoadSceneMode::Additive, false, false);
}

void SceneLoadComponent::LoadSingleAsync(const std::string& sceneName) {
    if (!sceneName.empty()) SceneLoaderExtension::LoadSceneAsync(Model(), sceneName, Engine::LoadSceneMode::Single);
}

void SceneLoadComponent::LoadAdditiveAsync(const std::string& sceneName) {
    if (!sceneName.empty()) SceneLoaderExtension::LoadSceneAsync(Model(), sceneName, Engine::LoadSceneMode::Additive);
}

void SceneLoadComponent::SwitchScene(const std::string& sceneName) {
    // The controller throws on an empty name; this test turns that case into a no-op.
    if (sceneName.empty() || !_sceneLoaderController) return;
    _sceneLoaderController->SwitchScene(sceneName);
}

ENGINE_TYPE(SceneLoadComponent, "Packages.SceneLoader.SceneLoadComponent").Base<Engine::Component>();

}  // namespace Packages::SceneLoader
