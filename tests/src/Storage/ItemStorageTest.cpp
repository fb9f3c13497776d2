// One storage's operations over the slot's item table: the add rule and its edge cases, the fit test,
// discarding, splitting, moving, the row order of the cache, and writes that fail.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "StorageFixture.h"
#include "Game/Core/Storage/ItemStorageExtension.h"
#include "engine/text/Hash.h"

using namespace StorageTests;
using Engine::LogLevel;

namespace {

char Letter(int id) {
    static const std::map<int, char> letters = {{kWood, 'W'}, {kStone, 'S'}, {kFiber, 'F'}, {kAxe, 'A'}};
    return letters.at(id);
}
// "slot:Lcount" of every row in row order (W wood, S stone, F fiber, A axe).
std::vector<std::string> Layout(const ItemStorage& s) {
    std::vector<std::string> out;
    for (const auto& r : s.AllRecords())
        out.push_back((r->SlotId() ? std::to_string(*r->SlotId()) : std::string("-")) + ":" + Letter(r->Id()) +
                      std::to_string(r->Count()));
    return out;
}
// "Lcount", with "@slot" when the record has one; "null" for none.
std::string Text(const ItemRecordPtr& r) {
    if (!r) return "null";
    return Letter(r->Id()) + std::to_string(r->Count()) + (r->SlotId() ? "@" + std::to_string(*r->SlotId()) : "");
}

class ItemStorageTest : public StorageFixture {
protected:
    ItemStorageTest() : StorageFixture(true) {}
    // Stores the rows in the given order (the cache's row order).
    void Store(const std::vector<ItemRecordPtr>& rows) {
        for (const auto& r : rows) Db()->WriteSingle(r, true);
    }
};

struct Case {
    const char* name;
    int limit;
    std::vector<ItemRecordPtr> rows;  // stored first, handler 0
    std::function<std::string(ItemStorage&)> act;
    std::string result;
    std::vector<std::string> layout;
    struct {
        int updated, deleted, changed;
    } events;
    std::string logged = {};  // a log text expected, "{h}" standing for the storage's handler id
};

}  // namespace

