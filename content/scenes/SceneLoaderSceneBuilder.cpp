/*
 * Builds the loading screen as a small tree: a canvas with the UI root, below it the object with
 * the screen's controller, and below that the panel with the progress bar. The controller gets
 * pointers to the panel and the slider, and a collection on the canvas gets the root last, when
 * the tree is complete.
 */
#include "SceneLoaderSceneBuilder.h"

#include "Architecture/Core/View/UIControllerParent.h"
#include "Architecture/Providers/ResourcesProvider/UIMonoAssetsCollection.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderUIController.h"
#include "CommonCode/Packages/SceneLoader/Scenes.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Content::Scenes {

using Packages::SceneLoader::Scenes;

int SceneLoaderSceneBuilder::Register(Engine::SceneManager& scenes) {
    // Registering only hands over a callback. The objects are made when the scene manager calls
    // it.
    return scenes.AddScene(Scenes::LOADING_SCENE, [](Engine::Scene& scene) { Build(scene); });
}

void SceneLoaderSceneBuilder::Build(Engine::Scene& /*scene*/) {
    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("LoadingCanvas");
    // Canvases with a sorting order below 90 are drawn beneath this one.
    canvasObject->AddComponent<Engine::Canvas>()->SetSortingOrder(90);
    auto* uiRoot = canvasObject->AddComponent<Architecture::Core::View::UIControllerParent>();
    uiRoot->Reset();

    Engine::SceneObject* screen = Engine::CreateChild(*canvasObject, "SceneLoaderUI");
    auto* loadingScreen = screen->AddComponent<Packages::SceneLoader::SceneLoaderUIController>();
    loadingScreen->Reset();
    Engine::SceneObject* panel = Engine::CreateChild(*screen, "Panel");
    panel->AddComponent<Engine::Image>();
    loadingScreen->_panel = panel;
    Engine::SceneObject* bar = Engine::CreateChild(*panel, "ProgressBar");
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->SetMinValue(0.0f);
    // Progress is a fraction from 0 to 1, so 0.5 fills half the bar.
    slider->SetMaxValue(1.0f);
    loadingScreen->_progressBar = slider;
    // Only the panel is hidden. The controller sits on its parent and stays active.
    panel->SetActive(false);

    // registering the collection hands the tree to the view registry (controller injection, init)
    auto* collection = canvasObject->AddComponent<Architecture::Providers::ResourcesProvider::UIMonoAssetsCollection>();
    collection->_root = uiRoot;
}

}  // namespace Content::Scenes
