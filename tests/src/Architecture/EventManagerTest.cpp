/*
 * Pins down how the EventManager bus stores handlers and delivers messages. A handler is listed
 * under a key, either its parameter type or a type passed explicitly, and a pushed message runs
 * the lists whose key is its own type or one of its bases, in the order the keys were first used.
 * Subscribers are held weakly, so a freed listener or a destroyed component drops out without
 * unsubscribing. Handlers append to a shared vector of strings, which lets the tests compare exact
 * delivery order.
 */
#include "Architecture/EventManager/EventManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"
#include "support/EngineFixture.h"

using Architecture::EventManager::EventManager;
using Architecture::EventManager::IEventData;

namespace BusTest {

// Hit reaches handlers keyed by Hit, IDamage and IEventData, while Heal reaches only those keyed
// by Heal and IEventData. Because the base is virtual, getting from IEventData& back to a Hit&
// takes a dynamic_cast; static_cast does not compile for it.
struct IDamage : virtual IEventData {};
struct Hit : IDamage {
    int amount = 0;
};
struct Heal : IEventData {};
struct Nested : IEventData {};

using Log = std::vector<std::string>;

// A plain subscriber that records its calls.
struct Listener : std::enable_shared_from_this<Listener> {
    // Not owned: the vector must outlive every delivery to this listener.
    Log* log = nullptr;
    std::string name;
    // Optional hook that OnHit runs after recording itself, so whatever it does to the bus happens
    // in the middle of a delivery and shows up after the ":hit" entry.
    std::function<void()> during;
    Listener(Log* l, std::string n) : log(l), name(std::move(n)) {}
    void OnHit(Hit&) {
        log->push_back(name + ":hit");
        if (during) during();
    }
    void OnDamage(IDamage&) { log->push_back(name + ":damage"); }
    // Takes the root interface, so it can be subscribed under its own key IEventData or under a
    // more derived type given explicitly.
    void OnAny(IEventData&) { log->push_back(name + ":any"); }
    // The const in the parameter does not change the key: this handler is counted and called under
    // plain Heal.
    void OnHeal(const Heal&) { log->push_back(name + ":heal"); }
    // Records before throwing, so the calls show that the handler was reached even though it
    // failed.
    void Throw(Hit&) {
        log->push_back(name + ":hit");
        throw std::runtime_error("boom");
    }
};

// A component subscriber.
struct HudComponent : Engine::Component {
    // Stays null until a test assigns it, which must happen before a Hit is delivered to this
    // component.
    Log* log = nullptr;
    void OnHit(Hit&) { log->push_back("hud:hit"); }
};

}  // namespace BusTest

ENGINE_INTERFACE_AS(BusTestIDamage, BusTest::IDamage, "BusTest.IDamage").Implements<IEventData>();
ENGINE_TYPE_AS(BusTestHit, BusTest::Hit, "BusTest.Hit").Implements<BusTest::IDamage>();
ENGINE_TYPE_AS(BusTestHeal, BusTest::Heal, "BusTest.Heal").Implements<IEventData>();
// The quoted name is the one that appears in the duplicate-subscription error for a plain
// listener; in the same way, "BusTest.IDamage" above is what the lookup by full name uses.
ENGINE_TYPE_AS(BusTestListener, BusTest::Listener, "BusTest.Listener");

using namespace BusTest;

class EventManagerTest : public Testing::EngineFixture {
protected:
    EventManager bus;
    Log calls;
    // Listeners are made as shared_ptr because the bus needs shared ownership to watch; a listener
    // on the stack is refused.
    std::shared_ptr<Listener> Make(const std::string& name) { return std::make_shared<Listener>(&calls, name); }
};

TEST_F(EventManagerTest, MessageNobodyListensToDoesNothing) {
    auto a = Make("a");
    bus.SubscribeTo(a, &Listener::OnHeal);
    bus.PushEvent(Hit{});
    EXPECT_TRUE(calls.empty());
    bus.PushEvent<Heal>();
    EXPECT_EQ(calls, (Log{"a:heal"}));
}

