/*
 * Builds the equipment screen inside the inventory menu, sets up a separate preview camera and
 * sums both up in one line. BuildGameScene finds the menu in the finished canvas, BuildScreen
 * hangs the screen under it, and EquipSlot makes the widget for each equipment place. The camera
 * doesn't depend on the menu and is created even when no screen can be.
 */
#include "EquipScreenSceneContent.h"

#include "CommonCode/Portable/UI/UISlot/ImageFillUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/BackgroundUIModule.h"
#include "Game/Character/EquipSystem/InventoryCamera.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Scenes {

namespace {
using Game::Character::EquipSystem::EquipReference;
using Game::Character::EquipSystem::EquipSystemUIController;
}  // namespace

// The order is children, then modules, then the slot itself: Reset does the wiring, so the parts
// it is to pick up must already be there.
Patterns::Portable::UI::UISlot::SimpleUISlot* EquipScreenSceneContent::EquipSlot(Engine::SceneObject& parent,
                                                                                 const std::string& name) {
    using namespace Patterns::Portable::UI::UISlot;
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Background")->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Image")->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Text")->AddComponent<Engine::Text>();
    Engine::CreateChild(*object, "ImageFill")->AddComponent<Engine::Image>();
    object->AddComponent<ButtonUIModule>()->Reset();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<ImageFillUIModule>()->Reset();
    object->AddComponent<Modules::BackgroundUIModule>()->Reset();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    return slot;
}

EquipSystemUIController* EquipScreenSceneContent::BuildScreen(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "EquipScreen");
    auto* screen = object->AddComponent<EquipSystemUIController>();
    screen->Reset();
    // Has to come before the loop, which fills in pairs that exist and adds none.
    screen->InitPairs();
    // The None pair is given no widget here. The others get a child named after their enum value.
    for (auto& pair : screen->_wearSlots)
        if (pair.Reference != EquipReference::None)
            pair.Slot = EquipSlot(*object, Engine::TypeRegistry::EnumName(pair.Reference));
    screen->InitDefaultSprites();
    // Each key is a colour and its place from 0 to 1. With linear blending, a value of 0.5 shows
    // (0.5, 0.5, 0, 1).
    screen->DurabilityGradient.colorKeys = {{Engine::Color(1, 0, 0, 1), 0.0f}, {Engine::Color(0, 1, 0, 1), 1.0f}};
    return screen;
}

void EquipScreenSceneContent::BuildGameScene(const GameSceneContext& scene) {
    Engine::SceneObject* canvasObject = scene.canvas;
    // A missing canvas or a path that isn't found both end in null; then no screen is built and
    // Summary returns an empty string.
    Engine::Transform* inventory =
        canvasObject ? canvasObject->GetTransform().Find("GameScreens/PlayerCanvas/InventoryMenu") : nullptr;
    if (inventory) BuildScreen(*inventory->Owner());

    Engine::SceneObject* preview = Engine::SceneObject::Create("EquipPreview");
    preview->GetTransform().SetPosition(Engine::Vector3(0.0f, -500.0f, 0.0f));  // out of the world's sight
    Engine::SceneObject* cameraObject = Engine::CreateChild(*preview, "InventoryCamera");
    // Relative to the preview object, so with the parent at y -500 the camera stands at (0,
    // -498.8, 2.5) in the world.
    cameraObject->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, 1.2f, 2.5f));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    // Only the camera component is switched off. The object stays active, and with it the
    // InventoryCamera that holds the pointer to this camera.
    camera->SetEnabled(false);
    cameraObject->AddComponent<Game::Character::EquipSystem::InventoryCamera>()->_camera = camera;
}

std::string EquipScreenSceneContent::Summary() {
    // The flag includes inactive objects; without it a closed screen would not be found and
    // "hidden" could never be reported.
    auto* screen = Engine::Runtime::Current().FindObjectOfType<EquipSystemUIController>(true);
    if (!screen) return "";
    int slots = 0;
    // Counts the pairs that have a widget, not all pairs, so a None pair without one adds nothing.
    for (const auto& pair : screen->_wearSlots) slots += pair.Slot ? 1 : 0;
    auto* preview = Engine::Runtime::Current().FindObjectOfType<Game::Character::EquipSystem::InventoryCamera>(true);
    const bool cameraOn = preview && preview->_camera && preview->_camera->Enabled();
    return "  equipment screen: " + std::to_string(slots) + " slots (" +
           (screen->Owner()->ActiveInHierarchy() ? "shown" : "hidden") + "), preview camera " +
           (cameraOn ? "on" : "off") + "\n";
}

}  // namespace Content::Scenes
