/*
 * Drives state machines and plain states built from small test kinds and compares the exact order
 * of the calls they make. Leaves, probes and steps append a line to one trace that the test shares
 * with them, so a single comparison covers both which calls happened and in what order. Tests
 * clear the trace between stages, and a check then sees only what the latest calls added. Later
 * tests clone a template tree for two owners and compare pointers to tell private parts from
 * shared ones. Error handling is checked through the log that the engine fixture captures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/FloatProperty.h"
#include "CommonCode/Portable/StateMachine/Actions/State.h"
#include "CommonCode/Portable/StateMachine/Conditions/IsNotExecuted.h"
#include "CommonCode/Portable/StateMachine/PriorityStateSelector.h"
#include "StateMachineTestKinds.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace StateMachineTesting;
using Portable::StateMachine::ConditionList;
using Portable::StateMachine::PriorityStateSelector;
using Portable::StateMachine::Actions::ActionList;
using Props = Patterns::Modularity::ScriptableModularSystem::PropertyList;

// Googletest builds a new fixture object for each test, so the trace starts empty every time. The
// helpers hand out the same trace pointer, which puts the calls of different objects in one
// sequence.
class StateMachineTest : public Testing::EngineFixture {
protected:
    std::shared_ptr<Leaf> MakeLeaf(const std::string& name) { return std::make_shared<Leaf>(name, trace); }
    std::shared_ptr<Probe> MakeProbe(const std::string& label, bool active = true) {
        return std::make_shared<Probe>(label, trace, active);
    }

    TracePtr trace = std::make_shared<Trace>();
};

TEST_F(StateMachineTest, ChangeStateExitsOnceAndFiresOnlyActiveConditions) {
    Node machine("Machine");
    auto y = MakeLeaf("Y");
    // The out-list mixes an active probe, an inactive one and an empty position. Only Y.out may
    // appear in the trace: Y.quiet must be passed over and the null must not be called.
    y->InitializeConditions({MakeProbe("Y.in")}, {MakeProbe("Y.out"), MakeProbe("Y.quiet", false), nullptr});
    auto x = MakeLeaf("X");
    x->InitializeConditions({MakeProbe("X.in"), MakeProbe("X.quiet", false)}, {MakeProbe("X.out")});

    // None current: only the entering half.
    machine.ChangeState(y);
    EXPECT_EQ(*trace, (Trace{"Y.Enter", "Y.in.fire"}));
    trace->clear();
    // A change with a state already current runs both halves in a fixed order: the old state's
    // Exit, its active out-conditions, the new state's Enter, its active in-conditions.
    machine.ChangeState(x);
    EXPECT_EQ(*trace, (Trace{"Y.Exit", "Y.out.fire", "X.Enter", "X.in.fire"}));
    trace->clear();
    // A null target runs only the leaving half. The machine then has no current state and counts
    // as ended.
    machine.ChangeState(nullptr);
    EXPECT_EQ(*trace, (Trace{"X.Exit", "X.out.fire"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_TRUE(machine.IsEnded());
}

class PrioritySelection : public StateMachineTest {
protected:
    void SetUp() override {
        a = MakeLeaf("A");
        b = MakeLeaf("B");
        c = MakeLeaf("C");
        // The empty position sits between B and C, so a search that reaches C has to step over it.
        machine.InitializeModules({a, b, nullptr, c});
        machine.InitializeSelector(std::make_shared<PriorityStateSelector<Node>>());
    }

    Node machine{"Machine"};
    std::shared_ptr<Leaf> a, b, c;
};

TEST_F(PrioritySelection, PositionIsPriority) {
    struct Case {
        const char* what;
        bool bInterruptible, bEnded, aActive, cActive;
        char current;  // 0: none
    };
    // A later position has the higher priority while the current state runs: B is at 1 and C at 3,
    // so an active C takes over, but an active A at 0 does not. Once B has ended, position no
    // longer protects it and A can follow. B stays active in every row, so the last row also shows
    // that an ended state is not picked again merely because its IsActive is true.
    const Case cases[] = {
        {"a later active state replaces an interruptible one", true, false, false, true, 'C'},
        {"an earlier active state does not", true, false, true, false, 'B'},
        {"a state that is not interruptible keeps running", false, false, false, true, 'B'},
        {"an ended state gives way to an earlier active one", true, true, true, false, 'A'},
        {"an ended state with nothing active leaves none", false, true, false, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Each row starts with B current, whatever the row before left behind. The flags that a
        // row varies are all written again below, so no row depends on the order of the table.
        machine.ChangeState(b);
        b->interruptible = k.bInterruptible;
        b->ended = k.bEnded;
        b->active = true;
        a->active = k.aActive;
        c->active = k.cActive;
        machine.Invoke();
        const std::shared_ptr<Node> expected = k.current == 'A'   ? a
                                               : k.current == 'B' ? b
                                               : k.current == 'C' ? c
                                                                  : nullptr;
        EXPECT_EQ(machine.CurrentState(), expected);
    }
    // Checked after the loop, so it covers the ticks of all five rows, each made with the empty
    // position in the list.
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(PrioritySelection, ActivityIgnoresEmptyPositionsAndANewStateRunsInItsFirstTick) {
    // Leaves start inactive, so the machine has nothing to run until C, which lies behind the
    // empty position, is switched on.
    EXPECT_FALSE(machine.IsActive());
    c->active = true;
    EXPECT_TRUE(machine.IsActive());
    trace->clear();
    machine.Invoke();
    // No state was current before this tick. Selection, Enter and the first Invoke of C therefore
    // all belong to the same tick.
    EXPECT_EQ(*trace, (Trace{"C.Enter", "C.Invoke"}));
}

TEST_F(StateMachineTest, ActionSequenceAdvancesOncePerCompletedAction) {
    Node state("Walk");
    auto a1 = std::make_shared<Step>("a1", trace);
    auto a2 = std::make_shared<Step>("a2", trace);
    state.Initialize(ActionList{a1, a2});
    // Steps are complete by default, so the first tick runs through a1 and a2. The second tick
    // only brings the finished sequence back to rest and calls nothing, and the third starts again
    // from a1.
    const Trace calls[] = {{"a1", "a2"}, {}, {"a1", "a2"}};
    for (const Trace& expected : calls) {
        trace->clear();
        // The qualified name bypasses virtual dispatch, so this runs the tick of State<> itself
        // and not the one the machine kind puts over it.
        state.State<>::Invoke();
        EXPECT_EQ(*trace, expected);
    }
    // A running action that has not completed holds the sequence; leaving the state clears every action
    // but keeps the position, so entering again goes on with it.
    a2->complete = false;
    state.State<>::Invoke();
    // Clearing here isolates the second tick with a2 unfinished. Had it invoked a2 again, "a2"
    // would stand in front of the two Clear entries.
    trace->clear();
    state.State<>::Invoke();
    // Exit reaches both actions, a1 as well although the sequence has already moved past it. The
    // index stays at 1, the position of a2.
    state.State<>::Exit();
    EXPECT_EQ(*trace, (Trace{"a1.Clear", "a2.Clear"}));
    EXPECT_EQ(state.ActionIndex(), 1);
    a2->complete = true;
    trace->clear();
    // With a2 complete, this tick moves the index from 1 to -1, the resting value, without
    // invoking an action.
    state.State<>::Invoke();
    EXPECT_TRUE(trace->empty());
    EXPECT_EQ(state.ActionIndex(), -1);

    // An empty action position counts as completed.
    state.Initialize(ActionList{nullptr, a1});
    state.State<>::Invoke();
    EXPECT_EQ(*trace, (Trace{"a1"}));
}

TEST_F(StateMachineTest, EndOfPlainStatesAndManagers) {
    // A plain state: out-conditions none or any active, and the actions at rest.
    struct Plain : Portable::StateMachine::Actions::State<> {
        ENGINE_SETTINGS_ASSET(Plain)
    };
    Plain plain;
    EXPECT_TRUE(plain.IsEnded());
    EXPECT_TRUE(plain.IsActive());
    // An empty condition list passes, but a list whose only condition is inactive does not. One
    // quiet probe on each side therefore turns both answers from true to false.
    plain.InitializeConditions({MakeProbe("in", false)}, {MakeProbe("never", false)});
    EXPECT_FALSE(plain.IsEnded());
    EXPECT_FALSE(plain.IsActive());

    // A machine without sub-states is active and ended; its tick runs its own actions.
    Node empty("Empty");
    empty.InitializeSelector(std::make_shared<PriorityStateSelector<Node>>());
    empty.Initialize(ActionList{std::make_shared<Step>("own", trace)});
    EXPECT_TRUE(empty.IsActive());
    EXPECT_TRUE(empty.IsEnded());
    empty.Invoke();
    EXPECT_EQ(*trace, (Trace{"own"}));
    EXPECT_EQ(empty.CurrentState(), nullptr);
}

TEST_F(StateMachineTest, LookupIsIsAAndExitClearsThenLeaves) {
    Node machine("Machine");
    auto leaf = MakeLeaf("Leaf");
    auto kind = std::make_shared<LeafKind>("Kind", trace);
    machine.InitializeModules({kind, leaf});
    // LeafKind derives from Leaf and comes first in the list, so a lookup by base type returns it.
    // The predicate below rejects it by name and reaches the second module, and a type that no
    // module has gives null.
    EXPECT_EQ(machine.FirstOrDefault<Leaf>(), kind);
    EXPECT_EQ(machine.FirstOrDefault<Leaf>([](Leaf* l) { return l->Name() == "Leaf"; }), leaf);
    EXPECT_EQ(machine.FirstOrDefault<Probe>(), nullptr);

    machine.Initialize(ActionList{std::make_shared<Step>("own", trace)});
    machine.ChangeState(leaf);
    trace->clear();
    // The test asks for no tick before this, so Clear also reaches an action that was not started.
    // The machine's own actions are cleared before the current sub-state is left.
    machine.Exit();
    EXPECT_EQ(*trace, (Trace{"own.Clear", "Leaf.Exit"}));
    EXPECT_EQ(machine.CurrentState(), nullptr);

    machine.ChangeState(kind);
    // Dropping earlier messages makes sure that the name of the current sub-state found below was
    // written by LogState.
    log.Clear();
    machine.LogState();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "Kind"));
}

TEST_F(StateMachineTest, WithoutSelectorOrSubStateTheMachineLogsAndGoesOn) {
    auto root = std::make_shared<Node>("Root");
    auto leaf = MakeLeaf("Leaf");
    root->InitializeModules({leaf, nullptr});
    root->Initialize(ActionList{std::make_shared<Step>("own", trace)});
    auto* owner = Engine::SceneObject::Create("Wolf")->AddComponent<Creature>();

    // Binding to an owner reports the empty position once, under the machine's name, and keeps it
    // as null so that the other indexes do not shift.
    root->Initialize(owner);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Null Module Root"), 1);
    EXPECT_EQ(root->Modules()[1], nullptr);

    // The state is read from the list after binding, so the test does not rely on the position
    // still holding the object in leaf. A copy would trace as "Leaf" too, because label() cuts the
    // name at the first bracket.
    root->ChangeState(root->Modules()[0]);
    trace->clear();
    root->Invoke();
    root->Invoke();
    // Two ticks without a selector give one error, not one per tick, and the current sub-state is
    // still invoked in both.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "has no state selector"), 1);
    // The one own action started in the first tick; the second returns its sequence to rest.
    EXPECT_EQ(*trace, (Trace{"own", "Leaf.Invoke", "Leaf.Invoke"}));
}

// A template tree: a root over three sub-machines of four leaves, each leaf with a one-shot in-condition
// and a probe out-condition; the root has a property list and its own action.
class PrivateCopies : public StateMachineTest {
protected:
    void SetUp() override {
        templ = std::make_shared<Node>("Behaviour");
        templ->properties = std::make_shared<Props>("Properties");
        // The list has just been made, yet the result is used at once, so GetProperty has to
        // supply a property for a name it does not hold yet.
        templ->properties->GetProperty<Patterns::Modularity::ScriptableModularSystem::FloatProperty>("Chance")
            ->DefaultValue = 0.5f;
        templ->InitializeConditions({MakeProbe("root.in")}, {});
        // Kept in a member so that a test can compare this pointer with the action held by a
        // clone.
        rootAction = std::make_shared<Step>("root", trace);
        templ->Initialize(ActionList{rootAction});
        for (int m = 0; m < 3; ++m) {
            auto machine = std::make_shared<Node>("Machine" + std::to_string(m));
            for (int s = 0; s < 4; ++s) {
                auto leaf = MakeLeaf("Leaf" + std::to_string(m) + std::to_string(s));
                leaf->InitializeConditions({std::make_shared<Portable::StateMachine::Conditions::IsNotExecuted>()},
                                           {MakeProbe("out")});
                machine->AddModule(leaf);
            }
            templ->AddModule(machine);
        }
    }
    std::shared_ptr<Node> Private(Creature* owner) {
        // Initialize ties the object it is called on to its owner. Cloning first keeps the
        // template out of that, so it can serve the next creature.
        auto root = Engine::SettingsAsset::Clone(templ);
        root->Initialize(owner);
        root->InitializeSelector(std::make_shared<PriorityStateSelector<Node>>());
        return root;
    }
    static Creature* NewCreature(const char* name) {
        return Engine::SceneObject::Create(name)->AddComponent<Creature>();
    }

    std::shared_ptr<Node> templ;
    std::shared_ptr<Step> rootAction;
};

TEST_F(PrivateCopies, EveryOwnerGetsItsOwnTreeBelowTheRoot) {
    Creature* wolf = NewCreature("Wolf");
    Creature* bear = NewCreature("Bear");
    auto first = Private(wolf);
    auto second = Private(bear);

    EXPECT_EQ(first->Entity(), wolf);
    EXPECT_NE(first->InConditions()[0], templ->InConditions()[0]);
    EXPECT_EQ(first->InConditions()[0]->Entity(), nullptr);  // the root's own conditions are not bound
    EXPECT_EQ(first->Actions()[0], rootAction);              // and its actions stay shared
    EXPECT_NE(first->Properties(), templ->Properties());

    // Index 1 and then 2 lead to the copy of "Leaf12". SetUp makes three machines of four leaves,
    // so both indexes are in range.
    auto machine = first->Modules()[1];
    auto leaf = machine->Modules()[2];
    EXPECT_NE(machine, templ->Modules()[1]);
    EXPECT_NE(leaf, templ->Modules()[1]->Modules()[2]);
    EXPECT_EQ(machine->Entity(), wolf);
    // A machine kind binds nothing of its own: its conditions are private but unbound.
    EXPECT_EQ(leaf->InConditions()[0]->Entity(), nullptr);
    EXPECT_NE(leaf->InConditions()[0], templ->Modules()[1]->Modules()[2]->InConditions()[0]);
    EXPECT_EQ(machine->SelectorInUse(), first->SelectorInUse());
    // Without this check, the equality above would also hold if both selectors were null.
    EXPECT_NE(machine->SelectorInUse(), nullptr);

    // One owner's one-shot leaves the other's alone.
    leaf->InConditions()[0]->Invoke();
    EXPECT_FALSE(leaf->InConditions()[0]->IsActive());
    EXPECT_TRUE(second->Modules()[1]->Modules()[2]->InConditions()[0]->IsActive());
    // The template has to stay unspent as well, since a clone made from it later would otherwise
    // start with a used condition.
    EXPECT_TRUE(templ->Modules()[1]->Modules()[2]->InConditions()[0]->IsActive());
}

TEST_F(PrivateCopies, EventFlagsAreClearedAfterEachTickOfTheOwnersList) {
    using namespace Patterns::Modularity::ScriptableModularSystem;
    auto root = Private(NewCreature("Wolf"));
    root->Properties()->GetProperty<EventProperty>("OnDamageBlock")->SetValue(true);
    // The value differs from the default of 0.5, so a tick that reset ordinary properties along
    // with the event flags would show up below.
    root->Properties()->GetProperty<FloatProperty>("Chance")->SetValue(0.25f);
    bool seen = false;
    // A leaf reads the flag during the tick.
    auto reader = std::make_shared<Leaf>("Reader", trace);
    reader->active = true;
    // The reader goes in behind the three sub-machines, whose leaves are all inactive, so it is
    // the one state the selector can pick.
    root->AddModule(reader);
    trace->clear();
    // The flag is cleared by the time Invoke returns, so it has to be read from inside the tick.
    // This action copies it into a local of the test, which must outlive the action's last call.
    struct Watch : Portable::StateMachine::Actions::ScriptableBehaviour<> {
        ENGINE_SETTINGS_ASSET(Watch)
        std::shared_ptr<Props> list;
        bool* seen = nullptr;
        bool IsComplete() override { return true; }
        void Invoke() override { *seen = list->GetProperty<EventProperty>("OnDamageBlock")->Value(); }
    };
    auto watch = std::make_shared<Watch>();
    watch->list = root->Properties();
    watch->seen = &seen;
    root->Initialize(ActionList{watch});
    root->Invoke();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(root->Properties()->GetProperty<EventProperty>("OnDamageBlock")->Value());
    EXPECT_EQ(root->Properties()->GetProperty<FloatProperty>("Chance")->Value(), 0.25f);
    EXPECT_EQ(root->CurrentState(), reader);
}

TEST_F(StateMachineTest, BoundStatesBindTheirConditionsAndOwnerActions) {
    struct Bound : Portable::StateMachine::Actions::State<Creature> {
        ENGINE_SETTINGS_ASSET(Bound)
    };
    Creature* owner = Engine::SceneObject::Create("Owner")->AddComponent<Creature>();
    Bound state;
    auto probe = MakeProbe("in");
    auto step = std::make_shared<Step>("step", trace);
    state.InitializeConditions({probe, nullptr}, {});
    state.Initialize(ActionList{step});
    // Binding works on the objects in place: the same probe and step now report the owner, and the
    // null condition is passed over. This differs from the machine kind, whose own conditions stay
    // unbound.
    state.InitializeStateData(owner);
    EXPECT_EQ(state.Entity(), owner);
    EXPECT_EQ(probe->Entity(), owner);
    EXPECT_EQ(step->Owner(), owner);

    // Copying makes new condition objects but keeps an empty position empty, so indexes into the
    // list still agree with the source state.
    auto copy = state.Copy();
    EXPECT_NE(copy->InConditions()[0], probe);
    EXPECT_EQ(copy->InConditions()[1], nullptr);
    EXPECT_EQ(copy->Name(), state.Name() + "(Clone)");
}

}  // namespace
