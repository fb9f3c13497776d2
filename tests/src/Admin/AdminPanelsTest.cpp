// The developer panels over the crafting scene (a real slot database, the inventory, the craft
// controller): items by name and by design id, the craft shortcut, the admin panel's menu, the direct
// shader level and the statistics texts.
#include <gtest/gtest.h>

#include "../Craft/CraftActionsScene.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/TextUIModule.h"
#include "CommonCode/Tools/Admin/AdminPanelUIController.h"
#include "CommonCode/Tools/Admin/GameAdminUIController.h"
#include "CommonCode/Tools/Admin/GameStatisticsUIController.h"
#include "CommonCode/Tools/Admin/InstancesUIController.h"
#include "CommonCode/Tools/Admin/InventoryAdminUIController.h"
#include "CommonCode/Tools/Admin/PlayerAdminUIController.h"
#include "CommonCode/Tools/Admin/ServicesAdminUIController.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Statistic/GameStatisticManager.h"
#include "engine/render/Shader.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace Tools::Admin;
using Game::Craft::CraftController;

namespace {

class AdminPanels : public CraftTests::CraftActionsScene {
protected:
    // The statistics manager and the shader level are global and outlive a test's scene, so both
    // are cleared after every test here, whether or not it touched them.
    ~AdminPanels() override {
        Game::Statistic::GameStatisticManager::Destroy();
        Engine::Shader::ResetGlobals();
    }

    // Builds the panel with its two input fields on child objects. Add reads the item and the
    // count from their texts, so a test sets both before calling it.
    InventoryAdminUIController* InventoryPanel() {
        auto* panel = Engine::SceneObject::Create("Inventory")->AddComponent<InventoryAdminUIController>();
        panel->Name = Engine::CreateChild(*panel->Owner(), "Name")->AddComponent<Engine::InputField>();
        panel->Count = Engine::CreateChild(*panel->Owner(), "Count")->AddComponent<Engine::InputField>();
        return panel;
    }
    // Stacks of the inventory: item id and count, in slot order.
    std::vector<std::pair<int, int>> Stacks() const {
        std::vector<std::pair<int, int>> out;
        // One pair per record, so an item that does not stack shows up as several equal pairs.
        for (const auto& r : inventory->AllRecords()) out.emplace_back(r->Id(), r->Count());
        return out;
    }
};

TEST_F(AdminPanels, ItemsAreAddedByNameOrDesignIdAndSplitByTheStackingRules) {
    // Looked up from the design data, so the test does not depend on how the item is spelled
    // there.
    const std::string wood = *Game::Constants::BalanceConverter::ToName(StorageTests::kWood);
    struct Case {
        std::string name, count;
        std::vector<std::pair<int, int>> stacks;
        const char* warning;
    };
    // A name of digits is tried as a design id, and an unknown id ends in the same warning as an
    // unknown name. The count must be a whole integer: "2.5" is refused, not cut to 2. A refused
    // case leaves the inventory empty, and a null warning means the log is not checked.
    const std::vector<Case> cases = {
        {wood, "5", {{StorageTests::kWood, 5}}, nullptr},
        // A weapon stacks 1: five stacks of one.
        {std::to_string(StorageTests::kAxe), "5", std::vector<std::pair<int, int>>(5, {StorageTests::kAxe, 1}),
         nullptr},
        {"NoSuchThing", "5", {}, "[GameConverter] Cant Find Name : \"NoSuchThing\""},
        {"99999999", "5", {}, "[GameConverter] Cant Find Name : \"99999999\""},  // an id no design row has
        {wood, "five", {}, "[InventoryAdmin] Count is no integer: \"five\""},
        {wood, "2.5", {}, "[InventoryAdmin] Count is no integer: \"2.5\""},
    };
    auto* panel = InventoryPanel();
    for (const Case& c : cases) {
        // Emptied for each case, so the stacks compared below come from this one Add.
        inventory->DeleteStorage();
        log.Clear();
        panel->Name->SetText(c.name);
        panel->Count->SetText(c.count);
        panel->Add();
        EXPECT_EQ(Stacks(), c.stacks) << c.name << " x " << c.count;
        if (c.warning) {
            EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, c.warning)) << log.Dump();
        }
    }
}

