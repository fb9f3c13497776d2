#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace {
using Engine::Event;
using Engine::EventToken;
using Engine::ResponseList;

struct Listener : Engine::Component {
    std::vector<int>* log = nullptr;
    int tag = 0;
    void OnValue(int v) { log->push_back(tag * 100 + v); }
};

struct SharedListener {
    std::vector<int>* log = nullptr;
    int tag = 0;
    void OnValue(int v) { log->push_back(tag * 100 + v); }
};

TEST(EventTest, RaiseWalksASnapshotInSubscriptionOrder) {
    Event<int> e;
    std::vector<std::string> log;
    EventToken late;
    EventToken second;
    e.Add([&](int) {
        log.push_back("a");
        // Added during the raise: not called until the next raise.
        if (!late) late = e.Add([&](int) { log.push_back("late"); });
        // Removed during the raise: still called in this raise.
        e.Remove(second);
    });
    second = e.Add([&](int) { log.push_back("b"); });
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST(EventTest, DuplicatesAndRemoval) {
    Event<> e;
    int calls = 0;
    auto fn = [&] { ++calls; };
    EventToken t1 = e.Add(fn);
    EventToken t2 = e += fn;
    e.Raise();
    EXPECT_EQ(calls, 2);  // added twice runs twice
    e -= t1;
    e.Remove(t1);            // already removed: no-op
    e.Remove(EventToken{});  // empty token: no-op
    e.Remove(EventToken{987654321});
    calls = 0;
    e.Raise();
    EXPECT_EQ(calls, 1);
    e.Remove(t2);
    EXPECT_TRUE(e.Empty());
    e.Raise();  // no handlers
    EXPECT_EQ(calls, 1);
}

// Removals leave slots that a later change sweeps: order, tokens and counts must survive the sweeps,
// and a removed handler lets go of what it captured at once.
TEST(EventTest, ManyRemovalsKeepOrderTokensAndReleaseCapturesAtOnce) {
    Event<int> e;
    std::vector<int> called;
    std::vector<EventToken> tokens;
    auto held = std::make_shared<int>(0);
    for (int i = 0; i < 200; ++i) tokens.push_back(e.Add([&called, i, held](int) { called.push_back(i); }));
    EXPECT_EQ(held.use_count(), 201);
    for (int i = 0; i < 200; ++i)
        if (i % 10 != 3) e.Remove(tokens[static_cast<std::size_t>(i)]);
    EXPECT_EQ(held.use_count(), 21);
    EXPECT_EQ(e.Count(), 20u);
    tokens.push_back(e.Add([&called](int) { called.push_back(1000); }));
    e.Remove(tokens[13]);  // found by its token after the sweeps
    e.Remove(tokens[13]);
    e.Raise(0);
    std::vector<int> expected;
    for (int i = 3; i < 200; i += 10)
        if (i != 13) expected.push_back(i);
    expected.push_back(1000);
    EXPECT_EQ(called, expected);
}

// A worker adds and removes handlers while the main thread raises: every raise sees whole entries,
// and when both are done only the handlers never removed are left.
TEST(EventTest, AddAndRemoveOnAnotherThreadWhileRaising) {
    Event<int> e;
    std::atomic<int> calls{0};
    std::thread worker([&] {
        for (int i = 0; i < 2000; ++i) {
            EventToken t = e.Add([&calls](int) { calls.fetch_add(1, std::memory_order_relaxed); });
            if (i % 2 == 0) e.Remove(t);
        }
    });
    for (int i = 0; i < 2000; ++i) e.Raise(i);
    worker.join();
    EXPECT_EQ(e.Count(), 1000u);
    calls = 0;
    e.Raise(0);
    EXPECT_EQ(calls.load(), 1000);
}

TEST(EventTest, ExceptionEndsTheRaiseAndReachesTheRaiser) {
    Event<int> e;
    std::vector<int> log;
    e.Add([&](int v) { log.push_back(v); });
    e.Add([&](int v) {
        if (v == 1) throw std::runtime_error("boom");
    });
    e.Add([&](int v) { log.push_back(10 + v); });
    EXPECT_THROW(e.Raise(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<int>{1}));
    e.Raise(2);  // the handlers are all still there
    EXPECT_EQ(log, (std::vector<int>{1, 2, 12}));
}

TEST(EventTest, ArgumentsByReference) {
    Event<int&> e;
    e.Add([](int& v) { v += 1; });
    e.Add([](int& v) { v *= 10; });
    int x = 1;
    e.Raise(x);
    EXPECT_EQ(x, 20);
}

TEST(EventTest, SharedSubscriberReleasedIsSkippedAndDropped) {
    Event<int> e;
    std::vector<int> log;
    auto a = std::make_shared<SharedListener>();
    a->log = &log;
    a->tag = 1;
    auto b = std::make_shared<SharedListener>();
    b->log = &log;
    b->tag = 2;
    e.Add(a, &SharedListener::OnValue);
    e.Add(b, [&log](int v) { log.push_back(200 + v); });
    e.Add(b, &SharedListener::OnValue);
    EXPECT_EQ(e.Count(), 3u);
    a.reset();
    e.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{205, 205}));
    EXPECT_EQ(e.Count(), 2u);
    // Null subscribers add nothing.
    std::shared_ptr<SharedListener> none;
    EXPECT_FALSE(e.Add(none, &SharedListener::OnValue));
    EXPECT_EQ(e.Count(), 2u);
}

