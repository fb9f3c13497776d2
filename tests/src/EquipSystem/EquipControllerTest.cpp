// The player's equipment over a real slot database: its storage, equipping and taking off between the
// inventory and the equipment, what a failed write leaves, and durability wear with its breaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/Core/CraftSystem/CraftController.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Tips/TipsManager.h"
#include "Game/UI/ContextMenuController.h"
#include "src/Storage/StorageFixture.h"

using namespace StorageTests;
using Engine::LogLevel;
using Game::Character::EquipSystem::EquipController;
using Game::Character::EquipSystem::EquipModel;
using Game::Character::EquipSystem::EquipReference;

namespace {

// Sample items: two weapons (durability 60 and 70, place 1), a hat (place 2), arrows (supply, stack 30,
// durability 100, place 7).
constexpr int kClub = 13000001;
constexpr int kSpear = 13000002;
constexpr int kHat = 12000001;
constexpr int kBoneHelmet = 12010006;
constexpr int kFiberBackpack = 12000006;    // 4 bonus slots
constexpr int kLeatherBackpack = 12010011;  // 8 bonus slots
constexpr int kBow = 13000003;
constexpr int kStoneArrow = 17000002;  // a second Bow supply
constexpr int kSlingStone = 17000003;  // ShootOneHand

class EquipTest : public StorageFixture {
protected:
    EquipTest() : StorageFixture(true) {
        inventory = model->GetOrCreateStorage(0, 4);
        equip = AddEquipment();
        equipment = equip->Model()->EquipStorage();
        equip->OnRecordEquipped.Add([this](const ItemRecordPtr& r, bool on, const EquipController::BalancePtr& b) {
            heard.push_back(r->Name() + (on ? " on" : " off") + (b ? "" : " (no balance)"));
        });
        EquipController::OnEquipBroken().Add([this](const ItemRecordPtr&) { ++broken; });
        equip->OnEquipUpdated.Add([this](const ItemRecordPtr&, const EquipController::BalancePtr&) { ++updated; });
    }

    // A new stack of the item in the inventory's lowest free slot.
    ItemRecordPtr Give(int id, int count = 1, int durability = 0) {
        auto record = ItemRecord::Builder::CreateRecord(id, count);
        record->SetDurability(durability);
        EXPECT_EQ(inventory->Add(record), nullptr);
        return inventory->FilteredRecords([id](const ItemRecord& r) { return r.Id() == id; }).back();
    }
    ItemRecordPtr Equipped(int slot) { return (*equipment)[slot]; }
    // Durability and count of a row in the file itself.
    std::string FileRow(const std::string& key) {
        auto& s =
            Db()->Connection()->Prepare("select Id, Count, Durability from ItemRecord where ComplexId = '" + key + "'");
        return s.Step()
                   ? std::to_string(s.Int64(0)) + "x" + std::to_string(s.Int64(1)) + " d" + std::to_string(s.Int64(2))
                   : "none";
    }

