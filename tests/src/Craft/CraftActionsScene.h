#pragma once
// The crafting actions over a real slot database, as the game scene holds them: the drop scene (the
// storage registry, the inventory, the drop manager and its "Sack"), an entity registry, "Crafting"
// with the model, the workbench controller and the craft controller on one start list, the shop's
// controller, wallets in memory, and the screens a workbench opens (the root, the player canvas and
// its crafting menu, the HUD). Recipes a test needs join the cached design tables (Recipe, Ingredient).
#include <memory>
#include <string>
#include <vector>

#include "../Drop/DropScene.h"
#include "DesignRows.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/CraftSystem/CraftModel.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchController.h"
#include "Game/Core/CraftSystem/Workbenches/WorkbenchModule.h"
#include "Game/Core/DataBase/Classes/CraftPivot.h"
#include "Game/Core/DataBase/Classes/CraftRecord.h"
#include "Game/Core/ECS/Components/BalanceIdComponent.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Shop/ShopController.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/prefs/Prefs.h"

namespace CraftTests {

using Game::Craft::CraftController;
using Game::Craft::CraftModel;
using Game::Craft::CraftPivots;
using Game::Craft::CraftProcessData;
using Game::Craft::CraftStates;
using Game::Craft::Workbenches::WorkbenchController;
using Game::Craft::Workbenches::WorkbenchModule;
using Game::DataBase::Classes::CraftPivot;
using Game::DataBase::Classes::CraftRecord;
using Game::Inventory::ItemRecord;

constexpr int kRopeItem = 11010001;   // hand recipe 1: 3 Fiber, 3 s
constexpr int kPlankItem = 11010002;  // work-table recipe 101: 2 Wood, 4 s

class CraftActionsScene : public DropTests::DropScene {
protected:
    explicit CraftActionsScene(int inventorySlots = 11)
        : DropScene(inventorySlots),
          previousPrefs(Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {
        {
            Engine::Runtime::Batch batch(*runtime);
            Engine::SceneObject::Create("GameSystems")->AddComponent<Patterns::ECS::EntityManager>();
            auto* host = Engine::SceneObject::Create("Crafting");
            craft = host->AddComponent<CraftModel>();
            benches = host->AddComponent<WorkbenchController>();
            crafter = host->AddComponent<CraftController>();
            crafter->WorkbenchController = benches;
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(benches), Engine::Ref<Engine::Component>(crafter)};
            auto* shopHost = Engine::SceneObject::Create("Shop");
            shop = shopHost->AddComponent<ShopController>();
            shopHost->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(shop)};
            BuildScreens();
        }
        Frame();
    }
    ~CraftActionsScene() override {
        runtime.reset();
        Engine::Prefs::SetStore(previousPrefs);
        for (auto* event : {&CraftModel::OnCraftStarted(), &CraftModel::OnCraftComplete()}) event->Clear();
        CraftModel::OnStateChanged().Clear();
        CraftModel::OnCraftProgress().Clear();
        CraftController::OnItemTook().Clear();
        CraftController::OnWorkbenchChanged().Clear();
        Game::UI::GameUIManager::OnChangeActive().Clear();
    }

    void BuildScreens() {
        auto* root = Engine::SceneObject::Create("GameScreens");
        ui = root->AddComponent<Game::UI::GameUIManager>();
        hud = Engine::CreateChild(*root, "Hud")->AddComponent<Game::UI::GameCanvasUIController>();
        player = Engine::CreateChild(*root, "PlayerCanvas")->AddComponent<Game::UI::PlayerCanvasUIController>();
        menu = Engine::CreateChild(*player->Owner(), "CraftingMenu")
                   ->AddComponent<Game::Craft::UI::CraftingMenuUIController>();
        for (Architecture::Core::View::UIController* view :
             std::initializer_list<Architecture::Core::View::UIController*>{ui, hud, player, menu})
            view->Reset();
        ui->panels = {Engine::Ref<Architecture::Core::View::UIController>(hud),
                      Engine::Ref<Architecture::Core::View::UIController>(player)};
        player->panels = {Engine::Ref<Architecture::Core::View::UIController>(menu)};
    }

    void Store(int id, int count, std::optional<int> slot = std::nullopt) {
        auto record = ItemRecord::Builder::CreateRecord(id, count);
        record->SetSlotId(slot);
        ASSERT_EQ(inventory->Add(record), nullptr);
    }
    int Held(int id) const {
        int n = 0;
        for (const auto& r : inventory->AllRecords())
            if (r->Id() == id) n += r->Count();
        return n;
    }
    void Coins(int n) {
        auto hard = Systems::Wallet::WalletsManager::Instance()->GetWallet("HARD");
        hard->SetCurrency(n);
    }
    int Coins() const { return Systems::Wallet::WalletsManager::Instance()->GetWallet("HARD")->Currency(); }
    bool Tipped(const std::string& text) const {
        auto* tips = Game::Tips::TipsManager::Instance();
        if (!tips) return false;
        for (const auto& tip : tips->Queue())
            if (tip && tip->Message == text) return true;
        return false;
    }

    // A recipe row (one result) added to the cached design table; rows of one id form one recipe.
    static std::shared_ptr<CraftPivot> Recipe(int recipeId, int workbenchType, float time, int resultId,
                                              int resultCount = 1) {
        return AddRecipeRow(recipeId, 0, workbenchType, workbenchType == 0 ? 0 : 1, time, resultId, resultCount);
    }
    static void Ingredient(int recipeId, int resourceId, int count) { AddIngredientRow(recipeId, resourceId, count); }
    static CraftPivots Rows(int recipeId) { return RecipeRows(recipeId); }
    // Selects the recipe with the multiplier and starts it.
    void Start(int recipeId, int multiplier = 1) {
        craft->SelectRecipe(Rows(recipeId));
        craft->SetMultiplier(multiplier);
        crafter->TryStartCraft(craft->CraftRuntimeData());
    }
    // The next run of the game: the cached process rows are forgotten, so reads go to the file.
    void ForgetCachedProcesses() { Db()->DeleteCache(typeid(CraftProcessData)); }

    // A workbench entity of the design name with its persistent id, built as a scene load builds it.
    WorkbenchModule* Bench(const std::string& name, int id, const char* balanceId = "WorkTable") {
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create(name);
        object->AddComponent<Game::Core::Development::Components::BalanceIdComponent>()->SetBalanceId(balanceId);
        object->AddComponent<Game::Core::Development::Components::GameIdComponent>()->SetHandlerId(id);
        auto* module = object->AddComponent<WorkbenchModule>();
        object->AddComponent<Patterns::ECS::GameEntity>();
        return module;
    }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    CraftModel* craft = nullptr;
    WorkbenchController* benches = nullptr;
    CraftController* crafter = nullptr;
    ShopController* shop = nullptr;
    Game::UI::GameUIManager* ui = nullptr;
    Game::UI::GameCanvasUIController* hud = nullptr;
    Game::UI::PlayerCanvasUIController* player = nullptr;
    Game::Craft::UI::CraftingMenuUIController* menu = nullptr;
};

}  // namespace CraftTests
