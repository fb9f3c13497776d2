// The pool's scene helpers: the despawn helper, the invisible despawner and the spawner kinds.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/Templates.h"
#include "CommonCode/Patterns/Modularity/ScriptableModularSystem/SceneObjectList.h"
#include "CommonCode/Patterns/Pool/DespawnHelper.h"
#include "CommonCode/Patterns/Pool/InvisibleDespawner.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Patterns/Pool/SpawnerSceneObject.h"
#include "CommonCode/Patterns/Pool/SpawnerTransform.h"
#include "CommonCode/Patterns/Pool/SpawnerTransformModule.h"
#include "CommonCode/Patterns/Pool/SpawnerTransformMono.h"
#include "support/EngineFixture.h"

namespace {

using Engine::LogLevel;
using Engine::SceneObject;
using Engine::Vector3;
using Patterns::Modularity::ScriptableModularSystem::SceneObjectList;
using namespace Patterns::Pool;

class PoolHelpersTest : public Testing::EngineFixture {
protected:
    // The template is a plain scene object named Drop. All three pointers are borrowed, and the
    // tests delete none of them.
    PoolHelpersTest() {
        templ = SceneObject::Create("Drop");
        pool = SmartPool::Instance();
        helper = SceneObject::Create("Helper")->AddComponent<DespawnHelper>();
    }
    SceneObject* templ = nullptr;
    SmartPool* pool = nullptr;
    DespawnHelper* helper = nullptr;
};

TEST_F(PoolHelpersTest, DespawnHelperReturnsObjectsOrRunsItsLinkedActionInstead) {
    SceneObject* a = pool->Spawn(templ);
    helper->Despawn();  // no action: nothing
    // The transform stands for its object; with no action linked, the object goes back to the pool
    // and is switched off.
    helper->Despawn(&a->GetTransform());
    EXPECT_FALSE(a->ActiveSelf());

    int runs = 0;
    // The action refers to a local of this test, so the helper must not call it after the test
    // body has ended.
    helper->LinkPool([&runs] { ++runs; });
    SceneObject* b = pool->Spawn(templ);
    helper->Despawn(b);
    helper->Despawn();
    // One run for the call with an object and one for the call without: the action does not need
    // an object.
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(b->ActiveSelf()) << "the linked action replaces the return";

    // Delay 0 is a plain Despawn (the action again); a delay returns through the pool, action or not.
    helper->DespawnDelayed(b);
    EXPECT_EQ(runs, 3);
    helper->Delay = 1.0f;
    // The delayed path skips the action, so runs stays at 3. The object is still active after 30
    // frames and gone after 65 in all.
    helper->DespawnDelayed(&b->GetTransform());
    EXPECT_EQ(runs, 3);
    Frames(30);
    EXPECT_TRUE(b->ActiveSelf());
    Frames(35);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(PoolHelpersTest, DespawnHelperEmptiesAListReturningEachItem) {
    auto list = std::make_shared<SceneObjectList>("Drops");
    SceneObject* a = pool->Spawn(templ);
    SceneObject* b = pool->Spawn(templ);
    list->AddModule(a);
    list->AddModule(b);
    list->AddModule(a);  // listed twice: the second return is refused by the pool
    helper->Despawn(list.get());
    EXPECT_TRUE(list->Modules().empty());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    // The list holds a, b, a. The first two go back, the third is already returned and gives the
    // one error, and the list is emptied regardless.
    EXPECT_EQ(log.Count(LogLevel::Error, "[Pool] Cant Despawn "), 1);

    // With a linked action the action runs once per item.
    int runs = 0;
    helper->LinkPool([&runs] { ++runs; });
    list->AddModule(pool->Spawn(templ));
    // A null item counts as well: the action runs for it, giving 2 runs for two items.
    list->AddModule(nullptr);
    helper->Despawn(list.get());
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(list->Modules().empty());

    // The cast picks the overload, as a bare nullptr would fit several. A missing list is logged
    // as an error and does not crash.
    helper->Despawn(static_cast<SceneObjectList*>(nullptr));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[DespawnHelper] Despawn: no list"));
}

TEST_F(PoolHelpersTest, InvisibleDespawnerReturnsItsObjectOnceNoCameraSeesIt) {
    templ->AddComponent<Engine::MeshRenderer>();
    // Reset is called after the renderer has been added, so that it can find it. The template's
    // reference must then become one to the copy's own renderer, or the copy would watch the wrong
    // object.
    templ->AddComponent<InvisibleDespawner>()->Reset();
    SceneObject* copy = pool->Spawn(templ);
    auto* renderer = copy->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(copy->GetComponent<InvisibleDespawner>()->_renderer.Get(), renderer) << "re-pointed in the copy";
    Frames(3);
    EXPECT_TRUE(copy->ActiveSelf());
    renderer->SetVisibleForTest(false);
    Frame();
    EXPECT_FALSE(copy->ActiveSelf());

    // Made visible before the copy is reused, so that the next switch-off can only come from the
    // direct Despawn call.
    renderer->SetVisibleForTest(true);
    ASSERT_EQ(pool->Spawn(templ), copy);
    copy->GetComponent<InvisibleDespawner>()->Despawn();
    EXPECT_FALSE(copy->ActiveSelf());
}

TEST_F(PoolHelpersTest, SpawnerKindsTakePooledCopiesAndPlaceThem) {
    auto* root = SceneObject::Create("Root");
    root->GetTransform().SetPosition({10, 0, 0});
    // With the root at 10, keeping the local position means the copy sits at 1 below it, at 11 in
    // the world. Keeping the world position would have given a local value of -9.
    templ->GetTransform().SetLocalPosition({1, 0, 0});

    SpawnerSceneObject objects;
    objects.SetRoot(&root->GetTransform());
    objects.SetTemplate(templ);
    SceneObject* a = objects.Spawn();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform().Parent(), &root->GetTransform());
    EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(1, 0, 0)) << "local values kept";
    EXPECT_EQ(objects.Spawned().size(), 1u);
    objects.Despawn(a);
    EXPECT_FALSE(a->ActiveSelf());
    // The returned object is handed out again instead of a new copy being made.
    EXPECT_EQ(objects.Spawn(), a);
    objects.DespawnAll();
    EXPECT_TRUE(objects.Spawned().empty());

    SpawnerTransform transforms;
    Engine::Transform* t = transforms.Spawn(&templ->GetTransform());
    ASSERT_NE(t, nullptr);
    // No root was set, so the reused object must also be detached from the root it was under
    // before.
    EXPECT_EQ(t->Parent(), nullptr);
    EXPECT_EQ(t->Owner(), a) << "one pool per name";

    SpawnerTransformModule module(&root->GetTransform(), &templ->GetTransform());
    // Null stands for the template given to the constructor, and the root given there becomes the
    // parent.
    Engine::Transform* m = module.Spawn(nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Parent(), &root->GetTransform());

    auto* mono = SceneObject::Create("Spawner")->AddComponent<SpawnerTransformMono>();
    // A component gets its root and template through Initialize, so this has to come before the
    // first Spawn without arguments.
    mono->Initialize(&root->GetTransform(), &templ->GetTransform());
    Engine::Transform* n = mono->Spawn();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Parent(), &root->GetTransform());
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

}  // namespace