    std::shared_ptr<ItemStorage> inventory;
    std::shared_ptr<ItemStorage> equipment;
    EquipController* equip = nullptr;
    std::vector<std::string> heard;
    int broken = 0;
    int updated = 0;
};

TEST_F(EquipTest, TheEquipmentStorageIsCreatedAndRegisteredOnce) {
    ASSERT_TRUE(equipment);
    EXPECT_EQ(equipment->HandlerId(), 1);
    EXPECT_EQ(equipment->Limit(), 20);
    EXPECT_EQ(equip->Model()->EquipStorage(), equipment);
    int registered = 0;
    for (const auto& s : model->Storages()) registered += s->HandlerId() == 1;
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(model->GetStorage(1), equipment);

    EXPECT_TRUE(equipment->AddFilter(Item(kClub, 1)));
    EXPECT_FALSE(equipment->AddFilter(Item(kWood, 1)));
    EXPECT_TRUE(equipment->SwapFilter(Item(kClub, 1), Item(kSpear, 1)));
    EXPECT_FALSE(equipment->SwapFilter(Item(kClub, 1), Item(kHat, 1)));
    EXPECT_FALSE(equipment->SwapFilter(Item(kClub, 1), Item(kWood, 1)));
}

class EquipStorageTest : public StorageFixture {
protected:
    EquipStorageTest() : StorageFixture(true) {}
};

TEST_F(EquipStorageTest, ARegisteredStorageOfTheEquipmentIsTakenAsItIs) {
    auto early = model->GetOrCreateStorage(1, 8);
    EXPECT_EQ(AddEquipment()->Model()->EquipStorage(), early);
}

TEST_F(EquipTest, EquippingExchangesThePlaceAndTakingOffGoesBackToTheInventory) {
    auto club = Give(kClub);
    Give(kWood, 5);
    auto spear = Give(kSpear, 1, 5);
    equip->TryEquip(club);
    EXPECT_EQ(FileRow("1_1"), std::to_string(kClub) + "x1 d60");  // durability 0 gets the design value
    EXPECT_EQ(Slots(*inventory), (std::vector<std::string>{"1:5", "2:1"}));

    // The club goes to the spear's former slot; listeners hear it off, then the spear on.
    equip->TryEquip(spear);
    EXPECT_EQ(FileRow("1_1"), std::to_string(kSpear) + "x1 d5");  // a set durability stays
    EXPECT_EQ(FileRow("0_2"), std::to_string(kClub) + "x1 d60");
    EXPECT_EQ(heard, (std::vector<std::string>{"WoodenClub on", "WoodenClub off", "WoodenSpear on"}));

    // Equipping what is equipped changes nothing; an item of no place is refused where it is.
    equip->TryEquip(Equipped(1));
    equip->TryEquip(inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kWood; }));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Equip System: No Equip reference"));
    EXPECT_EQ(heard.size(), 3u);

    equip->Unequip(Equipped(1));
    EXPECT_EQ(equipment->SlotsCount(), 0);
    EXPECT_EQ(FileRow("0_0"), std::to_string(kSpear) + "x1 d5");
    EXPECT_EQ(heard.back(), "WoodenSpear off");
    EXPECT_EQ(CachedRows(), FileRows());
}

TEST_F(EquipTest, AFullInventoryExchangesButKeepsWhatDoesNotFitEquipped) {
    auto club = Give(kClub);
    auto spear = Give(kSpear);
    Give(kArrow, 20);
    Give(kWood, 30);
    equip->TryEquip(club);
    Give(kWood, 1);  // into the club's slot: full again
    ASSERT_EQ(inventory->SlotsCount(), 4);
    // Full, yet the spear and the club change places.
    equip->TryEquip(spear);
    EXPECT_EQ(Equipped(1)->Id(), kSpear);
    EXPECT_EQ((*inventory)[1]->Id(), kClub);

    equip->Unequip(Equipped(1));
    EXPECT_EQ(Equipped(1)->Id(), kSpear);
    ASSERT_EQ(Game::Tips::TipsManager::Instance()->Queue().size(), 1u);
    EXPECT_EQ(Game::Tips::TipsManager::Instance()->Queue().back()->Message, "Cant unequip WoodenSpear");

    // 30 arrows equipped, 20 in the inventory: 10 go back, 20 stay equipped.
    auto arrows = ItemRecord::Builder::CreateRecord(kArrow, 30);
    arrows->SetHandlerId(1);
    arrows->SetSlotId(7);
    ASSERT_TRUE(equipment->WriteRecord(arrows));
    equip->Unequip(Equipped(7));
    EXPECT_EQ(Equipped(7)->Count(), 20);
    EXPECT_EQ(inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kArrow; })->Count(), 30);
    EXPECT_EQ(CachedRows(), FileRows());
}