TEST(EventTest, SharedSubscriberDroppingItsLastOwnerDuringItsHandlerStaysAlive) {
    Event<int> e;
    std::vector<int> log;
    auto owner = std::make_shared<SharedListener>();
    owner->log = &log;
    owner->tag = 3;
    auto* holder = &owner;
    e.Add(owner, [holder, &log](int v) {
        SharedListener* self = holder->get();
        holder->reset();   // the last owner goes away inside the call
        self->OnValue(v);  // still valid for the rest of the call
        log.push_back(self->tag);
    });
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<int>{301, 3}));
    e.Raise(2);  // released now: skipped
    EXPECT_EQ(log.size(), 2u);
}

TEST(EventTest, RemoveBySubscriberAndMethodPair) {
    Event<int> e;
    std::vector<int> log;
    auto a = std::make_shared<SharedListener>();
    a->log = &log;
    a->tag = 1;
    auto b = std::make_shared<SharedListener>();
    b->log = &log;
    b->tag = 2;
    e.Add(a, &SharedListener::OnValue);
    e.Add(b, &SharedListener::OnValue);
    e.Add(a, &SharedListener::OnValue);
    e.Remove(a, &SharedListener::OnValue);  // the last one added for the pair
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<int>{101, 201}));
    e.Remove(a, &SharedListener::OnValue);
    e.Remove(a, &SharedListener::OnValue);  // absent now: no-op
    log.clear();
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<int>{202}));
    e.RemoveAll(b.get());
    EXPECT_TRUE(e.Empty());
}

// Removal by pair and by token, in several orders, against a model of the live handlers: what is
// raised is exactly what the model keeps, in subscription order.
TEST(EventTest, RemovalByPairAndTokenInAnyOrderLeavesExactlyTheLiveHandlers) {
    struct Case {
        const char* name;
        bool newestFirst;
        int tokenEvery;  // every n-th step removes by token instead of by pair (0: never)
    };
    const Case cases[] = {{"pairs oldest first", false, 0},
                          {"pairs newest first", true, 0},
                          {"mixed oldest first", false, 3},
                          {"mixed newest first", true, 2}};
    constexpr int kSubscribers = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Event<int> e;
        std::vector<int> log;
        std::vector<std::shared_ptr<SharedListener>> subs;
        struct Live {
            int sub;
            EventToken token;
        };
        std::vector<Live> model;  // in subscription order
        for (int i = 0; i < kSubscribers; ++i) {
            subs.push_back(std::make_shared<SharedListener>());
            subs.back()->log = &log;
            subs.back()->tag = i;
        }
        // Each subscriber twice (duplicates run twice), interleaved with one another.
        for (int round = 0; round < 2; ++round)
            for (int i = 0; i < kSubscribers; ++i)
                model.push_back({i, e.Add(subs[static_cast<std::size_t>(i)], &SharedListener::OnValue)});
        auto check = [&] {
            log.clear();
            e.Raise(0);
            std::vector<int> expected;
            for (const Live& l : model) expected.push_back(l.sub * 100);
            ASSERT_EQ(log, expected);
        };
        for (int step = 0; !model.empty(); ++step) {
            const std::size_t at = c.newestFirst ? model.size() - 1 : 0;
            if (c.tokenEvery && step % c.tokenEvery == 0) {
                e.Remove(model[at].token);
                e.Remove(model[at].token);  // twice: the second is a no-op
                model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
            } else {
                // removes the newest live handler of the pair
                const int sub = model[at].sub;
                e.Remove(subs[static_cast<std::size_t>(sub)], &SharedListener::OnValue);
                for (std::size_t k = model.size(); k-- > 0;)
                    if (model[k].sub == sub) {
                        model.erase(model.begin() + static_cast<std::ptrdiff_t>(k));
                        break;
                    }
            }
            if (step % 7 == 0) check();
        }
        check();
        EXPECT_TRUE(e.Empty());
        e.Remove(subs[0], &SharedListener::OnValue);  // nothing left: no-op
        // The index forgets removed pairs: a fresh handler of the same pair is removed by pair.
        e.Add(subs[1], &SharedListener::OnValue);
        e.Remove(subs[1], &SharedListener::OnValue);
        EXPECT_TRUE(e.Empty());
    }
}