TEST_F(AdminPanels, TheCraftShortcutMovesTheEndThirtySecondsBackButNeverBeforeTheStart) {
    auto* panel = Engine::SceneObject::Create("Player")->AddComponent<PlayerAdminUIController>();
    // No process exists under id 0 yet, so the shortcut only logs that.
    panel->AccelerateCraft();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "No Progress With Id: 0"));
    struct Case {
        int multiplier;
        double endAfterStart;
    };
    // Twenty ropes take 20 x 3 = 60 s, and 30 s less leaves the end 30 s after the start. One rope
    // takes 3 s, which would put the end 27 s before the start, so it stops at the start and the
    // difference is 0.
    for (const Case c : {Case{20, 30.0}, Case{1, 0.0}}) {  // rope: 3 s each
        auto process = CraftController::CreateCraftingProcessData(0, c.multiplier, CraftTests::RecipeRows(1));
        ASSERT_TRUE(process);
        panel->AccelerateCraft();
        auto cached = CraftController::LoadData(0);
        // The loaded process must be the very one created above, so the end time read next is the
        // one the panel moved.
        ASSERT_EQ(cached, process);
        EXPECT_DOUBLE_EQ((cached->EndTime() - cached->StartTime).TotalSeconds(), c.endAfterStart) << c.multiplier;
        // Frees id 0 for the next case, which creates its process under the same id.
        CraftController::DeleteData(cached);
    }
}

TEST_F(AdminPanels, TheAdminPanelBuildsOneHiddenButtonPerChildPanelAndShowsTheChosenOne) {
    AdminPanelUIController* admin = nullptr;
    Engine::SceneObject* menu = nullptr;
    {
        // The whole panel is put together inside this scope, including the fields set on
        // components already added; the checks begin only after the batch has ended.
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create("AdminPanel");
        menu = Engine::CreateChild(*object, "Menu");
        for (const char* name : {"Game", "Statistics", "Services"}) {
            Engine::SceneObject* child = Engine::CreateChild(*object, name);
            if (std::string(name) == "Game") child->AddComponent<GameAdminUIController>()->Reset();
            if (std::string(name) == "Statistics") child->AddComponent<GameStatisticsUIController>()->Reset();
            if (std::string(name) == "Services") child->AddComponent<ServicesAdminUIController>()->Reset();
        }
        // The template the menu buttons are made from: a button and a text, each with its slot
        // module, and the slot itself reset after both modules are in place. It is switched off so
        // that the template does not show as a button of its own.
        Engine::SceneObject* slotObject = Engine::CreateChild(*object, "MenuSlot");
        slotObject->AddComponent<Engine::Button>();
        slotObject->AddComponent<Engine::Text>();
        slotObject->AddComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Reset();
        slotObject->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
        auto* slot = slotObject->AddComponent<Patterns::Portable::UI::UISlot::SimpleUISlot>();
        slot->Reset();
        slotObject->SetActive(false);
        admin = object->AddComponent<AdminPanelUIController>();
        admin->_slotPrefab = slot;
        admin->_root = &menu->GetTransform();
        admin->Reset();
        // Has to come after the children are created, since it collects the panels from them. Menu
        // and MenuSlot carry no panel, so five children give three buttons.
        admin->CopyChildrenToPanels();
    }
    EXPECT_FALSE(admin->IsActive());
    const auto& buttons = menu->GetTransform().Children();
    ASSERT_EQ(buttons.size(), 3u);
    std::vector<std::string> labels;
    for (auto* button : buttons) labels.push_back(button->Owner()->GetComponent<Engine::Text>()->GetText());
    // The labels are the child objects' names, in the order the children were created.
    EXPECT_EQ(labels, (std::vector<std::string>{"Game", "Statistics", "Services"}));
    admin->SetActive(true);
    // Index 1 is Statistics. Choosing it must show that panel and leave the other two hidden.
    buttons[1]->Owner()->GetComponent<Patterns::Portable::UI::UISlot::ButtonUIModule>()->Click();
    EXPECT_TRUE(admin->GetController<GameStatisticsUIController>()->IsActive());
    EXPECT_FALSE(admin->GetController<GameAdminUIController>()->IsActive());
    EXPECT_FALSE(admin->GetController<ServicesAdminUIController>()->IsActive());
}

