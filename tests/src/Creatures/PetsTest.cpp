// Pets: the tame module's options (feed and orders), riding, taking a pet into the inventory,
// summoning it back, and the pet manager's restore of old pet rows.
#include <gtest/gtest.h>

#include "Architecture/EventManager/EventManager.h"
#include "../Combat/CombatWorld.h"
#include "PetsWorld.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/ECS/Systems/SystemEvents.h"
#include "Game/Core/Storage/Inventory/PlayerStorageManager.h"
#include "Game/Creatures/SmartAI/AITameManager.h"
#include "Game/Creatures/SmartAI/Behaviour/AnimalStates/StayBehaviourState.h"
#include "Game/Creatures/SmartAI/Behaviour/RidedBehaviour.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITarget.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/FeedTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderAgressiveState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderDefaultAgressionState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderDefaultTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderStayTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideInteraction.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/SummonModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameFedEvent.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameInteractionState.h"
#include "Game/Creatures/SmartAI/SmartAISaveData.h"
#include "Game/GlobalMap/TrackingList.h"
#include "Game/GlobalMap/TrackingObject.h"
#include "Game/Tips/TipsManager.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Templates.h"

using namespace CreatureTests;
using Game::Environment::SmartAI::SmartAISaveData;

namespace {

// Checks what pets offer, how they are ridden, and how they pass between the world, the inventory
// and the saved rows. Tests on the Pets fixture take a creature, set its health, hunger or
// behaviour directly, and call an option component's Use. Tests on PetManager call the manager's
// Summon, Spawn or Load and then search the scene for the result. The recorder listens on the root
// event bus, counting feeds and keeping the texts of refused summons. A test that subscribes it
// also unsubscribes it, while it still exists.
class FedRecorder : public Engine::Component {
public:
    void OnFed(Tame::TameFedEvent&) { ++fed; }
    // Keeps the text and not the message, so a test can compare it after the event has been
    // handled.
    void OnCantSummon(Game::AITameManager::CantSummon& message) { tips.push_back(message.Message()); }
    int fed = 0;
    std::vector<std::string> tips;
};

TEST_F(Pets, TameIsOfferedWhileTamableAndFeedWhileHurtOrHungry) {
    SmartAI* wild = Creature("Donkey", 2, {8.0f, 0.0f, 8.0f});
    Frame();
    auto* tameOption = Option<Tame::TameInteractionState>(wild);
    ASSERT_NE(tameOption, nullptr);
    const float tameHealth = wild->Get<SmartAITame>()->Balance()->TameHealth();
    // The limit is inclusive: the option is offered at exactly the tame health, not only below it.
    Health(wild).SetValue(tameHealth);
    EXPECT_TRUE(tameOption->IsActive()) << "at exactly its tame health";
    // Zero is also below the tame health, so a dead creature has to be ruled out separately.
    Health(wild).SetValue(0.0f);
    EXPECT_FALSE(tameOption->IsActive()) << "dead";
    EXPECT_FALSE(Option<Tame::FeedTameState>(wild)->IsActive()) << "not a pet";

    SmartAI* pet = Pet();
    auto* feed = Option<Tame::FeedTameState>(pet);
    EXPECT_FALSE(Option<Tame::TameInteractionState>(pet)->IsActive()) << "tamed already";
    // Both numbers are fractions of the maximum, 0.25 being a quarter.
    struct Case {
        float health, hunger;
        bool offered;
    };
    // Feed is offered to a living pet with health below 0.3 or hunger below 0.8. Both limits are
    // exclusive, so 0.3 and 0.8 themselves are not enough, while 0.29 and 0.79 are. The last case
    // meets both conditions but is dead, so nothing is offered.
    for (const Case c :
         {Case{0.25f, 1.0f, true}, Case{0.29f, 1.0f, true}, Case{0.3f, 1.0f, false}, Case{0.5f, 0.85f, false},
          Case{0.85f, 0.85f, false}, Case{1.0f, 0.8f, false}, Case{1.0f, 0.79f, true}, Case{0.0f, 0.1f, false}}) {
        SCOPED_TRACE(testing::Message() << c.health << " health, " << c.hunger << " hunger");
        Health(pet).SetPercents(c.health);
        Hunger(pet).SetValue(Hunger(pet).MaxValue() * c.hunger);
        EXPECT_EQ(feed->IsActive(), c.offered);
    }
}

TEST_F(Pets, AFeedHealsFillsBeyondTheMaximumAndIsAnnouncedOnce) {
    auto* bus = Game::Core::Development::Systems::RootEventManager();
    ASSERT_NE(bus, nullptr);
    auto* recorder = Engine::SceneObject::Create("Fed")->AddComponent<FedRecorder>();
    bus->SubscribeTo(recorder, &FedRecorder::OnFed);
    SmartAI* pet = Pet();
    auto* feed = Option<Tame::FeedTameState>(pet);
    const float max = Hunger(pet).MaxValue();
    // The two values start just below their maxima to show the different treatment of a surplus:
    // health stops at its maximum, while hunger gains the full 500 and goes from max - 5 to max +
    // 495.
    Health(pet).SetValue(Health(pet).MaxValue() - 10.0f);
    Hunger(pet).SetValue(max - 5.0f);
    // The row count is compared after the feed, as this option feeds the pet without taking
    // anything from the inventory.
    const std::size_t inventoryRows = Inventory()->SlotsCount();
    feed->Use();
    EXPECT_EQ(recorder->fed, 1);
    EXPECT_FLOAT_EQ(Health(pet).Value(), Health(pet).MaxValue()) << "clamped by the range";
    EXPECT_FLOAT_EQ(Hunger(pet).Value(), max + 495.0f) << "not capped";
    EXPECT_EQ(Inventory()->SlotsCount(), inventoryRows) << "no item used";
    EXPECT_FALSE(feed->IsActive());
    // Health is full by now, so only hunger decides: 81 % is still enough and 79 % is not.
    Hunger(pet).SetValue(max * 0.81f);
    EXPECT_FALSE(feed->IsActive());
    Hunger(pet).SetValue(max * 0.79f);
    EXPECT_TRUE(feed->IsActive()) << "hungry again below 80 %";
    feed->Use();
    EXPECT_EQ(recorder->fed, 2);
    // Removed while the recorder still exists, so the bus keeps no handler that points to it.
    bus->UnSubscribeTo(recorder, &FedRecorder::OnFed);
}

TEST_F(Pets, OrdersAlternateAndStayIsNeverOffered) {
    SmartAI* pet = Pet();
    auto* aggressive = Option<Tame::OrderAgressiveState>(pet);
    auto* normal = Option<Tame::OrderDefaultAgressionState>(pet);
    auto* stay = Option<Tame::OrderStayTameState>(pet);
    auto* follow = Option<Tame::OrderDefaultTameState>(pet);
    auto* target = pet->Get<Modules::SmartAITarget>();
    ASSERT_NE(target, nullptr);
    // The two aggression orders exclude each other by the target module's delta: at 0 the
    // aggressive order is offered, at any of the other values met here (10 and 1) the normal one.
    EXPECT_TRUE(aggressive->IsActive()) << "a fresh pet";
    EXPECT_FALSE(normal->IsActive());
    aggressive->Use();
    EXPECT_EQ(target->AggressionDelta(), 10);
    EXPECT_FALSE(aggressive->IsActive());
    EXPECT_TRUE(normal->IsActive());
    normal->Use();
    EXPECT_EQ(target->AggressionDelta(), 0);
    // A hit raises a zero delta to 1.
    SmartAI* crab = Creature("Crab", 7, {8.0f, 0.0f, 5.0f});
    Frame();
    // The aggression was just reset to 0, so the 1 found afterwards comes from this hit. It is
    // enough to swap the offered order, just as 10 was.
    pet->Get<DamageReceiver>()->SendDamage(crab, CombatTests::Attack(1.0f), nullptr);
    Frame();
    EXPECT_EQ(target->AggressionDelta(), 1);
    EXPECT_TRUE(normal->IsActive());
    EXPECT_FALSE(aggressive->IsActive());

    EXPECT_FALSE(stay->IsActive());
    EXPECT_FALSE(follow->IsActive());
    // Use works even though the option is not offered, which is the way this test brings the pet
    // into the stay state.
    stay->Use();
    ASSERT_NE(std::dynamic_pointer_cast<States::StayBehaviourState>(Current(pet)), nullptr);
    EXPECT_FALSE(stay->IsActive()) << "never offered";
    EXPECT_TRUE(follow->IsActive());
    // Follow is offered only while the pet stays. Using it clears the current state and sets no
    // new one, and so withdraws its own offer.
    follow->Use();
    EXPECT_EQ(Current(pet), nullptr);
    EXPECT_FALSE(follow->IsActive());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, ""), 0) << log.Dump();
}

