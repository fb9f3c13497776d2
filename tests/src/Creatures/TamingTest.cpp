// Taming: when a creature can be tamed, what taming does, and how the tame system keeps its pets.
#include <gtest/gtest.h>

#include "Architecture/EventManager/EventManager.h"
#include "CreatureWorld.h"
#include "Game/Core/ECS/Components/GroupComponent.h"
#include "Game/Core/ECS/Components/HungerComponent.h"
#include "Game/Core/ECS/Components/RespawnModule.h"
#include "Game/Core/ECS/Components/SpawnIdComponent.h"
#include "Game/Core/ECS/Components/TameComponent.h"
#include "Game/Core/Storage/IItemStorage.h"
#include "Game/Creatures/SmartAI/Modules/SmartAITame.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/FeedTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderAgressiveState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderDefaultAgressionState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderDefaultTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/OrderStayTameState.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/RideModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/SummonModule.h"
#include "Game/Creatures/SmartAI/Modules/TameInteraction/TameInteractionState.h"
#include "Game/Creatures/SmartAI/TamedAnimalHungry.h"
#include "Game/Creatures/SmartAI/UI/SmartAITameUIController.h"
#include "engine/core/Scene.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace CreatureTests;
using Game::CombatSystem::DamageReceiver;
using Modules::SmartAITame;
namespace Tame = Modules::TameInteraction;

