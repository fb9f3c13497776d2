/*
 * Fills one slot list with either construction recipes or furniture, and starts building or
 * crafting when a slot is pressed. Both fill methods empty the list first and then spawn a slot
 * per entry, storing the recipe or inventory record as data in the slot's button callback. A
 * construction press goes through CallBuild(), which checks resources before handing the recipe to
 * the build hub; a furniture recipe opens the crafting menu instead. While subscribed, inventory
 * events rebuild the list. BuildItem() reaches the same build paths from code, without a slot.
 */
#include "Game/Core/BuildSystem/UI/BuildRecipesUIController.h"

#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/BuildSystem/BuildController.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Scripts::Game::Core::BuildSystem::UI {

using ::Game::Constants::BalanceConverter;
using ::Game::Craft::CraftController;
using ::Game::Inventory::ItemRecordPtr;
using Patterns::Portable::UI::UISlot::Modules::SpawnerUIModule;

namespace {

// Adds up all records of the item, as it may be spread over several: 30 and 12 give 42. Without an
// inventory the count is 0.
std::int32_t InventoryCount(std::int32_t itemId) {
    auto inventory = ::Game::Inventory::PlayerStorageManager::InventoryStorage();
    std::int32_t have = 0;
    if (inventory)
        for (const auto& record : inventory->AllRecords())
            if (record->Id() == itemId) have += record->Count();
    return have;
}

// An id without a name gives an empty string instead of an error.
std::string ItemName(std::int32_t itemId) { return BalanceConverter::ToName(itemId).value_or(std::string()); }

void ShowItem(BuildRecipesUIController::SimpleUISlot& slot, const std::string& name, const std::string& text) {
    if (auto* image = slot.ImageModule())
        if (auto* sprites = ::SpriteManager::Instance()) image->SetSprite(sprites->ToSprite(name));
    if (auto* label = slot.TextModule()) label->SetTextValue(text);
}

// A copy of the slot's data: building changes the inventory, which rebuilds the list and clears the
// pressed slot (and its data) before the action is done.
template <class T>
T DataOf(const std::any& data) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. T must be
    // exactly the stored type; otherwise callers get an empty value, which they test for.
    const auto* value = std::any_cast<T>(&data);
    return value ? *value : T();
}

bool IsConstruction(std::int32_t itemId) {
    return BalanceConverter::ToItemType(itemId) == ::Game::Constants::ItemTypes::Constructions;
}

}  // namespace

CraftController* BuildRecipesUIController::Controller() const {
    // A controller handed to this object takes precedence over the global instance.
    if (auto* injected = IControllerHandler<CraftController>::Controller()) return injected;
    return CraftController::Instance();
}

void BuildRecipesUIController::SelectTab(Patterns::Portable::UI::Buttons::GameButton* tab) {
    if (auto* group = buttonGroup.Get()) group->SetActiveToggle(tab);
}

BuildRecipesUIController::SimpleUISlot* BuildRecipesUIController::TakeSlot() {
    auto* list = spawner.Get();
    // Gives null when the spawner is missing or its slot is of another type, so callers must test
    // the result.
    return list ? dynamic_cast<SimpleUISlot*>(list->Spawn()) : nullptr;
}

void BuildRecipesUIController::CreateRecipes() {
    SelectTab(constructions.Get());
    // Spawning only appends, so the old slots must go first. If no recipes are returned, the list
    // then stays empty.
    Close();
    const auto recipes = CraftController::GetAvailableRecipes(ConstructionRecipes);
    if (!recipes) return;
    for (const auto& recipe : *recipes)
        Spawn(
            recipe, [this](SimpleUISlot* s, const std::any& d) { CallBuild(s, d); }, false);
}

void BuildRecipesUIController::CreateFurniture() {
    SelectTab(furniture.Get());
    Close();
    // Owned items come first, and pressing one places it directly. The recipes that follow lead to
    // the crafting menu, so an item that is both owned and craftable appears twice.
    if (auto inventory = ::Game::Inventory::PlayerStorageManager::InventoryStorage())
        for (const auto& record : inventory->AllRecords())
            if (record->Count() > 0 && IsConstruction(record->Id())) Spawn(record);
    const auto recipes = CraftController::GetAvailableRecipes(HandRecipes);
    if (!recipes) return;
    for (const auto& recipe : *recipes)
        if (recipe && IsConstruction(recipe->ResultId))
            Spawn(
                recipe, [this](SimpleUISlot* s, const std::any& d) { OpenCraft(s, d); }, true);
}

void BuildRecipesUIController::Close() {
    auto* list = spawner.Get();
    if (!list) return;
    // Slots are cleared while the spawner still lists them, and only then handed back.
    for (const auto& slot : list->Spawned())
        if (slot) slot->Clear();
    list->DespawnAll();
}