TEST_F(ItemStorageTest, EdgeCasesOfOneStorage) {
    // clang-format off
    const std::vector<Case> cases = {
        {"45 into 11 empty slots", 11, {},
         [](ItemStorage& s) { return Text(s.Add(Item(kWood, 45))); },
         "null", {"0:W30", "1:W15"}, {2, 0, 1}},
        {"10 into a full storage holding 25", 3, {Item(kStone, 5, 0), Item(kWood, 25, 1), Item(kStone, 5, 2)},
         [](ItemStorage& s) { return Text(s.Add(Item(kWood, 10))); },
         "W5", {"0:S5", "1:W30", "2:S5"}, {1, 0, 1}},
        {"8 onto 25 + 25 without a free slot", 2, {Item(kWood, 25, 0), Item(kWood, 25, 1)},
         [](ItemStorage& s) {
             const bool fits = s.CanAdd(Item(kWood, 8));
             return std::string(fits ? "fits " : "no fit ") + Text(s.Add(Item(kWood, 8)));
         },
         "no fit W3", {"0:W30", "1:W25"}, {1, 0, 1}},
        {"Add of a record carrying slot 4 takes the lowest free slot", 6,
         {Item(kStone, 5, 0), Item(kWood, 10, 2), Item(kStone, 3, 4)},
         [](ItemStorage& s) { return Text(s.Add(Item(kWood, 5, 4))); },
         "null", {"0:S5", "2:W10", "4:S3", "1:W5"}, {1, 0, 1}},
        {"AddStacking of the same record joins slot 2", 6,
         {Item(kStone, 5, 0), Item(kWood, 10, 2), Item(kStone, 3, 4)},
         [](ItemStorage& s) { return Text(s.AddStacking(Item(kWood, 5, 4))); },
         "null", {"0:S5", "2:W15", "4:S3"}, {1, 0, 1}},
        {"Add with checkEmpty false only joins stacks", 5, {Item(kWood, 28, 3)},
         [](ItemStorage& s) { return Text(s.ProcessAddItem(Item(kWood, 5), false, false)); },
         "W3", {"3:W30"}, {1, 0, 0}},
        {"Add of a count below 1 stores nothing", 3, {},
         [](ItemStorage& s) { return Text(s.Add(Item(kWood, 0))) + " " + Text(s.Add(Item(kWood, -4))); },
         "null null", {}, {0, 0, 2}, "Cant add a count below 1"},
        {"Add of no record", 3, {},
         [](ItemStorage& s) { return Text(s.Add(ItemRecordPtr())); },
         "null", {}, {0, 0, 1}, "[ItemStorageModel] Cant add. Null Data."},
        {"Add of a limit below 1 gives the record back", 3, {},
         [](ItemStorage& s) { return Text(s.Add(Item(kWood, 4, std::nullopt, 0))); },
         "W4", {}, {0, 0, 1}},
        {"MinimalEmptySlotId with slots 0, 1, 3 taken", 5, {Item(kWood, 1, 0), Item(kWood, 1, 1), Item(kWood, 1, 3)},
         [](ItemStorage& s) { return std::to_string(s.MinimalEmptySlotId().value_or(-1)); },
         "2", {"0:W1", "1:W1", "3:W1"}, {0, 0, 0}},
        {"MinimalEmptySlotId of a full storage", 2, {Item(kWood, 1, 0), Item(kWood, 1, 1)},
         [](ItemStorage& s) { return s.MinimalEmptySlotId() ? "some" : "none"; },
         "none", {"0:W1", "1:W1"}, {0, 0, 0}},
        {"Discard 7 from 5 + 5, the record's slot 6 first", 10, {Item(kWood, 5, 0), Item(kWood, 5, 6)},
         [](ItemStorage& s) { return std::to_string(s.Discard(s[6], 7)); },
         "0", {"0:W3"}, {1, 1, 0}},
        {"Discard with a record of another storage", 10, {Item(kWood, 5, 0)},
         [](ItemStorage& s) { return std::to_string(s.Discard(Item(kWood, 5, 0, 30, 3), 5)); },
         "5", {"0:W5"}, {0, 0, 0}, "Trying discard from other sourcethis: {h} from: 3"},
        {"Discard of a record holding none still takes the count", 10, {Item(kWood, 5, 0)},
         [](ItemStorage& s) { return std::to_string(s.Discard(Item(kWood, 0, 0, 30, s.HandlerId()), 2)); },
         "0", {"0:W3"}, {1, 0, 0}, "Cant Discard!"},
        {"Discard of more than is stored", 10, {Item(kWood, 5, 0), Item(kStone, 2, 1), Item(kWood, 4, 2)},
         [](ItemStorage& s) { return std::to_string(s.Discard(s[0], 12)); },
         "3", {"1:S2"}, {0, 2, 0}, "Discard of 12 Item11000001 from {h}: 3 were not there"},
        {"Discard by a sort key, smallest stack first", 10, {Item(kWood, 9, 0), Item(kWood, 2, 1)},
         [](ItemStorage& s) {
             return std::to_string(s.Discard(s[0], 3, [](const ItemRecord& r) { return r.Count(); }));
         },
         "0", {"0:W8"}, {1, 1, 0}},
        {"Split 2 off a stack of 5", 3, {Item(kWood, 5, 0), Item(kStone, 1, 1)},
         [](ItemStorage& s) { return Text(s.Split(s[0], 2)); },
         "W2@2", {"0:W3", "1:S1", "2:W2"}, {2, 0, 0}},
        {"Split of a stack of 1, and of a count outside 1 .. Count - 1", 3, {Item(kWood, 1, 0), Item(kStone, 4, 1)},
         [](ItemStorage& s) {
             return Text(s.Split(s[0], 1)) + " " + Text(s.Split(s[1], 4)) + " " + Text(s.Split(s[1], 0));
         },
         "null null null", {"0:W1", "1:S4"}, {0, 0, 0}, "Cant split 4 off a stack of 4"},
        {"Split in a full storage", 2, {Item(kWood, 5, 0), Item(kStone, 1, 1)},
         [](ItemStorage& s) { return Text(s.Split(s[0], 2)); },
         "null", {"0:W5", "1:S1"}, {0, 0, 0}},
    };
    // clang-format on
    int handler = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemStorage storage(++handler, c.limit);
        for (const auto& r : c.rows) r->SetHandlerId(handler);
        Store(c.rows);
        EventCounts events(storage);
        EXPECT_EQ(c.act(storage), c.result);
        EXPECT_EQ(Layout(storage), c.layout);
        EXPECT_EQ(events.updated, c.events.updated);
        EXPECT_EQ(events.deleted, c.events.deleted);
        EXPECT_EQ(events.changed, c.events.changed);
        EXPECT_EQ(FileRows(), CachedRows());
        if (!c.logged.empty()) {
            std::string text = c.logged;
            if (auto at = text.find("{h}"); at != std::string::npos) text.replace(at, 3, std::to_string(handler));
            EXPECT_TRUE(log.Has(text)) << text << "\n" << log.Dump();
        }
    }
}

