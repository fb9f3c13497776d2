#pragma once
// The upgrade cost popup: one slot per cost row and the result's icon, an upgrade button and a close
// button. It hides itself when initialized.
//
// - `SetCanUpgrade(state)`: the upgrade button's object is shown exactly when state is true.
// - `SpawnRecipes(rows)`: every cost slot goes back to the spawner; no rows: stop (the result slot is
//   left as it was). Else the result slot shows the icon of the first row's recipe result
//   (`InitializeResult`), and each row gets a slot: "{0}/{1}" with what the inventory holds of the
//   resource and what the row asks, the resource's icon in white, the text white when enough is held,
//   else tinted (1.5, 0.5, 0.5, 2); pressing it opens the crafting menu with that resource selected.
// - The upgrade button confirms the upgrade controller's selection; the close button only hides.
#include <cstdint>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftRuntimeData.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Button.h"

namespace Game::BuildSystem::Upgrade {

class BuildingUpgradePopupUIController
    : public Architecture::Core::View::UIController,
      public Architecture::Core::View::IControllerHandler<Game::Craft::CraftController>,
      public Architecture::Core::View::IControllerHandler<UpgradeController> {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;

    static constexpr Engine::Color LackTint{1.5f, 0.5f, 0.5f, 2.0f};
    static constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

    // scene data
    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<SimpleUISlot> _result;
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;

    // Never raised.
    Engine::Event<bool> OnUpgradeConfirm;

    Game::Craft::CraftController* CraftController() const {
        return IControllerHandler<Game::Craft::CraftController>::Controller();
    }
    Game::BuildSystem::Upgrade::UpgradeController* UpgradeController() const {
        return IControllerHandler<Game::BuildSystem::Upgrade::UpgradeController>::Controller();
    }

    void SetCanUpgrade(bool state);
    void SpawnRecipes(const Game::Craft::CraftRecords& rows);
    void InitializeResult(std::int32_t pivotId);
    void UpgradeButton();
    void CloseButton();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Fill(SimpleUISlot& slot, const Game::DataBase::Classes::CraftRecord& row);

    Engine::EventToken upgradeClick_;
    Engine::EventToken closeClick_;
};

ENGINE_TYPE(BuildingUpgradePopupUIController, "Game.BuildSystem.Upgrade.BuildingUpgradePopupUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::BuildSystem::Upgrade