BuildRecipesUIController::SimpleUISlot* BuildRecipesUIController::Spawn(const PivotPtr& recipe, SlotAction action,
                                                                        bool isFurniture) {
    // The recipe is tested before a slot is taken, so a null entry leaves no blank slot in the
    // list.
    SimpleUISlot* slot = recipe ? TakeSlot() : nullptr;
    if (!slot) return nullptr;
    const std::string name = ItemName(recipe->ResultId);
    ShowItem(*slot, name, Systems::Localization::LocalizationHelper::GetItemName(name));
    if (isFurniture)
        if (auto* image = slot->ImageModule()) image->SetColor(White);
    if (auto* button = slot->ButtonModule()) button->SetCallback(std::move(action), recipe);
    // Only constructions list their ingredients here, since they are paid for from this menu;
    // furniture is crafted elsewhere.
    if (!isFurniture) SpawnRequiredItems(recipe, slot);
    return slot;
}

BuildRecipesUIController::SimpleUISlot* BuildRecipesUIController::Spawn(const ItemRecordPtr& record) {
    SimpleUISlot* slot = record ? TakeSlot() : nullptr;
    if (!slot) return nullptr;
    // The label carries the amount owned, for example "Chair x3".
    ShowItem(*slot, record->Name(),
             Systems::Localization::LocalizationHelper::GetItemName(record->Name()) + " x" +
                 std::to_string(record->Count()));
    if (auto* button = slot->ButtonModule())
        button->SetCallback(
            [](SimpleUISlot*, const std::any& data) {
                const auto item = DataOf<ItemRecordPtr>(data);
                // The record itself is passed on, not a recipe, so no resource check is made on
                // this path.
                if (auto* hub = ::Game::BuildSystem::BuildController::Instance(); hub && item) hub->Construct(item);
            },
            record);
    return slot;
}

void BuildRecipesUIController::SpawnRequiredItems(const PivotPtr& recipe, SimpleUISlot* slot) {
    if (!recipe || !slot) return;
    const auto rows = CraftController::GetCraftRecords(recipe->RecepieId);
    auto* nested = slot->FirstOrCreate<SpawnerUIModule>();
    auto* list = nested ? nested->SlotSpawner() : nullptr;
    // Leaves the slot without ingredients when the recipe has no rows or the nested spawner is
    // missing.
    if (!rows || !list) return;
    for (const auto& row : *rows) {
        auto* item = dynamic_cast<SimpleUISlot*>(list->Spawn());
        if (!item) continue;
        const std::int32_t have = InventoryCount(row->ResourceId);
        // With 12 owned and 20 needed the text is "12/20" in LackColor; at 20 or more it is White.
        // Both colours are set each time, so a reused slot does not keep an earlier one.
        const Engine::Color& color = have < row->ResourceCount ? LackColor : White;
        ShowItem(*item, ItemName(row->ResourceId), std::to_string(have) + "/" + std::to_string(row->ResourceCount));
        if (auto* image = item->ImageModule()) image->SetColor(color);
        if (auto* text = item->TextModule()) text->SetColor(color);
    }
}

void BuildRecipesUIController::CallBuild(SimpleUISlot* /*slot*/, const std::any& data) {
    const auto recipe = DataOf<PivotPtr>(data);
    if (!recipe) return;
    const auto rows = CraftController::GetCraftRecords(recipe->RecepieId);
    const auto* crafter = Controller();
    const auto* model = crafter ? crafter->Model() : nullptr;
    // A missing controller or model is treated like missing resources: the tip is shown and
    // nothing is built. The amounts are checked at the press, for one unit, not taken from the
    // numbers on display.
    if (!model || model->GetLackResources(rows, 1)) {
        if (auto* tips = ::Game::Tips::TipsManager::Instance()) tips->AddTip(NotEnoughResources, 3.0f, 0);
        return;
    }
    if (auto* hub = ::Game::BuildSystem::BuildController::Instance()) hub->Construct(recipe);
}

void BuildRecipesUIController::OpenCraft(SimpleUISlot* /*slot*/, const std::any& data) {
    const auto recipe = DataOf<PivotPtr>(data);
    if (!recipe) return;
    auto* screens = ::Game::UI::GameUIManager::Instance();
    if (!screens) return;
    // Two levels are switched: first the player canvas among the screens, then the crafting menu
    // inside that canvas.
    if (auto* canvas = screens->SetActiveController<::Game::UI::PlayerCanvasUIController>())
        canvas->SetActiveController<::Game::Craft::UI::CraftingMenuUIController>();
    // The model takes a list of recipes, so the single one is wrapped. This step runs even if the
    // canvas was not found.
    if (auto* crafter = Controller())
        if (auto* model = crafter->Model()) model->SelectRecipe(::Game::Craft::CraftPivots{recipe});
}

// The record is ignored and the whole list rebuilt, since one item can count toward several
// recipes.
void BuildRecipesUIController::UpdateInterface(const ItemRecordPtr& /*record*/) { CreateRecipes(); }