TEST_F(Pets, OrdersWithoutABehaviourRootSayWhy) {
    SmartAI* pet = Pet();
    // The orders act through the behaviour root, so without one each of the four has to stop and
    // report instead of using a null pointer.
    pet->Get<BehaviourComponent>()->SetBehaviour(nullptr);
    log.Clear();
    Option<Tame::OrderAgressiveState>(pet)->Use();
    Option<Tame::OrderDefaultAgressionState>(pet)->Use();
    Option<Tame::OrderDefaultTameState>(pet)->Use();
    Option<Tame::OrderStayTameState>(pet)->Use();
    EXPECT_EQ(pet->Get<Modules::SmartAITarget>()->AggressionDelta(), 0) << "nothing changed";
    // Two of the orders log an exception with the pet's name added, the other two an error. The
    // levels are counted apart, so the four calls give two of each.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Behaviour == null" + pet->Owner()->Name()), 2) << log.Dump();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Behaviour == null"), 2) << log.Dump();
    // The aggression is 0, which would normally offer this order, but without a behaviour root it
    // stays hidden.
    EXPECT_FALSE(Option<Tame::OrderAgressiveState>(pet)->IsActive());
}

TEST_F(Pets, RidingSeatsTheRiderAndEveryEndLeavesItWhereItSat) {
    struct Case {
        const char* end;
    };
    // Each way of ending gets its own pet, because some of them switch the pet off or destroy a
    // part of it.
    for (const Case c :
         {Case{"dismount"}, Case{"creature dies"}, Case{"player dies"}, Case{"object off"}, Case{"module destroyed"}}) {
        SCOPED_TRACE(c.end);
        SmartAI* pet = Pet("Donkey", {4.0f, 0.0f, 4.0f});
        Tame::RideModule* ride = Saddle(pet);
        auto* option = Option<Tame::RideInteraction>(pet);
        ASSERT_NE(option, nullptr);
        auto* take = Option<Tame::SummonModule>(pet);
        auto* playerReceiver = player->Owner()->GetComponent<DamageReceiver>();
        // The player outlives the loop, so the receiver is added at most once and found again in
        // later passes. It is also registered as a module of the player, besides being a component
        // of the object.
        if (!playerReceiver) {
            playerReceiver = player->Owner()->AddComponent<DamageReceiver>();
            player->AddModule(playerReceiver);
        }
        EXPECT_TRUE(option->IsActive());
        EXPECT_EQ(option->MenuName(), "Saddle");
        EXPECT_TRUE(take->IsActive()) << "not ridden";
        option->Use();
        EXPECT_EQ(player->GetTransform().Parent(), ride->RideRoot.Get());
        EXPECT_EQ(option->MenuName(), "Dismount");
        EXPECT_FALSE(take->IsActive()) << "ridden";
        EXPECT_NE(std::dynamic_pointer_cast<Game::Environment::SmartAI::Behaviour::RidedBehaviour>(Current(pet)),
                  nullptr);
        // While ridden, the agent must not turn the creature toward its path, since the rider's
        // steering sets the heading.
        EXPECT_FALSE(pet->GetComponent<Engine::NavMeshAgent>()->UpdateRotation());
        // Read before the ride ends: in the last case the module is destroyed, and its seat can no
        // longer be asked for.
        const Engine::Vector3 seat = ride->RideRoot->Position();
        const std::string end = c.end;
        if (end == "dismount")
            option->Use();
        else if (end == "creature dies")
            pet->Get<DamageReceiver>()->OnDie.Raise(pet->Get<DamageReceiver>(), nullptr);
        else if (end == "player dies")
            playerReceiver->OnDie.Raise(playerReceiver, nullptr);
        else if (end == "object off")
            pet->Owner()->SetActive(false);
        else
            Engine::Runtime::Current().Destroy(ride);
        Frame();
        EXPECT_EQ(player->GetTransform().Parent(), nullptr);
        EXPECT_LT((player->GetTransform().Position() - seat).SqrMagnitude(), 1e-6f);
        // After its destruction the ride module must not be touched, so these checks are left out
        // for that case.
        if (end != "module destroyed") {
            EXPECT_EQ(ride->Rider(), nullptr);
            EXPECT_EQ(option->MenuName(), "Saddle");
        }
        // The cleared behaviour and the agent's restored rotation are checked only where both the
        // object is still active and the module still exists.
        if (end != "object off" && end != "module destroyed") {
            EXPECT_EQ(Current(pet), nullptr) << "the behaviour cleared";
            EXPECT_TRUE(pet->GetComponent<Engine::NavMeshAgent>()->UpdateRotation());
        }
        // The pet goes before the next pass makes a new one in the same place.
        Engine::Runtime::Current().Destroy(pet->Owner());
        Frame();
    }
}

