// The hint binder over a small screen tree and the game's hint window: scene and run-time bindings,
// the tap that closes the hint and restores the controls, the highlight following its control, and a
// bound control destroyed while the hint shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../Storage/StorageFixture.h"
#include "CommonCode/Portable/UI/UISlot/ButtonUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Core/CraftSystem/UI/CraftingMenuUIController.h"
#include "Game/UI/CraftBlueprintsUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/InventoryUIController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "HelperSceneContent.h"
#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/HelperEventListener.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIBinder.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"
#include "Systems/HelperSystem/Utils/HelperUtils.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEvents.h"

namespace {

using namespace StorageTests;
using namespace Game::UI;
using Architecture::Core::View::UIController;
using HelperSystem::Data::MessageType;
using UI::Helper::BinderData;
using UI::Helper::HelperUIBinder;

// Builds a reduced game screen tree with the real hint window and binder, then checks which
// control a hint message gets attached to and what is put back when the hint closes. A test
// chooses a message; the window shows it, and the controller's event makes the binder take a scene
// binding or look up a control at run time. The binder then adds an event trigger to that control
// and lays the highlight over it. A tap on the control or hiding the message undoes this. The
// helper's own rules are switched off, so nothing but the tests chooses a message.
constexpr int kSword = 13000011;  // a weapon: type 3

// Starts with exactly one scene binding, for the HUD button. The tests count from there: a binding
// list of 2 means that one run-time binding was added.
class HelperBinderTest : public StorageFixture {
protected:
    HelperBinderTest() : StorageFixture(true) {
        inventory = Game::Inventory::PlayerStorageManager::InventoryStorage();
        ui = View<GameUIManager>(nullptr, "GameScreens");
        hud = View<GameCanvasUIController>(ui->Owner(), "Hud");
        auto* player = View<PlayerCanvasUIController>(ui->Owner(), "PlayerCanvas");
        menu = View<InventoryMenuUIController>(player->Owner(), "InventoryMenu");
        grid = View<InventoryUIController>(menu->Owner(), "Grid");
        // The grid gets its slot root and slot template by hand, as no scene file is loaded;
        // without them it could not build the views that the equip messages look for.
        grid->_rootTransform = Engine::CreateChild(*grid->Owner(), "Slots");
        grid->_slotPrefab = InventoryUIController::CreateSlotTemplate(*grid->Owner());
        auto* crafting = View<Game::Craft::UI::CraftingMenuUIController>(player->Owner(), "Crafting");
        auto* listObject = Engine::CreateChild(*crafting->Owner(), "Blueprints");
        // Created before the spawner is added and reset, in the same order as for the quick-slot
        // rows.
        Engine::CreateChild(*listObject, "Content_Root");
        listObject->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>()->Reset();
        list = listObject->AddComponent<CraftBlueprintsUIController>();
        list->Reset();
        list->slotTemplate = CraftBlueprintsUIController::CreateSlotTemplate(*listObject);
        list->spawner = listObject->GetComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
        // Panels are the views a parent can switch between: HUD or player canvas at the top,
        // inventory menu or crafting below it. OpenAndCloseTheGrid walks this path.
        ui->panels = {Engine::Ref<UIController>(hud), Engine::Ref<UIController>(player)};
        player->panels = {Engine::Ref<UIController>(menu), Engine::Ref<UIController>(crafting)};
        // Children are collected only now that the whole tree stands; a view added later would not
        // be among them.
        for (auto* parent : std::vector<Architecture::Core::View::UIControllerParent*>{ui, player, menu, crafting})
            parent->CollectChildren();

        // The HUD's menu: the bound button after a sibling.
        auto* menuRow = Engine::CreateChild(*hud->Owner(), "HudMenu");
        // This sibling takes index 0 and puts the bound button at index 1, so a restored sibling
        // index can be told from a default of 0.
        Engine::CreateChild(*menuRow, "Craft");
        button = Engine::CreateChild(*menuRow, "Inventory");
        button->AddComponent<Engine::Button>();
        // Not zero, so that the tests can see whether the position was really put back.
        button->GetTransform().SetAnchoredPosition({40.0f, 10.0f});

        window = Content::Scenes::HelperSceneContent::BuildWindow();
        auto* host = Engine::SceneObject::Create("HelperController");
        host->AddComponent<HelperSystem::HelperEventListener>();
        controller = host->AddComponent<HelperSystem::HelperController>();
        // Set before the first frame, so that the rules get no chance to pick a message of their
        // own.
        controller->SetHelperState(false);  // the rules choose nothing; the tests choose
        Frame();
        // Added after the frame, when the window and the controller have been through their first
        // steps. Its binding list is then filled directly, as scene data would be.
        binder = Engine::SceneObject::Create("Binder")->AddComponent<HelperUIBinder>();
        auto scene = std::make_shared<BinderData>();
        scene->MessageType = MessageType::GoalOpenInventory;
        // This flag lets a tap on the control close the hint.
        scene->CanCloseHelperWindow = true;
        scene->Objects = {Engine::Ref<Engine::SceneObject>(button)};
        binder->_bindedData = {scene};
        // Counts each report of the window opening or closing, so a test can show that an action
        // caused none.
        views =
            UI::Helper::HelperUIController::OnViewStateChanged.Add([this](bool, Engine::SceneObject*) { ++reports; });
    }
    // The event is static and its handler writes to this fixture, so it is removed here. The base
    // destructor tears the scene down only afterwards, when the counter is no longer reachable
    // from it.
    ~HelperBinderTest() override {
        UI::Helper::HelperUIController::OnViewStateChanged.Remove(views);
        GameUIManager::OnChangeActive().Clear();
    }