// Prefers an owned item over a recipe, so nothing is spent on resources while a finished one is in
// the inventory. True means that a placement is active afterwards.
bool BuildRecipesUIController::BuildItem(std::int32_t itemId) {
    auto* hub = ::Game::BuildSystem::BuildController::Instance();
    // Asked after the build call, because CallBuild() returns nothing and may have refused for
    // lack of resources.
    auto placing = [hub] { return hub && hub->ConstructController() && hub->ConstructController()->IsActive(); };
    if (auto inventory = ::Game::Inventory::PlayerStorageManager::InventoryStorage(); hub && inventory)
        for (const auto& record : inventory->AllRecords())
            if (record->Id() == itemId && record->Count() > 0 && IsConstruction(itemId)) {
                hub->Construct(record);
                // Returning at once also ends the walk over the records, which building may have
                // changed.
                return placing();
            }
    if (const auto recipes = CraftController::GetAvailableRecipes(ConstructionRecipes))
        for (const auto& recipe : *recipes)
            if (recipe && recipe->ResultId == itemId) {
                // No slot is involved here; CallBuild() ignores that argument and reads only the
                // recipe.
                CallBuild(nullptr, recipe);
                return placing();
            }
    Engine::Debug::LogWarning("[BuildRecipesUIController] Nothing to build for " + std::to_string(itemId), this);
    return false;
}

bool BuildRecipesUIController::BuildItem(const std::string& itemName) {
    std::int32_t id = 0;
    // The id is used only if the lookup succeeds, so an unknown name never reaches the search as
    // item 0.
    if (!BalanceConverter::ToId(itemName, id)) {
        Engine::Debug::LogWarning("[BuildRecipesUIController] Unknown item " + itemName, this);
        return false;
    }
    return BuildItem(id);
}

void BuildRecipesUIController::Subscribe() {
    // The storage is kept so that Unsubscribe() removes the handlers from this same one, even if
    // the manager returns another by then. With no storage, nothing is followed until the next
    // Subscribe().
    followed_ = ::Game::Inventory::PlayerStorageManager::InventoryStorage();
    if (!followed_) return;
    changed_ = followed_->OnStorageChanged.Add(this, [this] { CreateRecipes(); });
    updated_ = followed_->OnRecordUpdated.Add(this, [this](const ItemRecordPtr& r) { UpdateInterface(r); });
    deleted_ = followed_->OnRecordDelete.Add(this, [this](const ItemRecordPtr& r) { UpdateInterface(r); });
}

void BuildRecipesUIController::Unsubscribe() {
    if (!followed_) return;
    followed_->OnStorageChanged.Remove(changed_);
    followed_->OnRecordUpdated.Remove(updated_);
    followed_->OnRecordDelete.Remove(deleted_);
    // Releases the storage and makes a repeated Unsubscribe() do nothing.
    followed_.reset();
}

// Builds an inactive slot in code: the outer object has a "Text" child and a "Required" child,
// which holds the ingredient template and the "ItemsRoot" under which ingredient slots are
// spawned. The returned slot belongs to the object created under the parent.
BuildRecipesUIController::SimpleUISlot* BuildRecipesUIController::CreateSlotTemplate(Engine::SceneObject& parent,
                                                                                     const std::string& name) {
    using namespace Patterns::Portable::UI::UISlot;
    // Adds the image, button and text first, then the modules that work with them, and the slot
    // last, so its Reset() runs with everything in place.
    auto simpleSlot = [](Engine::SceneObject& object, bool button) {
        object.AddComponent<Engine::Image>();
        if (button) object.AddComponent<Engine::Button>();
        Engine::CreateChild(object, "Text")->AddComponent<Engine::Text>();
        if (button) object.AddComponent<ButtonUIModule>()->Reset();
        object.AddComponent<ImageUIModule>()->Reset();
        object.AddComponent<TextUIModule>()->Reset();
        auto* slot = object.AddComponent<SimpleUISlot>();
        slot->Reset();
        return slot;
    };
    Engine::SceneObject* object = Engine::CreateChild(parent, name);
    auto* list = Engine::CreateChild(*object, "Required");
    auto* itemTemplate = Engine::CreateChild(*list, "RequiredItem");
    // Ingredients are display only, so they get neither a button nor a button module.
    simpleSlot(*itemTemplate, false);
    // The template stays hidden, since it serves only as the pattern for spawned ingredients.
    itemTemplate->SetActive(false);
    auto* nested = list->AddComponent<Modules::SlotSpawner>();
    nested->Initialize(&Engine::CreateChild(*list, "ItemsRoot")->GetTransform(),
                       itemTemplate->GetComponent<UIModulesHandler>());
    // Added before the outer slot is assembled, so the spawner module is already on the object
    // when that slot's Reset() runs.
    object->AddComponent<Modules::SpawnerUIModule>()->_slotSpawner = nested;
    SimpleUISlot* slot = simpleSlot(*object, true);
    object->SetActive(false);
    return slot;
}

}  // namespace Scripts::Game::Core::BuildSystem::UI
