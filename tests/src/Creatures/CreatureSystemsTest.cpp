// The creature systems: the creation road, the runner's order, the per-frame run and pose keeping.
#include <gtest/gtest.h>

#include "CreatureWorld.h"
#include "engine/log/Debug.h"

using namespace CreatureTests;

namespace {

// These tests drive the creature systems from outside: they place entities in the fixture's world,
// step frames, and compare the modules, machines and poses that result. Much of the wiring is
// expected as soon as `Creature()` returns, while steps, jumps and pose copies need a `Frame()`.
// The fixture's `ai` and `moves` pointers expose the systems' lists, and the recording machine
// tells what it saw when it was initialized. Since the fixture clears the log before a test body
// starts, error counts cover that body alone.
class CreatureSystems : public CreatureWorld {
protected:
    // Counts on the scene object, where a duplicate module would show up; `Get` hands back a
    // single pointer and would hide it.
    template <class M>
    static int Count(GameEntity* e) {
        return static_cast<int>(e->Owner()->GetComponents<M>().size());
    }
};

TEST_F(CreatureSystems, TheCreationRoad) {
    auto rows = BehaviourRows();
    // The rows must be in the cached table before a creature of that kind is made. The two "Twin"
    // rows differ in speed so the result tells which one was used: the first (3, 0) leads to a
    // move module, while the second (0, 0) would give none, as "Still" shows.
    rows->push_back(Row("Twin", 3.0f, 0.0f));
    rows->push_back(Row("Twin", 0.0f, 0.0f));
    rows->push_back(Row("Still", 0.0f, 0.0f));
    struct Case {
        const char* name;
        std::function<GameEntity*()> make;
        const char* behaviour;  // the instance's name; none: no behaviour component
        bool move, target, attack, aiBalance;
    };
    // The ids differ because creatures of earlier cases stay in the same world. The lambdas run
    // only in the loop below, after the rows are in place.
    const Case cases[] = {
        {"a rabbit", [&] { return Creature("Rabbit", 1); }, "CreatureBehaviour_Rabbit", true, true, true, true},
        {"the first of two rows", [&] { return Creature("Twin", 2); }, "CreatureBehaviour_Twin", true, true, true,
         true},
        {"no speeds: no move module", [&] { return Creature("Still", 3); }, "CreatureBehaviour_Still", false, true,
         true, true},
        {"a preset move module", [&] { return Creature<Modules::SmartAIMove>("Rabbit", 4); },
         "CreatureBehaviour_Rabbit", true, true, true, true},
        {"no row: the leftover row goes",
         [&] {
             Engine::Runtime::Batch batch(*runtime);
             auto* object = Engine::SceneObject::Create("Stone");
             object->AddComponent<BalanceIdComponent>()->SetBalanceId("Stone");
             object->AddComponent<AIBalanceComponent>();
             return object->AddComponent<GameEntity>();
         },
         nullptr, false, false, false, false},
        {"no balance id: untouched",
         [&] {
             // Same leftover component as in the case above, but without a `BalanceIdComponent`,
             // so it has to survive. The object's name "Rabbit" matches a real kind on purpose: a
             // scene name alone must not select a row.
             Engine::Runtime::Batch batch(*runtime);
             auto* object = Engine::SceneObject::Create("Rabbit");
             object->AddComponent<AIBalanceComponent>();
             return object->AddComponent<GameEntity>();
         },
         nullptr, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity* e = c.make();
        Frame();
        auto* component = e->Get<BehaviourComponent>();
        EXPECT_EQ(component != nullptr, c.behaviour != nullptr);
        // A mismatch is already reported above; this guard only keeps the machine checks from
        // running on a missing component.
        if (c.behaviour && component) {
            RecordingBehaviour* machine = Machine(e);
            ASSERT_NE(machine, nullptr);
            EXPECT_EQ(machine->Name(), c.behaviour);
            EXPECT_EQ(machine->initializations, 1);
            EXPECT_FALSE(machine->targetOrAttackSeen) << "initialized before the system's modules";
            // The machine is initialized before the system adds its own modules. A plain rabbit
            // therefore ends up with a move module (checked below) that its machine did not see,
            // while the preset one was attached before the entity and was seen.
            EXPECT_EQ(machine->moveSeen, std::string(c.name) == "a preset move module");
            EXPECT_EQ(machine->Entity(), e);
        }
        EXPECT_EQ(e->Get<Modules::SmartAIMove>() != nullptr, c.move);
        EXPECT_EQ(e->Get<Modules::SmartAITarget>() != nullptr, c.target);
        EXPECT_EQ(e->Get<Modules::SmartAIAttack>() != nullptr, c.attack);
        EXPECT_EQ(e->Get<AIBalanceComponent>() != nullptr, c.aiBalance);
        // With a preset module the system must reuse it, not add a second.
        EXPECT_LE(Count<Modules::SmartAIMove>(e), 1);
        if (auto* move = e->Get<Modules::SmartAIMove>()) {
            ASSERT_NE(move->Balance(), nullptr);
            EXPECT_GT(move->Balance()->RunSpeed(), 0.0f);
        }
        // The two cases that build a bare `GameEntity` fail this cast and skip the checks.
        if (auto* smart = dynamic_cast<SmartAI*>(e)) {
            EXPECT_TRUE(smart->Owner()->ActiveSelf());
            EXPECT_TRUE(smart->Enabled());
        }
    }
    // Two creatures of one kind own two machines of the same name.
    SmartAI* a = Creature("Rabbit", 5);
    SmartAI* b = Creature("Rabbit", 6);
    // No frame has run since these two were created, so the machine must already exist when
    // `Creature()` returns.
    ASSERT_NE(Machine(a), nullptr);
    ASSERT_NE(Machine(b), nullptr);
    EXPECT_NE(Machine(a), Machine(b));
    EXPECT_EQ(Machine(a)->Name(), Machine(b)->Name());
    EXPECT_NE(Machine(a), behaviour.get()) << "the template is never a creature's";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

TEST_F(CreatureSystems, AnAttackModuleTakesTheRowsOfItsSource) {
    SmartAI* wolf = Creature("Wolf", 1);
    ASSERT_NE(wolf->Attack(), nullptr);
    // Stops the test on a wrong count, since the lines below index entries 0 and 1.
    ASSERT_EQ(wolf->Attack()->AttackBalances.size(), 2u) << "the lunge, then the bite";
    EXPECT_EQ(wolf->Attack()->AttackBalances[0]->AttackSource, "Wolf");
    EXPECT_EQ(wolf->Attack()->AttackBalances[0]->AttackId, 70);
    EXPECT_FLOAT_EQ(wolf->Attack()->AttackBalances[0]->Chance, 0.35f);
    EXPECT_EQ(wolf->Attack()->AttackBalances[1]->AttackId, 75);
    EXPECT_FLOAT_EQ(wolf->Attack()->AttackBalances[1]->Chance, 1.0f);
}

class BrokenOrder : public CreatureWorld {
protected:
    // Passing false registers the creature system ahead of the balance, identity and serialization
    // systems.
    BrokenOrder() : CreatureWorld(false) {}
};

// The reason the creature system comes after the balance system.
TEST_F(BrokenOrder, TheAttackRowsAreMissing) {
    SmartAI* wolf = Creature("Wolf", 1);
    ASSERT_NE(wolf->Attack(), nullptr);
    // The module itself is still created, so a wrong order shows only as an empty row list.
    EXPECT_TRUE(wolf->Attack()->AttackBalances.empty());
}

TEST_F(CreatureSystems, WithoutATemplateCreaturesGetModulesButNoMachine) {
    // Has to happen before the first creature is made, because machines are handed out at
    // creation.
    ai->_behaviourTemplate = nullptr;
    SmartAI* a = Creature("Rabbit", 1);
    SmartAI* b = Creature("Wolf", 2);
    Frames(2);
    for (SmartAI* e : {a, b}) {
        // `Machine()` returns null both for a missing component and for an empty one, so the two
        // are checked separately here.
        ASSERT_NE(e->Get<BehaviourComponent>(), nullptr);
        EXPECT_EQ(e->Get<BehaviourComponent>()->Behaviour(), nullptr);
        EXPECT_NE(e->Move(), nullptr);
        EXPECT_NE(e->Target(), nullptr);
    }
    // Two creatures and two frames still give one message: it is logged once, not per creature or
    // per frame.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[AISystem] No behaviour template"), 1) << log.Dump();
}

TEST_F(CreatureSystems, RunFollowsTheCreaturesOwnActiveFlag) {
    SmartAI* rabbit = Creature("Rabbit", 1);
    RecordingBehaviour* machine = Machine(rabbit);
    ASSERT_NE(machine, nullptr);
    Frames(3);
    EXPECT_EQ(machine->steps, 3);
    rabbit->SetActive(false);
    Frames(2);
    EXPECT_EQ(machine->steps, 3) << "stopped at once";
    rabbit->SetActive(true);
    Frame();
    // 3 steps, none during the two inactive frames, then 1 more: missed frames are not caught up.
    EXPECT_EQ(machine->steps, 4);
    EXPECT_EQ(Machine(rabbit), machine) << "no new machine";
    EXPECT_EQ(machine->initializations, 1);

    // Only the creature's own flag counts, not its parents'.
    Engine::SceneObject* activeParent = Engine::SceneObject::Create("Herd");
    Engine::SceneObject* inactiveParent = Engine::SceneObject::Create("Den");
    SmartAI* hidden = Creature("Rabbit", 2);
    SmartAI* denned = Creature("Rabbit", 3);
    hidden->GetTransform().SetParent(&activeParent->GetTransform());
    denned->GetTransform().SetParent(&inactiveParent->GetTransform());
    hidden->Owner()->SetActive(false);
    inactiveParent->SetActive(false);
    // Baselines are taken after the flags change, so only the two frames below count.
    const int hiddenSteps = Machine(hidden)->steps, dennedSteps = Machine(denned)->steps;
    Frames(2);
    EXPECT_EQ(Machine(hidden)->steps, hiddenSteps);
    EXPECT_EQ(Machine(denned)->steps, dennedSteps + 2);
}

TEST_F(CreatureSystems, ARemovedBehaviourComponentLeavesTheRun) {
    SmartAI* a = Creature("Rabbit", 1);
    Creature("Rabbit", 2);
    ASSERT_EQ(ai->Behaviours().size(), 2u);
    runtime->Destroy(a->Owner());
    Frame();
    EXPECT_EQ(ai->Behaviours().size(), 1u);
}

// Where the creature stands on the ground (the agent keeps it on the mesh's surface).
void ExpectAt(GameEntity* e, Engine::Vector3 at) {
    const Engine::Vector3 p = e->GetTransform().Position();
    EXPECT_NEAR(p.x, at.x, 0.05f);
    EXPECT_NEAR(p.z, at.z, 0.05f);
}

// A stored pose restored before the move system's run: announced with its values.
TransformComponent* Restore(GameEntity* e, Engine::Vector3 position, Engine::Quaternion rotation) {
    auto* transform = e->Create<TransformComponent>();
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    // Added last, since adding is what announces the component; values set after the move system's
    // run are overwritten, as `late` shows below.
    e->AddModule(transform);
    return transform;
}

TEST_F(CreatureSystems, PoseKeeping) {
    const Engine::Quaternion turned = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Restored before the run: the creature jumps there, once.
    SmartAI* loaded = Creature("Rabbit", 1, {2.0f, 0.0f, 2.0f});
    Frame();
    Restore(loaded, {10.0f, 0.0f, 5.0f}, turned);
    // The component waits in this list until the move system's next run, which applies the pose
    // and empties it. That is what limits the jump to one.
    EXPECT_EQ(moves->NotInitialized().size(), 1u);
    Frame();
    ExpectAt(loaded, {10.0f, 0.0f, 5.0f});
    EXPECT_LT(Engine::Quaternion::Angle(loaded->GetTransform().Rotation(), turned), 1.0f);
    EXPECT_TRUE(moves->NotInitialized().empty());
    // Moves the creature away from the restored pose. A second jump would bring it back to x = 10;
    // instead the stored x follows it to 4.
    loaded->Move()->Warp({4.0f, 0.0f, 4.0f}, Engine::Quaternion::Identity());
    Frames(2);
    auto* stored = loaded->Get<TransformComponent>();
    ExpectAt(loaded, {4.0f, 0.0f, 4.0f});  // no second jump
    EXPECT_NEAR(stored->PositionX(), 4.0f, 0.05f);

    // Values that arrive after the run: the creature stays and they are overwritten.
    SmartAI* late = Creature("Rabbit", 2, {-3.0f, 0.0f, 1.0f});
    // Announced with the creature's pose (as the group system gives it), stored values later.
    auto* lateStored = late->GetOrCreate<TransformComponent>();
    // With the creature's own pose stored, the first run has nothing to move and uses up the one
    // jump. The 20 set afterwards is then replaced by -3.
    lateStored->SetPosition(late->GetTransform().Position());
    lateStored->SetRotation(late->GetTransform().Rotation());
    Frame();
    late->Get<TransformComponent>()->SetPosition({20.0f, 0.0f, 20.0f});
    Frame();
    EXPECT_NEAR(late->GetTransform().Position().x, -3.0f, 0.05f);
    EXPECT_NEAR(late->Get<TransformComponent>()->PositionX(), -3.0f, 0.05f);

    // Not a creature: mirrored, never moved; the stored values are rounded down to 0.01.
    GameEntity* crate = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create("Crate");
        object->GetTransform().SetPosition({1.239f, 0.0f, -1.231f});
        crate = object->AddComponent<GameEntity>();
    }
    Restore(crate, {7.0f, 0.0f, 7.0f}, turned);
    Frame();
    EXPECT_NEAR(crate->GetTransform().Position().x, 1.239f, 1e-5f);
    auto* mirrored = crate->Get<TransformComponent>();
    EXPECT_FLOAT_EQ(mirrored->PositionX(), 1.23f);
    // Rounding goes towards negative infinity: -1.231 becomes -1.24, where cutting off digits
    // would give -1.23. The positive 1.239 becomes 1.23.
    EXPECT_FLOAT_EQ(mirrored->PositionZ(), -1.24f);
    // The restored quarter turn has a w of about 0.707, so 1 shows that the rotation was
    // overwritten by the crate's own as well.
    EXPECT_FLOAT_EQ(mirrored->RotationW(), 1.0f);

    // A removed transform component leaves both lists.
    const std::size_t listed = moves->TransformComponents().size();
    crate->RemoveModule(mirrored);
    // Checked without a frame in between: the removal itself must take the component off the list.
    EXPECT_EQ(moves->TransformComponents().size(), listed - 1);
}

}  // namespace
