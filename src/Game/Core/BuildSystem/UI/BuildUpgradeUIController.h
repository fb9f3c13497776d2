#pragma once
// The build menu's upgrade list: the nearest upgradeable construction of each kind.
//
// - UpdateConstructions(): clears the list root, then one slot per component of
//   DistinctSourceByDistance(the upgrade controller's Components), by its row's RecepieId ascending,
//   for which a recipe of that id exists: the source item's icon (white) and localized name; pressing
//   it is CallUpgrade (UpgradeController::StartUpgrade, the cost popup).
// - DistinctSourceByDistance(components): grouped by SourceObjectId in order of first appearance, the
//   kind ExcludedKind left out; within a group only components whose own object is active and whose
//   entity is not the one being placed; of those the one nearest the player's body (the first of
//   equals). An empty group gives nothing.
// - HasUpgrades(): the controller indexes any upgradeable construction (before those filters).
// While shown it rebuilds the list after every answer of the upgrade popup (OnUpgrade).
#include <any>
#include <cstdint>
#include <vector>

#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/Core/View/UIController.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Scripts::Game::Core::BuildSystem::UI {

class BuildUpgradeUIController
    : public Architecture::Core::View::UIController,
      public Architecture::Core::View::IControllerHandler<::Game::BuildSystem::Upgrade::UpgradeController> {
public:
    using SimpleUISlot = Patterns::Portable::UI::UISlot::SimpleUISlot;
    using UpgradeController = ::Game::BuildSystem::Upgrade::UpgradeController;
    using UpgradeBalanceComponent = UpgradeController::UpgradeBalanceComponent;

    static constexpr std::int32_t ExcludedKind = 15010100;

    // Scene data.
    Engine::Ref<Patterns::Portable::UI::UISlot::Modules::SlotSpawner> spawner;

    // The injected upgrade controller, else the build hub's.
    UpgradeController* Controller() const override;

    void UpdateConstructions();
    bool HasUpgrades() const;
    static std::vector<UpgradeBalanceComponent*> DistinctSourceByDistance(
        const std::vector<UpgradeBalanceComponent*>& components);
    SimpleUISlot* SpawnRecipe(const ::Game::Craft::CraftController::PivotPtr& recipe,
                              UpgradeBalanceComponent* component);
    void CallUpgrade(const std::any& data);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::Ref<UpgradeController> followed_;
    Engine::EventToken upgraded_;
};

}  // namespace Scripts::Game::Core::BuildSystem::UI
