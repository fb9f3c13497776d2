/*
 * Wires hint behaviour onto controls that already stand on the canvas. The HUD is looked up first,
 * and without one the settings toggle stays unwired too. A missing toggle is passed over silently,
 * while a missing menu button is warned about after the binder has been added to the HUD.
 */
#include "HintBindingSceneContent.h"

#include <memory>

#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/HudMenuUIController.h"
#include "Game/UI/SettingsUIController.h"
#include "Systems/HelperSystem/UI/Helper/HelperToggle.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIBinder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Toggle.h"

namespace Content::Scenes {

void HintBindingSceneContent::BuildGameScene(const GameSceneContext& scene) {
    auto* hud = scene.canvas ? scene.canvas->GetComponentInChildren<Game::UI::GameCanvasUIController>(true) : nullptr;
    if (!hud) {
        Engine::Debug::LogWarning("[HintBinding] No HUD: the hints are bound to no control");
        return;
    }
    // The settings screen's hints toggle writes the hint controller's switch (placed by now).
    if (auto* settings = scene.canvas->GetComponentInChildren<Game::UI::SettingsUIController>(true))
        if (Engine::Toggle* toggle = settings->hintsToggle.Get()) {
            auto* hints = toggle->Owner()->AddComponent<UI::Helper::HelperToggle>();
            hints->_toggle = toggle;
            Engine::Ref<UI::Helper::HelperToggle> ref(hints);
            // The listener holds a Ref and resolves it on each change, so a toggle that outlives
            // the hint component does nothing. The new value is dropped because OnToggleClick
            // takes no argument.
            toggle->OnValueChanged().AddWired([ref](bool) {
                if (auto* h = ref.Get()) h->OnToggleClick();
            });
        }
    auto* binder = hud->Owner()->AddComponent<UI::Helper::HelperUIBinder>();
    auto* menu = hud->Owner()->GetComponentInChildren<Game::UI::HudMenuUIController>(true);
    Engine::Transform* button = menu ? menu->Owner()->GetTransform().Find(InventoryButtonName) : nullptr;
    if (!button) {
        Engine::Debug::LogWarning("[HintBinding] The HUD menu has no \"Inventory\" button to bind", hud);
        return;
    }
    auto binding = std::make_shared<UI::Helper::BinderData>();
    binding->MessageType = HelperSystem::Data::MessageType::GoalOpenInventory;
    binding->CanCloseHelperWindow = true;
    binding->Objects = {Engine::Ref<Engine::SceneObject>(button->Owner())};
    binder->_bindedData.push_back(binding);
    // Called once the binding is in the list. The early return above skips it, which leaves the
    // binder without a scene binding.
    binder->InitializeNames();
}

}  // namespace Content::Scenes
