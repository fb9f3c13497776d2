/*
 * Turns the craft model's data into an ingredient list, a timer and a start-or-refuse verdict, and
 * sends clicks back to the model and the controller. CreateResourcesSlots is the entry point: it
 * runs ShowIngredients, UpdateCraftTime and SetActiveCraftButton in that order. The records and
 * the time come from the data passed in, while the ingredient multiplier and the wording of a
 * refusal are read again from the model, so the data should be the model's current state. Model
 * and controller are looked up at each use and may be null; the step that needs them is then
 * skipped or uses a default.
 */
#include "Game/UI/CraftCheckUIController.h"

#include <any>
#include <stdexcept>

#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/Workbenches/Workbench.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Format.h"
#include "engine/text/Invariant.h"
#include "engine/ui/Image.h"

namespace Game::UI {

using Game::Craft::CanCraftResult;
using Patterns::Portable::UI::UISlot::ButtonUIModule;
using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;

// The event is a function-local static: every panel shares it, and it is built on first use,
// whether a listener or a raiser comes first.
Engine::Event<bool>& CraftCheckUIController::OnCraftInfoSet() {
    static Engine::Event<bool> event;
    return event;
}

Game::Craft::CraftController* CraftCheckUIController::Controller() { return Game::Craft::CraftController::Instance(); }

// Works from the bottom up: widgets first, then the modules, then the slot. Each Reset runs only
// once the parts below it exist, so a new widget or module belongs ahead of the slot. The object
// ends inactive because it serves as the pattern for Spawn, not as a visible ingredient.
CraftCheckUIController::SimpleUISlot* CraftCheckUIController::CreateSlotTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "Ingredient");
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Count")->AddComponent<Engine::Text>();
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<ButtonUIModule>()->Reset();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    object->SetActive(false);
    return slot;
}

void CraftCheckUIController::Initialize() {
    UIController::Initialize();
    EnsureSpawner();
}

// Can be called repeatedly: a spawner set in the scene or added earlier is kept, so no second
// component is created. The methods that fill the list call it too, which covers a call made
// before Initialize.
void CraftCheckUIController::EnsureSpawner() {
    if (spawner) return;
    auto* added = Owner()->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    // Without a resourcesRoot the slots go under this panel's own transform.
    added->Initialize(resourcesRoot ? resourcesRoot.Get() : &GetTransform(), slotTemplate.Get());
    spawner = added;
}

void CraftCheckUIController::Subscribe() {
    UIController::Subscribe();
    if (auto* button = startCraftButton.Get()) start_ = button->OnClick().AddListener(this, [this] { StartCraft(); });
}

// The listener is removed before its token is cleared, since the token is what identifies it to
// the button.
void CraftCheckUIController::Unsubscribe() {
    if (auto* button = startCraftButton.Get()) button->OnClick().RemoveListener(start_);
    start_ = {};
    UIController::Unsubscribe();
}

void CraftCheckUIController::CreateResourcesSlots(const Game::Craft::CraftRuntimeData& data) {
    // "Nothing selected" has two forms, an absent optional and an empty group, and both end here.
    // Only the list is emptied; the timer and the button panels are not touched.
    if (!data.SelectedRecipeId || data.SelectedRecipeId->empty()) {
        EnsureSpawner();
        if (auto* list = spawner.Get()) list->DespawnAll();
        Engine::Debug::LogWarning("[CraftPanel] Cant Craft Without Pivot", this);
        return;
    }
    // Absent records count as an empty list, so the slots of the previous recipe are still
    // removed.
    ShowIngredients(data.Records.value_or(Game::Craft::CraftRecords{}));
    // The time covers the whole batch: a Time of 2.5 with a Multiplier of 4 is formatted from 10.
    UpdateCraftTime(Engine::Invariant::FormatFloat(data.Time * static_cast<float>(data.Multiplier)));
    const auto* model = CraftBlueprintsUIController::Model();
    if (!model) return;
    SetActiveCraftButton(model->CanCraft(data));
}

