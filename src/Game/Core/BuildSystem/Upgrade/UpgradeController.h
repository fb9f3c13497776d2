#pragma once
// The upgrade flow of constructions (model UpgradeModel).
//
// - `ProcessObjectSelected(part)` (the build selector): none clears the selection, else
//   `SetUpgradingObject(the part's UpgradeBalanceComponent)`, which selects it when it exists and has
//   an upgrade row, else selects none. `OnBuild(placing)`: a placement start or end clears it.
// - `InvokeUpgradeView()` = `StartUpgrade(selection)`: the cost rows; the component is selected; the
//   popup shows them; its upgrade button shows exactly when nothing lacks for one unit; the analytics
//   event "Building" ("Upgrade.ViewShown.CanUpgrade" = "True"/"False") goes on the bus.
// - `ConfirmUpgrade(state, c)`: the popup hides; no c: "Null Upgrade Object", nothing else. With state
//   true: "Building" ("Upgrade.Confirm.Source" = c's source name), then `TryToUpgrade(c)`. Then
//   OnUpgrade, then ConstructionUpgradeEvent(c's SourceObjectId) on the bus, upgraded or not.
// - `CanUpgrade(c)`: c exists and nothing of its cost lacks for one unit.
// - `TryToUpgrade(c)`: c becomes the selection (the cost and the swap concern one construction); when
//   it can be paid and the swap can be made (UpgradeModel::CanDoUpgrade), the cost leaves the
//   inventory once, then the swap. Nothing is taken for a swap that cannot happen. True when swapped.
// - `Components()`: every upgradable construction of the loaded scenes, made at the inject step
//   (seeded with those already there) and kept up to date.
// Subscribed (framework step), it listens to the selector and to the placement state; disabled or
// unsubscribed, it stops.
#include <cstdint>
#include <memory>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Architecture/EventManager/IEventData.h"
#include "CommonCode/Patterns/ECS/ComponentCollection.h"
#include "Game/Core/BuildSystem/Replace/SelectionFeed.h"
#include "Game/Core/BuildSystem/Upgrade/UpgradeModel.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Craft {
class CraftController;
}
namespace Game::UI {
class ChestController;
}

namespace Game::BuildSystem::Upgrade {

class BuildingUpgradePopupUIController;

class UpgradeController : public Architecture::Core::Controller::ControllerMono<UpgradeModel> {
public:
    using UpgradeBalanceComponent = Game::Core::Development::Components::UpgradeBalanceComponent;
    using Collection = Patterns::ECS::ComponentCollection<UpgradeBalanceComponent>;

    // Bus message after every answer of the popup: the construction concerned.
    class ConstructionUpgradeEvent : public Architecture::EventManager::IEventData {
    public:
        explicit ConstructionUpgradeEvent(std::int32_t sourceId) : SourceId(sourceId) {}
        std::int32_t SourceId = 0;
    };

    // scene data
    Engine::Ref<Game::BuildSystem::RaycastSelection> selector;
    Engine::Ref<BuildingUpgradePopupUIController> _uiController;

    // Raised after every answer of the popup.
    Engine::Event<> OnUpgrade;

    // None before the inject step.
    const Collection* Components() const { return _components.get(); }
    static Game::Craft::CraftController* CraftController();
    Game::UI::ChestController* ChestController() const;

    void ProcessObjectSelected(BuildObjectComponent* part);
    void OnBuild(PlacingDataPtr placing);
    void SetUpgradingObject(UpgradeBalanceComponent* component);
    void InvokeUpgradeView();
    void StartUpgrade(UpgradeBalanceComponent* component);
    bool HasUpgrade(UpgradeBalanceComponent* component) const;
    bool CanUpgrade(UpgradeBalanceComponent* component) const;
    bool TryToUpgrade(UpgradeBalanceComponent* component);
    void ConfirmUpgrade(bool state, UpgradeBalanceComponent* component);

    void Inject() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDisable() override { Unsubscribe(); }

private:
    // Whether nothing of the rows lacks in the inventory for one unit (false without a crafting model).
    static bool HasResources(const Game::Craft::CraftRecords& rows);
    void Analytics(const char* parameter, const std::string& value);

    std::unique_ptr<Collection> _components;
    Game::BuildSystem::Replace::SelectionFeed feed_;
};

ENGINE_TYPE_AS(UpgradeController_ConstructionUpgradeEvent, UpgradeController::ConstructionUpgradeEvent,
               "Game.BuildSystem.Upgrade.UpgradeController+ConstructionUpgradeEvent")
    .Implements<Architecture::EventManager::IEventData>();
ENGINE_TYPE(UpgradeController, "Game.BuildSystem.Upgrade.UpgradeController")
    .Implements<Architecture::Core::Controller::IController>();

}  // namespace Game::BuildSystem::Upgrade
