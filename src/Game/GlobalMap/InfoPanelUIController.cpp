/*
 * Fills the island panel and turns its travel buttons into calls on the path manager. SetInfo is
 * the entry point: it shows or hides the panel, then fills texts, icons, buttons and times in
 * turn. SwimButton either starts the trip and closes the panel through SetInfo, or leaves it open
 * and brings up the refill dialog, whose buttons call back into the manager. Scene handles are
 * checked before use, so an unset one only skips its own part.
 */
#include "Game/GlobalMap/InfoPanelUIController.h"

#include <cmath>
#include <stdexcept>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/GlobalMap/BoatManager.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/PathTimeController.h"
#include "Game/GlobalMap/PathUIController.h"
#include "Systems/Localization/LocalizationController.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

using Systems::Localization::LocalizationController;

namespace {
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}
void SetObjectActive(const Engine::Ref<Engine::SceneObject>& object, bool state) {
    if (Engine::SceneObject* o = object.Get()) o->SetActive(state);
}
// The seconds as the trip timer writes them; a span out of range (a broken drift speed) is logged.
bool TimerText(float seconds, std::string& text) {
    try {
        // Rounding happens in milliseconds and in double: 2.0006 s becomes 2001 ms. If this
        // throws, the text stays as it was and the caller leaves its label alone.
        text = PathUIController::TimerText(Engine::TimeSpan::FromMilliseconds(std::round(double(seconds) * 1000.0)));
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("InfoPanelUIController-> SetTimer: ") + e.what());
        return false;
    }
}
}  // namespace

std::string InfoPanelUIController::Format(const std::string& text, int value) {
    std::string result = text;
    const std::string mark = "{0}";
    // The search resumes at the replaced spot. Digits cannot form a new mark, so the loop ends:
    // "{0} Coins" with 50 becomes "50 Coins". A text without the mark comes back unchanged.
    for (std::size_t at = result.find(mark); at != std::string::npos; at = result.find(mark, at))
        result.replace(at, mark.size(), std::to_string(value));
    return result;
}

// Also false while a parent object is hidden, even if the panel itself is switched on.
bool InfoPanelUIController::IsActive() const { return Owner()->ActiveInHierarchy(); }

void InfoPanelUIController::SetInfo(IslandInfo* island) {
    Owner()->SetActive(island != nullptr);
    if (!island || island->IslandDataCollection().empty()) return;
    // The first row alone gives the name and PvP state; SetIcons goes through all the rows.
    const IslandData row = island->IslandDataCollection().front();
    Engine::Debug::Log("InfoPanelUIController-> SetInfo", this);
    PathManager* manager = Entity();
    const float energy = manager ? manager->EnergyValue() : -1.0f;
    // Truncated, not rounded: 12.9 shows as 12. SwimButton compares the full value.
    SetText(SwimEnergy, std::to_string(static_cast<long long>(std::trunc(energy))));
    SetText(NameText, LocalizationController::GetValueWithinCategory(Category, row.DisplayName));
    SetText(PvpText, LocalizationController::GetValueWithinCategory(Category, row.PvpEnabled ? "Enabled" : "Disabled"));
    SetIcons(*island);
    const bool hasBoat = manager && manager->CurrentBoat();
    SetSwimButtons(hasBoat);
    if (hasBoat) SetTimer(manager->DriftTime(), manager->SwimTime());
}

void InfoPanelUIController::SetIcons(IslandInfo& island) {
    Engine::Transform* root = resourcesRoot.Get();
    if (!root) return;
    auto* pool = Patterns::Pool::SmartPool::Instance();
    // Old icons go back before the template is checked, so refilling does not pile them up and a
    // missing template leaves the row empty.
    pool->DespawnAll(root);
    auto* slotTemplate = _slotTemplate.Get();
    if (!slotTemplate) return;
    for (const IslandData& row : island.IslandDataCollection()) {
        if (row.Resources == 0) continue;
        Engine::SceneObject* copy = pool->Spawn(slotTemplate->Owner(), root, Engine::Vector3(1.0f, 1.0f, 1.0f));
        auto* slot = copy ? copy->GetComponent<Patterns::Portable::UI::UISlot::SimpleUISlot>() : nullptr;
        if (!slot) continue;
        // A pooled slot may come from earlier use, so it is reset before it gets a sprite. When
        // the resource has no name or there is no sprite manager, no sprite is set.
        slot->Clear();
        auto* image = slot->ImageModule();
        const auto name = Game::Constants::BalanceConverter::ToName(row.Resources);
        auto* sprites = SpriteManager::Instance();
        if (image && name && sprites) image->SetSprite(sprites->ToSprite(*name));
    }
}

void InfoPanelUIController::SetSwimButtons(bool state) {
    SetObjectActive(_swimPanel, state);
    SetObjectActive(_tipPanel, !state);
}

void InfoPanelUIController::SetTimer(float secondsDrift, float secondsSpeedup) {
    std::string text;
    // The two times are converted separately, so a failure in one does not hold back the other
    // label.
    if (TimerText(secondsDrift, text)) SetText(TimerDrift, text);
    if (TimerText(secondsSpeedup, text)) SetText(TimerGo, text);
}

void InfoPanelUIController::SwimButton(bool passive) {
    Engine::Debug::Log("InfoPanelUIController-> SwimButton", this);
    PathManager* manager = Entity();
    if (!manager) return;
    // Drifting skips the energy check altogether.
    if (!passive) {
        PathTimeController* time = manager->TimeController();
        SerializedMetric* energy = time ? time->Energy() : nullptr;
        // A missing time controller or energy metric counts as 0, so a trip with a positive cost
        // then leads to the dialog.
        const float have = energy ? energy->Value() : 0.0f;
        // With 20 energy a trip costing 20 starts, while one costing 20.5 does not.
        if (manager->EnergyValue() > have) {
            if (Dialogue::GameDialogInstance::HasInstance()) {
                ShowLowEnergyDialog(true);
            } else {
                // The host is created with a callback, and the panel may be gone when it runs, so
                // the callback holds a handle instead of this.
                Dialogue::GameDialogInstance::CreateInstance(this, [panel = Engine::Ref<InfoPanelUIController>(this)] {
                    if (auto* self = panel.Get()) self->ShowLowEnergyDialog(true);
                });
            }
            return;
        }
    }
    manager->SwimToActive(passive);
    SetInfo(nullptr);
}

void InfoPanelUIController::ShowLowEnergyDialog(bool state) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!dialog) return;
    dialog->SetActive(state);
    // Hiding needs no content, so texts and actions are set only when showing.
    if (!state) return;
    PathManager* manager = Entity();
    // One cost fills both the message and the action button, so the two always show the same
    // price.
    const int cost = manager ? manager->teleportCost : 0;
    dialog->SetInfo(DialogTitle, Format(DialogMessage, cost), true);
    // The dialog can outlive the manager; through the handle its buttons then do nothing.
    Engine::Ref<PathManager> owner(manager);
    dialog->SetActions(
        [owner] {
            if (auto* self = owner.Get()) self->TryToRestoreEnergy();
        },
        [owner] {
            if (auto* self = owner.Get()) self->WatchAds();
        });
    dialog->SetActionText(Format(DialogAction, cost));
    dialog->SetCancelText(DialogCancel);
}

ENGINE_TYPE(InfoPanelUIController, "Game.GlobalMap.InfoPanelUIController")
    .Base<Patterns::Modularity::SerializableMonoModule>();

}  // namespace Game::GlobalMap
