/*
 * Checks how event assets pass a raise on to subscribers, to listener components and to components
 * driven by the object lifecycle. A typed event has two subscriber lists, OnInvoke without a value
 * and OnExecute with one, and a listener joins the asset's list only while it is enabled. The
 * tests raise the event and compare what arrived, in which order, and how many subscribers remain.
 * Assets are held by shared_ptr in the test while listeners get a raw pointer, so the asset has to
 * stay alive for as long as a listener may use it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Scriptable/ScriptableEvents/EventExecutor.h"
#include "CommonCode/Scriptable/ScriptableEvents/EventInvoker.h"
#include "CommonCode/Scriptable/ScriptableEvents/EventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/FloatEventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/FloatScriptableEvent.h"
#include "CommonCode/Scriptable/ScriptableEvents/IntEventListener.h"
#include "CommonCode/Scriptable/ScriptableEvents/IntScriptableEvent.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace Effects::ScriptableEvents;

class ScriptableEventsTest : public Testing::EngineFixture {
protected:
    // A listener bound to `event` before it is enabled, as a scene builder sets it up.
    template <class L, class E>
    L* MakeListener(const std::shared_ptr<E>& event, std::function<void(L*)> wire = nullptr) {
        // The batch holds back the enable step until it goes out of scope, so the listener already
        // has its event and its responses when it subscribes.
        Engine::Runtime::Batch batch(*runtime);
        auto* listener = Engine::SceneObject::Create("Listener")->AddComponent<L>();
        listener->Initialize(event.get());
        // Runs after Initialize but still inside the batch, so a response added here is in place
        // before the first raise can arrive.
        if (wire) wire(listener);
        return listener;
    }
};

TEST_F(ScriptableEventsTest, IntEventTruncatesTowardZero) {
    IntScriptableEvent event;
    std::vector<int> got;
    event.OnExecute.Add([&](int v) { got.push_back(v); });
    for (float v : {2.9f, -2.9f, 0.5f}) event.Invoke(v);
    // The int overload passes 7 on as it is; only the float overload has a fraction to drop.
    event.Invoke(7);
    EXPECT_EQ(got, (std::vector<int>{2, -2, 0, 7}));
    // Values an int cannot hold come out at the ends of its range, not as undefined results.
    EXPECT_EQ(IntScriptableEvent::Truncate(std::nanf("")), 0);
    // Converting an out-of-range float to int is undefined in C++, so the limits have to be tested
    // before the cast. 1e20 is far above the int maximum and lands on it.
    EXPECT_EQ(IntScriptableEvent::Truncate(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(IntScriptableEvent::Truncate(-1e20f), std::numeric_limits<int>::min());
}

TEST_F(ScriptableEventsTest, CastsAndTheHandlerOperator) {
    FloatScriptableEvent stamina;
    std::vector<std::string> order;
    stamina.OnInvoke.Add([&] { order.push_back("plain"); });
    std::function<void(float)> handler = [&](float v) { order.push_back(v == 0.5f ? "0.5" : "other"); };
    // Adding a handler to an event subscribes it for the value, and the result converts to true
    // when that worked. The handler's "0.5" entry further down proves the subscription.
    EXPECT_TRUE(static_cast<bool>(handler + stamina));

    AbstractScriptableEvent& any = stamina;
    // CanCast is the quiet probe: a wrong type gives null and logs nothing, which the failure
    // count of 0 confirms. Cast, used below, gives null as well but logs an error.
    EXPECT_EQ(any.CanCast<int>(), nullptr);
    EXPECT_EQ(log.Failures(), 0);
    EXPECT_EQ(any.CanCast<float>(), &stamina);
    any.CastInvoke<float>(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "0.5"}));

    EXPECT_EQ(any.Cast<int>(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[AbstractScriptableEvent] Can not be casted : int"));
    // A raise with the wrong type logs the same error as Cast, making two in total, and reaches no
    // subscriber.
    any.CastInvoke<int>(3);
    EXPECT_EQ(log.Count("[AbstractScriptableEvent] Can not be casted : "), 2);
    // The argument-less raise of a typed event reaches only the plain subscribers.
    stamina.Invoke();
    // Two entries came from the 0.5 raise and one from the raise without a value; the rejected int
    // raise added none.
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(ScriptableEventsTest, ListenerForwardsWhileEnabledAndReceivesOnceWhenReEnabled) {
    auto event = std::make_shared<FloatScriptableEvent>("Stamina");
    std::vector<float> got;
    auto* listener = MakeListener<FloatEventListener>(
        event, [&](FloatEventListener* l) { l->Event.AddWired([&](float v) { got.push_back(v); }); });
    event->Invoke(0.25f);
    listener->SetEnabled(false);
    event->Invoke(0.5f);
    listener->SetEnabled(true);
    event->Invoke(0.75f);
    // Switching the whole object off and on has to unsubscribe and resubscribe just as SetEnabled
    // does. A missed removal would deliver 1.0 twice and leave a count of 2.
    listener->Owner()->SetActive(false);
    listener->Owner()->SetActive(true);
    event->Invoke(1.0f);
    EXPECT_EQ(got, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(event->OnExecute.Count(), 1u);

    // Given another asset while enabled, it leaves the one it listened to when disabled.
    auto other = std::make_shared<FloatScriptableEvent>("Progress");
    listener->Initialize(other.get());
    listener->SetEnabled(false);
    EXPECT_EQ(event->OnExecute.Count(), 0u);
    listener->SetEnabled(true);
    other->Invoke(2.0f);
    event->Invoke(3.0f);
    // The raise of 3.0 on the old asset comes last, so a leftover subscription would show up as
    // 3.0 here.
    EXPECT_EQ(got.back(), 2.0f);
}

TEST_F(ScriptableEventsTest, AnEventAssetOutlivesItsListeners) {
    auto event = std::make_shared<IntScriptableEvent>("Shared");
    int calls = 0;
    auto* listener =
        MakeListener<IntEventListener>(event, [&](IntEventListener* l) { l->Event.AddWired([&](int) { ++calls; }); });
    // A copy of the object (a copied template) subscribes on its own and leaves the original's alone.
    Engine::SceneObject* copy = runtime->Instantiate(*listener->Owner());
    event->Invoke(1);
    // The wired response is copied along with the object, and both copies increment the same
    // counter, so one raise counts twice.
    EXPECT_EQ(calls, 2);
    runtime->DestroyImmediate(copy);
    event->Invoke(1);
    EXPECT_EQ(calls, 3);
    // Destroying the listener (a scene unload) leaves no subscriber behind.
    runtime->DestroyImmediate(listener->Owner());
    EXPECT_EQ(event->OnExecute.Count(), 0u);
    event->Invoke(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(ScriptableEventsTest, ListenersWithoutAssetOrResponseDoNothing) {
    auto plain = std::make_shared<ScriptableEvent<>>();
    auto* silent = MakeListener<EventListener<>>(plain);
    plain->Invoke();
    silent->SetEnabled(false);

    // The empty pointer makes Initialize receive null. Disabling, enabling and a direct Invoke
    // must all cope with having no asset.
    auto* unbound = MakeListener<FloatEventListener>(std::shared_ptr<FloatScriptableEvent>());
    unbound->SetEnabled(false);
    unbound->SetEnabled(true);
    unbound->Invoke(1.0f);

    int calls = 0;
    auto* wired =
        MakeListener<EventListener<>>(plain, [&](EventListener<>* l) { l->Event.AddWired([&] { ++calls; }); });
    plain->Invoke();
    EXPECT_EQ(calls, 1);
    wired->Event.AddListener(wired, [&] { calls += 10; });
    plain->Invoke();
    // The wired response and the one added at run time both answer the second raise: 1 + 1 + 10 =
    // 12.
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(log.Failures(), 0);
}

TEST_F(ScriptableEventsTest, InvokerAndExecutorFollowTheLifecycle) {
    std::vector<std::string> trace;
    auto event = std::make_shared<ScriptableEvent<>>();
    event->OnInvoke.Add([&] { trace.push_back("event"); });
    Engine::SceneObject* object = nullptr;
    SciptableObjects::ScriptableEvents::EventExecutor* executor = nullptr;
    {
        Engine::Runtime::Batch batch(*runtime);
        object = Engine::SceneObject::Create("Lifecycle");
        auto* invoker = object->AddComponent<EventInvoker>();
        invoker->OnStartEvent.AddWired([&] { trace.push_back("start"); });
        invoker->OnEnableEvent.AddWired([&] { trace.push_back("enable"); });
        invoker->OnDisableEvent.AddWired([&] { trace.push_back("disable"); });
        invoker->OnDestroyEvent.AddWired([&] { trace.push_back("destroy"); });
        executor = object->AddComponent<SciptableObjects::ScriptableEvents::EventExecutor>();
        executor->scriptableEvent = event;
    }
    Frames(2);
    executor->Execute();
    // Destroy takes effect as frames run, so one more frame is needed before the trace is read;
    // DestroyImmediate in the tests above needs none.
    runtime->Destroy(object);
    Frame();
    // Execute is called once but "event" is expected twice, so the executor also raises its event
    // once by itself, after the invoker's start. Disable has to come before destroy.
    EXPECT_EQ(trace, (std::vector<std::string>{"enable", "start", "event", "event", "disable", "destroy"}));
}

}  // namespace