TEST_F(Pets, ARabbitsRideModuleHasNoSeatAndItsOptionChangesNothing) {
    SmartAI* rabbit = Pet("Rabbit");
    auto* ride = rabbit->Owner()->GetComponent<Tame::RideModule>();
    ASSERT_NE(ride, nullptr) << "taming adds one";
    EXPECT_EQ(Option<Tame::RideInteraction>(rabbit), nullptr) << "but no option";
    EXPECT_FALSE(ride->IsRideable());
    EXPECT_TRUE(Option<Tame::SummonModule>(rabbit)->IsActive()) << "a pet that cannot be ridden can be taken";
    // Reset adds the option that taming did not. With no seat it reads "Dismount" though nobody
    // rides, and using it must neither attach the player nor set a rider.
    ride->Reset();  // the option, as authoring would add it
    auto* option = Option<Tame::RideInteraction>(rabbit);
    EXPECT_EQ(option->MenuName(), "Dismount");
    option->Use();
    EXPECT_EQ(player->GetTransform().Parent(), nullptr);
    EXPECT_EQ(ride->Rider(), nullptr);
}

TEST_F(Pets, TakeTurnsThePetIntoItsItemOnlyWhenTheInventoryHasRoom) {
    SmartAI* pet = Pet();
    // The fraction shows how health becomes the item's durability: 37.8 is cut to 37, where
    // rounding would give 38.
    Health(pet).SetValue(37.8f);
    // The reference turns false once the pet is destroyed, whereas the raw pointer would not show
    // it and must not be used after that.
    const Engine::Ref<SmartAI> ref(pet);
    Option<Tame::SummonModule>(pet)->Use();
    Frame();
    EXPECT_FALSE(ref) << "the pet is gone";
    auto item = Inventory()->FilteredRecord([](const ItemRecord& r) { return r.Name() == "TamedDonkey"; });
    ASSERT_NE(item, nullptr) << log.Dump();
    EXPECT_EQ(item->Count(), 1);
    EXPECT_EQ(item->Durability(), 37);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, ""), 0) << log.Dump();

    // A full inventory: the tip, and the pet stays.
    SmartAI* second = Pet();
    // Adds stacks of 30 stones until no slot is free. Add answers what did not fit, so null means
    // the whole stack went in and the loop moves forward.
    while (Inventory()->HasEmptySlot())
        ASSERT_EQ(Inventory()->Add(ItemRecord::Builder::CreateRecord("Stone", 30)), nullptr);
    Option<Tame::SummonModule>(second)->Use();
    Frame();
    EXPECT_NE(second->Get<TameComponent>(), nullptr);
    const auto tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "No space in inventory."), tips.end());
    // The one item is the first pet's; the refused take added no second.
    EXPECT_EQ(Inventory()->FilteredRecords([](const ItemRecord& r) { return r.Name() == "TamedDonkey"; }).size(), 1u);
}

