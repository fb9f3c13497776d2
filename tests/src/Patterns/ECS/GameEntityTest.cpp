// The entity as module host and announcer: balance ids, the component events of each operation, exact
// and is-a look-ups, creation and destruction, and the walks that must not see their list change.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "src/Patterns/ECS/EntityTestKinds.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace Patterns::ECS;
using namespace EntityTests;
using Strings = std::vector<std::string>;

namespace {

class GameEntityTest : public Testing::EngineFixture {
protected:
    // Outside a batch the entity is created at once, so the trace already holds "Created:<name>"
    // when this returns. Tests that compare the whole trace clear it first.
    GameEntity* Entity(const std::string& name) {
        return Engine::SceneObject::Create(name)->AddComponent<GameEntity>();
    }
    EventTrace trace;
};

TEST_F(GameEntityTest, BalanceIdComesFromTheNameUnlessSet) {
    struct Case {
        const char* name;
        const char* id;
    };
    // The results match a cut at the first space or opening parenthesis. In " Leading" that cut
    // falls at the very start and leaves an empty id.
    for (const Case& c : {Case{"Tree(Clone)", "Tree"}, Case{"Stone (12)", "Stone"}, Case{"Big Rock", "Big"},
                          Case{"Bush", "Bush"}, Case{" Leading", ""}}) {
        EXPECT_EQ(Entity(c.name)->BalanceId(), c.id) << c.name;
    }

    GameEntity* blank = Entity(" Leading");
    EXPECT_EQ(blank->BalanceId(), "");
    blank->Owner()->SetName("Renamed (1)");
    EXPECT_EQ(blank->BalanceId(), "Renamed") << "an empty id is derived again on every read";
    blank->Owner()->SetName("Other");
    EXPECT_EQ(blank->BalanceId(), "Renamed") << "a derived id is kept";
    // Clear drops the kept id, so the next read derives it from the name the object has by then.
    blank->Clear();
    EXPECT_EQ(blank->BalanceId(), "Other");

    GameEntity* named = Entity("Stone (3)");
    named->SetBalanceId("Granite");
    EXPECT_EQ(named->BalanceId(), "Granite");
    GameEntity* copy = Entity("Pebble");
    copy->Copy(*named);
    EXPECT_EQ(copy->BalanceId(), "Granite");
}

// The event follows the call, not the change: two adds give two "Added" lines but one list entry.
// The entity stands first in its own module list.
TEST_F(GameEntityTest, AddModuleAnnouncesOnEveryCallAndListsOnce) {
    GameEntity* entity = Entity("Tree");
    auto* health = entity->Create<Health>();
    trace.lines.clear();
    entity->AddModule(health);
    entity->AddModule(health);
    EXPECT_EQ(trace.lines, (Strings{"Added:Health", "Added:Health"}));
    EXPECT_EQ(entity->Modules(), (std::vector<Patterns::Modularity::SerializableMonoModule*>{entity, health}));
    EXPECT_EQ(health->Entity(), entity);
}

// The stray sits on another object and was never added here, yet its removal is announced. Delete
// behaves differently and stays quiet when nothing is listed.
TEST_F(GameEntityTest, RemoveModuleAnnouncesEvenWhenNotListed) {
    GameEntity* entity = Entity("Tree");
    auto* stray = Engine::SceneObject::Create("Elsewhere")->AddComponent<Health>();
    trace.lines.clear();
    entity->RemoveModule(stray);
    EXPECT_EQ(trace.lines, (Strings{"Removed:Health"}));
}

// Create puts the component on the object and binds it but leaves it unlisted, so HasComponent is
// still false. CreateAndAdd then reuses that component and does the listing and the announcing.
TEST_F(GameEntityTest, CreateIsQuietWhileCreateAndAddAnnounces) {
    GameEntity* entity = Entity("Tree");
    trace.lines.clear();
    Health* made = entity->Create<Health>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Entity(), entity) << "bound";
    EXPECT_FALSE(entity->HasComponent<Health>());
    EXPECT_TRUE(trace.lines.empty());

    EXPECT_EQ(entity->CreateAndAdd<Health>(), made) << "the one on the object is found again";
    EXPECT_TRUE(entity->HasComponent<Health>());
    EXPECT_EQ(trace.lines, (Strings{"Added:Health"}));
}