    template <class T>
    T* View(Engine::SceneObject* parent, const char* name) {
        // Without a parent the object becomes a root of the scene. Reset is called by hand on each
        // view, as these objects are built in code.
        auto* object = parent ? Engine::CreateChild(*parent, name) : Engine::SceneObject::Create(name);
        auto* view = object->AddComponent<T>();
        view->Reset();
        return view;
    }
    // The hint row shows, then the controller reports it chosen.
    void Choose(MessageType message) {
        auto row = std::make_shared<HelperSystem::Data::HelperMessageData>();
        row->MessageID = message;
        row->IsHighlightActive = true;
        row->HighlightScale = {1.0f, 1.0f};
        // The window shows the row before the event is raised, so the binder finds an open hint to
        // work with. The event runs synchronously, and tests read the active binding right after
        // this call.
        window->ShowMessage(row, false);
        controller->OnCompleteCondition.Raise(message);
    }
    // The click goes straight to the named object, so it does not matter what the hint window
    // draws over it.
    void Tap(Engine::SceneObject* object) {
        Engine::PointerData data;
        Engine::PointerEvents::Execute(object, data, Engine::PointerEventKind::Click);
    }
    // A component waiting for destruction is still in the list, so it is left out of the count.
    int Triggers(Engine::SceneObject* object) const {
        int n = 0;
        for (auto& c : object->Components())
            if (dynamic_cast<Engine::EventTrigger*>(c.get()) && !c->DestroyPending()) ++n;
        return n;
    }
    // The inventory grid's views exist once it was shown; it is closed again.
    void OpenAndCloseTheGrid() {
        // Opens the player canvas and then the menu inside it; switching the top level back to the
        // HUD hides both, along with the grid.
        ui->SetActiveController<PlayerCanvasUIController>(true)->SetActiveController<InventoryMenuUIController>(true);
        ui->SetActiveController(static_cast<UIController*>(hud));
        ASSERT_FALSE(grid->Owner()->ActiveInHierarchy());
    }
    Engine::Vector3 Highlight() const { return window->HighlightBG()->Position(); }

