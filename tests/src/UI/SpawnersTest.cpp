// Spawners over the object pool: reuse, despawn, and what the lists keep.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "CommonCode/Portable/UI/UISlot/Modules/ComponentSpawner.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SlotSpawner.h"
#include "CommonCode/Portable/UI/UISlot/Modules/Spawner.h"
#include "CommonCode/Portable/UI/UISlot/Modules/SpawnerUIModule.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "support/EngineFixture.h"

using namespace Patterns::Portable::UI::UISlot;
using namespace Patterns::Portable::UI::UISlot::Modules;

namespace {

// Checks how spawners hand out copies of a template, take them back into a pool and keep their own
// list of what is out. The fixture builds a template named "Cell" and a SlotSpawner whose copies
// go under "Content_Root"; later tests use the plain Spawner and ComponentSpawner on the same
// template. A returned copy is deactivated, not destroyed, so pointers to it stay usable and the
// next spawn can give the same object back. The list and the pool are separate records, and
// several tests pull them apart on purpose.
class SpawnersTest : public Testing::EngineFixture {
protected:
    SpawnersTest() {
        auto* t = Engine::SceneObject::Create("Cell");
        templ = t->AddComponent<UIModulesHandler>();
        auto* host = Engine::SceneObject::Create("Spawner");
        root = Engine::CreateChild(*host, "Content_Root");
        spawner = host->AddComponent<SlotSpawner>();
        // Reset looks the root up by name among what already exists, so the child has to be made
        // first.
        spawner->Reset();
        spawner->_prefab = templ;
    }
    UIModulesHandler* templ = nullptr;
    Engine::SceneObject* root = nullptr;
    SlotSpawner* spawner = nullptr;
};

TEST_F(SpawnersTest, ResetFindsTheRootByNameAndSpawnKeepsLocalValues) {
    EXPECT_EQ(spawner->Root(), &root->GetTransform());
    // Moving the root makes local and world values differ: a copy at local (5, 6, 0) stands at
    // world (105, 6, 0), while one that kept the template's world position would have local x -95.
    root->GetTransform().SetPosition({100, 0, 0});
    templ->GetTransform().SetLocalPosition({5, 6, 0});
    templ->GetTransform().SetLocalScale({2, 2, 2});

    UIModulesHandler* a = spawner->Spawn();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, templ);
    EXPECT_EQ(a->Owner()->Name(), "Cell");
    EXPECT_EQ(a->GetTransform().Parent(), &root->GetTransform());
    EXPECT_EQ(a->GetTransform().LocalPosition(), Engine::Vector3(5, 6, 0));
    EXPECT_EQ(a->GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));

    // Spawn<M> puts the copy at the root's origin.
    auto* b = spawner->Spawn<UIModulesHandler>(templ);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetTransform().LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(spawner->Spawned().size(), 2u);
}

TEST_F(SpawnersTest, DespawnedCopiesAreReusedAndLeaveTheList) {
    UIModulesHandler* a = spawner->Spawn();
    UIModulesHandler* b = spawner->Spawn();
    spawner->Despawn(a);
    EXPECT_FALSE(a->Owner()->ActiveSelf());
    // Stops the test before the index below could read an empty list.
    ASSERT_EQ(spawner->Spawned().size(), 1u);
    EXPECT_EQ(spawner->Spawned()[0].Get(), b);

    // Getting the same pointer back shows that the pool was used and no new copy was made.
    EXPECT_EQ(spawner->Spawn(), a);
    EXPECT_TRUE(a->Owner()->ActiveSelf());
    EXPECT_EQ(a->GetTransform().Parent(), &root->GetTransform());

    // Despawn takes a handler or a scene object, so the cast says which is meant. A null is logged
    // as an error and leaves the list of two alone.
    spawner->Despawn(static_cast<UIModulesHandler*>(nullptr));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Null Object"));
    EXPECT_EQ(spawner->Spawned().size(), 2u);
}

TEST_F(SpawnersTest, DespawnAllSkipsACopyDestroyedElsewhere) {
    UIModulesHandler* a = spawner->Spawn();
    UIModulesHandler* b = spawner->Spawn();
    UIModulesHandler* c = spawner->Spawn();
    // Destroys the middle copy behind the spawner's back, leaving a dead entry between two live
    // ones. DespawnAll has to go past it to reach the third, and must not report it as an error.
    runtime->DestroyImmediate(b->Owner());
    spawner->DespawnAll();
    EXPECT_TRUE(spawner->Spawned().empty());
    EXPECT_FALSE(a->Owner()->ActiveSelf());
    EXPECT_FALSE(c->Owner()->ActiveSelf());
    EXPECT_FALSE(log.Has(Engine::LogLevel::Error, "[Pool] Cant Despawn "));
}

TEST_F(SpawnersTest, DespawnByObjectRemovesEveryEntryOfIt) {
    UIModulesHandler* a = spawner->Spawn();
    UIModulesHandler* b = spawner->Spawn();
    // Overwrites b's entry, so the list is now a, a. One Despawn by object must then remove both
    // entries, while b drops out of the list without going back to the pool.
    spawner->SetAt(1, a);
    spawner->Despawn(a->Owner());
    EXPECT_TRUE(spawner->Spawned().empty());
    EXPECT_TRUE(b->Owner()->ActiveSelf());  // no longer listed, still handed out

    // The list is empty here, and SetAt does not grow it: the bad index is logged as an exception
    // and the test runs on.
    spawner->SetAt(5, a);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Index was out of range."));
}