// HasComponent and Get with a type id compare the exact class, while the templated Get, TryGet and
// GetOrCreate accept a subclass. With only HeavyArmour present, GetOrCreate for Armour therefore
// returns it instead of adding a second component.
TEST_F(GameEntityTest, ExactLookupsIgnoreSubclassesWhileIsALookupsAnswerThem) {
    GameEntity* entity = Entity("Knight");
    auto* heavy = entity->CreateAndAdd<HeavyArmour>();
    trace.lines.clear();

    EXPECT_FALSE(entity->HasComponent<Armour>());
    EXPECT_TRUE(entity->HasComponent<HeavyArmour>());
    EXPECT_EQ(entity->Get(typeid(Armour)), nullptr);
    EXPECT_EQ(entity->Get(typeid(HeavyArmour)), heavy);
    EXPECT_EQ(entity->Get<Armour>(), heavy);
    Armour* answered = nullptr;
    EXPECT_TRUE(entity->TryGet(answered));
    EXPECT_EQ(answered, heavy);
    EXPECT_EQ(entity->GetOrCreate<Armour>(), heavy);
    EXPECT_TRUE(trace.lines.empty()) << "GetOrCreate created nothing";
    EXPECT_EQ(entity->Owner()->GetComponents<Armour>().size(), 1u);
}

// The second Delete finds nothing listed and raises no event. The component stays on its object
// and still points to the entity, so being bound does not prove being listed.
TEST_F(GameEntityTest, DeleteUnlistsAndKeepsTheComponent) {
    GameEntity* entity = Entity("Tree");
    auto* health = entity->CreateAndAdd<Health>();
    trace.lines.clear();
    entity->Delete<Health>();
    entity->Delete<Health>();
    EXPECT_EQ(trace.lines, (Strings{"Removed:Health"}));
    EXPECT_FALSE(entity->HasComponent<Health>());
    EXPECT_TRUE(Engine::Exists(health));
    EXPECT_EQ(health->Entity(), entity);
}

TEST_F(GameEntityTest, DestroySkipTypesUnlistsTheRestIncludingTheEntity) {
    GameEntity* entity = Entity("Wolf");
    auto* health = entity->CreateAndAdd<Health>();
    auto* armour = entity->CreateAndAdd<Armour>();
    trace.lines.clear();
    // The types passed in are the ones to keep. Health and the entity itself leave the list, but
    // only Health is announced, and no component is destroyed.
    entity->Destroy(std::vector<std::type_index>{typeid(Armour)});
    EXPECT_EQ(trace.lines, (Strings{"Removed:Health"}));
    EXPECT_EQ(entity->Modules(), (std::vector<Patterns::Modularity::SerializableMonoModule*>{armour}));
    EXPECT_TRUE(Engine::Exists(health));
}

TEST_F(GameEntityTest, CreationBindsEverythingAnnouncesTheEntityThenItsComponents) {
    auto* object = Engine::SceneObject::Create("Tree");
    GameEntity* entity = nullptr;
    Health* health = nullptr;
    Armour* armour = nullptr;
    {
        // The batch holds creation back until all three components are on the object. The list
        // then follows their order there, with Health ahead of the entity, while the trace starts
        // with the entity. The entity gets no "Added" line for itself.
        Engine::Runtime::Batch batch(*runtime);
        health = object->AddComponent<Health>();
        entity = object->AddComponent<GameEntity>();
        armour = object->AddComponent<Armour>();
    }
    EXPECT_EQ(trace.lines, (Strings{"Created:Tree", "Added:Health", "Added:Armour"}));
    EXPECT_EQ(entity->Modules(), (std::vector<Patterns::Modularity::SerializableMonoModule*>{health, entity, armour}));
    EXPECT_EQ(health->Entity(), entity);
    EXPECT_EQ(armour->Entity(), entity);
    EXPECT_EQ(entity->Entity(), entity) << "the entity binds itself";

    trace.lines.clear();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(trace.lines.empty()) << "re-enabling announces nothing";
}

// Runs before entities (lower order) and fills the entity's list early.
class EarlyFiller : public Engine::Component {
public:
    static constexpr int ExecutionOrder = -60;
    // Runs before the entity's own creation, so GetOrCreate lists and announces Health early.
    void OnCreate() override { GetComponent<GameEntity>()->GetOrCreate<Health>(); }
};

