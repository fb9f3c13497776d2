// No pet or feed is made or lost between the world and the inventory: a seeded random run of wild donkeys
// tamed through the item-transfer panel's fill button (with and without feed, hurt or not, tamed already),
// pets taken into the inventory ("Take", with room or without, some while the database refuses the pet
// item) and pet items summoned back through the inventory's context action (where there is room ahead
// or not), with stone stacks filling and emptying the inventory. After every step: each pet is a live
// tamed donkey or exactly one pet item, every donkey placed is still wild, a pet or an item, each taming
// took exactly one feed, and the inventory's cache agrees with its rows.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "Game/Creatures/SmartAI/Modules/TameInteraction/SummonModule.h"
#include "Game/UI/ContextMenuController.h"
#include "Game/UI/ItemTransferUIController.h"
#include "PetsWorld.h"

using namespace CreatureTests;

namespace {

constexpr const char* kFeed = "AnimalFeed";
constexpr const char* kPetItem = "TamedDonkey";

class PetItemConservation : public PetManager {
protected:
    PetItemConservation() {
        {
            Engine::Runtime::Batch batch(*runtime);
            menu = Engine::SceneObject::Create("Menu")->AddComponent<Game::UI::ContextMenuController>();
            auto* panelObject = Engine::SceneObject::Create("ItemTransfer");
            transfer = panelObject->AddComponent<Game::UI::ItemTransferUIController>();
            transfer->Reset();
            transfer->_slotPrefab = Game::UI::ItemTransferUIController::CreateSlotTemplate(*panelObject);
        }
        Stand({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        Frame();
        // While FailControl.Active is 1 the pet item's row is refused.
        Db()->Connection()->Execute("create table FailControl (Active integer)");
        Db()->Connection()->Execute("insert into FailControl values (0)");
        FailInsertsWhen("(select Active from FailControl) = 1 and NEW.Name = 'TamedDonkey'");
        log.Clear();
    }

    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    template <class T>
    T* AnyOf(const std::vector<T*>& list) {
        return list.empty() ? nullptr : list[static_cast<std::size_t>(Pick(0, static_cast<int>(list.size()) - 1))];
    }
    std::vector<SmartAI*> DonkeysWhere(bool tamed) const {
        std::vector<SmartAI*> out;
        for (SmartAI* ai : Donkeys())
            if (auto* tame = ai->Get<SmartAITame>(); tame && tame->IsTamed() == tamed) out.push_back(ai);
        return out;
    }
    // The inventory's count of an item as its rows hold it, and as its cache does.
    long long Stored(const std::string& name) {
        auto& s = Db()->Connection()->Prepare("select coalesce(sum(Count), 0) from ItemRecord where Name = ?");
        s.Bind(1, std::string_view(name));
        return s.Step() ? s.Int64(0) : -1;
    }
    long long Cached(const std::string& name) const {
        long long n = 0;
        for (const auto& r : Inventory()->FilteredRecords([&](const ItemRecord& r) { return r.Name() == name; }))
            n += r->Count();
        return n;
    }
    void Add(const char* name, int count) {
        auto left = Inventory()->Add(ItemRecord::Builder::CreateRecord(name, count));
        added[name] += count - (left ? left->Count() : 0);
    }

    // A wild donkey somewhere on the ground, at full health or at its tame health.
    void Wild() {
        SmartAI* donkey =
            Creature("Donkey", nextId++, {static_cast<float>(Pick(-20, 20)), 0.0f, static_cast<float>(Pick(5, 20))});
        Frame();
        ++placed;
        if (Pick(0, 2) != 0) Hurt(donkey);
    }
    static void Hurt(SmartAI* donkey) {
        donkey->Get<DamageReceiver>()->Health().SetValue(donkey->Get<SmartAITame>()->Balance()->TameHealth());
    }
    // The panel's fill button with the tame module as receiver, on a wild donkey mostly, sometimes on a pet.
    void TameByPanel() {
        if (Pick(0, 2) == 0) Add(kFeed, Pick(1, 2));
        SmartAI* donkey = Pick(0, 4) == 0 ? AnyOf(DonkeysWhere(true)) : AnyOf(DonkeysWhere(false));
        if (!donkey) return;
        if (Pick(0, 3) == 0) Hurt(donkey);
        auto* tame = donkey->Get<SmartAITame>();
        const bool wasTamed = tame->IsTamed();
        transfer->Initialize(tame);
        transfer->MoveTargetItem();
        Frame();
        if (!wasTamed && tame->IsTamed()) ++tamed;
    }
    // "Take" on a pet; the pet item's row refused one time in four.
    void Take() {
        SmartAI* pet = AnyOf(DonkeysWhere(true));
        if (!pet) return;
        auto* take = Option<Tame::SummonModule>(pet);
        ASSERT_NE(take, nullptr);
        const bool refuse = Pick(0, 3) == 0;
        full += !Inventory()->HasEmptySlot();
        SetRefusing(refuse);
        take->Use();
        Frame();
        SetRefusing(false);
        refused += refuse;
    }
    // The context action on a pet item, standing where there is room ahead, or (one time in four) not.
    void Summon() {
        auto items = Inventory()->FilteredRecords([](const ItemRecord& r) { return r.Name() == kPetItem; });
        if (items.empty()) return;
        auto item = items[static_cast<std::size_t>(Pick(0, static_cast<int>(items.size()) - 1))];
        const bool room = Pick(0, 3) != 0;
        if (room)
            Stand({static_cast<float>(Pick(-10, 10)), 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        else
            Stand({0.0f, 0.0f, -39.0f}, {0.0f, 0.0f, -1.0f});  // 12 from the ground ahead
        menu->Use(item);
        Frame();
        Stand({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
        summonedWithoutRoom += !room;
    }
    // Stone stacks fill the inventory's free slots or leave it again.
    void Stones() {
        if (Pick(0, 1) == 0) {
            while (Inventory()->HasEmptySlot() && Pick(0, 3) != 0) Add("Stone", 30);
        } else if (auto stones = Inventory()->FilteredRecord([](const ItemRecord& r) { return r.Name() == "Stone"; })) {
            const int count = stones->Count();
            added["Stone"] -= count - Inventory()->Discard(stones, count);  // answers what it left
        }
    }
    void SetRefusing(bool on) {
        Db()->Connection()->Execute(std::string("update FailControl set Active = ") + (on ? "1" : "0"));
    }

    std::mt19937 random{20261229u};
    Game::UI::ContextMenuController* menu = nullptr;
    Game::UI::ItemTransferUIController* transfer = nullptr;
    std::map<std::string, long long> added;  // put into the inventory by the test
    std::int32_t nextId = 700;
    int placed = 0, tamed = 0, refused = 0, full = 0, summonedWithoutRoom = 0;
};

TEST_F(PetItemConservation, PetsAndFeedAreNeitherMadeNorLostByTameTakeAndSummon) {
    std::map<std::string, int> ran;
    int taken = 0, summoned = 0;
    for (int step = 0; step < 400; ++step) {
        const long long itemsBefore = Cached(kPetItem);
        const std::size_t petsBefore = DonkeysWhere(true).size();
        std::string op;
        switch (Pick(0, 9)) {
            case 0:
                op = "Wild";
                if (DonkeysWhere(false).size() < 3) Wild();
                break;
            case 1:
            case 2:
            case 3:
                op = "Tame";
                TameByPanel();
                break;
            case 4:
            case 5:
                op = "Take";
                Take();
                if (Cached(kPetItem) > itemsBefore) ++taken;
                break;
            case 6:
            case 7:
                op = "Summon";
                Summon();
                if (DonkeysWhere(true).size() > petsBefore) ++summoned;
                break;
            default:
                op = "Stones";
                Stones();
                break;
        }
        if (HasFatalFailure()) return;
        ++ran[op];
        SCOPED_TRACE("step " + std::to_string(step) + ": " + op);
        const long long pets = static_cast<long long>(DonkeysWhere(true).size());
        const long long wild = static_cast<long long>(DonkeysWhere(false).size());
        const long long items = Stored(kPetItem);
        ASSERT_EQ(pets + items, tamed) << "a pet is a tamed donkey or one item";
        ASSERT_EQ(wild + pets + items, placed);
        ASSERT_EQ(Stored(kFeed), added[kFeed] - tamed) << "each taming takes exactly one feed";
        ASSERT_EQ(Stored("Stone"), added["Stone"]);
        for (const char* name : {kPetItem, kFeed, "Stone"}) ASSERT_EQ(Cached(name), Stored(name)) << name;
        for (const auto& r : Inventory()->FilteredRecords([](const ItemRecord& r) { return r.Name() == kPetItem; }))
            ASSERT_EQ(r->Count(), 1) << r->ToString();
        // Summoned pets are back in the player's group.
        for (SmartAI* pet : DonkeysWhere(true)) ASSERT_TRUE(tamedGroup->HasMember(pet));
    }
    for (const auto& [op, n] : ran) EXPECT_GT(n, 20) << op;
    // Each path happened, failures included.
    EXPECT_GT(tamed, 10);
    EXPECT_GT(taken, 10);
    EXPECT_GT(summoned, 10);
    EXPECT_GT(refused, 3);
    EXPECT_GT(full, 3) << "no take met a full inventory";
    EXPECT_GT(summonedWithoutRoom, 3);
    EXPECT_TRUE(log.Has("did not take TamedDonkey")) << "a refused pet item was never met";
    EXPECT_TRUE(log.Has("Cant summon pet"));
}

}  // namespace
