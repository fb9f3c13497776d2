// The object pool under the slot kit, and the list and event assets.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/GameObjectList.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Scriptable/ScriptableEvents/FloatScriptableEvent.h"
#include "support/EngineFixture.h"

using Patterns::Pool::SmartPool;

namespace {

// Every test gets its own template object, and the pool is fetched only once the engine fixture is
// up.
class PoolTest : public Testing::EngineFixture {
protected:
    PoolTest() {
        templ = Engine::SceneObject::Create("Cell");
        pool = SmartPool::Instance();
    }
    Engine::SceneObject* templ = nullptr;
    SmartPool* pool = nullptr;
};

TEST_F(PoolTest, SpawnDespawnSpawnReusesTheCopy) {
    EXPECT_EQ(pool->Owner()->Name(), "~SmartPool");
    auto* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* copy = pool->Spawn(templ, &parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, templ);
    // The copy carries the template's name unchanged, with no suffix for being a copy.
    EXPECT_EQ(copy->Name(), "Cell");
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());

    pool->Despawn(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    // A copy that is already back in the pool cannot be returned again; the second call only logs
    // an error.
    pool->Despawn(copy);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Pool] Cant Despawn "));

    // Spawned without a parent this time. The pool hands out the same object, active again and
    // detached from the parent of its first use.
    Engine::SceneObject* again = pool->Spawn(templ);
    EXPECT_EQ(again, copy);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->GetTransform().Parent(), nullptr);
    EXPECT_EQ(pool->GetSpawned(templ), again);
}

TEST_F(PoolTest, MissingTemplatesAndTargetsAreLogged) {
    // The cast gives the argument a definite pointer type, which a bare nullptr would leave open.
    EXPECT_EQ(pool->Spawn(static_cast<Engine::SceneObject*>(nullptr)), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Trying spawn NULL"));
    pool->Despawn(nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Trying Despawn NULL"));
}

TEST_F(PoolTest, TimedDespawnRunsOnGameTimeAndRefusesASecondRequest) {
    Engine::SceneObject* copy = pool->Spawn(templ);
    pool->Despawn(copy, 2.0f);
    // Refused, because a timed return is already pending for this copy. The first request with its
    // 2 seconds stays in force.
    pool->Despawn(copy, 5.0f);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "!ContainsKey"));
    // 60 frames make 1 second, too early for the return. The 65 further frames bring it to 125/60,
    // about 2.08 seconds, past the 2 of the first request and well short of the 5 of the refused
    // one.
    Frames(60, 1.0f / 60.0f);
    EXPECT_TRUE(copy->ActiveSelf());
    Frames(65, 1.0f / 60.0f);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(pool->DespawnBuffer.empty());

    Engine::SceneObject* next = pool->Spawn(templ);
    pool->Despawn(next, 2.0f);
    // Besides returning the copy, this has to drop its pending entry. Otherwise the timer could
    // later take back a copy that had been handed out again.
    pool->Despawn(next);  // at once; the timed return is cancelled
    EXPECT_FALSE(next->ActiveSelf());
    EXPECT_TRUE(pool->DespawnBuffer.empty());
}

TEST_F(PoolTest, DespawnAllUnderARootTakesOnlyDirectChildren) {
    auto* root = Engine::SceneObject::Create("Root");
    Engine::SceneObject* a = pool->Spawn(templ, &root->GetTransform());
    // Parented to the first copy, which makes it a grandchild of the root.
    Engine::SceneObject* b = pool->Spawn(templ, &a->GetTransform());
    pool->DespawnAll(&root->GetTransform());
    EXPECT_FALSE(a->ActiveSelf());
    // ActiveSelf is the object's own flag. It stays true although the parent is now inactive, so
    // this copy is still spawned and still attached to a pooled one.
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->GetTransform().Parent(), &a->GetTransform());
}

TEST(ListAndEventAssetsTest, ListKeepsDuplicatesAndFindsByKind) {
    Patterns::Modularity::ScriptableModularSystem::ScriptableList<std::shared_ptr<Engine::Object>> list("Objects");
    auto one = std::make_shared<Engine::Object>("one");
    list.AddModule(one);
    list.AddModule(one);
    EXPECT_EQ(list.Modules().size(), 2u);
    // Takes out one occurrence per call, not every equal one, so the count goes from 2 to 1.
    list.RemoveModule(one);
    EXPECT_EQ(list.Modules().size(), 1u);
    // Returns the shared pointer of an element that the predicate accepts, or null if there is
    // none.
    EXPECT_EQ(list.Get<Engine::Object>([](Engine::Object* o) { return o->Name() == "one"; }), one);
    EXPECT_EQ(list.Get<Engine::Object>([](Engine::Object* o) { return o->Name() == "two"; }), nullptr);
}

TEST(ListAndEventAssetsTest, TypedEventRaisesPlainSubscribersFirst) {
    Testing::LogCapture log;
    Effects::ScriptableEvents::FloatScriptableEvent stamina("Stamina");
    std::vector<std::string> order;
    stamina.OnInvoke.Add([&] { order.push_back("plain"); });
    // The two subscriptions sit on separate events, so their order is decided by Invoke. The text
    // of 0.5 is "0.500000", cut to its first three characters.
    stamina.OnExecute.Add([&](float v) { order.push_back("value " + std::to_string(v).substr(0, 3)); });
    stamina.Invoke(0.5f);
    EXPECT_EQ(order, (std::vector<std::string>{"plain", "value 0.5"}));

    Effects::ScriptableEvents::AbstractScriptableEvent& any = stamina;
    // CanCast is the quiet question, with no failure logged for a wrong type. Cast gives null as
    // well but logs an error.
    EXPECT_EQ(any.CanCast<int>(), nullptr);
    EXPECT_EQ(log.Failures(), 0);
    EXPECT_EQ(any.Cast<int>(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[AbstractScriptableEvent] Can not be casted : "));
    // Reaches the float event through its base type and runs both subscribers again, so the list
    // grows from 2 entries to 4.
    any.CastInvoke<float>(1.0f);
    EXPECT_EQ(order.size(), 4u);
}

}  // namespace