TEST_F(EquipTest, ATakenOffStackJoinsAnyStackOfTheItemThenTheLowestFreeSlots) {
    struct Stack {
        int slot, id, count;
    };
    struct Case {
        const char* name;
        std::vector<Stack> inventory;
        std::vector<std::string> after;  // "slot: id x count" by slot
        int leftEquipped;
    };
    const std::string arrow = std::to_string(kArrow), wood = std::to_string(kWood);
    const Case cases[] = {
        {"empty", {}, {"0: " + arrow + " x10"}, 0},
        {"a stack at another slot", {{0, kWood, 5}, {3, kArrow, 5}}, {"0: " + wood + " x5", "3: " + arrow + " x15"}, 0},
        {"the overflow opens the lowest free slot",
         {{0, kWood, 5}, {2, kArrow, 25}},
         {"0: " + wood + " x5", "1: " + arrow + " x5", "2: " + arrow + " x30"},
         0},
        {"no room at all",
         {{0, kWood, 5}, {1, kWood, 5}, {2, kWood, 5}, {3, kArrow, 30}},
         {"0: " + wood + " x5", "1: " + wood + " x5", "2: " + wood + " x5", "3: " + arrow + " x30"},
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& storage : {inventory, equipment})
            if (!storage->AllRecords().empty()) {
                ASSERT_TRUE(storage->Delete(storage->AllRecords()));
            }
        for (const Stack& stack : c.inventory) {
            auto record = ItemRecord::Builder::CreateRecord(stack.id, stack.count);
            record->SetHandlerId(0);
            record->SetSlotId(stack.slot);
            ASSERT_TRUE(inventory->WriteRecord(record));
        }
        auto arrows = ItemRecord::Builder::CreateRecord(kArrow, 10);
        arrows->SetHandlerId(1);
        arrows->SetSlotId(7);
        ASSERT_TRUE(equipment->WriteRecord(arrows));
        equip->Unequip(Equipped(7));
        std::vector<std::string> after;
        for (int slot = 0; slot < inventory->Limit(); ++slot)
            if (auto r = (*inventory)[slot])
                after.push_back(std::to_string(slot) + ": " + std::to_string(r->Id()) + " x" +
                                std::to_string(r->Count()));
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(Equipped(7) ? Equipped(7)->Count() : 0, c.leftEquipped);
    }
}

TEST_F(EquipTest, AFailedWriteLeavesTheRecordWhereItWas) {
    auto club = Give(kClub);
    const auto before = FileRows();
    FailInsertsWhen("NEW.HandlerId = 1");
    equip->TryEquip(club);
    EXPECT_EQ(FileRows(), before);
    EXPECT_EQ(CachedRows(), before);
    EXPECT_EQ(club->Durability(), 0);
    EXPECT_EQ(FileRow("0_0"), std::to_string(kClub) + "x1 d0");
    EXPECT_TRUE(heard.empty());
    Db()->Connection()->Execute("drop trigger FailInsert");

    equip->TryEquip(inventory->FilteredRecord([](const ItemRecord& r) { return r.Id() == kClub; }));
    ASSERT_EQ(Equipped(1)->Id(), kClub);
    // Taking off: the inventory's insert succeeds, the equipment's delete is refused: both undone.
    Db()->Connection()->Execute(
        "create trigger FailDelete before delete on ItemRecord when OLD.HandlerId = 1 begin select raise(abort, "
        "'refused by the test'); end");
    const auto equipped = FileRows();
    equip->Unequip(Equipped(1));
    EXPECT_EQ(FileRows(), equipped);
    EXPECT_EQ(CachedRows(), equipped);
    EXPECT_EQ(inventory->SlotsCount(), 0);
}

TEST_F(EquipTest, WearResetsBreaksAndReequipsALikeItem) {
    equip->TryEquip(Give(kClub));
    Give(kClub);
    auto worn = Equipped(1);

    // Refused: no record, a record of the inventory, a record taken off already.
    EXPECT_FALSE(equip->DiscardDurability(nullptr, nullptr, 1));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[EquipController] DisDurable :: record == null. "));
    EXPECT_FALSE(equip->DiscardDurability(inventory->AllRecords().front(), nullptr, 1));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[EquipController] Cant Change External Item 0"));
    // A hat taken off in the same frame, worn through a copy held from before.
    equip->TryEquip(Give(kHat));
    auto held = Equipped(2)->Copy();
    equip->Unequip(Equipped(2));
    const std::string hat = FileRow("0_1");
    EXPECT_EQ(hat, std::to_string(kHat) + "x1 d80");
    EXPECT_FALSE(equip->DiscardDurability(held, nullptr, 1));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[EquipController] Cant Change External Item 1"));
    EXPECT_EQ(FileRow("0_1"), hat);
    EXPECT_EQ(updated, 0);
    inventory->Delete((*inventory)[1]);

    // A durability below 1 starts again from the design value.
    worn->SetDurability(0);
    EXPECT_FALSE(equip->DiscardDurability(worn, nullptr, 5));
    EXPECT_TRUE(log.Has(" balanceItem.Durability = 60"));
    EXPECT_EQ(FileRow("1_1"), std::to_string(kClub) + "x1 d55");
    EXPECT_EQ(updated, 1);

    // Broken: the row goes, the like club of the inventory is equipped at once.
    heard.clear();
    EXPECT_TRUE(equip->DiscardDurability(worn, nullptr, 55));
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"WoodenClub off", "WoodenClub on"}));
    EXPECT_EQ(FileRow("1_1"), std::to_string(kClub) + "x1 d60");
    EXPECT_EQ(inventory->SlotsCount(), 0);

    // Without a like item, listeners hear it off twice.
    heard.clear();
    EXPECT_TRUE(equip->DiscardDurability(Equipped(1), nullptr, 100));
    EXPECT_EQ(heard, (std::vector<std::string>{"WoodenClub off", "WoodenClub off"}));
    EXPECT_EQ(equipment->SlotsCount(), 0);
    EXPECT_EQ(broken, 2);
    EXPECT_EQ(CachedRows(), FileRows());
}

