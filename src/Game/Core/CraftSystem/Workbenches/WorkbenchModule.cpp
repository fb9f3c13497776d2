/*
 * Keeps a bench's craft process at hand and draws its progress every frame. Load and LoadStored
 * fetch the process from CraftController by the entity's handler id, the first unconditionally and
 * the second only when no matching one is held. Execute refreshes that process and passes it to
 * the display, with IsEmpty deciding whether there is anything to draw.
 */
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchComponent.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/ECS/Components/ConstantInstanceID.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Game::Craft::Workbenches {

using Game::Core::Development::Components::GameIdComponent;
using Game::Interaction::GameInteractables::WorldCanvasProgress;

WorkbenchComponent* WorkbenchModule::Component() {
    if (!_component && !componentLooked_ && Owner()) {
        // Set before the search, so a bench without the component is searched once and not on
        // every call. A component added after that is not picked up here.
        componentLooked_ = true;
        _component = Owner()->GetComponent<WorkbenchComponent>();
    }
    return _component.Get();
}

Game::Core::Development::Components::IGameIdentifier* WorkbenchModule::GameIdentifier() const {
    auto* entity = OwnerEntity();
    return entity ? entity->Get<GameIdComponent>() : nullptr;
}

void WorkbenchModule::Load() {
    // Replaces the held process even when the result is null; without an identifier the held one
    // stays.
    if (auto* id = GameIdentifier()) data_ = CraftController::LoadData(id->HandlerId());
}

void WorkbenchModule::LoadStored() {
    auto* id = GameIdentifier();
    if (!id || id->HandlerId() == 0) return;
    // A process held for id 5 is kept while the entity still has id 5; if the entity now has id 7,
    // the process of 7 is fetched instead.
    if (data_ && data_->IsInitialized() && data_->InstanceId == id->HandlerId()) return;
    data_ = CraftController::LoadData(id->HandlerId());
}

void WorkbenchModule::OpenWorkbench() {
    // Comes first so that handlers of OnWorkbenchChanged, raised by SetWorkbench below, find the
    // stored process in Data().
    Load();
    if (auto* ui = Game::UI::GameUIManager::Instance()) {
        if (auto* canvas = ui->SetActiveController<Game::UI::PlayerCanvasUIController>())
            canvas->SetActiveController<UI::CraftingMenuUIController>();
    } else {
        Engine::Debug::LogWarning("[WorkbenchModule] No game screens: the crafting menu stays closed", this);
    }
    if (auto* controller = WorkbenchController::Instance())
        controller->SetWorkbench(this);
    else
        Engine::Debug::LogError("[WorkbenchModule] No WorkbenchController: the bench is not opened", this);
}

WorldCanvasProgress* WorkbenchModule::Display() {
    if (!progress && Owner()) {
        progress = Owner()->GetComponent<WorldCanvasProgress>();
        if (!progress) progress = Owner()->AddComponent<WorldCanvasProgress>();
    }
    return progress.Get();
}

void WorkbenchModule::Execute() {
    if (IsEmpty()) {
        // Tests the field and does not call Display(), which would add a display to a bench that
        // has nothing to show.
        if (progress && progress->IsInitialized()) progress->SetActive(false);
        return;
    }
    WorldCanvasProgress* display = Display();
    if (!display) return;
    if (!display->IsInitialized()) display->Initialize();
    display->SetActive(true);
    // Needs the IsEmpty check above, since data_ is dereferenced, and must precede the reads of
    // TimeLeft so that this frame shows current values.
    CraftModel::UpdateProcess(*data_);
    // With 5 s left of 20, the display gets the 5 s span and the total 20. At 0 it gets a fill of
    // 1 and the text, again each frame until the process is no longer initialized.
    if (data_->TimeLeft.TotalSeconds() > 0.0) {
        display->Progress(data_->TimeLeft, static_cast<float>(data_->TotalTime().TotalSeconds()));
    } else {
        display->Progress(1.0f);
        if (auto* canvas = display->GameCanvas()) canvas->SetText(CompleteText);
    }
}

void WorkbenchModule::OnEnable() {
    started_ = CraftModel::OnCraftStarted().Add(this, &WorkbenchModule::Load);
    loaded_ = Patterns::SaveSystems::SaveController::OnLoadFinished().Add(this, &WorkbenchModule::LoadStored);
}

void WorkbenchModule::OnDisable() {
    CraftModel::OnCraftStarted().Remove(started_);
    Patterns::SaveSystems::SaveController::OnLoadFinished().Remove(loaded_);
}

void WorkbenchModule::OnStart() {
    auto* entity = OwnerEntity();
    if (entity && entity->Get<Game::Core::Development::Components::ConstantInstanceID>())
        Engine::Debug::LogError("TODO: Remove Component ConstantInstanceID", Owner());
    // Covers a bench that appears after the slot has finished loading and so misses that event.
    LoadStored();
}

}  // namespace Game::Craft::Workbenches
