// The player's equipment over a real slot database: its storage, equipping and taking off between the
// inventory and the equipment, what a failed write leaves, and durability wear with its breaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Character/EquipSystem/EquipController.h"
#include "Game/Character/EquipSystem/EquipModel.h"
#include "Game/Tips/TipsManager.h"
#include "src/Storage/StorageFixture.h"

using namespace StorageTests;
using Engine::LogLevel;
using Game::Character::EquipSystem::EquipController;
using Game::Character::EquipSystem::EquipModel;

namespace {

// Sample items: two weapons (durability 60 and 70, place 1), a hat (place 2), arrows (supply, stack 30,
// durability 100, place 7).
constexpr int kClub = 13000001;
constexpr int kSpear = 13000002;
constexpr int kHat = 12000001;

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

}  // namespace