TEST_F(ItemStorageTest, RowOrderFollowsTheCacheAndHandsOutTheCachedRows) {
    ItemStorage s(0, 11);
    Store({Item(kWood, 1, 0), Item(kStone, 2, 1), Item(kFiber, 3, 2)});
    // Insert-or-replace moves the row to the end; an update keeps its place.
    s.WriteRecord(Item(kWood, 4, 0));
    EXPECT_EQ(Layout(s), (std::vector<std::string>{"1:S2", "2:F3", "0:W4"}));
    s.UpdateRecord(Item(kFiber, 5, 2));
    EXPECT_EQ(Layout(s), (std::vector<std::string>{"1:S2", "2:F5", "0:W4"}));
    // "First" is the first in row order, not the lowest slot.
    EXPECT_EQ(s.FilteredRecord([](const ItemRecord&) { return true; })->SlotId(), 1);

    // A changed returned record is the cached row: the next read sees it, the file does not.
    ItemRecordPtr stone = s[1];
    stone->SetCount(9);
    EXPECT_EQ(s[1]->Count(), 9);
    EXPECT_EQ(s[1].get(), stone.get());
    EXPECT_NE(std::find(FileRows().begin(), FileRows().end(), "0_1:11000002x2"), FileRows().end());
    s.UpdateRecord(stone);
    EXPECT_EQ(FileRows(), CachedRows());
}

TEST_F(ItemStorageTest, TwoKeysOfOneHashStayTwoRows) {
    // "522_128" and "655_82" have the same FNV-1a hash.
    ASSERT_EQ(Engine::TextHash("522_128"), Engine::TextHash("655_82"));
    ItemStorage chest(522, 200), box(655, 200);
    auto a = Item(kWood, 3, 128, 30, 522);
    auto b = Item(kStone, 4, 82, 30, 655);
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    EXPECT_FALSE(*a == *b);

    chest.WriteRecord(a);
    box.WriteRecord(b);
    EXPECT_EQ(CachedRows(), (std::vector<std::string>{"522_128:11000001x3", "655_82:11000002x4"}));
    box.UpdateRecord(Item(kStone, 6, 82, 30, 655));
    chest.Delete(a);
    EXPECT_EQ(CachedRows(), (std::vector<std::string>{"655_82:11000002x6"}));
    EXPECT_EQ(FileRows(), CachedRows());
}

TEST_F(ItemStorageTest, MovesOntoAnEmptySlotAJoinableStackOrAnotherItem) {
    auto inventory = model->GetOrCreateStorage(0, 11);
    auto chest = model->GetOrCreateStorage(40, 10);
    Store({Item(kWood, 5, 0), Item(kStone, 7, 1), Item(kWood, 28, 3, 30, 40), Item(kFiber, 2, 4, 30, 40)});
    EventCounts inv(*inventory), box(*chest);

    // Empty slot of another storage: the source row goes, the target row comes.
    inventory->Move((*inventory)[1], *chest, 6, true);
    EXPECT_EQ(Layout(*inventory), (std::vector<std::string>{"0:W5"}));
    EXPECT_EQ(Layout(*chest), (std::vector<std::string>{"3:W28", "4:F2", "6:S7"}));
    EXPECT_EQ((*chest)[6]->HandlerId(), 40);
    EXPECT_EQ(inv.deleted, 1);
    EXPECT_EQ(box.updated, 1);

    // A stack of the item with room, without checkEmpty: 30 there, the rest stays in the old slot.
    inventory->Move((*inventory)[0], *chest, 3, false);
    EXPECT_EQ(Layout(*chest), (std::vector<std::string>{"3:W30", "4:F2", "6:S7"}));
    EXPECT_EQ(Layout(*inventory), (std::vector<std::string>{"0:W3"}));

    // Another item: the two change places.
    inventory->Move((*inventory)[0], *chest, 4, true);
    EXPECT_EQ(Layout(*inventory), (std::vector<std::string>{"0:F2"}));
    EXPECT_EQ(Layout(*chest), (std::vector<std::string>{"3:W30", "6:S7", "4:W3"}));

    // Refused: no slot, a slot outside the target, a record that is not stored there.
    const auto before = CachedRows();
    inventory->Move((*inventory)[0], *chest, std::nullopt, true);
    inventory->Move((*inventory)[0], *chest, 10, true);
    inventory->Move(Item(kFiber, 5, 0), *chest, 5, true);  // the count does not match the stored stack
    inventory->Move(nullptr, *chest, 5, true);
    EXPECT_EQ(CachedRows(), before);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[ItemStorageModel] index == -1"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Move to slot 10 outside storage 40 of 10 slots"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Not a stored stack of storage 0"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "[ItemStorageModel] Try To Add Null"));
    EXPECT_EQ(FileRows(), CachedRows());
}