TEST_F(EquipTest, AWornOutStackOfSuppliesLosesOnePiece) {
    equip->TryEquip(Give(kArrow, 10, 1));
    EXPECT_FALSE(equip->DiscardDurability(Equipped(7), nullptr, 1));
    EXPECT_EQ(broken, 1);
    EXPECT_EQ(Equipped(7)->Count(), 9);
    EXPECT_EQ(updated, 1);
    EXPECT_FALSE(equip->DiscardDurability(Equipped(7), nullptr, 1));
    EXPECT_EQ(FileRow("1_7"), std::to_string(kArrow) + "x9 d99");
}

// An item just crafted or taken from the inbox: equipped only on a free place, except a backpack with
// strictly more bonus slots. `worn` is equipped first; `crafted` lies in the inventory.
struct AutoCase {
    const char* name;
    int worn;
    int crafted;
    int place;
    int expected;  // the item in the place afterwards
};

class AutoEquipTest : public EquipTest, public testing::WithParamInterface<AutoCase> {};

TEST_P(AutoEquipTest, EquipsOnlyWhereThePlaceIsFreeOrTheBackpackIsBigger) {
    const AutoCase& c = GetParam();
    if (c.worn) equip->TryEquip(Give(c.worn));
    auto crafted = Give(c.crafted);
    equip->AutoEquip(crafted->Copy());  // the handed-out record, not the stored row
    ASSERT_TRUE(Equipped(c.place));
    EXPECT_EQ(Equipped(c.place)->Id(), c.expected);
    EXPECT_EQ(inventory->SlotsCount() + equipment->SlotsCount(), c.worn ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoEquipTest,
    testing::Values(AutoCase{"HelmetOnAFreeHead", 0, kBoneHelmet, 2, kBoneHelmet},
                    AutoCase{"HelmetOverAHat", kHat, kBoneHelmet, 2, kHat},
                    AutoCase{"BiggerBackpackReplaces", kFiberBackpack, kLeatherBackpack, 8, kLeatherBackpack},
                    AutoCase{"EqualBackpackStays", kLeatherBackpack, kLeatherBackpack, 8, kLeatherBackpack},
                    AutoCase{"SmallerBackpackStays", kLeatherBackpack, kFiberBackpack, 8, kLeatherBackpack}),
    [](const testing::TestParamInfo<AutoCase>& info) { return std::string(info.param.name); });

// Equipping a weapon supplies it from the inventory when nothing fitting is equipped.
struct SupplyCase {
    const char* name;
    int wornSupply;              // equipped before the weapon (0: none)
    std::vector<int> inventory;  // supply stacks in inventory order
    int weapon;
    int expectedSupply;  // in place 7 afterwards (0: none)
};

class WeaponSupplyTest : public EquipTest, public testing::WithParamInterface<SupplyCase> {};

TEST_P(WeaponSupplyTest, AWeaponTakesTheFirstFittingSupplyOfTheInventory) {
    const SupplyCase& c = GetParam();
    if (c.wornSupply) equip->TryEquip(Give(c.wornSupply, 3));
    for (int id : c.inventory) Give(id, 5);
    equip->TryEquip(Give(c.weapon));
    EXPECT_EQ(Equipped(7) ? Equipped(7)->Id() : 0, c.expectedSupply);
    int pieces = 0;
    for (const auto& storage : {inventory, equipment})
        for (const auto& r : storage->AllRecords()) pieces += r->Count();
    EXPECT_EQ(pieces, 1 + (c.wornSupply ? 3 : 0) + 5 * static_cast<int>(c.inventory.size()));
    EXPECT_EQ(CachedRows(), FileRows());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponSupplyTest,
    testing::Values(SupplyCase{"BowTakesTheFirstOfTwoArrowStacks", 0, {kArrow, kStoneArrow}, kBow, kArrow},
                    SupplyCase{"FittingArrowsEquippedStay", kStoneArrow, {kArrow}, kBow, kStoneArrow},
                    SupplyCase{"AnUnfittingSupplyIsExchanged", kSlingStone, {kArrow}, kBow, kArrow},
                    SupplyCase{"AClubTakesNoArrows", 0, {kArrow}, kClub, 0}),
    [](const testing::TestParamInfo<SupplyCase>& info) { return std::string(info.param.name); });

TEST_F(EquipTest, SuppliesAreFoundUsedAndReplaced) {
    auto weapon = [this](int id) {
        return std::dynamic_pointer_cast<Game::DataBase::Classes::Weapon>(equip->Model()->GetEquipBalance(Give(id)));
    };
    auto bow = weapon(kBow);
    EXPECT_EQ(equip->FindSupplyInInventory(bow), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Info, "[PlayerEquip] There is no Supply with Type Bow in Inventory; "));
    EXPECT_EQ(equip->GetEquippedSupply(nullptr), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Info, "trying to get supply by null weapon"));
    auto designed = equip->CreateSupply((*inventory)[0]);
    ASSERT_TRUE(designed);
    EXPECT_EQ(designed->AttackType(), bow->AttackType());
    EXPECT_EQ(equip->CreateSupply(Give(kHat)), nullptr);

    // Two pieces used; the last one is followed by the like stack of the inventory.
    equip->TryEquip(Give(kArrow, 2));
    Give(kArrow, 4);
    auto supply = equip->GetEquippedSupply(bow);
    ASSERT_TRUE(supply);
    EXPECT_EQ(supply->Id(), kArrow);
    equip->DiscardSupply(supply);
    EXPECT_EQ(Equipped(7)->Count(), 1);
    heard.clear();
    equip->DiscardSupply(supply);
    EXPECT_EQ(heard, (std::vector<std::string>{"WoodenArrow off", "WoodenArrow on"}));
    EXPECT_EQ(Equipped(7)->Count(), 4);
    equip->DiscardSupply(nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[Equip] Try To Discard Null Supply"));

    // A second supply row (written past the places) is reported; the first one is used.
    ASSERT_TRUE(equipment->WriteRecord(Item(kSlingStone, 2, 9, 30, 1)));
    EXPECT_EQ(equip->GetEquippedSupplyRecord()->Id(), kArrow);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Multi supply equipped"));
}

