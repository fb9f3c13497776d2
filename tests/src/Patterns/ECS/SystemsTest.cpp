// The registry, the runner and the component collections: the order around one new entity, what the
// runner runs, the exceptions it stops, and what is left once a scene is unloaded.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/ComponentCollection.h"
#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "src/Patterns/ECS/EntityTestKinds.h"
#include "support/EngineFixture.h"

using namespace Patterns::ECS;
using namespace EntityTests;
using Strings = std::vector<std::string>;

namespace {

// Writes its steps into a shared trace; optionally adds armour to new entities or throws.
class TraceSystem : public AbstractSystem {
public:
    // Null turns the recording off. Runner points it at the fixture's list, so the lines of the
    // systems and those of the event trace land in one sequence whose order can be compared.
    Strings* trace = nullptr;
    bool addsArmour = false;
    // Makes Initialize, Run and OnEntityCreate throw; OnFrame ignores it. Each counter goes up
    // before its throw, so a call that failed still counts as made.
    bool throws = false;
    int subscribes = 0, unsubscribes = 0, inits = 0, runs = 0, frames = 0, creates = 0;
    // Each system owns its collections and never fills them itself: an entry can only come from
    // the events the collection follows.
    ComponentCollection<Health> healths;
    ComponentCollection<Armour> armours;

    void Subscribe() override { ++subscribes; }
    void Unsubscribe() override { ++unsubscribes; }
    void Initialize() override {
        ++inits;
        if (throws) throw std::runtime_error("no init");
    }
    void Run() override {
        ++runs;
        if (throws) throw std::runtime_error("boom");
    }
    void OnFrame() override {
        // The base hook is called first, so the override adds counting and takes nothing away.
        AbstractSystem::OnFrame();
        ++frames;
    }
    void OnEntityCreate(GameEntity* entity) override {
        ++creates;
        // Both look-ups come before armour is added below, so the line shows what the collections
        // held when this system was reached, not what it did itself.
        if (trace)
            trace->push_back(Owner()->Name() +
                             ".OnEntityCreate armour:" + (armours.GetComponent(entity) ? "yes" : "no") +
                             " health:" + (healths.GetComponent(entity) ? "yes" : "no"));
        if (throws) throw std::runtime_error("bad entity");
        // The add happens inside the creation pass, while later systems are still waiting for
        // their turn, so its event comes between the lines of two systems.
        if (addsArmour) entity->GetOrCreate<Armour>();
    }
};
// Adds nothing but a type of its own, so that look-ups by class can tell it from its base while
// still counting it as a TraceSystem.
class OtherSystem : public TraceSystem {};

class SystemsTest : public Testing::EngineFixture {
protected:
    // A registry and a runner over the given systems, each system on its own named object, all created
    // together as a scene load creates them.
    SystemsManager* Runner(std::vector<TraceSystem*>& systems, int count, bool addsArmourFirst = false) {
        // The batch holds creation back until it closes on return. By then the registry is set and
        // the systems are listed, so the runner's creation finds them; without it the runner would
        // be created with an empty list.
        Engine::Runtime::Batch batch(*runtime);
        auto* holder = Engine::SceneObject::Create("Systems");
        registry = holder->AddComponent<EntityManager>();
        auto* runner = holder->AddComponent<SystemsManager>();
        runner->_entityManager = registry;
        for (int i = 0; i < count; ++i) {
            auto* s = Engine::SceneObject::Create("S" + std::to_string(i + 1))->AddComponent<TraceSystem>();
            s->trace = &trace.lines;
            // Only S1 may add armour. S2 comes after it in the list and can therefore show the
            // effect of an add made during the same pass.
            s->addsArmour = addsArmourFirst && i == 0;
            systems.push_back(s);
            // The order of this list is the order in which the systems are run and told of
            // entities.
            runner->_systems.emplace_back(s);
        }
        return runner;
    }
    GameEntity* Tree(const std::string& name = "Tree") {
        // GameEntity is added before Health and both are created when the batch closes, so the
        // entity is announced while its Health has yet to be added.
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create(name);
        auto* entity = object->AddComponent<GameEntity>();
        object->AddComponent<Health>();
        return entity;
    }

