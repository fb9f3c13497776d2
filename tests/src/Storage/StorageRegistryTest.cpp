// The storage registry of the game scene: finding storages by handler id and by record, and the
// exchange of two stored records between storages.
#include <gtest/gtest.h>

#include "Game/Core/Storage/CollectionState.h"
#include "Game/Core/Storage/ItemStorageFacade.h"
#include "StorageFixture.h"

using namespace StorageTests;
using Engine::LogLevel;

namespace {

class StorageRegistryTest : public StorageFixture {
protected:
    StorageRegistryTest() : StorageFixture(true) {}
};

TEST_F(StorageRegistryTest, FindsStoragesByHandlerIdAndByStoredRecord) {
    ASSERT_EQ(ItemStorageController::Instance(), controller);
    auto inventory = model->GetOrCreateStorage(0, 11);
    // An existing storage keeps its own limit.
    EXPECT_EQ(model->GetOrCreateStorage(0, 13), inventory);
    EXPECT_EQ(inventory->Limit(), 11);

    inventory->Add(Item(kWood, 5));
    // A copy naming the stored slot finds the storage; a record without a slot, or of a slot
    // nothing is stored in, finds none.
    EXPECT_EQ(controller->GetStorage(Item(kStone, 1, 0)), inventory);
    EXPECT_EQ(controller->GetStorage(Item(kWood, 5)), nullptr);
    EXPECT_EQ(controller->GetStorage(Item(kWood, 5, 1)), nullptr);
    EXPECT_EQ(controller->GetStorage(0), inventory);
    EXPECT_EQ(controller->GetStorage(7), nullptr);

    // The same object twice is refused; another object of the same handler id is accepted.
    model->AddStorage(inventory);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Try to add Existing Storage"));
    auto second = std::make_shared<ItemStorage>(0, 20);
    model->AddStorage(second);
    EXPECT_EQ(model->Storages().size(), 2u);
    EXPECT_EQ(model->GetStorage(0), inventory);
    model->RemoveStorage(inventory);
    EXPECT_EQ(model->GetStorage(0), second);

    // The handle reads empty once the controller's object is gone.
    runtime->DestroyImmediate(controller->Owner());
    EXPECT_EQ(ItemStorageController::Instance(), nullptr);
}

TEST_F(StorageRegistryTest, SwapExchangesTwoSlotsWithOneDeleteAndOneUpdateEach) {
    auto a = model->GetOrCreateStorage(20, 10);
    auto b = model->GetOrCreateStorage(21, 10);
    a->WriteRecord(Item(kWood, 5, 2, 30, 20));
    b->WriteRecord(Item(kAxe, 1, 5, 1, 21));
    EventCounts ea(*a), eb(*b);
    auto fromA = (*a)[2];
    auto fromB = (*b)[5];
    ASSERT_TRUE(controller->CanSwap(fromA, fromB, nullptr, nullptr));
    controller->Swap(fromA, fromB, nullptr, nullptr);
    EXPECT_EQ((*a)[2]->Id(), kAxe);
    EXPECT_EQ((*b)[5]->Id(), kWood);
    EXPECT_EQ((*b)[5]->Count(), 5);
    // The passed records now live in their new places.
    EXPECT_EQ(fromA->ComplexId(), "21_5");
    EXPECT_EQ(fromB->ComplexId(), "20_2");
    EXPECT_EQ(ea.deleted, 1);
    EXPECT_EQ(ea.updated, 1);
    EXPECT_EQ(eb.deleted, 1);
    EXPECT_EQ(eb.updated, 1);
    EXPECT_EQ(FileRows(), CachedRows());

    // Inside one storage it exchanges two slots.
    a->WriteRecord(Item(kStone, 3, 7, 30, 20));
    controller->Swap((*a)[2], (*a)[7], nullptr, nullptr);
    EXPECT_EQ((*a)[2]->Id(), kStone);
    EXPECT_EQ((*a)[7]->Id(), kAxe);
}

// A swap whose second write the database refuses is undone: the records a caller kept from before
// are the stored rows again, and go on working.
TEST_F(StorageRegistryTest, AnUndoneSwapLeavesTheRecordsKeptFromBeforeAsStored) {
    auto a = model->GetOrCreateStorage(20, 10);
    auto b = model->GetOrCreateStorage(21, 10);
    a->WriteRecord(Item(kWood, 5, 2, 30, 20));
    b->WriteRecord(Item(kAxe, 1, 5, 1, 21));
    auto fromA = (*a)[2];
    auto fromB = (*b)[5];
    const auto before = FileRows();
    FailInsertsWhen("NEW.Id = " + std::to_string(kWood));
    FailUpdatesWhen("NEW.Id = " + std::to_string(kWood));
    controller->Swap(fromA, fromB, nullptr, nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "refused by the test"));
    EXPECT_EQ(FileRows(), before);
    EXPECT_EQ(CachedRows(), before);
    EXPECT_EQ(fromA->ComplexId(), "20_2");
    EXPECT_EQ(fromB->ComplexId(), "21_5");
    EXPECT_EQ((*a)[2], fromA) << "the same object as the cache's";
    EXPECT_EQ((*b)[5], fromB);
    Db()->Connection()->Execute("drop trigger FailInsert");
    Db()->Connection()->Execute("drop trigger FailUpdate");
    EXPECT_EQ(a->Discard(fromA, 2), 0);
    EXPECT_EQ((*a)[2]->Count(), 3);
    EXPECT_EQ(FileRows(), CachedRows());
}