TEST_F(AdminPanels, TheGamePanelsShaderSliderSetsTheLevelDirectly) {
    auto* panel = Engine::SceneObject::Create("Game")->AddComponent<GameAdminUIController>();
    auto* slider = Engine::SceneObject::Create("Slider")->AddComponent<Engine::Slider>();
    slider->SetMaxValue(300);
    slider->SetValue(50.9f);
    panel->SetShaderLod(*slider);
    // The slider's 50.9 is cut to 50, not rounded to 51.
    EXPECT_EQ(Engine::Shader::GlobalMaximumLOD(), 50);  // below the 100 the settings would apply
    slider->SetValue(0.5f);
    panel->SetGameTime(*slider);  // no day clock
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[DayCycleManager] No Instance! "));
}

TEST_F(AdminPanels, TheStatisticsTextsWithAndWithoutAPlayer) {
    auto* panel = Engine::SceneObject::Create("Statistics")->AddComponent<GameStatisticsUIController>();
    panel->_minuteText = Engine::CreateChild(*panel->Owner(), "Minute")->AddComponent<Engine::Text>();
    panel->_sessionText = Engine::CreateChild(*panel->Owner(), "Session")->AddComponent<Engine::Text>();
    panel->_levelText = Engine::CreateChild(*panel->Owner(), "Level")->AddComponent<Engine::Text>();
    Game::Statistic::GameStatisticManager::CreateInstance();
    // Read from the running manager, as the level is from the player further down, so the expected
    // texts follow the actual values.
    const std::string session = std::to_string(Game::Statistic::GameStatisticManager::Instance()->SessionId());
    // The texts are refreshed by the frame, not when the fields are assigned, so each change to
    // the scene needs a frame before its check.
    Frame();
    EXPECT_EQ(panel->_minuteText->GetText(), "Period \"Last Minute\" \n Experience/Second 0 ");
    EXPECT_EQ(panel->_sessionText->GetText(), "Period \"Session : " + session + "\" \n Experience/Second : 0 ");
    EXPECT_EQ(panel->_levelText->GetText(), " No Player ");

    Engine::SceneObject* object = Engine::SceneObject::Create("Player");
    auto* player = object->AddComponent<Game::Player::PlayerObject>();
    player->LevelController = object->AddComponent<Game::Player::PlayerLevelManager>();
    Frame();
    const std::string level = std::to_string(player->LevelController->Level());
    // The texts are compared exactly, spaces included: this one has two spaces before "Experience"
    // and none at the end, unlike the two above.
    EXPECT_EQ(panel->_levelText->GetText(), "Period \"Level : " + level + "\" \n  Experience/Second : 0");
}

TEST_F(AdminPanels, TheKillQueuesAHitOfOneHundredFromThePlayerAndTheExperienceButtonAddsOneHundred) {
    using Game::Core::Development::Systems::BattleSystem;
    auto* panel = Engine::SceneObject::Create("PlayerPanel")->AddComponent<PlayerAdminUIController>();
    // Both calls are made before any player object exists and must simply return.
    panel->Suicide();  // no player: nothing
    panel->AddExperience();

    Engine::SceneObject* object = Engine::SceneObject::Create("Player");
    auto* player = object->AddComponent<Game::Player::PlayerObject>();
    player->LevelController = object->AddComponent<Game::Player::PlayerLevelManager>();
    Frame();
    // The check is relative, so it holds whatever experience a new player starts with.
    const float before = player->LevelController->Experience();
    panel->_buttonExp = Engine::CreateChild(*panel->Owner(), "Exp")->AddComponent<Engine::Button>();
    panel->_buttonSuicide = Engine::CreateChild(*panel->Owner(), "Kill")->AddComponent<Engine::Button>();
    // The buttons were assigned after the panel had been added to an active object, so it has to
    // be switched off and on again before it listens to them.
    panel->Owner()->SetActive(false);
    panel->Owner()->SetActive(true);  // subscribes the buttons
    panel->_buttonExp->Click();
    EXPECT_FLOAT_EQ(player->LevelController->Experience(), before + 100.0f);
    panel->_buttonSuicide->Click();
    // No frame runs between the click and this look, so the hit is still waiting on the player as
    // a component and has not been worked off by a system.
    auto* hit = player->Get<BattleSystem::DamageComponent>();
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(player->HasComponent<BattleSystem::DamageComponent>()) << "announced to the systems";
    // The damage score and all three damage kinds are 100, while stamina is left alone.
    for (float v : {hit->Data().DamageScores, hit->Data().Pierce, hit->Data().Slash, hit->Data().Crush})
        EXPECT_FLOAT_EQ(v, 100.0f);
    EXPECT_FLOAT_EQ(hit->Data().StaminaDamage, 0.0f);
    // The player is both the sender and the target of the hit, and no collider is involved.
    EXPECT_EQ(hit->sender.Get(), player);
    EXPECT_FALSE(hit->hitCollider);
    panel->Owner()->SetActive(false);  // unsubscribed: a click does nothing
    panel->_buttonExp->Click();
    EXPECT_FLOAT_EQ(player->LevelController->Experience(), before + 100.0f);
}