    EventTrace trace;
    EntityManager* registry = nullptr;
};

TEST_F(SystemsTest, SystemsSeeANewEntityBeforeItsComponentsAndCollectionsFollowAtOnce) {
    // The runner and the callback have to be in place before Tree is called, since nothing is
    // replayed to a late subscriber.
    std::vector<TraceSystem*> systems;
    Runner(systems, 2, /*addsArmourFirst=*/true);
    auto life = std::make_shared<int>(0);
    registry->OnEntityInitialized().Add(
        life, [this](GameEntity* e) { trace.lines.push_back("Initialized:" + e->Owner()->Name()); });

    GameEntity* tree = Tree();
    // S1 reads armour:no and then adds it, which raises Added:Armour within its own call, so S2
    // already reads armour:yes. Initialized follows once both systems are done. Health comes
    // second in the batch, so both systems read health:no and its event is last.
    EXPECT_EQ(trace.lines, (Strings{"Created:Tree", "S1.OnEntityCreate armour:no health:no", "Added:Armour",
                                    "S2.OnEntityCreate armour:yes health:no", "Initialized:Tree", "Added:Health"}));
    EXPECT_EQ(registry->Entities().size(), 1u);
    EXPECT_EQ(registry->Entities()[0], tree);
    // Both systems read health:no during the pass, yet their collections hold the component now:
    // the later add event filled them without any call to the systems.
    for (TraceSystem* s : systems) {
        EXPECT_NE(s->healths.GetComponent(tree), nullptr);
        EXPECT_NE(s->armours.GetComponent(tree), nullptr);
    }
}

TEST_F(SystemsTest, EntitiesWokenBeforeTheRegistryOrWhileTheRunnerIsOffNeverReachTheSystems) {
    // Created while there is neither a registry nor a collection to notice it, and neither looks
    // for existing entities when it is created later.
    GameEntity* early = Tree("Early");
    std::vector<TraceSystem*> systems;
    SystemsManager* runner = Runner(systems, 1);
    EXPECT_TRUE(registry->Entities().empty());

    runner->SetEnabled(false);
    // The registry is still on and takes the entity, but the runner does not pass it on. Being
    // listed is therefore no proof that the systems were told.
    Tree("WhileOff");
    EXPECT_EQ(registry->Entities().size(), 1u) << "the registry still lists it";
    runner->SetEnabled(true);
    EXPECT_EQ(systems[0]->creates, 0) << "nothing is replayed";
    EXPECT_EQ(systems[0]->healths.GetComponent(early), nullptr);

    // The runner is on again here, so it is the registry that stops this one: the count stays at 1
    // from WhileOff.
    registry->SetEnabled(false);
    Tree("RegistryOff");
    EXPECT_EQ(registry->Entities().size(), 1u);
    EXPECT_EQ(systems[0]->creates, 0);
}

TEST_F(SystemsTest, TheRunnerRunsEverySystemInArrayOrderEnabledOrNot) {
    std::vector<TraceSystem*> systems;
    SystemsManager* runner = Runner(systems, 2);
    // Created and listed after the runner's batch has closed, so the initialization pass is
    // already over. It is still run each frame like the others.
    auto* second = Engine::SceneObject::Create("S3")->AddComponent<OtherSystem>();
    runner->_systems.emplace_back(second);
    EXPECT_EQ(systems[0]->inits, 1);
    EXPECT_EQ(second->inits, 0) << "added after the runner's creation";

    // Switched off before the first frame, which is why its frame count below is 0 and not merely
    // lower than its run count.
    systems[1]->SetEnabled(false);
    EXPECT_EQ(systems[1]->unsubscribes, 1);
    Frames(2);
    EXPECT_EQ(systems[0]->runs, 2);
    EXPECT_EQ(systems[1]->runs, 2) << "a disabled system is run";
    EXPECT_EQ(systems[1]->frames, 0) << "but gets no engine frame hook";
    EXPECT_EQ(systems[0]->frames, 2);

    // An OtherSystem is a TraceSystem too, so the list order decides: S1 wins for the base class,
    // while asking for OtherSystem passes over S1 and S2.
    EXPECT_EQ(runner->GetSystem<TraceSystem>(), systems[0]) << "the first that is one";
    EXPECT_EQ(runner->GetSystem<OtherSystem>(), second);
    EXPECT_EQ(SystemsManager::Instance(), runner);
}

TEST_F(SystemsTest, AThrowingSystemEndsThePassIsLoggedAndTheNextFrameRunsAll) {
    std::vector<TraceSystem*> systems;
    SystemsManager* runner = Runner(systems, 3);
    systems[1]->throws = true;
    // Drops whatever the set-up logged, so that the list read below holds only what this one frame
    // logged.
    log.Clear();
    Frame();
    EXPECT_EQ(systems[0]->runs, 1);
    EXPECT_EQ(systems[2]->runs, 0) << "the pass ended at the throwing system";
    auto thrown = log.At(Engine::LogLevel::Exception);
    ASSERT_EQ(thrown.size(), 1u) << log.Dump();
    EXPECT_EQ(thrown[0].text, "[SystemsManager] -> TraceSystem.Run threw: boom");

    systems[1]->throws = false;
    // The failure left no mark on the runner: with the flag off, the third system gets its first
    // run in this frame.
    Frame();
    EXPECT_EQ(systems[2]->runs, 1);

    // The same stop applies to the creation pass: the second system throws, the third is not told,
    // and the exception does not reach the code that creates the entity.
    systems[1]->throws = true;
    GameEntity* tree = Tree();
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "TraceSystem.OnEntityCreate threw: bad entity"), 1);
    EXPECT_EQ(systems[2]->creates, 0);
    EXPECT_EQ(trace.Count("Added:Health"), 1) << "the entity's creation went on";
    // The third system never heard of the entity, but its collection follows the events on its own
    // and is filled all the same.
    EXPECT_NE(systems[2]->healths.GetComponent(tree), nullptr);

    // A second pass over systems that were initialized once at creation. The second system throws,
    // so the third is not reached and stays at 1 instead of going to 2.
    runner->InitializeSystems();
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "TraceSystem.Initialize threw: no init"), 1);
    EXPECT_EQ(systems[2]->inits, 1);
}