// A write the database refuses: the cache and the file stay as they were, nothing is raised, and
// what was handed in comes back.
TEST_F(ItemStorageTest, FailedWritesLoseNothing) {
    auto inventory = model->GetOrCreateStorage(0, 3);
    auto chest = model->GetOrCreateStorage(9, 10);
    Store({Item(kWood, 25, 0), Item(kStone, 4, 1)});
    FailInsertsWhen("NEW.HandlerId = 9 or NEW.Id = 11000003");
    EventCounts inv(*inventory), box(*chest);
    const auto before = CachedRows();

    // The new stack of fiber is refused: all of it comes back.
    auto left = inventory->Add(Item(kFiber, 6));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Count(), 6);
    EXPECT_EQ(CachedRows(), before);

    // Moving into the chest: the source row is not lost either.
    inventory->Move((*inventory)[1], *chest, 0, true);
    EXPECT_EQ(CachedRows(), before);
    EXPECT_EQ(FileRows(), before);
    EXPECT_EQ(inv.deleted + inv.updated + box.updated, 0);

    // ReplaceStorage writes the copies first: refused, nothing is deleted.
    EXPECT_FALSE(inventory->ReplaceStorage(9));
    EXPECT_EQ(FileRows(), before);
    EXPECT_EQ(inv.changed, 1);  // the Add above

    // Wood joins its stack (an update), the overflow's new stack is refused: 5 come back.
    Db()->Connection()->Execute("drop trigger FailInsert");
    FailInsertsWhen("NEW.Id = 11000001");
    left = inventory->AddStacking(Item(kWood, 10));
    EXPECT_EQ(CachedRows(), FileRows());
    EXPECT_EQ((*inventory)[0]->Count(), 30);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->Count(), 5);
    EXPECT_TRUE(log.Has(LogLevel::Error, "refused by the test"));
}

TEST_F(ItemStorageTest, ReplaceStorageMovesEveryRowOnlyIntoFreeSlots) {
    ItemStorage inventory(0, 11), corpse(77, 11), other(78, 11);
    Store({Item(kWood, 5, 0), Item(kStone, 7, 3), Item(kFiber, 1, 3, 30, 78)});
    EventCounts inv(inventory);
    // Slot 3 of 78 is taken: refused, nothing copied or deleted.
    EXPECT_FALSE(inventory.ReplaceStorage(78));
    EXPECT_TRUE(log.Has(LogLevel::Error, "CopyStorage 0 -> 78: slot 78_3 is taken; nothing copied"));
    EXPECT_FALSE(inventory.ReplaceStorage(0));
    EXPECT_EQ(inventory.SlotsCount(), 2);

    EXPECT_TRUE(inventory.ReplaceStorage(77));
    EXPECT_EQ(inventory.SlotsCount(), 0);
    EXPECT_EQ(Layout(corpse), (std::vector<std::string>{"0:W5", "3:S7"}));
    EXPECT_EQ(inv.changed, 1);
    // CopyStorage doubles on purpose (the free form too).
    EXPECT_TRUE(Game::Inventory::ItemStorageExtension::CopyStorage(corpse, 79));
    EXPECT_EQ(ItemStorage(79, 11).SlotsCount(), 2);
    EXPECT_EQ(FileRows(), CachedRows());
}