TEST_F(AdminPanels, TheTeleportListOffersEveryTargetAndMovesThePlayersBody) {
    using namespace Patterns::Portable::UI::UISlot;
    auto* list = Engine::SceneObject::Create("Teleports");
    // The spawner makes copies of the slot below under the list's own transform. The panel does
    // not hold it directly but reaches it through the SpawnerUIModule that wraps it.
    auto* spawner = list->AddComponent<Modules::SlotSpawner>();
    Engine::SceneObject* slotObject = Engine::CreateChild(*list, "Slot");
    slotObject->AddComponent<Engine::Button>();
    slotObject->AddComponent<Engine::Text>();
    slotObject->AddComponent<ButtonUIModule>()->Reset();
    slotObject->AddComponent<TextUIModule>()->Reset();
    auto* slot = slotObject->AddComponent<SimpleUISlot>();
    slot->Reset();
    slotObject->SetActive(false);
    spawner->Initialize(&list->GetTransform(), slot);
    auto* module = list->AddComponent<Modules::SpawnerUIModule>();
    module->_slotSpawner = spawner;

    Engine::SceneObject* beach = Engine::SceneObject::Create("Beach");
    // A position away from the origin, so that the move can be told from a body that never left
    // its place.
    beach->GetTransform().SetPosition(Engine::Vector3(5, 0, 7));
    Engine::SceneObject* cave = Engine::SceneObject::Create("Cave");
    auto locations = std::make_shared<Patterns::Modularity::ScriptableModularSystem::SceneObjectList>();
    locations->InitializeModules({Engine::Ref<Engine::SceneObject>(beach), Engine::Ref<Engine::SceneObject>(cave)});

    Engine::SceneObject* object = Engine::SceneObject::Create("Player");
    auto* player = object->AddComponent<Game::Player::PlayerObject>();
    Engine::SceneObject* body = Engine::CreateChild(*object, "Body");
    // The controller sits on a child object, and it is this body that the teleport moves, so the
    // check after the click reads the body's position and not the player object's.
    player->HumanoidController = body->AddComponent<Game::Character::Humanoid::HumanoidController>();

    Engine::SceneObject* host = Engine::SceneObject::Create("Instances");
    // The host stays off while the locations and the spawner are assigned, because the panel fills
    // its list when it is enabled and needs both by then.
    host->SetActive(false);
    auto* panel = host->AddComponent<InstancesUIController>();
    panel->InstanceLocations = locations;
    panel->Spawner = module;
    host->SetActive(true);
    ASSERT_EQ(spawner->Spawned().size(), 2u);
    // Slots follow the order of the locations, so the first one is Beach, labelled with the
    // object's name.
    auto* first = dynamic_cast<SimpleUISlot*>(spawner->Spawned()[0].Get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner()->GetComponent<Engine::Text>()->GetText(), "Beach");
    first->ButtonModule()->Click();
    EXPECT_EQ(body->GetTransform().Position(), Engine::Vector3(5, 0, 7));
    host->SetActive(false);
    // Disabling the panel removes its slots again, so enabling it another time does not add to an
    // old list.
    EXPECT_TRUE(spawner->Spawned().empty());
}

}  // namespace