TEST_F(Pets, TakeKeepsThePetWhenTheInventoryHandsTheItemBack) {
    SmartAI* pet = Pet();
    const Engine::Ref<SmartAI> ref(pet);
    // There is room, so the check for a free slot passes and the failure comes only when the row
    // is written. The pet may therefore be removed only after the inventory has accepted the item.
    FailInsertsWhen("NEW.Name = 'TamedDonkey'");
    log.Clear();
    Option<Tame::SummonModule>(pet)->Use();
    Frame();
    // Stops the test here if the pet is gone, as the next line uses the raw pointer.
    ASSERT_TRUE(ref) << "the pet stays";
    EXPECT_NE(pet->Get<TameComponent>(), nullptr);
    EXPECT_EQ(Inventory()->FilteredRecord([](const ItemRecord& r) { return r.Name() == "TamedDonkey"; }), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "did not take TamedDonkey"), 1) << log.Dump();
}

TEST_F(PetManager, SummonStandsANewPetAheadAndOnlyThenTakesTheItem) {
    // Standing at the origin and facing +z puts the expected place at z = 3, three units ahead of
    // the player.
    Stand({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    auto item = PetItem();
    manager->Summon(item);
    Frame();
    const auto donkeys = Donkeys();
    // An assert and not an expect, because front() on an empty list is undefined.
    ASSERT_EQ(donkeys.size(), 1u) << log.Dump();
    SmartAI* pet = donkeys.front();
    const Engine::Vector3 at = pet->GetTransform().Position();
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
    EXPECT_NEAR(at.z, 3.0f, 0.05f);
    EXPECT_NE(pet->Get<TameComponent>(), nullptr) << "tamed";
    EXPECT_TRUE(tamedGroup->HasMember(pet));
    EXPECT_NE(pet->Get<BehaviourComponent>()->Behaviour(), nullptr) << "its own tree";
    // The pet's root is a different object from the fixture's tree, so what one pet does to its
    // tree does not reach the others through a shared root.
    EXPECT_NE(pet->Get<BehaviourComponent>()->Behaviour().get(), behaviour.get());
    EXPECT_EQ(Inventory()->FilteredRecord([](const ItemRecord& r) { return r.Name() == "TamedDonkey"; }), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, ""), 0) << log.Dump();
}

TEST_F(PetManager, SummonWithoutAPlaceOrARecordKeepsTheItem) {
    // 3 ahead is 12 from the ground's edge: beyond the reach of 10.
    auto* recorder = Engine::SceneObject::Create("Tips")->AddComponent<FedRecorder>();
    auto* bus = Game::Core::Development::Systems::RootEventManager();
    bus->SubscribeTo(recorder, &FedRecorder::OnCantSummon);
    // Three ahead of z = -39 is z = -42, and the ground ends at z = -30, which leaves the 12
    // units.
    Stand({0.0f, 0.0f, -39.0f}, {0.0f, 0.0f, -1.0f});
    auto item = PetItem();
    manager->Summon(item);
    Frame();
    EXPECT_TRUE(Donkeys().empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Cant summon pet"), 1) << log.Dump();
    // The refusal is both logged and sent over the bus, where the recorder picks up the text meant
    // for the player.
    EXPECT_EQ(recorder->tips, std::vector<std::string>{"There is no space for animal"});
    bus->UnSubscribeTo(recorder, &FedRecorder::OnCantSummon);
    EXPECT_NE(Inventory()->FilteredRecord([](const ItemRecord& r) { return r.Name() == "TamedDonkey"; }), nullptr);

    Stand({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    // These two records fail at different stages. Stone has no pet balance at all, while
    // TamedRabbit gets past that check and fails when no creature can be made for it. The messages
    // are matched exactly, the second with its two spaces after "Summon".
    manager->Summon(ItemRecord::Builder::CreateRecord("Stone", 1));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Summon (balance == null) Stone"), 1) << log.Dump();
    manager->Summon(ItemRecord::Builder::CreateDamagedRecord("TamedRabbit", 1, 5));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "Summon  (aiEntity == null) TamedRabbit"), 1) << log.Dump();
    EXPECT_TRUE(Donkeys().empty());
}

TEST_F(PetManager, SpawnFindsATemplateByItsNameOrItsFirstWord) {
    struct Case {
        const char* id;
        bool spawned;
    };
    // The whole id is tried, then its first word: "Donkey Brown" finds the Donkey template. Later
    // words do not count, so "Unicorn Donkey" finds nothing. An empty id gives null, and its log
    // is not checked.
    for (const Case c : {Case{"Donkey", true}, Case{"Donkey Brown", true}, Case{"Unicorn", false},
                         Case{"Unicorn Donkey", false}, Case{"", false}}) {
        SCOPED_TRACE(c.id);
        log.Clear();
        GameEntity* spawned = manager->Spawn(c.id);
        EXPECT_EQ(spawned != nullptr, c.spawned);
        if (spawned) {
            // The new creature belongs to the manager's scene but is not placed under the manager
            // or any other object.
            EXPECT_EQ(spawned->Owner()->GetScene(), manager->Owner()->GetScene());
            EXPECT_EQ(spawned->GetTransform().Parent(), nullptr);
            Engine::Runtime::Current().Destroy(spawned->Owner());
        } else if (*c.id) {
            // The message names the full id that was asked for, not the first word used as a
            // fallback.
            EXPECT_EQ(log.Count(Engine::LogLevel::Exception,
                                std::string("[SmartAITameManager] Animal not Available ") + c.id),
                      1)
                << log.Dump();
        }
        Frame();
    }
}

TEST_F(PetManager, LoadTurnsTheIslandsPetRowsIntoPetsAndKeepsARowWithoutTemplate) {
    auto db = Game::DataBase::DataBaseManager::GameDataBase();
    // Writes one saved pet row. The rows below differ in place, group or kind, so each that stays
    // behind has a single reason for it.
    const auto store = [&db](std::int32_t id, const char* kind, std::int32_t group, Engine::Vector3 at) {
        auto row = std::make_shared<SmartAISaveData>();
        row->HandlerId = id;
        row->SourceName = kind;
        row->GroupInstanceId = group;
        row->Position = SmartAISaveData::VectorText(at);
        db->Write(Packages::SQLiteDatabase::TableList<SmartAISaveData>{row}, true);
    };
    store(501, "Donkey", 0, {10.0f, 0.0f, 10.0f});
    store(502, "Donkey", 0, {12.0f, 0.0f, 14.0f});
    store(503, "Donkey", 0, {200.0f, 0.0f, 10.0f});    // outside
    store(504, "Donkey", 9100, {11.0f, 0.0f, 11.0f});  // another group's
    store(505, "Unicorn", 0, {13.0f, 0.0f, 13.0f});    // no template

    // Without a tracking list there is no island to look up, so the load reports this and leaves
    // the rows for the later calls.
    manager->Load("IslandTest");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "No List"), 1);
    manager->Islands = std::make_shared<Game::GlobalMap::TrackingList>("IslandTracking");
    {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* island = Engine::SceneObject::Create("IslandTest");
        island->GetTransform().SetPosition({0.0f, -10.0f, 0.0f});
        auto* tracking = island->AddComponent<Game::GlobalMap::TrackingObject>();
        tracking->_trackingList = manager->Islands;
        tracking->Size = {20.0f, 20.0f, 20.0f};
    }
    // The list exists now, but no tracked object has this name. The rows must survive this call
    // too, as the final load needs them.
    manager->Load("IslandElsewhere");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "island == null"), 1);
    // Cleared so that the counts at the end cover only the load that succeeds.
    log.Clear();

    manager->Load("IslandTest");
    Frame();
    const auto donkeys = Donkeys();
    ASSERT_EQ(donkeys.size(), 2u) << log.Dump();
    for (SmartAI* pet : donkeys) EXPECT_NE(pet->Get<TameComponent>(), nullptr);
    std::vector<std::int32_t> left;
    // The rows are read back from the table. Those of 501 and 502 are gone because they became
    // pets; had they stayed, another load could make the same pets again.
    for (const auto& row : *db->Table<SmartAISaveData>()) left.push_back(row->HandlerId);
    // Sorted because the comparison should not depend on the order in which the table hands out
    // its rows.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::int32_t>{503, 504, 505}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "[SmartAITameManager] Load: Donkey IslandTest 0"), 2) << log.Dump();
    // The row without a template is reported by its id and kept, so the pet is not lost from the
    // database.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "505"), 1) << log.Dump();
}

}  // namespace