namespace {

// Keeps every hunger tip of the bus.
class TipRecorder : public Engine::Component {
public:
    // Stores the text rather than the message, so the list stays valid after the event has been
    // handled.
    void OnHungry(Game::TamedAnimalHungry& message) { tips.push_back(message.Message()); }
    std::vector<std::string> tips;
};

// Gives the creature world what the tame system needs for a pet: the scene it moves pets to and
// the template of the bars shown above them. Tests replace balance rows or templates before
// calling Tame(), since the set-up reads them from then on.
class Taming : public CreatureWorld {
protected:
    Taming() {
        runtime->CreateScene("GameScene");
        // Registered under the name the tame system looks up. Without it a pet is still set up,
        // but has no bars and a warning is logged.
        templates->Register(Game::AITameSystem::CanvasName, [](Engine::SceneObject& root) {
            auto* bars = root.AddComponent<Scripts::Game::UI::SmartAITameUIController>();
            bars->_canvas = root.AddComponent<Engine::Canvas>();
            bars->_healthImage = Engine::CreateChild(root, "Health")->AddComponent<Engine::Image>();
            bars->_hungerImage = Engine::CreateChild(root, "Hunger")->AddComponent<Engine::Image>();
        });
    }
    static DamageReceiver* Receiver(GameEntity* e) { return e->Get<DamageReceiver>(); }
    // The creature's own behaviour row (its tame module takes it again).
    static std::shared_ptr<AIBehaviourBalance> OwnRow(SmartAI* e) {
        // The copy keeps a test's changes to this one creature, as the original row can be shared
        // with others of its kind. A tame module that already exists sees the new row only once it
        // is initialized or tamed again.
        auto* component = e->Get<AIBalanceComponent>();
        auto row = std::make_shared<AIBehaviourBalance>(*component->BehaviourBalance());
        component->SetBehaviourBalance(row);
        return row;
    }
    template <class M>
    static int Count(GameEntity* e) {
        return static_cast<int>(e->Owner()->GetComponentsInChildren<M>(true).size());
    }
    static Game::Inventory::ItemRecordPtr Item(const std::string& name) {
        return std::make_shared<Game::Inventory::ItemRecord>(1, name, 1, 0, std::nullopt, 0);
    }
};

TEST_F(Taming, WhenACreatureCanBeTamed) {
    SmartAI* donkey = Creature("Donkey", 1);
    Frame();
    SmartAITame* tame = donkey->Get<SmartAITame>();
    ASSERT_NE(tame, nullptr) << "a row with a tame health gets a tame module";
    auto row = OwnRow(donkey);
    row->SetTameHealth(30.0f);
    tame->Initialize(row);
    ASSERT_NE(donkey->Get<HungerComponent>(), nullptr);
    struct Case {
        float health;
        bool alive, tamable;
    };
    // The tame health of 30 is an inclusive limit: 31 is still too healthy, 30 and 1 can be tamed,
    // and 0 is dead and therefore not tamable.
    for (const Case c :
         {Case{31.0f, true, false}, Case{30.0f, true, true}, Case{1.0f, true, true}, Case{0.0f, false, false}}) {
        SCOPED_TRACE(c.health);
        Receiver(donkey)->Health().SetValue(c.health);
        EXPECT_EQ(tame->IsAlive(), c.alive);
        EXPECT_EQ(tame->IsTamable(), c.tamable);
    }
    EXPECT_EQ(Creature("Wolf", 2)->Get<SmartAITame>(), nullptr) << "no tame health, no tame module";
}

TEST_F(Taming, TamingMakesANewIndividualOnce) {
    SmartAI* donkey = Creature("Donkey", 1);
    // A child object gives the layer check below more than the donkey's own transform to visit.
    Engine::CreateChild(*donkey->Owner(), "Saddle");
    Frame();
    SmartAITame* tame = donkey->Get<SmartAITame>();
    ASSERT_NE(tame, nullptr);
    int announced = 0;
    // The event is static and the handler captures locals, so the token is removed before the test
    // ends.
    auto token = SmartAITame::OnTameThis().Add([&](SmartAITame* t) {
        EXPECT_EQ(t, tame);
        ++announced;
    });
    Receiver(donkey)->Health().SetValue(10.0f);
    ASSERT_TRUE(tame->IsTamable());
    tame->Tame();
    const std::int32_t id = donkey->Get<GameIdComponent>()->HandlerId();
    EXPECT_NE(id, 1) << "a fresh id";
    EXPECT_EQ(announced, 1);
    EXPECT_NE(donkey->Get<TameComponent>(), nullptr);
    EXPECT_TRUE(tame->IsTamed());
    EXPECT_FALSE(tame->IsTamable());
    // Taming has to move the whole hierarchy to the tamed layer, inactive children included, not
    // just the root.
    for (Engine::Transform* t : donkey->Owner()->GetComponentsInChildren<Engine::Transform>(true))
        EXPECT_EQ(t->Owner()->Layer(), SmartAITame::TamedLayer) << t->Owner()->Name();
    // Taming again announces again, so the count reaches 2, but it must not add a second set of
    // options: every count below stays at 1.
    tame->Tame();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Count<Tame::TameInteractionState>(donkey), 1);
    EXPECT_EQ(Count<Tame::SummonModule>(donkey), 1);
    EXPECT_EQ(Count<Tame::FeedTameState>(donkey), 1);
    EXPECT_EQ(Count<Tame::OrderStayTameState>(donkey), 1);
    EXPECT_EQ(Count<Tame::OrderDefaultTameState>(donkey), 1);
    EXPECT_EQ(Count<Tame::OrderDefaultAgressionState>(donkey), 1);
    EXPECT_EQ(Count<Tame::OrderAgressiveState>(donkey), 1);
    ASSERT_EQ(Count<Tame::RideModule>(donkey), 1);
    EXPECT_EQ(donkey->Owner()->GetComponent<Tame::RideModule>()->Entity(), tame);
    EXPECT_EQ(tame->Get<Tame::FeedTameState>()->Entity(), tame) << "the options belong to the tame module";
    EXPECT_EQ(tame->Get<Tame::TameInteractionState>()->MenuName(), "Tame");
    EXPECT_FALSE(tame->Get<Tame::TameInteractionState>()->IsActive()) << "offered nowhere yet";
    // Activation runs the walk that binds modules to their entity. If it took the options as well,
    // Entity() would change from the tame module to the donkey.
    donkey->SetActive(true);
    EXPECT_EQ(tame->Get<Tame::FeedTameState>()->Entity(), tame) << "the entity's binding walk leaves them";
    SmartAITame::OnTameThis().Remove(token);
}

TEST_F(Taming, ThePlayersGroupMakesACreatureTamedAndTheReceiverTakesFeedOnlyWhileWild) {
    SmartAI* rabbit = Creature("Rabbit", 1);
    Frame();
    SmartAITame* tame = rabbit->Get<SmartAITame>();
    ASSERT_NE(tame, nullptr);
    EXPECT_EQ(tame->Description(), "Able to craft in the stove.");
    EXPECT_EQ(tame->DefaultIconName(), "AnimalFeed");
    EXPECT_TRUE(tame->IsReceiverActive());
    EXPECT_TRUE(tame->CanTransfer(Item("AnimalFeed")));
    EXPECT_FALSE(tame->CanTransfer(Item("Seeds")));
    EXPECT_FALSE(tame->CanTransfer(nullptr));
    // Tame() is not called here: membership in the player's group is enough to count as tamed, and
    // that alone closes the feed receiver.
    rabbit->GetOrCreate<Modules::AIGroupMember>()->SetGroup(tamedGroup);
    ASSERT_TRUE(tamedGroup->IsPlayerGroup());
    EXPECT_TRUE(tame->IsTamed()) << "a member of the player's group";
    EXPECT_FALSE(tame->IsReceiverActive());
}

