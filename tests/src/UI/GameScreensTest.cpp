// The game-screen ports: the root switch and when it announces, the player canvas's panels, the
// context menu's dispatch, the craft progress text and fill, a storage panel following its storage,
// the item info popup and the item log.
#include <gtest/gtest.h>

#include <typeindex>

#include "../Storage/StorageFixture.h"
#include "Architecture/Core/View/UIManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Drop/DropManager.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/CraftProgressUIController.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/InventoryMenuUIController.h"
#include "Game/UI/ItemInfoController.h"
#include "Game/UI/LogController.h"
#include "Game/UI/PlayerCanvasUIController.h"
#include "Game/UI/StorageUIController.h"
#include "engine/scenes/Templates.h"

using namespace StorageTests;
using namespace Game::UI;
using Architecture::Core::View::UIController;

namespace {

// Screens are built by hand on top of the storage fixture. Their events are static and outlive a
// test, so each test starts with empty listener lists only because the destructor clears them.
class GameScreensTest : public StorageFixture {
protected:
    GameScreensTest() : StorageFixture(true) {}
    // The tests add listeners that capture their own locals by reference. Left in the static
    // events, these would be called with dangling references when a later test raises the same
    // event.
    ~GameScreensTest() override {
        GameUIManager::OnChangeActive().Clear();
        PlayerCanvasUIController::OnActivateInventory().Clear();
        for (auto* e : {&ContextMenuController::OnUseFinished(), &ContextMenuController::OnCallEquip(),
                        &ContextMenuController::OnTakeSupply(), &ContextMenuController::OnBuild()})
            e->Clear();
    }
    // Makes an object with a T on it, under the parent or at the top level when parent is null. T
    // must offer Reset, which is called here by hand before the view is returned.
    template <class T>
    T* View(Engine::SceneObject* parent, const char* name) {
        auto* object = parent ? Engine::CreateChild(*parent, name) : Engine::SceneObject::Create(name);
        auto* view = object->AddComponent<T>();
        view->Reset();
        return view;
    }
};

TEST_F(GameScreensTest, TheRootSwitchAnnouncesBeforeAndThePanelFormAfter) {
    auto* ui = View<GameUIManager>(nullptr, "GameScreens");
    auto* hud = View<GameCanvasUIController>(ui->Owner(), "Hud");
    auto* player = View<PlayerCanvasUIController>(ui->Owner(), "Player");
    auto* inventory = View<InventoryMenuUIController>(player->Owner(), "Inventory");
    // Both lists have to be filled before the first frame, since that is when the root picks the
    // screen to show.
    ui->panels = {Engine::Ref<UIController>(hud), Engine::Ref<UIController>(player)};
    player->panels = {Engine::Ref<UIController>(inventory)};
    Frame();
    EXPECT_TRUE(hud->IsActive());  // the first frame shows the HUD
    EXPECT_FALSE(player->IsActive());

    std::vector<std::string> seen;
    // The listener notes whether the player screen is visible at the moment of the event. That is
    // how the test tells an announcement made before the switch from one made after it.
    GameUIManager::OnChangeActive().Add([&](std::type_index t) {
        seen.push_back(std::string(t == typeid(PlayerCanvasUIController) ? "player" : "hud") +
                       (player->IsActive() ? " (player shown)" : " (player hidden)"));
    });
    std::vector<bool> canvas;
    PlayerCanvasUIController::OnActivateInventory().Add([&](bool shown) { canvas.push_back(shown); });
    // Three calls give three announcements. The first comes while the player screen is still
    // hidden; the typed call then repeats the request with that screen already up. The last call
    // passes the controller itself and announces the HUD only after the player screen is hidden.
    hud->OpenPlayerMenu();
    EXPECT_EQ(ui->SetActiveController<PlayerCanvasUIController>(), player);
    ui->SetActiveController(static_cast<UIController*>(hud));
    EXPECT_EQ(seen,
              (std::vector<std::string>{"player (player hidden)", "player (player shown)", "hud (player hidden)"}));
    // Only real changes of the player canvas are reported: the repeated request to show it adds no
    // second true.
    EXPECT_EQ(canvas, (std::vector<bool>{true, false}));
    EXPECT_EQ(GameUIManager::Instance(), ui);

    ui->SetActiveController<PlayerCanvasUIController>();
    // The panel is chosen by its object, not by its controller, and ActiveController then gives
    // the controller that belongs to it.
    player->SetActivePanel(inventory->Owner());
    EXPECT_TRUE(inventory->IsActive());
    EXPECT_EQ(player->ActiveController(), inventory);
    // The request starts in the player screen but has to reach the root, which swaps the two
    // screens.
    player->OpenHud();
    EXPECT_TRUE(hud->IsActive());
    EXPECT_FALSE(player->IsActive());
}

TEST_F(GameScreensTest, TheContextMenuRunsTheActionOfTheItemType) {
    auto* menu = Engine::SceneObject::Create("ContextMenu")->AddComponent<ContextMenuController>();
    std::vector<std::string> seen;
    // Makes a listener that stores its label and the record's count, such as "equip 1". The label
    // is captured by value because it is a parameter of note, which has returned by the time the
    // event is raised.
    auto note = [&](const char* what) {
        return [&seen, what](const ItemRecordPtr& r) { seen.push_back(what + std::to_string(r->Count())); };
    };
    ContextMenuController::OnCallEquip().Add(note("equip "));
    ContextMenuController::OnTakeSupply().Add(note("supply "));
    ContextMenuController::OnUseFinished().Add(note("finished "));

    // The expected text lists the events in order, each ended by a comma. One axe gives "equip 1,"
    // and then "finished 1,", so the finish comes after the action and carries the same record. A
    // null record, a count of zero or a type without an action raises neither event.
    const struct {
        ItemRecordPtr record;
        const char* expected;
    } cases[] = {
        {nullptr, ""},
        {Item(kAxe, 0), ""},                        // nothing to use
        {Item(kWood, 3), ""},                       // resources have no action
        {Item(kAxe, 1), "equip 1,finished 1,"},     // a weapon
        {Item(kArrow, 5), "supply 5,finished 5,"},  // a supply
        {Item(10000001, 2), ""},                    // feed has no action
    };
    for (const auto& c : cases) {
        // The listeners are added once and share this list, so it is emptied before each case.
        seen.clear();
        menu->Use(c.record);
        std::string joined;
        for (const auto& s : seen) joined += s + ",";
        EXPECT_EQ(joined, c.expected) << (c.record ? c.record->ToString() : "null");
    }
    EXPECT_EQ(ContextMenuController::Instance(), menu);
}

TEST_F(GameScreensTest, CraftProgressShowsSecondsOrASpanAndTheFill) {
    auto* progress = View<CraftProgressUIController>(nullptr, "Progress");
    progress->ProgressText = Engine::CreateChild(*progress->Owner(), "Text")->AddComponent<Engine::Text>();
    progress->ProgressFill = Engine::CreateChild(*progress->Owner(), "Fill")->AddComponent<Engine::Image>();
    // The text shows the time left, the fill the part done. 90 of 120 s left gives a span,
    // "00:01:30", and (120 - 90) / 120 = 0.25. 42.7 s is cut to "42", not rounded to 43. A total
    // of zero counts as complete, with fill 1, so no division by zero reaches the image.
    const struct {
        float left, total;
        const char* text;
        float fill;
    } cases[] = {{90.0f, 120.0f, "00:01:30", 0.25f}, {42.7f, 60.0f, "42", 17.3f / 60.0f}, {0.0f, 0.0f, "0", 1.0f}};
    for (const auto& c : cases) {
        progress->UpdateProgress(c.left, c.total);
        EXPECT_EQ(progress->ProgressText->GetText(), c.text);
        EXPECT_NEAR(progress->ProgressFill->FillAmount(), c.fill, 1e-5);
    }
}

// Replaces the three storage hooks with counters and does not call the base versions, so the test
// sees just which notifications arrive.
struct CountingPanel : StorageUIController {
    int changed = 0, updated = 0, deleted = 0;
    void ListenStorageChanged() override { ++changed; }
    void ListenRecordUpdate(const ItemRecordPtr&) override { ++updated; }
    void ListenRecordDelete(const ItemRecordPtr&) override { ++deleted; }
};

TEST_F(GameScreensTest, AStoragePanelFollowsOnlyItsCurrentStorage) {
    auto* panel = View<CountingPanel>(nullptr, "Panel");
    auto first = model->GetOrCreateStorage(50, 5);
    auto second = model->GetOrCreateStorage(51, 5);
    // Setting a storage counts as one change by itself, so that a panel can draw the contents it
    // was just given.
    panel->SetStorage(first);
    EXPECT_EQ(panel->changed, 1);
    panel->SetStorage(second);
    EXPECT_EQ(panel->changed, 2);
    // The panel has moved on to the second storage. Adding to and deleting from the first must
    // leave the sum of all three counters at the 2 from the SetStorage calls.
    first->Add(std::vector<ItemRecordPtr>{Item(kWood, 1)});
    first->Delete(first->AllRecords().front());
    EXPECT_EQ(panel->changed + panel->updated + panel->deleted, 2);
    second->Add(std::vector<ItemRecordPtr>{Item(kWood, 1)});
    second->Delete(second->AllRecords().front());
    // The third change comes from the added record. The deletion is reported through its own hook
    // and does not count as another change.
    EXPECT_EQ(panel->changed, 3);
    EXPECT_EQ(panel->deleted, 1);
    EXPECT_EQ(panel->Storage(), second);
}

TEST_F(GameScreensTest, ItemInfoFollowsTheBusAndTheLogTheDrops) {
    // Declared outside the block because the batch has to end before the controller is used.
    ItemInfoController* info = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);  // as a scene load: the start list is filled first
        auto* host = Engine::SceneObject::Create("ItemInfo");
        info = host->AddComponent<ItemInfoController>();
        info->slotPrefab = ItemInfoController::CreatePopupTemplate(*host);
        // The helper holds the list of controllers to start. It is filled after AddComponent
        // returns, which works only because the batch puts off the start until the block ends.
        host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
            Engine::Ref<Engine::Component>(info)};
    }
    LogController* log = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        auto* host = Engine::SceneObject::Create("ItemLog");
        log = host->AddComponent<LogController>();
        host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
            Engine::Ref<Engine::Component>(log)};
    }
    // Gives both controllers a frame to come up before anything is sent to them.
    Frame();
    // Showing an item creates slotInstance from slotPrefab on demand, so the test asserts that it
    // exists before using it.
    root->EventManager()->PushEvent(ItemInfoController::ShowItemInfo(kAxe, true, {10, 20, 0}));
    ASSERT_TRUE(info->slotInstance);
    EXPECT_TRUE(info->slotInstance->Owner()->ActiveSelf());
    // Hiding keeps the popup instance and only deactivates it; position and item no longer matter
    // then, so the position is left empty.
    root->EventManager()->PushEvent(ItemInfoController::ShowItemInfo(kAxe, false, {}));
    EXPECT_FALSE(info->slotInstance->Owner()->ActiveSelf());

    // Both events take a list of records, and each record becomes one log entry. Entries keep the
    // order of arrival: the gain is at index 0 and the loss at index 1.
    Game::Drop::DropManager::OnGotDrop().Raise({Item(kWood, 3)});
    Game::Drop::DropManager::OnLooseDrop().Raise({Item(kStone, 2)});
    ASSERT_EQ(log->Logs().size(), 2u);
    // An entry stores its arguments, not a finished text: the name key "Item" plus the item id,
    // then the count.
    EXPECT_EQ(log->Logs()[0]->Data, (std::vector<LogEntity::Argument>{std::string("Item11000001"), 3}));
    EXPECT_EQ(log->Logs()[1]->Data, (std::vector<LogEntity::Argument>{std::string("Item11000002"), 2}));
    // The text color is what sets a loss apart here, as its count is stored as a positive 2.
    EXPECT_EQ(log->Logs()[1]->TextColor, LogController::Reddish);
}

}  // namespace