    std::shared_ptr<ItemStorage> inventory;
    GameUIManager* ui = nullptr;
    GameCanvasUIController* hud = nullptr;
    InventoryMenuUIController* menu = nullptr;
    InventoryUIController* grid = nullptr;
    CraftBlueprintsUIController* list = nullptr;
    Engine::SceneObject* button = nullptr;
    UI::Helper::HelperUIController* window = nullptr;
    HelperSystem::HelperController* controller = nullptr;
    HelperUIBinder* binder = nullptr;
    Engine::EventToken views;
    int reports = 0;
};

// The control is changed in four ways while the hint shows, in parent, sibling index, scale and
// anchored position, and closing has to put back all four.
TEST_F(HelperBinderTest, ATapOnAClosingBindingHidesTheHintAndRestoresTheControlOnce) {
    Choose(MessageType::GoalOpenInventory);
    ASSERT_TRUE(binder->ActiveData());
    EXPECT_EQ(Triggers(button), 1);
    EXPECT_EQ(Highlight(), button->GetTransform().Position());

    // Meanwhile the control was lifted and scaled elsewhere.
    Engine::Transform* row = button->GetTransform().Parent();
    // The parent changes first, since the sibling index and the anchored position are relative to
    // it.
    button->GetTransform().SetParent(&hud->Owner()->GetTransform());
    button->GetTransform().SetSiblingIndex(0);
    button->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    button->GetTransform().SetAnchoredPosition({0.0f, 0.0f});

    Tap(button);
    EXPECT_FALSE(window->IsShowing());
    EXPECT_EQ(button->GetTransform().Parent(), row);
    // Back behind its sibling, at index 1 instead of the 0 set above.
    EXPECT_EQ(button->GetTransform().GetSiblingIndex(), 1);
    EXPECT_EQ(button->GetTransform().LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(button->GetTransform().AnchoredPosition(), Engine::Vector2(40.0f, 10.0f)) << "a scene binding";
    EXPECT_FALSE(binder->ActiveData());
    // Gives the removed trigger a frame to be destroyed, so the count below looks at the settled
    // object.
    Frame();
    EXPECT_EQ(Triggers(button), 0);
    EXPECT_TRUE(binder->_bindedData.front()->AddedComponents.empty());

    // The trigger is gone by now, so another tap must not make the window report a change.
    const int before = reports;
    Tap(button);
    EXPECT_EQ(reports, before) << "the second tap does nothing";
}

TEST_F(HelperBinderTest, TheHighlightFollowsItsControlTheNextFrame) {
    Choose(MessageType::GoalOpenInventory);
    const Engine::Vector3 moved(300.0f, 120.0f, 0.0f);
    button->GetTransform().SetPosition(moved);
    // The highlight is moved during the frame update, not at the moment the control moves.
    Frame();
    EXPECT_EQ(Highlight(), moved);
    Engine::Transform* gestures = window->GestureRoot();
    ASSERT_NE(gestures, nullptr);
    EXPECT_EQ(gestures->Position(), moved);
    ASSERT_GT(gestures->ChildCount(), 0);
    // The gesture's horizontal scale is taken from the side computed for the control's position,
    // so the way it faces depends on where the control stands.
    EXPECT_EQ(gestures->GetChild(0)->LocalScale().x,
              static_cast<float>(HelperSystem::Utils::HelperUtils::GetSide(moved)));
}

// The placement is cached at the first showing, with scale 1. The scale of 3 set between the
// showings must not be cached by the second one, or hiding would bring back 3.
TEST_F(HelperBinderTest, ASceneBindingKeepsItsFirstPlacementAcrossShowings) {
    Choose(MessageType::GoalOpenInventory);
    window->HideMessage();
    button->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
    Choose(MessageType::GoalOpenInventory);
    window->HideMessage();
    EXPECT_EQ(button->GetTransform().LocalScale(), Engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(binder->_bindedData.size(), 1u);
    // One bound object and one cached placement, even after two showings.
    EXPECT_EQ(binder->_bindedData.front()->CachedData.size(), 1u);
}

TEST_F(HelperBinderTest, AMessageWithoutABindingAndAStoneAxeListWithoutItBindNothing) {
    // The list holds one recipe, and not of the axe.
    auto* slot =
        dynamic_cast<Patterns::Portable::UI::UISlot::SimpleUISlot*>(list->spawner->Spawn(list->slotTemplate.Get()));
    ASSERT_NE(slot, nullptr);
    // The value stored with the button's callback is what tells the binder which recipe a slot
    // stands for.
    slot->ButtonModule()->SetCallback([](auto*, const std::any&) {},
                                      std::make_shared<Game::DataBase::Classes::CraftPivot>(kWood, 1));
    // The first message has no binding at all; the second does search the craft list, but finds
    // only the wood recipe there.
    for (MessageType message : {MessageType::StatsLowHealth, MessageType::CraftSelectItem}) {
        Choose(message);
        EXPECT_FALSE(binder->ActiveData()) << Engine::TypeRegistry::EnumName(message);
        window->HideMessage();
    }
    // A failed search must not leave an empty run-time binding behind.
    EXPECT_EQ(binder->_bindedData.size(), 1u);
    EXPECT_EQ(Triggers(slot->Owner()), 0);
    EXPECT_EQ(Triggers(button), 0);
}

TEST_F(HelperBinderTest, TheCraftMessageBindsTheFirstSlotOfTheStoneAxeRecipe) {
    using Patterns::Portable::UI::UISlot::SimpleUISlot;
    // The id is looked up by name, as it comes from the design data; the check below stops the
    // test if the name is unknown.
    const std::int32_t axe = Game::Constants::BalanceConverter::ToId("StoneAxe");
    ASSERT_GT(axe, 0) << "the design database names the axe";
    std::vector<SimpleUISlot*> slots;
    // Another recipe, a value that is no recipe, and two recipes of the axe. The match has to skip
    // the first two without failing on the number 7, then stop at index 2 and not go on to index
    // 3.
    const std::any data[] = {std::make_shared<Game::DataBase::Classes::CraftPivot>(kWood, 1), std::any(7),
                             std::make_shared<Game::DataBase::Classes::CraftPivot>(axe, 1),
                             std::make_shared<Game::DataBase::Classes::CraftPivot>(axe, 2)};
    for (const std::any& clicked : data) {
        slots.push_back(dynamic_cast<SimpleUISlot*>(list->spawner->Spawn(list->slotTemplate.Get())));
        ASSERT_NE(slots.back(), nullptr);
        slots.back()->ButtonModule()->SetCallback([](auto*, const std::any&) {}, clicked);
    }
    // A position of its own lets the log text and the highlight be tied to this slot and to no
    // other.
    slots[2]->Owner()->GetTransform().SetPosition({12.0f, 34.0f, 0.0f});
    Choose(MessageType::CraftSelectItem);
    ASSERT_TRUE(binder->ActiveData());
    EXPECT_EQ(binder->ActiveData()->Objects.front().Get(), slots[2]->Owner());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info,
                        "CRAFT SLOT POSITION " + slots[2]->Owner()->GetTransform().Position().ToString()));
    EXPECT_EQ(Highlight(), slots[2]->Owner()->GetTransform().Position());
}

TEST_F(HelperBinderTest, TheBuildMenuMessageBindsTheEquipSlotWithTheGridClosed) {
    // The weapon lies in slot 2 behind wood in slot 0, so a binder that simply took the first slot
    // or the first item would fail.
    inventory->Insert(std::vector<ItemRecordPtr>{Item(kWood, 2, 0), Item(kSword, 1, 2)});
    OpenAndCloseTheGrid();
    std::optional<std::int32_t> swordSlot;
    for (const auto& r : inventory->AllRecords())
        if (r->Id() == kSword) swordSlot = r->SlotId();
    // Makes sure that the insert kept the requested slot, because the view is looked up by that
    // number next.
    ASSERT_EQ(swordSlot, 2);
    // The view is still there while the grid is hidden, since closing only deactivates it.
    Patterns::Portable::UI::UISlot::SimpleUISlot* view = grid->GetSlot(2);
    ASSERT_NE(view, nullptr);
    Choose(MessageType::BuildMenuOpen);
    ASSERT_TRUE(binder->ActiveData());
    EXPECT_TRUE(binder->ActiveData()->IsDynamic);
    EXPECT_TRUE(binder->ActiveData()->CanCloseHelperWindow);
    ASSERT_EQ(binder->ActiveData()->Objects.size(), 1u);
    EXPECT_EQ(binder->ActiveData()->Objects.front().Get(), view->Owner());
    EXPECT_EQ(Triggers(view->Owner()), 1);

    // Chosen again, the run-time binding is looked up anew, not added twice.
    window->HideMessage();
    Choose(MessageType::TutorailEquipItem);
    // The scene binding and one run-time binding make 2, although two different messages have
    // asked for the weapon's slot; a second entry would make 3.
    EXPECT_EQ(binder->_bindedData.size(), 2u);
    EXPECT_EQ(binder->ActiveData()->Objects.front().Get(), view->Owner());
}

TEST_F(HelperBinderTest, ABoundControlDestroyedWhileTheHintShowsIsSkipped) {
    inventory->Add(std::vector<ItemRecordPtr>{Item(kSword, 1, 0)});
    OpenAndCloseTheGrid();
    Choose(MessageType::TutorailEquipItem);
    ASSERT_TRUE(binder->ActiveData());
    // Remembered before the control goes, as there is nothing left to compare with afterwards.
    const Engine::Vector3 where = Highlight();
    runtime->DestroyImmediate(binder->ActiveData()->Objects.front().Get());
    // The frame update now meets a binding whose control no longer exists and has to pass over it.
    Frame();
    EXPECT_EQ(Highlight(), where) << "the highlight stays where it was";
    // Keeps the binding alive, because hiding the message clears the binder's active one and the
    // lists are still to be checked.
    auto data = binder->ActiveData();
    window->HideMessage();
    EXPECT_FALSE(binder->ActiveData());
    // The cached placement and the added trigger are dropped even though there is no control left
    // to restore.
    EXPECT_TRUE(data->CachedData.empty());
    EXPECT_TRUE(data->AddedComponents.empty());
}

}  // namespace