TEST_F(Taming, AFreshPetIsSetUp) {
    SmartAI* donkey = nullptr;
    {
        // Creating and parenting happen in one batch, so the donkey is already under the herd when
        // its first frame runs. The later check for a null parent then shows that the tame system
        // took it out.
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* herd = Engine::SceneObject::Create("Herd");
        donkey = Creature("Donkey", 1, {5.0f, 0.0f, 5.0f});
        donkey->GetTransform().SetParent(&herd->GetTransform());
    }
    Frame();
    // Checked while wild, so that the missing module after taming means it was removed and not
    // that it never existed.
    ASSERT_NE(donkey->Get<Game::Core::Development::Components::RespawnModule>(), nullptr);
    Receiver(donkey)->Health().SetValue(5.0f);
    donkey->Get<SmartAITame>()->Tame();
    // The tame component is there as soon as Tame() returns, but moving, healing, feeding,
    // grouping and the bars are the tame system's work and need this frame.
    Frame();
    EXPECT_EQ(donkey->GetTransform().Parent(), nullptr);
    ASSERT_NE(donkey->Owner()->GetScene(), nullptr);
    EXPECT_EQ(donkey->Owner()->GetScene()->Name(), "GameScene");
    auto* tame = donkey->Get<TameComponent>();
    ASSERT_NE(tame->TameUIController().Get(), nullptr);
    const float height = donkey->Move()->NavAgent()->Height();
    // The bars hang one unit below the top of the agent: an agent 2 high would have them at a
    // local height of 1.
    EXPECT_FLOAT_EQ(tame->TameUIController()->GetTransform().LocalPosition().y, height - 1.0f);
    EXPECT_EQ(tame->TameUIController()->GetTransform().Parent(), &donkey->GetTransform());
    EXPECT_EQ(donkey->Get<Game::Core::Development::Components::RespawnModule>(), nullptr) << "a pet does not respawn";
    ASSERT_NE(donkey->Get<SpawnIdComponent>(), nullptr);
    EXPECT_EQ(donkey->Get<SpawnIdComponent>()->SpawnId(), "Donkey");
    EXPECT_TRUE(tamedGroup->HasMember(donkey));
    EXPECT_EQ(donkey->GroupPart()->Group(), tamedGroup);
    EXPECT_EQ(donkey->Get<GroupComponent>()->GroupId(), 9900);
    EXPECT_FLOAT_EQ(tame->Health()->Percents(), 1.0f) << "healed";
    // Hunger gets a tolerance because it may already drain during the set-up frame, while health
    // is compared as exactly full.
    EXPECT_NEAR(tame->Hunger()->Percents(), 1.0f, 0.01f) << "fed";
    EXPECT_FLOAT_EQ(tame->TameUIController()->_healthImage->FillAmount(), 1.0f);
    EXPECT_EQ(log.Count("Pet is unreachable"), 0);

    // Its tame component goes: it leaves both lists and the group.
    donkey->Destroy<TameComponent>();
    // The tame system lets go of the creature in the following frame, not within Destroy().
    Frame();
    EXPECT_TRUE(tames->TameComponents().empty());
    EXPECT_FALSE(tamedGroup->HasMember(donkey));
}

TEST_F(Taming, PetsWithoutMoveModuleOrAtTheOrigin) {
    auto rows = BehaviourRows();
    // The crab gets a copied row placed at the front, ahead of any other row of that name. Its run
    // and walk speeds of zero leave it without a move module, and its tame health still gives it a
    // tame module. The rows have to be changed before the creature is made.
    auto still = std::make_shared<AIBehaviourBalance>(*rows->front());
    still->Name = "Crab";
    still->SetRunSpeed(0.0f);
    still->SetWalkSpeed(0.0f);
    still->SetTameHealth(10.0f);
    rows->insert(rows->begin(), still);
    SmartAI* crab = Creature("Crab", 1, {3.0f, 0.0f, 3.0f});
    SmartAI* donkey = Creature("Donkey", 2, {}, false);  // at the origin (no agent to lift it)
    Frame();
    ASSERT_EQ(crab->Move(), nullptr);
    crab->Get<SmartAITame>()->Tame();
    donkey->Get<SmartAITame>()->Tame();
    Frame();
    EXPECT_EQ(crab->Get<TameComponent>()->TameUIController().Get(), nullptr) << "no bars";
    EXPECT_EQ(crab->Get<TransformComponent>(), nullptr);
    EXPECT_TRUE(tamedGroup->HasMember(crab)) << "set up all the same";
    // Only the donkey at the origin is reported; the crab at (3, 0, 3) is not. The error does not
    // stop the set-up, as the donkey still joins the group.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Pet is unreachable"), 1) << log.Dump();
    EXPECT_TRUE(tamedGroup->HasMember(donkey));
}