TEST_F(EventManagerTest, KeyOrderIsOrderOfFirstSubscriptionNotTheMessageClassFirst) {
    struct Case {
        bool contractFirst;
        Log expected;
    };
    // Hit matches all three keys in both cases, so only the order of subscription differs. With
    // OnHit first the keys are Hit, IDamage, IEventData; with OnDamage first, IDamage comes ahead
    // of the message's own class.
    for (const Case& c : {Case{true, {"a:damage", "a:hit", "a:any"}}, Case{false, {"a:hit", "a:damage", "a:any"}}}) {
        EventManager b;
        Log log;
        auto a = std::make_shared<Listener>(&log, "a");
        if (c.contractFirst) {
            b.SubscribeTo(a, &Listener::OnDamage);
            b.SubscribeTo(a, &Listener::OnHit);
        } else {
            b.SubscribeTo(a, &Listener::OnHit);
            b.SubscribeTo(a, &Listener::OnDamage);
        }
        b.SubscribeTo(a, &Listener::OnAny);
        b.PushEvent(Hit{});
        EXPECT_EQ(log, c.expected) << "contract first: " << c.contractFirst;
    }
}

TEST_F(EventManagerTest, DuplicateSubscriptionFailsWithItsTextAndWorksAgainAfterUnsubscribing) {
    auto a = Make("a");
    bus.SubscribeTo(a, &Listener::OnHit);
    try {
        // A duplicate means the same subscriber, method and key together. Changing the subscriber
        // or the method, as done further down, is accepted.
        bus.SubscribeTo(a, &Listener::OnHit);
        FAIL() << "no error";
    } catch (const Architecture::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Target is already subscribed to this event: BusTest.Listener");
    }
    EXPECT_EQ(bus.SubscribedCount<Hit>(), 1);
    // `this` of a shared object is the same subscriber as its shared_ptr
    EXPECT_THROW(bus.SubscribeTo(a.get(), &Listener::OnHit), Architecture::InvalidOperationException);

    bus.UnSubscribeTo(a, &Listener::OnHit);
    EXPECT_FALSE(bus.IsSubscribed(a, &Listener::OnHit));
    bus.SubscribeTo(a, &Listener::OnHit);
    EXPECT_EQ(bus.SubscribedCount<Hit>(), 1);

    // another subscriber with the same method, and the same subscriber with another method, are fine
    bus.SubscribeTo(Make("b"), &Listener::OnHit);
    bus.SubscribeTo(a, &Listener::Throw);

    bus.SubscribeTo(typeid(Hit), a, &Listener::OnAny);
    try {
        // Subscribing under an explicit type reports a duplicate with a fixed text that does not
        // name the subscriber, unlike the form that takes the key from the handler.
        bus.SubscribeTo(typeid(Hit), a, &Listener::OnAny);
        FAIL() << "no error";
    } catch (const Architecture::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Already subscribed to this event");
    }
}

TEST_F(EventManagerTest, ComponentDuplicateNamesTheComponent) {
    auto* obj = Engine::SceneObject::Create("Hud");
    auto* hud = obj->AddComponent<HudComponent>();
    bus.SubscribeTo(hud, &HudComponent::OnHit);
    try {
        bus.SubscribeTo(hud, &HudComponent::OnHit);
        FAIL() << "no error";
    } catch (const Architecture::InvalidOperationException& e) {
        // For a component the error ends with the result of ToString(), which includes the scene
        // object's name, instead of a registered type name.
        EXPECT_EQ(std::string(e.what()), "Target is already subscribed to this event: " + hud->ToString());
        EXPECT_NE(std::string(e.what()).find("Hud"), std::string::npos);
    }
}

TEST_F(EventManagerTest, HandlerWithoutSubscriberIsRefusedAndAddsNoKey) {
    const std::string text =
        "Delegate does not contain a reference to the Target.Events for static delegates that does not "
        "contains links for non-static objects not implemented.";
    auto expectRefused = [&](auto&& call) {
        try {
            call();
            // FAIL returns from this lambda only, so a call that is wrongly accepted marks the
            // test as failed and the remaining calls are still tried.
            FAIL() << "no error";
        } catch (const Architecture::NotImplementedException& e) {
            EXPECT_EQ(e.what(), text);
        }
    };
    expectRefused([&] { bus.SubscribeTo([](Hit&) {}); });
    expectRefused([&] { bus.SubscribeTo(static_cast<Listener*>(nullptr), &Listener::OnHit); });
    expectRefused([&] { bus.SubscribeTo(std::shared_ptr<Listener>(), &Listener::OnHit); });
    // Unsubscribing a null subscriber is refused with the same error and is not ignored.
    expectRefused([&] { bus.UnSubscribeTo(static_cast<Listener*>(nullptr), &Listener::OnHit); });
    // a plain object not held by a shared_ptr has nothing to be held weakly by
    Listener loose(&calls, "loose");
    expectRefused([&] { bus.SubscribeTo(&loose, &Listener::OnHit); });
    // The refusal comes before the handler's type is entered as a key. A leftover empty key would
    // matter, since key order decides delivery order.
    EXPECT_TRUE(bus.Keys().empty());
}

