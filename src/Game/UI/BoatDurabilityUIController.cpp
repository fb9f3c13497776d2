/*
 * Polls the current boat and copies its durability into the bar. The panel is switched in OnEnable
 * alone; OnFrame refreshes just the fill and the text, and leaves both as they are without a boat.
 */
#include "Game/UI/BoatDurabilityUIController.h"

#include "Game/GlobalMap/BoatManager.h"
#include "engine/text/Format.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(BoatDurabilityUIController, "Game.UI.BoatDurabilityUIController");

namespace {
Game::GlobalMap::BoatManager::BoatComponent* CurrentBoat() {
    auto* manager = Game::GlobalMap::BoatManager::Instance();
    return manager ? manager->BoatController() : nullptr;
}
}  // namespace

void BoatDurabilityUIController::OnEnable() {
    // Without a manager the panel keeps its present state; with a manager but no boat it is
    // hidden.
    if (!Game::GlobalMap::BoatManager::Instance()) return;
    auto* boat = CurrentBoat();
    if (auto* p = panel.Get()) p->SetActive(boat != nullptr);
    if (auto* fill = durabilityImage.Get(); fill && boat) fill->SetFill(boat->_durability.Percents());
}

void BoatDurabilityUIController::OnFrame() {
    auto* boat = CurrentBoat();
    if (!boat) return;
    if (auto* fill = durabilityImage.Get()) fill->SetFill(boat->_durability.Percents());
    // The casts drop the fraction, so 37.9 of 50 reads "37/50".
    if (auto* text = _boatText.Get())
        text->SetText(Engine::Format(DURABILITY_TEXT_FOTMAT, static_cast<int>(boat->_durability.Value()),
                                     static_cast<int>(boat->_durability.MaxValue())));
}

}  // namespace Game::UI