class EventObjectTest : public Testing::EngineFixture {};

TEST_F(EventObjectTest, DestroyedEngineObjectSubscriberIsSkippedAndDropped) {
    Event<int> e;
    std::vector<int> log;
    auto* go1 = Engine::SceneObject::Create("one");
    auto* go2 = Engine::SceneObject::Create("two");
    auto* l1 = go1->AddComponent<Listener>();
    l1->log = &log;
    l1->tag = 1;
    auto* l2 = go2->AddComponent<Listener>();
    l2->log = &log;
    l2->tag = 2;
    e.Add(l1, &Listener::OnValue);
    // Destroys the second subscriber in the middle of the raise: its handler must be skipped.
    e.Add([&](int) {
        if (go2) runtime->DestroyImmediate(go2);
        go2 = nullptr;
    });
    e.Add(l2, &Listener::OnValue);
    e.Add(static_cast<const Engine::Object*>(l2), [&log](int v) { log.push_back(900 + v); });
    EXPECT_EQ(e.Count(), 4u);
    e.Raise(1);
    EXPECT_EQ(log, (std::vector<int>{101}));
    EXPECT_EQ(e.Count(), 2u);

    runtime->Destroy(go1);  // end of frame
    Frame();
    e.Raise(2);
    EXPECT_EQ(log, (std::vector<int>{101}));
    EXPECT_EQ(e.Count(), 1u);

    Listener* none = nullptr;
    EXPECT_FALSE(e.Add(none, &Listener::OnValue));
}

TEST(ResponseListTest, WiredCallsThenListeners) {
    ResponseList<int> r;
    std::vector<int> log;
    r.AddWired([&](int v) { log.push_back(v); });
    r.AddWired([&](int v) { log.push_back(v * 2); });
    EventToken t = r.AddListener([&](int v) { log.push_back(v * 3); });
    r.AddListener([&](int v) { log.push_back(v * 4); });
    EXPECT_EQ(r.WiredCount(), 2);
    EXPECT_EQ(r.ListenerCount(), 2u);
    r.Invoke(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
    r.RemoveListener(t);
    log.clear();
    r.Invoke(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 4}));
    r.RemoveAllListeners();
    log.clear();
    r.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{2, 4}));
    // A call wired while the list is invoked runs from the next invoke; a copy has its own wiring.
    ResponseList<int> grown;
    grown.AddWired([&](int v) {
        log.push_back(v);
        if (grown.WiredCount() == 1) grown.AddWired([&](int w) { log.push_back(w * 10); });
    });
    log.clear();
    grown.Invoke(1);
    EXPECT_EQ(log, (std::vector<int>{1}));
    grown.Invoke(2);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 20}));
    ResponseList<int> copy = r;
    copy.AddWired([&](int v) { log.push_back(v * 5); });
    EXPECT_EQ(r.WiredCount(), 2);
    EXPECT_EQ(copy.WiredCount(), 3);
    EXPECT_EQ(r.WiredCount(), 2);

    ResponseList<> plain;
    int n = 0;
    plain.AddWired([&] { ++n; });
    plain.Invoke();
    EXPECT_EQ(n, 1);
}

}  // namespace