TEST_F(StorageRegistryTest, ASwapRefusedByAFilterOrWithoutAStorageChangesNothing) {
    auto inventory = model->GetOrCreateStorage(0, 11);
    // The equipment takes only armour and weapons (types 12 and 13).
    auto equipment = std::make_shared<ItemStorage>(
        1, 20, [](const ItemRecordPtr& r) { return r->Id() / 1000000 >= 12; },
        [](const ItemRecordPtr&, const ItemRecordPtr&) { return true; });
    model->AddStorage(equipment);
    inventory->Add(Item(kWood, 5));
    equipment->WriteRecord(Item(kAxe, 1, 0, 1, 1));
    const auto before = CachedRows();
    EventCounts inv(*inventory), eq(*equipment);

    EXPECT_FALSE(controller->CanSwap((*inventory)[0], (*equipment)[0], nullptr, nullptr));
    controller->Swap((*inventory)[0], (*equipment)[0], nullptr, nullptr);
    // Moving the wood onto the axe's slot asks the same swap.
    inventory->Move((*inventory)[0], *equipment, 0, true);
    // A storage that is not registered.
    controller->Swap((*inventory)[0], Item(kStone, 1, 0, 30, 55), nullptr, nullptr);
    EXPECT_EQ(CachedRows(), before);
    EXPECT_EQ(inv.deleted + inv.updated + eq.deleted + eq.updated, 0);

    // A record that does not match its stored row is refused too.
    controller->Swap(Item(kWood, 9, 0), (*equipment)[0], inventory.get(), nullptr);
    EXPECT_EQ(CachedRows(), before);
}

TEST_F(StorageRegistryTest, ControllerOperationsAndTheFacade) {
    auto chest = model->GetOrCreateStorage(30, 4);
    Game::Inventory::ItemStorageFacade facade(chest, controller);
    EventCounts events(*chest);
    EXPECT_EQ(facade.AddItem(Item(kWood, 35), true), nullptr);
    EXPECT_EQ(events.changed, 0);  // the controller's add raises no bulk change
    EXPECT_EQ(facade.RecordsCount(), 2);
    EXPECT_TRUE(facade.CanAddItem(Item(kStone, 60)));
    EXPECT_FALSE(facade.CanAddItem(Item(kStone, 61)));
    EXPECT_TRUE(facade.CanDiscard((*chest)[0], 30));
    EXPECT_FALSE(facade.CanDiscard((*chest)[0], 31));
    EXPECT_FALSE(facade.CanDiscard((*chest)[0], -1));

    facade.Discard(Item(kStone, 1, 0, 30, 30), 1);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Cant Discard!"));
    facade.Discard((*chest)[0], 31);
    EXPECT_EQ(chest->SlotsCount(), 1);
    EXPECT_EQ((*chest)[1]->Count(), 4);

    auto half = facade.Split((*chest)[1], 2);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->SlotId(), 0);
    facade.Move((*chest)[0], *chest, 1, true);
    EXPECT_EQ(chest->SlotsCount(), 1);
    EXPECT_EQ((*chest)[1]->Count(), 4);

    // Without its controller the facade stores nothing and hands the record back.
    runtime->DestroyImmediate(controller->Owner());
    auto record = Item(kWood, 3);
    EXPECT_EQ(facade.AddItem(record, true), record);
    EXPECT_FALSE(facade.CanAddItem(record));
}

TEST(CollectionState, KeysRowsByTheirPrimaryKey) {
    Game::Inventory::CollectionState<ItemRecord> state;
    state.Insert(Item(kWood, 1, 3));
    state.Insert(Item(kStone, 2, 3));  // the same key: replaces
    state.Update(Item(kFiber, 1, 4));  // absent: nothing
    // "522_128" and "655_82" hash alike but are two keys.
    state.Insert(Item(kWood, 1, 128, 30, 522));
    state.Insert(Item(kWood, 1, 82, 30, 655));
    EXPECT_EQ(state.Count(), 3u);
    state.Update(Item(kAxe, 1, 3));
    state.Delete(Item(kWood, 1, 82, 30, 655));
    std::vector<std::string> keys;
    for (const auto& r : state.Records()) keys.push_back(r->ComplexId() + ":" + std::to_string(r->Id()));
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"0_3:13000001", "522_128:11000001"}));
}

}  // namespace