TEST_F(Taming, AMissingCanvasTemplateGivesABarlessPet) {
    // Replaces the set that the constructor filled, so the canvas lookup fails when the donkey is
    // tamed.
    templates = std::make_unique<Engine::Templates>(*runtime);  // nothing registered
    SmartAI* donkey = Creature("Donkey", 1, {5.0f, 0.0f, 5.0f});
    Frame();
    donkey->Get<SmartAITame>()->Tame();
    Frame();
    EXPECT_EQ(donkey->Get<TameComponent>()->TameUIController().Get(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "TameCanvas"), 1) << log.Dump();
    EXPECT_TRUE(tamedGroup->HasMember(donkey));
}

TEST_F(Taming, HungerTimeline) {
    auto* bus = Game::Core::Development::Systems::RootEventManager();
    ASSERT_NE(bus, nullptr);
    auto* tips = Engine::SceneObject::Create("Tips")->AddComponent<TipRecorder>();
    // Subscribed before the taming, so no tip can be missed.
    bus->SubscribeTo(tips, &TipRecorder::OnHungry);
    SmartAI* donkey = Creature("Donkey", 1, {5.0f, 0.0f, 5.0f});
    Frame();
    OwnRow(donkey)->SetHunger(600);
    auto* handler = donkey->Get<BalanceHandlerComponent>();
    // Copied for the same reason as the behaviour row: the source balance may be shared. Both
    // changes come before Tame(), which makes 600 and 100 the full values of hunger and health.
    auto source = std::make_shared<Game::DataBase::Classes::SourceBalance>(*handler->SourceBalance());
    source->SetMaxHealth(100);
    handler->SetSourceBalance(source);
    donkey->Get<SmartAITame>()->Tame();
    // A frame of zero length runs the set-up without letting time pass, so hunger starts at
    // exactly 600.
    Frame(0.0f);
    auto* tame = donkey->Get<TameComponent>();
    ASSERT_FLOAT_EQ(tame->Health()->Value(), 100.0f);
    ASSERT_FLOAT_EQ(tame->Hunger()->Value(), 600.0f);

    // Hunger falls by one a second. It reaches 15 %, which is 90 of 600, after 510 seconds, and
    // zero after 600. From then on health falls by half a point a second, so 100 points last 200
    // seconds and end near 800, inside the 900 that are played. Steps of 0.5 add up without
    // rounding error.
    constexpr float dt = 0.5f;
    // Minus one means not seen yet, so each mark keeps the time of its first occurrence.
    float t = 0.0f, tipAt = -1.0f, firstLoss = -1.0f, zeroAt = -1.0f;
    while (t < 900.0f) {
        Frame(dt);
        t += dt;
        if (tipAt < 0.0f && !tips->tips.empty()) tipAt = t;
        if (firstLoss < 0.0f && tame->Health()->Value() < 100.0f) firstLoss = t;
        if (zeroAt < 0.0f && tame->Health()->Value() <= 0.0f) zeroAt = t;
    }
    EXPECT_NEAR(tipAt, 510.0f, dt + 1e-3f);
    ASSERT_EQ(tips->tips.size(), 1u) << "announced once";
    EXPECT_EQ(tips->tips[0], "Your animal Donkey is hungry");
    // Two steps of tolerance, one more than for the tip, since health can only start to fall once
    // hunger has run out.
    EXPECT_NEAR(firstLoss, 600.0f, 2 * dt + 1e-3f);
    EXPECT_NEAR(zeroAt - firstLoss, 200.0f, 2 * dt + 1e-3f);
    const float hunger = tame->Hunger()->Value();
    Frames(10, dt);
    EXPECT_EQ(tame->Hunger()->Value(), hunger) << "a dead pet stops draining";

    // Fed back above 15 % and falling again: a second announcement.
    tame->Health()->SetValue(100.0f);
    // 100 of 600 is 16.7 %, just above the limit, which arms the tip again. The 40 frames last 20
    // seconds and bring hunger to about 80, past the limit of 90. Health is restored first because
    // a dead pet does not get hungrier.
    tame->Hunger()->SetValue(100.0f);
    Frames(40, dt);
    EXPECT_EQ(tips->tips.size(), 2u);
}

}  // namespace