TEST_F(EventManagerTest, VanishedSubscribersAreSkippedAndNotCounted) {
    auto a = Make("a");
    auto* obj = Engine::SceneObject::Create("Hud");
    auto* hud = obj->AddComponent<HudComponent>();
    hud->log = &calls;
    bus.SubscribeTo(a, &Listener::OnHit);
    bus.SubscribeTo(hud, &HudComponent::OnHit);
    EXPECT_EQ(bus.SubscribedCount<Hit>(), 2);

    // Watches the listener without owning it, so that it expires on reset() only if the bus holds
    // no strong reference.
    std::weak_ptr<Listener> weak = a;
    a.reset();
    EXPECT_TRUE(weak.expired()) << "the bus must not keep a subscriber alive";
    EXPECT_EQ(bus.SubscribedCount<Hit>(), 1);
    runtime->Destroy(obj);
    EXPECT_EQ(bus.SubscribedCount<Hit>(), 1) << "destroy takes effect at the end of the frame";
    Frame();
    EXPECT_EQ(bus.SubscribedCount<Hit>(), 0);
    // Both subscribers are gone by now; the push must pass over their entries without a call and
    // without a logged failure.
    bus.PushEvent(Hit{});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(EventManagerTest, ThrowingHandlerEndsThatDeliveryOnly) {
    auto a = Make("A");
    auto b = Make("B");
    auto c = Make("C");
    bus.SubscribeTo(a, &Listener::OnHit);
    bus.SubscribeTo(b, &Listener::Throw);
    bus.SubscribeTo(c, &Listener::OnHit);
    // The exception from B is caught inside PushEvent and logged. C comes after B in the list and
    // is therefore not reached, and the caller sees nothing.
    EXPECT_NO_THROW(bus.PushEvent(Hit{}));
    EXPECT_EQ(calls, (Log{"A:hit", "B:hit"}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception, "boom"), 1);
    calls.clear();
    bus.PushEvent(Hit{});
    // Throwing does not unsubscribe B, so the second push stops at the same place. C gets its turn
    // only once B's handler has been removed.
    EXPECT_EQ(calls, (Log{"A:hit", "B:hit"}));
    b->during = nullptr;
    bus.UnSubscribeTo(b, &Listener::Throw);
    calls.clear();
    bus.PushEvent(Hit{});
    EXPECT_EQ(calls, (Log{"A:hit", "C:hit"}));
}

TEST_F(EventManagerTest, ChangesDuringDeliveryAffectLaterMessagesOnly) {
    auto a = Make("A");
    auto b = Make("B");
    auto late = Make("late");
    a->during = [&] {
        bus.UnSubscribeTo(b, &Listener::OnHit);
        // The hook runs again on the second push, where a repeated subscription would throw and
        // end the delivery; hence the checks. Unsubscribing the already removed B needs no such
        // check.
        if (!bus.IsSubscribed(late, &Listener::OnHit)) bus.SubscribeTo(late, &Listener::OnHit);
        if (!bus.IsSubscribed(late, &Listener::OnDamage)) bus.SubscribeTo(late, &Listener::OnDamage);
    };
    bus.SubscribeTo(a, &Listener::OnHit);
    bus.SubscribeTo(b, &Listener::OnHit);
    bus.PushEvent(Hit{});
    // B still runs although A has just removed it, and neither of the late handlers runs, not even
    // the one under the newly added key IDamage. The delivery in progress works from the
    // subscriptions as they stood at the push.
    EXPECT_EQ(calls, (Log{"A:hit", "B:hit"}));
    calls.clear();
    bus.PushEvent(Hit{});
    EXPECT_EQ(calls, (Log{"A:hit", "late:hit", "late:damage"}));
}

TEST_F(EventManagerTest, PushFromAHandlerDeliversAtOnce) {
    auto a = Make("A");
    auto b = Make("B");
    a->during = [&] {
        calls.push_back("push");
        bus.PushEvent<Heal>();
        calls.push_back("pushed");
    };
    bus.SubscribeTo(a, &Listener::OnHit);
    bus.SubscribeTo(b, &Listener::OnHeal);
    bus.SubscribeTo(b, &Listener::OnHit);
    bus.PushEvent(Hit{});
    // The nested Heal is delivered in full before the push returns to A's hook, and only then does
    // the outer Hit go on to B. Messages are not queued.
    EXPECT_EQ(calls, (Log{"A:hit", "push", "B:heal", "pushed", "B:hit"}));
}

TEST_F(EventManagerTest, HandlerUnderTwoKeysRunsTwiceAndTypedUnsubscribeLeavesTheOtherKey) {
    auto a = Make("a");
    bus.SubscribeTo(a, &Listener::OnAny);               // key IEventData
    bus.SubscribeTo(typeid(Hit), a, &Listener::OnAny);  // key Hit
    bus.PushEvent(Hit{});
    EXPECT_EQ(calls, (Log{"a:any", "a:any"}));

    calls.clear();
    bus.UnSubscribeTo(a, &Listener::OnAny);  // looks under IEventData only
    EXPECT_EQ(bus.SubscribedCount<IEventData>(), 0);
    EXPECT_EQ(bus.SubscribedCount<Hit>(), 1);
    bus.PushEvent(Hit{});
    EXPECT_EQ(calls, (Log{"a:any"}));
    // Has nothing left to remove, since the key is taken from OnAny's parameter type. The entry
    // under Hit stays and is still called below.
    bus.UnSubscribeTo(a, &Listener::OnAny);
    calls.clear();
    bus.PushEvent(Hit{});
    EXPECT_EQ(calls, (Log{"a:any"})) << "only the end of the subscriber removes it";
}

TEST_F(EventManagerTest, UnsubscribingFromAnUnknownTypeAddsNoKey) {
    auto a = Make("a");
    // If this call created an empty IDamage key, that key would come first in Keys() and the check
    // for Hit at index 0 would fail.
    bus.UnSubscribeTo(a, &Listener::OnDamage);
    bus.SubscribeTo(a, &Listener::OnHit);
    bus.SubscribeTo(a, &Listener::OnDamage);
    ASSERT_EQ(bus.Keys().size(), 2u);
    EXPECT_EQ(bus.Keys()[0], std::type_index(typeid(Hit)));
    EXPECT_EQ(bus.SubscribedCount<Heal>(), 0);
}

TEST_F(EventManagerTest, SubscribeByRegisteredTypeFoundByName) {
    auto a = Make("a");
    const Engine::TypeInfo* t = Engine::TypeRegistry::FindByFullName("BusTest.IDamage");
    ASSERT_NE(t, nullptr);
    // The key comes from the registry entry, not from the handler's parameter. Hit implements
    // IDamage and is delivered; Heal does not, so OnAny runs once for the two pushes.
    bus.SubscribeTo(*t, a, &Listener::OnAny);
    bus.PushEvent(Hit{});
    bus.PushEvent(Heal{});
    EXPECT_EQ(calls, (Log{"a:any"}));
}

TEST_F(EventManagerTest, CopyToAppendsOrSharesLists) {
    EventManager other;
    auto a = Make("a");
    auto b = Make("b");
    bus.SubscribeTo(a, &Listener::OnHit);
    bus.SubscribeTo(a, &Listener::OnHeal);
    other.SubscribeTo(b, &Listener::OnHit);
    // The two keys take different paths. The target already has a Hit list, so a's handler is
    // appended behind b's; it has no Heal list, so it takes over the very list this bus uses.
    bus.CopyTo(other);
    other.PushEvent(Hit{});
    other.PushEvent(Heal{});
    EXPECT_EQ(calls, (Log{"b:hit", "a:hit", "a:heal"}));
    // the Heal list is now shared: a subscription on one bus shows on the other
    other.SubscribeTo(b, &Listener::OnHeal);
    EXPECT_EQ(bus.SubscribedCount<Heal>(), 2);
    // The Hit lists stay separate: the target's holds two handlers, while the source still counts
    // its own one.
    EXPECT_EQ(bus.SubscribedCount<Hit>(), 1);
}