// Rebuilds instead of updating: all old slots go, then one is spawned per non-null record. Without
// a spawner or a template it returns before despawning anything.
void CraftCheckUIController::ShowIngredients(const Game::Craft::CraftRecords& records) {
    EnsureSpawner();
    auto* list = spawner.Get();
    if (!list || !slotTemplate) return;
    list->DespawnAll();
    const auto* model = CraftBlueprintsUIController::Model();
    // Records hold the count for a single craft, so the model's multiplier scales them; without a
    // model one craft is assumed.
    const std::int32_t multiplier = model ? model->CraftRuntimeData().Multiplier : 1;
    const auto storage = Game::Inventory::PlayerStorageManager::InventoryStorage();
    auto* sprites = ::SpriteManager::Instance();
    for (const auto& record : records) {
        if (!record) continue;
        auto* slot = dynamic_cast<SimpleUISlot*>(list->Spawn(slotTemplate.Get()));
        if (!slot) continue;
        // An item can lie in several stacks, so their counts are added up. With stacks of 20 and
        // 5, a ResourceCount of 10 and a multiplier of 3, the slot reads "25/30" and is tinted as
        // short.
        std::int32_t have = 0;
        if (storage)
            for (const auto& owned : storage->Records())
                if (owned && owned->Id() == record->ResourceId) have += owned->Count();
        const std::int32_t need = record->ResourceCount * multiplier;
        slot->Clear();
        if (auto* text = slot->TextModule()) {
            text->SetTextValue(Engine::Format("{0}/{1}", have, need));
            text->SetColor(have < need ? RefusedTint : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
        if (auto* image = slot->ImageModule()) {
            // A record with a count of 1 is built just to get the item's name, which is the key
            // for the sprite lookup.
            const std::string name =
                Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(record->ResourceId, 1)->Name();
            if (sprites) image->SetSpriteValue(sprites->ToSprite(name));
            image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
        if (auto* button = slot->ButtonModule()) {
            // The id is copied out so that the callback does not depend on the record, which
            // belongs to the data of this call.
            const std::int32_t id = record->ResourceId;
            button->SetCallback([id](SimpleUISlot*, const std::any&) {
                if (auto* m = CraftBlueprintsUIController::Model())
                    m->SelectRecipe(
                        Game::Craft::CraftPivots{std::make_shared<Game::DataBase::Classes::CraftPivot>(id, 1)});
            });
        }
    }
}

void CraftCheckUIController::Refuse(const std::string& format, const std::string& argument) {
    if (auto* text = errorText.Get()) {
        text->Owner()->SetActive(true);
        text->SetFormat(format);
        text->SetTextValue(argument);
        text->SetColor(RefusedTint);
    }
}

void CraftCheckUIController::SetActiveCraftButton(CanCraftResult result) {
    const auto* model = CraftBlueprintsUIController::Model();
    std::shared_ptr<Game::DataBase::Classes::CraftPivot> recipe;
    if (model) {
        const auto data = model->CraftRuntimeData();
        // Only the first row of the selected group supplies the workbench and the level named in a
        // refusal.
        if (data.SelectedRecipeId && !data.SelectedRecipeId->empty()) recipe = data.SelectedRecipeId->front();
    }
    // A lambda, so the name is looked up only for the two refusals that mention a workbench.
    // Without a recipe the enum value 0 is named.
    const auto workbench = [&] {
        return Engine::TypeRegistry::EnumName(
            static_cast<Game::Craft::Workbenches::Workbench>(recipe ? recipe->WorkbenchType : 0));
    };
    bool raise = true;
    // The switch comes before any panel change, so an unknown value throws with both panels as
    // they were.
    switch (result) {
        case CanCraftResult::Yes: break;
        case CanCraftResult::ResourceLack: Refuse("{0}", "Not enough resources."); break;
        case CanCraftResult::Workbench: Refuse("I need a {0}", workbench()); break;
        case CanCraftResult::PlayerLevel:
            Refuse("Level {0}", Engine::Invariant::FormatInt(recipe ? recipe->PlayerLevel : 0));
            break;
        case CanCraftResult::NotCraft: Refuse("{0}", "This item can't be created."); break;
        case CanCraftResult::WorkbenchLevel: Refuse("Upgrade Workbench {0}", workbench()); break;
        case CanCraftResult::No: raise = false; break;
        default: throw std::out_of_range("state");
    }
    const bool yes = result == CanCraftResult::Yes;
    if (auto* panel = craftButtonPanel.Get()) panel->SetActive(yes);
    if (auto* panel = notEnoughtPanel.Get()) panel->SetActive(raise && !yes);
    // Raised last, so listeners find the panels already switched.
    if (raise) OnCraftInfoSet().Raise(yes);
}

void CraftCheckUIController::UpdateCraftTime(const std::string& text) {
    if (auto* timer = timerText.Get()) timer->SetText(text);
}

// Nothing is redrawn here; CraftUIController does that when CraftModel::OnMultiplierChanged is
// raised.
void CraftCheckUIController::ChangeMultiplier(std::int32_t delta) {
    if (auto* model = CraftBlueprintsUIController::Model()) model->ChangeMultiplier(delta);
}

// Takes the model's data at the moment of the press, so the latest selection and multiplier count.
// Whether the craft really starts is left to TryStartCraft.
void CraftCheckUIController::StartCraft() {
    auto* controller = Controller();
    const auto* model = CraftBlueprintsUIController::Model();
    if (controller && model) controller->TryStartCraft(model->CraftRuntimeData());
}

}  // namespace Game::UI
