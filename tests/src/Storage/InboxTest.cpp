// The inbox: one registration per storage registry, the list in reverse with its badge, taking a
// stack (whole, or in part when the inventory filled up meanwhile), and boxes opening the lootbox
// backend while they stay in the inbox.
#include <gtest/gtest.h>

#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "Game/Core/Storage/Inbox/InboxStorageController.h"
#include "Game/Core/Storage/Inbox/InboxUIController.h"
#include "Game/Lootbox/LootboxController.h"
#include "StorageFixture.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Text.h"

using namespace StorageTests;
using Game::InboxStorageController;
using Patterns::Portable::UI::UISlot::SimpleUISlot;

namespace {

constexpr int kLootbox = 19000001;      // item type 9
constexpr int kShopLootbox = 21000001;  // item type 11

// Pairs the inbox, stored under handler id 2, with an inventory of three slots that a few stacks
// can fill. Tests add records through the inbox controller, take them back with TryTakeItem or a
// press on the list, and compare what each side holds.
class InboxTest : public StorageFixture {
protected:
    InboxTest() : StorageFixture(true) { inventory = model->GetOrCreateStorage(0, 3); }
    // The event is static and outlives the test, while a test's handler refers to its local
    // variables, so handlers must be cleared before the next test raises it.
    ~InboxTest() override { InboxStorageController::OnItemTook().Clear(); }

    std::shared_ptr<ItemStorage> Inbox() { return InboxStorageController::Instance()->InboxStorage(); }
    // Counts instead of looking the id up, since a lookup would not reveal a second registration.
    int InboxStorages() const {
        int n = 0;
        for (const auto& s : ItemStorageController::Instance()->Model()->Storages()) n += s->HandlerId() == 2;
        return n;
    }
    // The inbox screen as the scene builds it: a list, an item and an information slot, a badge.
    Game::InboxUIController* Screen() {
        auto* object = Engine::SceneObject::Create("Inbox");
        auto* screen = object->AddComponent<Game::InboxUIController>();
        auto* list = Engine::CreateChild(*object, "List");
        // The content root exists before the spawner is added and reset, and in the same way the
        // badge gets its Count text before its view does.
        Engine::CreateChild(*list, "Content_Root");
        screen->spawner = list->AddComponent<Patterns::Portable::UI::UISlot::Modules::SlotSpawner>();
        screen->spawner->Reset();
        screen->itemSlot = Game::InboxUIController::CreateSlotTemplate(*object, "Item");
        screen->infoSlot = Game::InboxUIController::CreateSlotTemplate(*object, "Info");
        auto* badge = Engine::CreateChild(*object, "Badge");
        Engine::CreateChild(*badge, "Count")->AddComponent<Engine::Text>();
        screen->indicator = badge->AddComponent<Patterns::Portable::UI::Buttons::GameNotificationView>();
        screen->indicator->Reset();
        return screen;
    }
    static std::vector<std::string> Listed(Game::InboxUIController* screen) {
        std::vector<std::string> out;
        for (const auto& s : screen->spawner->Spawned()) {
            auto* slot = dynamic_cast<SimpleUISlot*>(s.Get());
            // Slots that are switched off are skipped, so the result holds what the screen shows.
            // A slot without a text gives an empty entry rather than being left out, which keeps
            // the number of entries right.
            if (!slot || !slot->Owner()->ActiveSelf()) continue;
            std::string text = slot->TextModule() && slot->TextModule()->TextComponent()
                                   ? slot->TextModule()->TextComponent()->GetText()
                                   : "";
            if (slot->ButtonModule() && slot->ButtonModule()->Button() &&
                !slot->ButtonModule()->Button()->Interactable())
                text += " (off)";
            out.push_back(text);
        }
        return out;
    }

