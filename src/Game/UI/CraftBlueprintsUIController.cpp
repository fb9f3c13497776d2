/*
 * Lists the recipes available to the player as pooled rows and passes the chosen one to the craft
 * model. A workbench or level change triggers Rebuild, which reads the model's current data and
 * has CreateSlots redraw the list from scratch. Each row carries its pivot as click data. A click
 * leads to Select, which gathers the shown pivots of the same recipe from shown_, the list kept by
 * the last redraw.
 */
#include "Game/UI/CraftBlueprintsUIController.h"

#include <any>

#include "CommonCode/Portable/UI/Buttons/GameButtonPanel.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/DataBase/Classes/ItemRecord.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "engine/core/Runtime.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

namespace {
using Patterns::Portable::UI::UISlot::ButtonUIModule;
using Patterns::Portable::UI::UISlot::ImageUIModule;
using Patterns::Portable::UI::UISlot::TextUIModule;
// Icon and background: dimmed only for what the player cannot change by gathering.
float GreyOfIcon(Game::Craft::CanCraftResult result) {
    using Game::Craft::CanCraftResult;
    return result == CanCraftResult::PlayerLevel || result == CanCraftResult::WorkbenchLevel ? 0.5f : 1.0f;
}
}  // namespace

// Image, button and modules sit on the row object itself, while the name text and the selection
// frame are children. SimpleUISlot is added last, after the modules it gives access to.
CraftBlueprintsUIController::SimpleUISlot* CraftBlueprintsUIController::CreateSlotTemplate(
    Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "Recipe");
    object->AddComponent<Engine::Image>();
    object->AddComponent<Engine::Button>();
    Engine::CreateChild(*object, "Name")->AddComponent<Engine::Text>();
    Engine::SceneObject* frame = Engine::CreateChild(*object, "Selected");
    frame->AddComponent<Engine::Image>()->SetColor(Engine::Color(1.0f, 0.85f, 0.2f, 1.0f));
    frame->SetActive(false);
    auto* selected = object->AddComponent<Patterns::Portable::UI::Buttons::GameButtonPanel>();
    selected->Reset();
    // The panel is assigned after Reset, so Reset cannot overwrite it.
    selected->Panel = frame;
    object->AddComponent<ImageUIModule>()->Reset();
    object->AddComponent<TextUIModule>()->Reset();
    object->AddComponent<ButtonUIModule>()->Reset();
    auto* slot = object->AddComponent<SimpleUISlot>();
    slot->Reset();
    // The template stays inactive because it is only a source for copies and must not appear in
    // the list as a row.
    object->SetActive(false);
    return slot;
}

// Searches again on each call and returns null without a runtime or a model, so callers have to
// check the result.
Game::Craft::CraftModel* CraftBlueprintsUIController::Model() {
    return Engine::Runtime::HasCurrent() ? Engine::Runtime::Current().FindObjectOfType<Game::Craft::CraftModel>()
                                         : nullptr;
}

Game::Craft::CraftController* CraftBlueprintsUIController::Controller() {
    return Game::Craft::CraftController::Instance();
}

void CraftBlueprintsUIController::Initialize() {
    UIController::Initialize();
    // A spawner assigned beforehand wins; the one on the owner is only a fallback.
    if (!spawner) spawner = Owner()->GetComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
}

void CraftBlueprintsUIController::Subscribe() {
    UIController::Subscribe();
    // The new value is ignored in both handlers, because Rebuild reads the full state from the
    // model.
    workbench_ = Game::Craft::CraftController::OnWorkbenchChanged().Add(this, [this](std::int32_t) { Rebuild(); });
    level_ = Game::Craft::CraftModel::OnLevelChanged().Add(this, [this](std::int32_t) { Rebuild(); });
    // Redraws at once, since changes made while unsubscribed raised no call here.
    Rebuild();
}

