/*
 * Links a hit without damage to a weapon suggestion that one press acts on. FindCraft searches the
 * recipes with the balance database, Suggest stores the match as the click data of the slot's
 * button, and CraftOrOpen reads it back through Suggested. That click data is the only place the
 * suggestion is kept, so a later match replaces it. The bus subscription and the button listener
 * are set up in Subscribe and taken down in Unsubscribe.
 */
#include "Game/UI/CraftMiniViewUIController.h"

#include <exception>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/CombatSystem/ArmourModule.h"
#include "Game/CombatSystem/NoDamageEvent.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/DataBase/Classes/ArmourData.h"
#include "Game/Core/DataBase/Classes/AttackBalance.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/SpriteManager.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "engine/log/Debug.h"

namespace Game::UI {

namespace {
using Game::DataBase::Classes::ArmourData;
using Game::DataBase::Classes::AttackBalance;
}  // namespace

std::shared_ptr<Packages::SQLiteDatabase::DataService> CraftMiniViewUIController::BalanceDataService() const {
    return Game::DataBase::DataBaseManager::BalanceDataBase();
}

// The injected bus takes precedence; the architecture root is asked only when Inject has supplied
// none. The result is null when there is no root either, so callers test it.
Architecture::EventManager::EventManager* CraftMiniViewUIController::EventManager() const {
    if (bus_) return bus_;
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    return root ? root->EventManager() : nullptr;
}

Game::Craft::CraftController* CraftMiniViewUIController::CraftController() {
    return Game::Craft::CraftController::Instance();
}

Game::UI::GameUIManager* CraftMiniViewUIController::GameUIManager() { return Game::UI::GameUIManager::Instance(); }

Game::Character::EquipSystem::EquipController* CraftMiniViewUIController::EquipController() {
    return Game::Character::EquipSystem::EquipController::Instance();
}

void CraftMiniViewUIController::Inject(Architecture::Core::AbstractArchitectureManager& root) {
    UIController::Inject(root);
    bus_ = root.EventManager();
}

void CraftMiniViewUIController::Subscribe() {
    UIController::Subscribe();
    // The check keeps FindCraft from being registered twice, which would run the whole search
    // twice for one hit.
    if (auto* bus = EventManager())
        if (!bus->IsSubscribed(this, &CraftMiniViewUIController::FindCraft))
            bus->SubscribeTo(this, &CraftMiniViewUIController::FindCraft);
    // The button listened to is remembered apart from `_button`, so Unsubscribe detaches from the
    // right one even if `_button` has been reassigned meanwhile.
    listenedButton_ = _button;
    if (auto* button = listenedButton_.Get()) click_ = button->OnClick().AddListener(this, [this] { CraftOrOpen(); });
}

void CraftMiniViewUIController::Unsubscribe() {
    if (auto* bus = EventManager()) bus->UnSubscribeTo(this, &CraftMiniViewUIController::FindCraft);
    if (auto* button = listenedButton_.Get()) button->OnClick().RemoveListener(click_);
    listenedButton_ = nullptr;
    UIController::Unsubscribe();
}

CraftMiniViewUIController::PivotPtr CraftMiniViewUIController::Suggested() const {
    auto* slot = _slot.Get();
    auto* button = slot ? slot->ButtonModule() : nullptr;
    if (!button) return nullptr;
    // The pointer form of any_cast gives null for empty data or another type instead of throwing.
    // The type must match exactly, so Suggest has to store a PivotPtr.
    if (const auto* recipe = std::any_cast<PivotPtr>(&button->clickData)) return *recipe;
    return nullptr;
}

void CraftMiniViewUIController::FindCraft(Game::CombatSystem::NoDamageEvent& e) {
    // The try spans the whole search: a query that throws ends it before Suggest, and the previous
    // suggestion stays.
    try {
        const auto db = BalanceDataService();
        if (!db) return;
        // The target's armour row is the one whose Source equals the event's balance id. It is
        // read once, ahead of the loop, since each recipe is measured against it.
        const auto armour =
            db->GetRecord<ArmourData>([&](const ArmourData& row) { return row.Source() == e.EntityBalanceId(); });
        if (!armour) return;
        // The first match in the order of GetAllRecipes wins; the remaining recipes are not
        // compared.
        for (const PivotPtr& recipe : Game::Craft::CraftController::GetAllRecipes()) {
            // The item type is tested first because it needs no query, so the database is asked
            // only about weapons.
            if (!recipe ||
                Game::Constants::BalanceConverter::ToItemType(recipe->ResultId) != Game::Constants::ItemTypes::Weapon)
                continue;
            const auto name = Game::Constants::BalanceConverter::ToName(recipe->ResultId);
            if (!name) continue;
            // Attack rows are keyed by name, not by item id, hence the conversion above; a weapon
            // without a name is passed over.
            const auto attack =
                db->GetRecord<AttackBalance>([&](const AttackBalance& row) { return row.AttackSource == *name; });
            // The comparison is exact: a factor of 0.5 or 1.5 is no match.
            if (attack && Game::CombatSystem::ArmourModule::CalculateDamage(*attack, *armour) == 1.0f) {
                Suggest(recipe);
                return;
            }
        }
    } catch (const std::exception& error) {
        // An unreadable design database suggests nothing.
        Engine::Debug::LogException(error, this);
    }
}

void CraftMiniViewUIController::Suggest(const PivotPtr& recipe) {
    auto* slot = _slot.Get();
    if (!slot || !recipe) return;
    slot->Owner()->SetActive(true);
    if (auto* image = slot->ImageModule())
        if (auto* sprites = ::SpriteManager::Instance()) image->SetSprite(sprites->ToSprite(recipe->ResultId));
    // The click data shares ownership of the recipe, so it stays alive until it is replaced.
    if (auto* button = slot->ButtonModule()) button->clickData = recipe;
}

void CraftMiniViewUIController::CraftOrOpen() {
    const PivotPtr recipe = Suggested();
    if (!recipe) return;
    auto* crafts = CraftController();
    auto* model = crafts ? crafts->Model() : nullptr;
    // Selection has to come first: the runtime data read below for CanCraft and TryStartCraft is
    // the model's, and must describe this recipe.
    if (model) model->SelectRecipe(Game::Craft::CraftPivots{recipe});
    auto inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
    auto owned = inventory ? inventory->FilteredRecord(
                                 [&](const Game::Inventory::ItemRecord& r) { return r.Id() == recipe->ResultId; })
                           : nullptr;
    auto* equipment = EquipController();
    // Ownership is tested before craftability, so a weapon already in the inventory is never
    // crafted again here, even when there is no equip controller to put it on.
    if (owned) {
        if (equipment) equipment->TryEquip(owned);
    } else if (model && crafts && model->CanCraft(model->CraftRuntimeData()) == Game::Craft::CanCraftResult::Yes) {
        crafts->TryStartCraft(model->CraftRuntimeData());
        auto* equipModel = equipment ? equipment->Model() : nullptr;
        // A weapon found here implies that `equipment` is set, because the model was reached
        // through it; the call below therefore needs no test of its own.
        if (auto weapon =
                equipModel ? equipModel->GetEquipped(Game::Character::EquipSystem::EquipReference::Weapon) : nullptr)
            equipment->Unequip(weapon);
    } else if (auto* ui = GameUIManager()) {
        // The crafting menu is opened through the player canvas, so the canvas is activated first
        // and the menu is requested from what that returns.
        if (auto* canvas = ui->SetActiveController<PlayerCanvasUIController>(true))
            canvas->SetActiveController<Game::Craft::UI::CraftingMenuUIController>(true);
    }
    // Reached from each branch above, whether or not it could act; only a press without a
    // suggestion returns earlier.
    if (auto* slot = _slot.Get()) slot->Owner()->SetActive(false);
}

}  // namespace Game::UI