TEST_F(SystemsTest, CollectTakesTheSystemsOfTheRunnersObject) {
    auto* holder = Engine::SceneObject::Create("Systems");
    auto* runner = holder->AddComponent<SystemsManager>();
    auto* a = holder->AddComponent<TraceSystem>();
    auto* b = holder->AddComponent<OtherSystem>();
    // A system on another object, which Collect must leave out: the list ends up with two entries,
    // in the order the components were added to the runner's object.
    Engine::SceneObject::Create("Elsewhere")->AddComponent<TraceSystem>();
    runner->Collect();
    ASSERT_EQ(runner->_systems.size(), 2u);
    EXPECT_EQ(runner->_systems[0], a);
    EXPECT_EQ(runner->_systems[1], b);
}

TEST_F(SystemsTest, ACollectionHoldsOneComponentPerEntityAndFollowsEveryEvent) {
    // The collections are built before the entities, since they learn of components through events
    // and do not search for those already there.
    ComponentCollection<Armour> armours;
    ComponentCollection<Health> named([](Health* h) { return h->Owner()->Name() != "Skipped"; });
    GameEntity* tree = Tree();
    GameEntity* skipped = Tree("Skipped");
    auto* first = tree->Get<Health>();
    EXPECT_EQ(named.GetComponent(tree), first);
    EXPECT_EQ(named.GetComponent(skipped), nullptr) << "the filter said no";

    auto* second = tree->Owner()->AddComponent<Health>();
    // The entity is the key, so this add replaces first with second and the count stays at 1.
    tree->AddModule(second);
    EXPECT_EQ(named.GetComponent(tree), second) << "the one added last";
    EXPECT_EQ(named.Collection().Count(), 1u);
    // The entry holds second at this point, yet removing first clears it. A missing entry
    // therefore does not prove that the entity has no such component left.
    tree->RemoveModule(first);
    EXPECT_EQ(named.GetComponent(tree), nullptr) << "removing either removes the entry";

    tree->AddModule(second);
    tree->Delete<Health>();
    EXPECT_EQ(named.GetComponent(tree), nullptr);
    tree->AddModule(second);
    EXPECT_EQ(named.GetComponent(tree), second) << "back with AddModule";

    auto* heavy = tree->CreateAndAdd<HeavyArmour>();
    EXPECT_EQ(armours.GetComponent(tree), heavy) << "a subclass counts";

    // The frame after Destroy lets the destruction take effect. Both entries must then go without
    // any RemoveModule call from the test.
    runtime->Destroy(tree->Owner());
    Frame();
    EXPECT_EQ(named.Collection().Count(), 0u);
    EXPECT_EQ(armours.Collection().Count(), 0u);
}

