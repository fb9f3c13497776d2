/*
 * Builds the result preview from a recipe's rows. UpdateController writes the texts from the first
 * non-null row, then despawns the old slots and spawns new ones from slotTemplate. EnsureSpawner
 * makes the spawner on demand, from Initialize or from an update that comes earlier.
 * CreateSlotTemplate lays out a slot with the child names that the update relies on.
 */
#include "Game/UI/ResultUIController.h"

#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;

namespace {
std::string ItemName(std::int32_t id) {
    // The quantity of 1 only serves to build the record; nothing but the name is read from it.
    return Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(id, 1)->Name();
}
}  // namespace

Game::Craft::CraftController* ResultUIController::Controller() { return Game::Craft::CraftController::Instance(); }

ResultUIController::SimpleUISlot* ResultUIController::CreateSlotTemplate(Engine::SceneObject& parent) {
    // The modules sit on the slot itself (a template under an inactive screen finds nothing below it).
    Engine::SceneObject* object = Engine::CreateChild(parent, "Result");
    // UpdateController finds this child by its name and expects an Image on it, so the name and
    // the component must stay in step with that code.
    Engine::CreateChild(*object, "Background")->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Image")->AddComponent<Engine::Image>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    // The children exist before the modules are reset, and the modules before the slot is, so each
    // Reset can find the parts made ahead of it.
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    // Kept inactive so that the template itself does not show up as a result.
    object->SetActive(false);
    return slot;
}

void ResultUIController::Initialize() {
    UIControllerParent::Initialize();
    EnsureSpawner();
}

void ResultUIController::EnsureSpawner() {
    if (spawner) return;
    auto* added = Owner()->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    // Slots go under resultsRoot, or under this object's own transform when none is set. The
    // template is handed over as it is now, and an assigned spawner is never set up again here.
    added->Initialize(resultsRoot ? resultsRoot.Get() : &GetTransform(), slotTemplate.Get());
    spawner = added;
}

void ResultUIController::UpdateController(const std::optional<Game::Craft::CraftPivots>& rows) {
    // Leaves before anything is touched, so the earlier preview stays as it was rather than being
    // emptied.
    if (!rows || rows->empty()) return;
    std::string name;
    // Null entries are passed over, so the first real row names the panel. If all rows are null
    // the name stays empty, and both texts are blanked.
    for (const auto& row : *rows)
        if (row) {
            name = ItemName(row->ResultId);
            break;
        }
    if (auto* text = panelName.Get()) text->SetTextValue(name);
    if (auto* text = descriptionText.Get()) text->SetTextValue(Game::Constants::BalanceConverter::ClearName(name));
    EnsureSpawner();
    auto* list = spawner.Get();
    if (!list || !slotTemplate) return;
    // The old slots go before new ones are spawned; otherwise each update would add its rows to
    // those of the previous recipe.
    list->DespawnAll();
    const auto* model = CraftBlueprintsUIController::Model();
    // Without a model the counts are shown for a single craft.
    const std::int32_t multiplier = model ? model->CraftRuntimeData().Multiplier : 1;
    auto* sprites = ::SpriteManager::Instance();
    for (const auto& row : *rows) {
        if (!row) continue;
        auto* slot = dynamic_cast<SimpleUISlot*>(list->Spawn(slotTemplate.Get()));
        if (!slot) continue;
        // Wipes what an earlier use may have left in the slot before its parts are filled again.
        slot->Clear();
        const std::int32_t count = row->ResultCount * multiplier;
        // A ResultCount of 5 with multiplier 3 gives "x15". 1 with multiplier 1 gives 1, below 2,
        // so the text is set to empty instead of being left alone.
        if (auto* text = slot->TextModule())
            text->SetTextValue(count >= 2 ? "x" + Engine::Invariant::FormatInt(count) : "");
        if (auto* image = slot->ImageModule()) {
            if (sprites) image->SetSpriteValue(sprites->ToSprite(ItemName(row->ResultId)));
            image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
        // Alpha 0 hides the background while its object stays in place; a slot without such a
        // child is accepted.
        if (auto* background = slot->GetTransform().Find("Background"))
            background->Owner()->GetComponent<Engine::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    }
}

}  // namespace Game::UI
