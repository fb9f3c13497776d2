/*
 * Drives a state machine and the manager state built on it with states that write their calls to a
 * shared trace, so the exact order of Enter, Invoke and Exit can be compared. The machine has a
 * current state, a previous state and a list, and a change of state does not require list
 * membership. The manager chooses from the list of its nested machine each time it is invoked,
 * using the active and ended flags that the tests set by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Architecture/Common/Exceptions.h"
#include "CommonCode/Patterns/SimpleStateMachine/SimpleManagerState.h"
#include "CommonCode/Patterns/SimpleStateMachine/SimpleStateMachine.h"

namespace {

using namespace Patterns::Portable::SimpleStateMachine;

struct Owner {};
using Trace = std::vector<std::string>;

// A state whose tests are set by the test and whose calls go to a shared trace.
class Traced : public SimpleState<Owner> {
public:
    // The trace is held by reference, so it must outlive the state's calls.
    Traced(std::shared_ptr<Owner> owner, std::string name, Trace& trace)
        : SimpleState<Owner>(owner), name(std::move(name)), trace(trace) {}
    bool IsActive() override { return active; }
    bool IsEnded() override { return ended; }
    void Enter() override { trace.push_back(name + ".Enter"); }
    void Invoke() override { trace.push_back(name + ".Invoke"); }
    void Exit() override { trace.push_back(name + ".Exit"); }
    Owner* OwnerRead() const { return Entity(); }

    std::string name;
    Trace& trace;
    bool active = false;
    bool ended = false;
};
// Adds no behaviour. It exists as a second type, to tell exact class lookup from lookup by base.
class TracedKind : public Traced {
    using Traced::Traced;
};

using Machine = SimpleStateMachine<Owner, Traced>;

class SimpleStateMachineTest : public ::testing::Test {
protected:
    std::shared_ptr<Traced> Make(const std::string& name) { return std::make_shared<Traced>(owner, name, trace); }

    // Declared before machine, which is initialized from it; members are built in order of
    // declaration.
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    Trace trace;
    Machine machine{owner};
};

TEST_F(SimpleStateMachineTest, ChangeStateExitsRecordsAndEntersInOrder) {
    auto a = Make("A");
    auto b = Make("B");

    // From none to none: no call is made and nothing is recorded.
    machine.ChangeState(nullptr);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(machine.PreviousState(), nullptr);

    machine.ChangeState(a);
    // Changing to the current state is not skipped. It is exited and entered again, and becomes
    // its own previous state.
    machine.ChangeState(a);
    EXPECT_EQ(trace, (Trace{"A.Enter", "A.Exit", "A.Enter"}));
    EXPECT_EQ(machine.PreviousState(), a);

    trace.clear();
    machine.ChangeState(b);
    EXPECT_EQ(trace, (Trace{"A.Exit", "B.Enter"}));
    EXPECT_EQ(machine.CurrentState(), b);
    EXPECT_EQ(machine.PreviousState(), a);

    // Null is a valid target: B is exited and recorded, and no state is left current.
    machine.ChangeState(nullptr);
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.PreviousState(), b);
}

TEST_F(SimpleStateMachineTest, TwoRevertsToggleBetweenTwoStates) {
    auto a = Make("A");
    auto b = Make("B");
    // Without a previous state a revert leaves the machine empty.
    machine.RevertToPreviousState();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_TRUE(trace.empty());

    machine.ChangeState(a);
    machine.ChangeState(b);
    // A revert is an ordinary change, so it records the state it leaves. From current B and
    // previous A it goes to current A and previous B, and the next revert swaps them back.
    machine.RevertToPreviousState();
    EXPECT_EQ(machine.CurrentState(), a);
    EXPECT_EQ(machine.PreviousState(), b);
    machine.RevertToPreviousState();
    EXPECT_EQ(machine.CurrentState(), b);
    EXPECT_EQ(machine.PreviousState(), a);
}

TEST_F(SimpleStateMachineTest, ListOperationsAndExactLookup) {
    // Derives from Traced and stands first in the list, so a lookup that accepted subclasses would
    // return it for Traced.
    auto derived = std::make_shared<TracedKind>(owner, "Derived", trace);
    auto first = Make("First");
    auto second = Make("Second");
    machine.Initialize({derived, first});
    EXPECT_EQ(machine.AddState(second), second);
    EXPECT_EQ(machine.Length(), 3);
    EXPECT_EQ(machine[2], second);
    // With three states the last valid index is 2.
    EXPECT_THROW(machine[3], std::out_of_range);

    // Exact class: the derived state at position 0 does not count as a Traced; the earliest Traced wins.
    EXPECT_EQ(machine.GetFirstState<Traced>(), first);
    EXPECT_EQ(machine.GetFirstState<TracedKind>(), derived);

    // A current state taken out of the list stays current and is not exited.
    machine.ChangeState(first);
    trace.clear();
    machine.RemoveState(first);
    EXPECT_EQ(machine.Length(), 2);
    EXPECT_EQ(machine.CurrentState(), first);
    EXPECT_TRUE(trace.empty());
    // Invoke goes to the current state without consulting the list.
    machine.Invoke();
    EXPECT_EQ(trace, (Trace{"First.Invoke"}));
}

TEST_F(SimpleStateMachineTest, OwnerIsAHandle) {
    auto a = Make("A");
    EXPECT_EQ(machine.Owner(), owner.get());
    EXPECT_EQ(a->OwnerRead(), owner.get());
    // Drops the last strong reference. The machine and the state both answer null, so neither
    // keeps the owner alive.
    owner.reset();
    EXPECT_EQ(machine.Owner(), nullptr);
    EXPECT_EQ(a->OwnerRead(), nullptr);
    // Traced does not override this query, and the base version throws.
    EXPECT_THROW(a->IsInteruptable(), Architecture::NotImplementedException);
}

// A manager state over [A, B, C] whose nested machine runs B.
class ManagerSelection : public SimpleStateMachineTest {
protected:
    // B is made current directly, with its active flag still false. Clearing the trace removes the
    // B.Enter this causes.
    void SetUp() override {
        a = Make("A");
        b = Make("B");
        c = Make("C");
        manager.StateMachine->Initialize({a, b, c});
        manager.StateMachine->ChangeState(b);
        trace.clear();
    }

    SimpleManagerState<Owner> manager{owner};
    std::shared_ptr<Traced> a, b, c;
};

// Position in the list is priority. A later active state interrupts the current one, while an
// earlier active one has to wait until the current one has ended.
TEST_F(ManagerSelection, DefaultSelectionCases) {
    struct Case {
        const char* what;
        bool aActive, bActive, bEnded, cActive;
        char current;  // 0: none
        Trace calls;
    };
    // In the third row B is the only active state, so ending leads back to it through a full Exit
    // and Enter. In the fourth nothing is active, so B is exited and there is nothing to invoke.
    const Case cases[] = {
        {"a later state replaces the running one", false, false, false, true, 'C', {"B.Exit", "C.Enter", "C.Invoke"}},
        {"an earlier state waits", true, false, false, false, 'B', {"B.Invoke"}},
        {"ended but still active restarts", false, true, true, false, 'B', {"B.Exit", "B.Enter", "B.Invoke"}},
        {"ended and nothing active leaves none", false, false, true, false, 0, {"B.Exit"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The previous row may have left C or no state current, so each row starts from B again.
        manager.StateMachine->ChangeState(b);
        trace.clear();
        a->active = k.aActive;
        b->active = k.bActive;
        b->ended = k.bEnded;
        c->active = k.cActive;
        manager.Invoke();
        EXPECT_EQ(trace, k.calls);
        const std::shared_ptr<SimpleState<Owner>> expected = k.current == 'C' ? c : k.current == 'B' ? b : nullptr;
        EXPECT_EQ(manager.StateMachine->CurrentState(), expected);
    }
}

TEST_F(ManagerSelection, QueriesAndExit) {
    // B is current, but that does not count: the manager is active when a state in its list says
    // so.
    EXPECT_FALSE(manager.IsActive());
    a->active = true;
    EXPECT_TRUE(manager.IsActive());
    EXPECT_FALSE(manager.IsEnded());
    // The manager answers this query, where the plain state throws.
    EXPECT_FALSE(manager.IsInteruptable());

    // Exit changes the nested machine to no state, and having no current state is what makes the
    // manager ended.
    manager.Exit();
    EXPECT_EQ(trace, (Trace{"B.Exit"}));
    EXPECT_TRUE(manager.IsEnded());
    EXPECT_EQ(manager.StateMachine->PreviousState(), b);
    manager.Exit();
    EXPECT_EQ(trace, (Trace{"B.Exit"}));
    // The second Exit has nothing to leave but still records the empty state, so B is lost as the
    // previous one.
    EXPECT_EQ(manager.StateMachine->PreviousState(), nullptr);

    // Without a nested machine: never active, ended, and invoking does nothing.
    manager.StateMachine.reset();
    EXPECT_FALSE(manager.IsActive());
    EXPECT_TRUE(manager.IsEnded());
    manager.Invoke();
    manager.Exit();
}

TEST_F(SimpleStateMachineTest, EmptyManagerOnlyExitsItsCurrentState) {
    SimpleManagerState<Owner> manager(owner);
    auto stray = Make("Stray");
    // Made current without being in the list, which is empty.
    manager.StateMachine->ChangeState(stray);
    trace.clear();
    manager.Invoke();
    // Stray has not ended, yet it is not kept as B was in the waiting case above: with no listed
    // states the manager just clears the current one.
    EXPECT_EQ(trace, (Trace{"Stray.Exit"}));
    EXPECT_FALSE(manager.IsActive());
}

}  // namespace