    std::shared_ptr<ItemStorage> inventory;
};

TEST_F(InboxTest, TheInboxJoinsEachRegistryExactlyOnce) {
    // Before the registry exists: made, not registered.
    Engine::Runtime::Current().DestroyImmediate(Engine::Runtime::Current().FindObject("ItemStorages"));
    ASSERT_EQ(ItemStorageController::Instance(), nullptr);
    auto inbox = Inbox();
    ASSERT_TRUE(inbox);
    EXPECT_EQ(inbox->HandlerId(), 2);
    // The largest int, so the number of slots is in effect no limit for the inbox.
    EXPECT_EQ(inbox->Limit(), 2147483647);
    {
        Engine::Runtime::Batch batch(*runtime);
        PlaceRegistry();
    }
    Frame();
    // The inbox made before the registry is the one that joins it, not a new one. It is asked for
    // twice because a repeated registration would raise the count below to 2.
    EXPECT_EQ(Inbox(), inbox);
    EXPECT_EQ(Inbox(), inbox);
    EXPECT_EQ(InboxStorages(), 1);
    EXPECT_EQ(model->GetStorage(2), inbox);
    // Kept across scene loads.
    EXPECT_TRUE(InboxStorageController::Instance()->DontDestroy());
}

TEST_F(InboxTest, TheListShowsTheStacksInReverseWithABadge) {
    auto* screen = Screen();
    screen->Spawn();
    EXPECT_EQ(Listed(screen), std::vector<std::string>{Game::InboxUIController::EmptyText});
    screen->UpdateIndicator();
    // With nothing waiting, the badge is hidden instead of showing 0.
    EXPECT_FALSE(screen->indicator->Owner()->ActiveSelf());

    for (const auto& record : {Item(kWood, 5), Item(kFiber, 7), Item(kStone, 2)})
        ASSERT_EQ(InboxStorageController::Instance()->Add(record), nullptr);
    // A full inventory whose stone stack has room for 2.
    inventory->Add(Item(kAxe, 1, std::nullopt, 1));
    inventory->Add(Item(kAxe, 1, std::nullopt, 1));
    inventory->Add(Item(kStone, 28));
    screen->Spawn();
    // Newest first; only what the inventory takes whole can be taken.
    EXPECT_EQ(Listed(screen), (std::vector<std::string>{"2", "7 (off)", "5 (off)"}));
    screen->UpdateIndicator();
    EXPECT_TRUE(screen->indicator->Owner()->ActiveSelf());
    // The badge counts stacks, not items, which would be 5 + 7 + 2 = 14.
    EXPECT_EQ(screen->indicator->IndicatorField->GetText(), "3");

    // Pressing a stack takes it and rebuilds the list.
    dynamic_cast<SimpleUISlot*>(screen->spawner->Spawned().front().Get())->ButtonModule()->Click();
    EXPECT_EQ(Listed(screen), (std::vector<std::string>{"7 (off)", "5 (off)"}));
    // The pressed stack of 2 joined the 28 in the third slot, which shows that the press took the
    // stack and did not just drop it from the list.
    EXPECT_EQ((*inventory)[2]->Count(), 30);
}

TEST_F(InboxTest, TakingMovesTheStackAndAStackThatNoLongerFitsKeepsItsRest) {
    std::vector<std::string> took;
    InboxStorageController::OnItemTook().Add([&](const ItemRecordPtr& r) { took.push_back(r->ToString()); });
    auto* inbox = InboxStorageController::Instance();
    ASSERT_EQ(inbox->Add(Item(kWood, 20)), nullptr);
    ASSERT_EQ(inbox->Add(Item(kStone, 25)), nullptr);
    // With the axe below, this leaves one free slot and room for 10 more stone.
    inventory->Add(Item(kStone, 20, std::nullopt, 30));
    inventory->Add(Item(kAxe, 1, std::nullopt, 1));

    inbox->TryTakeItem(Inbox()->AllRecords()[0]);  // the wood: the last free slot
    EXPECT_EQ(Inbox()->AllRecords().size(), 1u);
    ASSERT_EQ(took.size(), 1u);
    inbox->TryTakeItem(Inbox()->AllRecords()[0]);  // 25 stone: 10 join the stack, 15 wait
    ASSERT_EQ(Inbox()->AllRecords().size(), 1u);
    EXPECT_EQ(Inbox()->AllRecords()[0]->Count(), 15);
    // A partial take is announced as well, so a listener must not conclude that the stack has left
    // the inbox.
    EXPECT_EQ(took.size(), 2u);
    // Summed over all rows, so stone put into an additional stack would show up too: 20 + 10 = 30.
    long long stone = 0;
    for (const auto& r : inventory->AllRecords())
        if (r->Id() == kStone) stone += r->Count();
    EXPECT_EQ(stone, 30);
    EXPECT_TRUE(log.Has("the rest waits in the inbox"));
    // Nothing fits now: nothing moves and nothing is announced.
    inbox->TryTakeItem(Inbox()->AllRecords()[0]);
    EXPECT_EQ(Inbox()->AllRecords()[0]->Count(), 15);
    EXPECT_EQ(took.size(), 2u);
}

TEST_F(InboxTest, BoxesOpenTheLootboxBackendAndStay) {
    auto* lootboxes = Engine::SceneObject::Create("Lootboxes")->AddComponent<Game::LootboxController>();
    lootboxes->Inject();
    for (int id : {kLootbox, kShopLootbox}) {
        SCOPED_TRACE(id);
        ASSERT_EQ(InboxStorageController::Instance()->Add(Item(id, 2)), nullptr);
        // Looked up by id because the first box is still in the inbox on the second pass, so a
        // fixed position could pick the wrong one.
        auto record = Inbox()->FilteredRecord([id](const ItemRecord& r) { return r.Id() == id; });
        InboxStorageController::Instance()->TryTakeItem(record);
        // For a box, TryTakeItem hands over the inbox's own record together with the storage it
        // lies in, and moves nothing to the inventory. The count therefore stays at 2 after
        // opening.
        EXPECT_EQ(lootboxes->ActiveRecord, record);
        EXPECT_EQ(lootboxes->CurrentStorage(), Inbox());
        EXPECT_EQ(record->Count(), 2);
    }
    EXPECT_EQ(Inbox()->AllRecords().size(), 2u);
    EXPECT_TRUE(inventory->AllRecords().empty());
}

}  // namespace