void CraftBlueprintsUIController::Unsubscribe() {
    Game::Craft::CraftController::OnWorkbenchChanged().Remove(workbench_);
    Game::Craft::CraftModel::OnLevelChanged().Remove(level_);
    UIController::Unsubscribe();
}

void CraftBlueprintsUIController::Rebuild() {
    // Without a model the rows already shown are left as they are.
    if (const auto* model = Model()) CreateSlots(model->CraftRuntimeData());
}

void CraftBlueprintsUIController::CreateSlots(const Game::Craft::CraftRuntimeData& data) {
    // Repeats the lookup from Initialize, so the list can also be filled when that has not run or
    // found no spawner.
    if (!spawner) spawner = Owner()->GetComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
    auto* list = spawner.Get();
    if (!list) return;
    // Old rows and their group entries go before new ones are spawned; otherwise the group would
    // still hold buttons that are back in the pool.
    list->DespawnAll();
    if (auto* group = _group.Get()) group->Clear();
    // Keeps a copy for Select, which runs later on a click when the data passed in may no longer
    // exist. Null pivots stay in it, so its readers check for them.
    shown_ = data.AvailableRecipes;
    auto* sprites = ::SpriteManager::Instance();
    const auto* model = Model();
    for (const PivotPtr& pivot : shown_) {
        if (!pivot) continue;
        auto* slot = dynamic_cast<SimpleUISlot*>(list->Spawn(slotTemplate.Get()));
        if (!slot) continue;
        if (auto* group = _group.Get())
            if (auto* button = slot->Owner()->GetComponent<Patterns::Portable::UI::Buttons::GameButton>())
                group->Add(button);
        // Spawned rows may be reused ones, so old content is wiped before the name, icon and
        // callback are set.
        slot->Clear();
        // A throwaway record with a count of 1 is built just to get the result item's name, which
        // serves both as the label and as the sprite key.
        const std::string name = Game::DataBase::Classes::ItemRecord::Builder::CreateRecord(pivot->ResultId, 1)->Name();
        // Without a model each recipe counts as craftable, so nothing is dimmed.
        const auto can =
            model ? model->CanCraft(pivot, std::nullopt, data.SourceLevel, 1) : Game::Craft::CanCraftResult::Yes;
        const float iconGrey = GreyOfIcon(can);
        // The name dims for every result but Yes, the icon only for the two level results.
        // PlayerLevel gives 0.5 for both, Yes gives 1.0 for both, and any other result gives a 0.5
        // name beside a 1.0 icon.
        const float nameGrey = can == Game::Craft::CanCraftResult::Yes ? 1.0f : 0.5f;
        if (auto* text = slot->TextModule()) {
            text->SetTextValue(name);
            text->SetColor(Engine::Color(nameGrey, nameGrey, nameGrey, 1.0f));
        }
        if (auto* image = slot->ImageModule()) {
            if (sprites) image->SetSpriteValue(sprites->ToSprite(name));
            image->SetColor(Engine::Color(iconGrey, iconGrey, iconGrey, 1.0f));
        }
        if (auto* button = slot->ButtonModule())
            button->SetCallback(
                [this](SimpleUISlot*, const std::any& clicked) {
                    // The cast needs the exact type stored as click data, so the pivot passed
                    // below has to remain a PivotPtr.
                    if (const auto* p = std::any_cast<PivotPtr>(&clicked)) Select(*p);
                },
                pivot);
    }
}

// Sends the model every shown variant of the recipe, not just the clicked row. With RecepieId
// values 7, 7 and 9 on show, a click on either 7 selects both of them, in list order.
void CraftBlueprintsUIController::Select(const PivotPtr& pivot) {
    auto* model = Model();
    if (!model || !pivot) return;
    Game::Craft::CraftPivots group;
    for (const PivotPtr& row : shown_)
        if (row && row->RecepieId == pivot->RecepieId) group.push_back(row);
    model->SelectRecipe(group);
}

}  // namespace Game::UI