TEST_F(SystemsTest, ACollectionWalksLikeADictionaryAndSurvivesChangesDuringAWalk) {
    ComponentCollection<Health> healths;
    std::vector<GameEntity*> entities;
    for (const char* name : {"A", "B", "C"}) entities.push_back(Tree(name));
    // A, B and C hold places 0, 1 and 2. Deleting B frees place 1 and D moves into it, so the walk
    // gives A, D, C. Code that walks a collection cannot rely on the order of adding.
    entities[1]->Delete<Health>();
    entities.push_back(Tree("D"));
    Strings order;
    for (Health* h : healths) order.push_back(h->Owner()->Name());
    EXPECT_EQ(order, (Strings{"A", "D", "C"})) << "a new entry takes the place freed last";

    int seen = 0;
    // Each step removes the entry it stands on and adds another. The test asks only that the walk
    // ends after at least three steps, and leaves open whether added entries are visited.
    for (Health* h : healths) {
        ++seen;
        h->Entity()->Delete<Health>();
        Tree("Added" + std::to_string(seen));
    }
    EXPECT_GE(seen, 3);
    // Compares the stored count with the entries a full walk yields, which would differ if a
    // change during the walk had upset the bookkeeping.
    EXPECT_EQ(healths.Collection().ToVector().size(), static_cast<std::size_t>(healths.Collection().Count()));
}

// A system of the game scene whose collection counts every component it is offered.
class CountingSystem : public AbstractSystem {
public:
    // Static, so the count outlives the system and its scene and can still be read after the
    // unload. For the same reason the test sets it to 0 before counting.
    static inline int offered = 0;
    // The filter accepts everything and serves as the counter: it runs when a component is
    // offered, so a collection still listening after its scene is gone would show up here.
    ComponentCollection<Health> healths{[](Health*) {
        ++offered;
        return true;
    }};
};

TEST_F(SystemsTest, NothingOfAnUnloadedSceneIsCalledAndItsInstancesReadNone) {
    Engine::SceneManager scenes(*runtime);
    // This builder runs anew at each load of Game, so the second load gets its own registry,
    // runner and collection.
    scenes.AddScene("Game", [](Engine::Scene&) {
        auto* holder = Engine::SceneObject::Create("Systems");
        auto* registry = holder->AddComponent<EntityManager>();
        auto* runner = holder->AddComponent<SystemsManager>();
        runner->_entityManager = registry;
        runner->_systems.emplace_back(holder->AddComponent<CountingSystem>());
    });
    scenes.AddScene("Menu", [](Engine::Scene&) {});
    scenes.LoadScene("Game");
    Frame();
    ASSERT_NE(EntityManager::Instance(), nullptr);
    ASSERT_NE(SystemsManager::Instance(), nullptr);
    CountingSystem::offered = 0;
    Tree();
    EXPECT_EQ(CountingSystem::offered, 1);

    scenes.LoadScene("Menu");
    Frame();
    EXPECT_EQ(EntityManager::Instance(), nullptr);
    EXPECT_EQ(SystemsManager::Instance(), nullptr);
    Tree("AfterUnload");
    EXPECT_EQ(CountingSystem::offered, 1) << "the unloaded scene's collection is not called";

    scenes.LoadScene("Game");
    Frame();
    ASSERT_NE(SystemsManager::Instance(), nullptr) << "the next scene's runner replaces it";
    Tree("Again");
    // One more offer, from the new scene's collection alone: 1 becomes 2. Had the first scene's
    // collection still been listening, the count would be 3.
    EXPECT_EQ(CountingSystem::offered, 2);
}

}  // namespace