TEST_F(SpawnersTest, ClearRootReturnsUnlistedChildrenAndLeavesTheList) {
    UIModulesHandler* a = spawner->Spawn();
    auto* stranger = Engine::SceneObject::Create("Stranger");
    stranger->GetTransform().SetParent(&root->GetTransform());
    // ClearRoot goes by the root's children, not by the list, so it also switches off an object
    // this spawner never made. The list keeps its entry for a, although a is now inactive;
    // DespawnAll is the call that empties it.
    spawner->ClearRoot();
    EXPECT_FALSE(a->Owner()->ActiveSelf());
    EXPECT_FALSE(stranger->ActiveSelf());
    EXPECT_EQ(spawner->Spawned().size(), 1u);
}

TEST_F(SpawnersTest, IndexerAndGetSlot) {
    UIModulesHandler* a = spawner->Spawn();
    UIModulesHandler* b = spawner->Spawn();
    EXPECT_EQ((*spawner)[0], a);
    EXPECT_EQ((*spawner)[1], b);
    // Reading outside the list, on either side, gives null.
    EXPECT_EQ((*spawner)[2], nullptr);
    EXPECT_EQ((*spawner)[-1], nullptr);
    EXPECT_EQ(spawner->GetSlot([b](UIModulesHandler* s) { return s == b; }), b);
    EXPECT_EQ(spawner->GetSlot([](UIModulesHandler*) { return false; }), nullptr);
}

TEST_F(SpawnersTest, ClearingASlotWithASpawnerModuleReturnsItsSubSlots) {
    auto* outer = Engine::SceneObject::Create("Outer");
    auto* slot = outer->AddComponent<SimpleUISlot>();
    auto* module = outer->AddComponent<SpawnerUIModule>();
    // The spawner sits on another object, so this field is the only link by which clearing the
    // slot reaches the spawned copies.
    module->_slotSpawner = spawner;
    UIModulesHandler* a = spawner->Spawn();
    slot->Clear();
    EXPECT_FALSE(a->Owner()->ActiveSelf());
    EXPECT_TRUE(spawner->Spawned().empty());
}

TEST_F(SpawnersTest, PlainSpawnerUsesTheTemplatesPoolAndSharesItByName) {
    // Another object with the template's name, which is what the pool is found by.
    auto* other = Engine::SceneObject::Create("Cell")->AddComponent<UIModulesHandler>();
    Spawner<UIModulesHandler> plain;
    UIModulesHandler* a = plain.Spawn(templ);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    plain.Despawn(a);
    EXPECT_FALSE(a->Owner()->ActiveSelf());
    // Same name, same pool: the other template hands out the first one's copy.
    EXPECT_EQ(plain.Spawn(other), a);
    // The first copy is out again, so this takes a second one. DespawnAll must return both before
    // the pool has nothing spawned to report.
    plain.Spawn(templ);
    plain.DespawnAll();
    EXPECT_TRUE(plain.Spawned().empty());
    EXPECT_EQ(Patterns::Pool::SmartPool::Instance()->GetSpawned(templ->Owner()), nullptr);
}

TEST_F(SpawnersTest, ComponentSpawnerActivatesUnderItsRootAndClearsAll) {
    ComponentSpawner<UIModulesHandler> cs;
    cs.Prefab = templ;
    cs.Root = &root->GetTransform();
    int activated = 0;
    cs.Initialize([&](UIModulesHandler*) { ++activated; });
    root->GetTransform().SetPosition({10, 0, 0});
    std::vector<UIModulesHandler*> got;
    for (int i = 0; i < 3; ++i) got.push_back(cs.Spawn(templ));
    EXPECT_EQ(activated, 3);
    EXPECT_EQ(got[0]->GetTransform().Parent(), &root->GetTransform());
    // The root is at x = 10, so the copy's local x is -10. SlotSpawner does the opposite and keeps
    // the local values.
    EXPECT_EQ(got[0]->GetTransform().Position(), Engine::Vector3(0, 0, 0));  // world position kept
    EXPECT_EQ(cs.Spawn<SimpleUISlot>(templ), nullptr);                       // not a SimpleUISlot
    cs.Clear();
    EXPECT_TRUE(cs.Spawned().empty());
    for (auto* g : got) EXPECT_FALSE(g->Owner()->ActiveSelf());
}

TEST_F(SpawnersTest, ComponentSpawnerWithoutTemplateTakesThePoolOfTheFirstInstance) {
    ComponentSpawner<UIModulesHandler> cs;
    // No Prefab is set: the instance passed in decides the pool, and the spawner remembers it for
    // the later Despawn and Spawn.
    UIModulesHandler* a = cs.Spawn(templ);
    ASSERT_NE(a, nullptr);
    cs.Despawn(a);
    EXPECT_FALSE(a->Owner()->ActiveSelf());
    EXPECT_EQ(cs.Spawn(nullptr), a);  // the stored pool serves without an instance
}

TEST_F(SpawnersTest, ComponentSpawnerSpawnAsAlwaysCopiesItsTemplate) {
    auto* other = Engine::SceneObject::Create("Other")->AddComponent<UIModulesHandler>();
    ComponentSpawner<UIModulesHandler> cs;
    // The typed form needs Prefab even when an instance is given. Without it the call logs an
    // exception and returns null.
    EXPECT_EQ(cs.Spawn<UIModulesHandler>(other), nullptr) << "no template: nothing";
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Trying spawn NULL"));
    cs.Prefab = templ;
    auto* copy = cs.Spawn<UIModulesHandler>(other);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Owner()->Name(), "Cell") << "a copy of the template, not of the instance given";
    // The failed attempt above left no entry behind.
    EXPECT_EQ(cs.Spawned().size(), 1u);
}

}  // namespace