TEST_F(EquipTest, PlaceQueriesReportARowOfNoPlace) {
    equip->TryEquip(Give(kHat));
    EXPECT_TRUE(equip->Model()->IsEquipped(EquipReference::Head));
    EXPECT_FALSE(equip->Model()->IsEquipped(EquipReference::Weapon));
    ASSERT_TRUE(equipment->WriteRecord(Item(kWood, 1, 10, 30, 1)));
    EXPECT_FALSE(equip->Model()->IsEquipped(EquipReference::Head));
    EXPECT_EQ(equip->Model()->GetEquipped(EquipReference::Head), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Not equipable equipped. "));
    EXPECT_EQ(equip->Model()->GetEquippedRecord(EquipReference::Head)->Id(), kHat);
}

// The signals the controller listens to, the slot load and the screen refresh; none reach a
// controller that is gone.
TEST_F(EquipTest, SignalsEquipAndALoadAnnouncesEveryPieceAgain) {
    Game::UI::ContextMenuController::OnCallEquip().Raise(Give(kClub));
    Game::UI::ContextMenuController::OnTakeSupply().Raise(Give(kArrow, 3));
    Game::Craft::CraftController::OnItemTook().Raise(Give(kHat)->Copy());
    EXPECT_EQ(equipment->SlotsCount(), 3);

    heard.clear();
    Patterns::SaveSystems::SaveController::OnLoad().Raise("OnLoad", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"WoodenClub on", "WoodenArrow on", "FiberHat on"}));
    updated = 0;
    equip->UpdateUIController();
    EXPECT_EQ(updated, 3);

    runtime->DestroyImmediate(equip->Owner());
    EXPECT_EQ(EquipController::Instance(), nullptr);
    heard.clear();
    Game::UI::ContextMenuController::OnCallEquip().Raise(Give(kSpear));
    Patterns::SaveSystems::SaveController::OnLoad().Raise("OnLoad", 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(inventory->SlotsCount(), 1);
}

}  // namespace