// The first "Added" comes from the early GetOrCreate, the second from the entity's creation, which
// announces each listed component again. A handler of this event has to cope with seeing the same
// component twice.
TEST_F(GameEntityTest, AComponentAddedBeforeTheEntityIsCreatedIsAnnouncedTwice) {
    auto* object = Engine::SceneObject::Create("Tree");
    {
        Engine::Runtime::Batch batch(*runtime);
        object->AddComponent<GameEntity>();
        object->AddComponent<EarlyFiller>();
    }
    EXPECT_EQ(trace.lines, (Strings{"Added:Health", "Created:Tree", "Added:Health"}));
}

TEST_F(GameEntityTest, AListedModuleThatIsGoneIsLoggedAndSkipped) {
    auto* object = Engine::SceneObject::Create("Tree");
    auto* elsewhere = Engine::SceneObject::Create("Elsewhere");
    object->SetActive(false);  // its entity is created when it is activated
    GameEntity* entity = object->AddComponent<GameEntity>();
    // The order matters: the list is filled while the object is inactive, the listed component is
    // destroyed, and only then does activation create the entity and walk the list. The dead entry
    // is logged and gets no "Added" line.
    entity->InitializeModules({elsewhere->AddComponent<Health>()});  // as a template would carry it
    runtime->DestroyImmediate(elsewhere);
    object->SetActive(true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "NULL MODULE Tree"), 1) << log.Dump();
    EXPECT_EQ(entity->Entity(), entity) << "the walk went on";
    EXPECT_EQ(trace.lines, (Strings{"Created:Tree"}));
}

TEST_F(GameEntityTest, DestroyingTheObjectAnnouncesEveryListedComponent) {
    GameEntity* entity = Entity("Tree");
    entity->CreateAndAdd<Health>();
    entity->CreateAndAdd<Armour>();
    entity->Owner()->AddComponent<HeavyArmour>();  // on the object, not listed
    trace.lines.clear();
    // Destroy takes effect by the next frame, so the trace is read after Frame. HeavyArmour goes
    // with the object without a line because it was never listed, and the entity raises none for
    // itself.
    runtime->Destroy(entity->Owner());
    Frame();
    EXPECT_EQ(trace.lines, (Strings{"Destroy:Health", "Destroy:Armour"}));
}

// Adds a component to its entity while it is being bound.
class Greedy : public AbstractComponent {
public:
    void Initialize(Engine::Component* owner) override {
        AbstractComponent::Initialize(owner);
        auto* entity = dynamic_cast<GameEntity*>(owner);
        // The flag is set before CreateAndAdd, so a repeated Initialize cannot add a second time.
        if (entity && !added) {
            added = true;
            entity->CreateAndAdd<Armour>();
        }
    }
    bool added = false;
};

// Greedy adds Armour while the list is being walked. The walk stops there with one error, so
// Health, which comes after Greedy, stays unbound, yet the entity is still announced as created.
TEST_F(GameEntityTest, AModuleThatChangesTheListWhileBeingBoundStopsTheWalk) {
    auto* object = Engine::SceneObject::Create("Tree");
    Health* health = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        object->AddComponent<GameEntity>();
        object->AddComponent<Greedy>();
        health = object->AddComponent<Health>();
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "The module list of Tree changed while binding its modules"), 1)
        << log.Dump();
    EXPECT_EQ(health->Entity(), nullptr) << "no module after the change was bound";
    EXPECT_EQ(trace.Count("Created:Tree"), 1) << "creation goes on";
}

TEST_F(GameEntityTest, AHandlerThatChangesTheListWhileDestructionIsAnnouncedStopsTheWalk) {
    GameEntity* entity = Entity("Tree");
    entity->CreateAndAdd<Health>();
    entity->CreateAndAdd<Armour>();
    // The event is class-wide and the handler captures a raw entity pointer, so its registration
    // is tied to this token, which ends with the test.
    auto life = std::make_shared<int>(0);
    // The announcement of Health removes Armour from the list being walked. The walk logs the
    // change and stops, so Armour never gets its "Destroy" line.
    GameEntity::OnComponentDestroy().Add(life, [entity](AbstractComponent*) { entity->Delete<Armour>(); });
    trace.lines.clear();
    runtime->Destroy(entity->Owner());
    Frame();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "The module list of Tree changed while announcing its destruction"), 1)
        << log.Dump();
    EXPECT_EQ(trace.Count("Destroy:Armour"), 0);
    EXPECT_EQ(trace.Count("Destroy:Health"), 1);
}

}  // namespace
