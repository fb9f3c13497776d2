/*
 * Carries an upgrade from selection to swap, with the model holding the selected construction
 * throughout. The selection feed or StartUpgrade sets the selection, StartUpgrade shows the cost
 * in the popup, and the popup answers through ConfirmUpgrade, which lets TryToUpgrade take the
 * cost and make the swap. Listeners then hear of the answer through OnUpgrade and the event bus.
 * Inject has to run before Components() returns a collection, and the feed works only between
 * Subscribe and Unsubscribe.
 */
#include "Game/Core/BuildSystem/Upgrade/UpgradeController.h"

#include <utility>

#include "Architecture/EventManager/EventManager.h"
#include "Game/Core/BuildSystem/Upgrade/BuildingUpgradePopupUIController.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Core/Storage/StorageTransaction.h"
#include "Game/Modules/GameInteractables/ChestModule.h"
#include "Game/UI/ChestController.h"
#include "Services/ConcreteServices/Analytics/CompleteAnalyticsEvent.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::BuildSystem::Upgrade {

using Services::ConcreteServices::Analytics::AnalyticsParam;
using Services::ConcreteServices::Analytics::CompleteAnalyticsEvent;

Game::Craft::CraftController* UpgradeController::CraftController() { return Game::Craft::CraftController::Instance(); }

Game::UI::ChestController* UpgradeController::ChestController() const { return Game::UI::ChestController::Instance(); }

void UpgradeController::Inject() {
    // Running this again destroys the earlier collection, so a pointer obtained from Components()
    // must not be kept across it.
    _components = std::make_unique<Collection>();
    // The collection hears only of components announced after it exists: take in those already there.
    if (Engine::Runtime::HasCurrent())
        for (auto* component : Engine::Runtime::Current().FindObjectsOfType<UpgradeBalanceComponent>())
            _components->AddComponent(component);
}

void UpgradeController::Subscribe() {
    feed_.Listen(
        this, selector, [this](BuildObjectComponent* part) { ProcessObjectSelected(part); },
        [this](PlacingDataPtr placing) { OnBuild(std::move(placing)); });
}

void UpgradeController::Unsubscribe() { feed_.Stop(); }

void UpgradeController::ProcessObjectSelected(BuildObjectComponent* part) {
    if (!part) {
        if (auto* model = Model()) model->SetSelectedObject(nullptr);
        return;
    }
    // A part that has no such component ends as an empty selection, through the check in
    // SetUpgradingObject.
    SetUpgradingObject(part->Owner()->GetComponent<UpgradeBalanceComponent>());
}

void UpgradeController::OnBuild(PlacingDataPtr) {
    if (auto* model = Model()) model->SetSelectedObject(nullptr);
}

bool UpgradeController::HasUpgrade(UpgradeBalanceComponent* component) const {
    auto* model = Model();
    return model && component && component->Config && model->HasUpgrade(component->Config->SourceObjectId);
}

void UpgradeController::SetUpgradingObject(UpgradeBalanceComponent* component) {
    // A component without an upgrade row replaces the previous selection with none; it does not
    // leave the old one standing.
    if (auto* model = Model()) model->SetSelectedObject(HasUpgrade(component) ? component : nullptr);
}

void UpgradeController::InvokeUpgradeView() {
    if (auto* model = Model()) StartUpgrade(model->SelectedObject());
}

bool UpgradeController::HasResources(const Game::Craft::CraftRecords& rows) {
    auto* crafter = CraftController();
    auto* craft = crafter ? crafter->Model() : nullptr;
    // For a list of rows the answer is read as yes or no, unlike the single-row call in the popup,
    // which gives an amount.
    return craft && !craft->GetLackResources(rows, 1);
}

void UpgradeController::Analytics(const char* parameter, const std::string& value) {
    if (auto* bus = Game::Core::Development::Systems::RootEventManager())
        bus->PushEvent(CompleteAnalyticsEvent("Building", {AnalyticsParam(parameter, value)}));
}

void UpgradeController::StartUpgrade(UpgradeBalanceComponent* component) {
    auto* model = Model();
    if (!model) return;
    const Game::Craft::CraftRecords rows = model->GetUpgradeRecipe(component);
    // Set without the HasUpgrade check of SetUpgradingObject. The popup's upgrade button confirms
    // whatever is selected, so this ties the answer to the construction whose cost is shown.
    model->SetSelectedObject(component);
    auto* popup = _uiController.Get();
    if (popup) {
        popup->SetActive(true);
        popup->SpawnRecipes(rows);
    }
    // Worked out even without a popup, because the analytics event reports it too.
    const bool can = HasResources(rows);
    if (popup) popup->SetCanUpgrade(can);
    Analytics("Upgrade.ViewShown.CanUpgrade", can ? "True" : "False");
}

bool UpgradeController::CanUpgrade(UpgradeBalanceComponent* component) const {
    auto* model = Model();
    return component && model && HasResources(model->GetUpgradeRecipe(component));
}

bool UpgradeController::TryToUpgrade(UpgradeBalanceComponent* component) {
    auto* model = Model();
    if (!model || !CanUpgrade(component)) return false;
    // CanDoUpgrade and DoUpgrade receive only the row, so the construction has to be the selection
    // before either is called.
    if (model->SelectedObject() != component) model->SetSelectedObject(component);
    const auto row = model->GetUpgradeBalance(component->SourceObjectId());
    // Checked before the cost leaves: a swap that cannot happen takes nothing.
    if (!model->CanDoUpgrade(row)) return false;
    // Fetched once, before the swap, so that a refund gives back the very rows that were paid.
    const auto rows = model->GetUpgradeRecipe(component);
    const bool paid =
        Game::Inventory::StorageTransaction::Run("upgrade of " + std::to_string(component->SourceObjectId()),
                                                 [&] { Game::Craft::CraftController::RemoveRecords(rows, 1, false); });
    // The swap is reached only after the payment went through, so a failed transaction leaves the
    // construction as it was.
    if (!paid) {
        Engine::Debug::LogWarning("[UpgradeController] The cost was not taken: nothing upgraded", this);
        return false;
    }
    if (model->DoUpgrade(row)) return true;
    // The swap failed after payment, so the same rows go back, with the last argument true instead
    // of false: a cost of 5 taken above is returned as 5.
    Game::Craft::CraftController::RemoveRecords(rows, 1, true);
    return false;
}

void UpgradeController::ConfirmUpgrade(bool state, UpgradeBalanceComponent* component) {
    // Hidden before the null check, so the popup also closes when there is nothing to upgrade.
    if (auto* popup = _uiController.Get()) popup->SetActive(false);
    if (!component) {
        Engine::Debug::LogError("Null Upgrade Object", this);
        return;
    }
    // Read before TryToUpgrade, because the swap may remove the component and the bus event below
    // still needs its id.
    const std::int32_t sourceId = component->SourceObjectId();
    if (state) {
        Analytics("Upgrade.Confirm.Source", component->SourceName());
        TryToUpgrade(component);
    }
    // Reached whatever TryToUpgrade returned, and also when state is false, so listeners must not
    // take this as proof of a swap. OnUpgrade handlers, such as the upgrade list's rebuild, are
    // raised before the bus event is pushed.
    OnUpgrade.Raise();
    if (auto* bus = Game::Core::Development::Systems::RootEventManager())
        bus->PushEvent(ConstructionUpgradeEvent(sourceId));
}

}  // namespace Game::BuildSystem::Upgrade
