// The object pool: handing out and returning copies, timed returns, clearing, pools by name and path,
// and the texts of every refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"
#include "CommonCode/Patterns/Pool/ComponentPool.h"
#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "support/EngineFixture.h"

namespace {

using Engine::LogLevel;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;
using Patterns::Pool::SmartPool;

// A component with a public and a non-public registered field, for the field copy.
class Loot : public Engine::Component {
public:
    // The public pair is compared directly after a field copy, while hidden_ can only be reached
    // through its setter and getter.
    int count = 0;
    std::string label;
    int Hidden() const { return hidden_; }
    void SetHidden(int v) { hidden_ = v; }
    // A static member, because the initializer of a static data member has the access rights of
    // its class. That lets the definition below name the private hidden_.
    static const Engine::TypeRegistration registration_;

private:
    int hidden_ = 0;
};
// Adds one field of its own, so a full copy of a RareLoot must also take the three fields
// registered for Loot.
class RareLoot : public Loot {
public:
    float chance = 0.0f;
};
// Each field is registered as a name with a member pointer. A field left out here would be unknown
// to a copy that works from the registry.
const Engine::TypeRegistration Loot::registration_ = Engine::TypeRegistry::Define<Loot>("Tests.Pool.Loot")
                                                         .Base<Engine::Component>()
                                                         .Field("count", &Loot::count)
                                                         .Field("label", &Loot::label)
                                                         .NonPublicField("hidden_", &Loot::hidden_);
// Only chance is listed. Base<Loot>() is the link through which count, label and hidden_ are
// reached for a RareLoot.
ENGINE_TYPE(RareLoot, "Tests.Pool.RareLoot").Base<Loot>().Field("chance", &RareLoot::chance);

// Gives each test a fresh template called "Shell" and the shared pool, on top of the runtime, log
// and frame stepping of EngineFixture.
class SmartPoolTest : public Testing::EngineFixture {
protected:
    // The base class constructor has finished by the time this body runs, so objects can be
    // created here.
    SmartPoolTest() {
        templ = SceneObject::Create("Shell");
        pool = SmartPool::Instance();
    }
    // One second of game time in frames of 1/60 s.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    SceneObject* templ = nullptr;
    SmartPool* pool = nullptr;
};

// Follows one copy out, back and out again. Equal pointers prove reuse, and the parent, active
// flag, position and name show what is reset on the way.
TEST_F(SmartPoolTest, AReturnedCopyComesBackActiveDetachedAndNamedAsTheTemplate) {
    auto* parent = SceneObject::Create("Parent");
    // Spawned under a parent on purpose, so that the move to the pool's own root on return can be
    // seen.
    SceneObject* copy = pool->Spawn(templ, &parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    pool->Despawn(copy);
    // A return switches the copy off and does not destroy it, so the pointer can still be read
    // here.
    EXPECT_FALSE(copy->ActiveSelf());
    ASSERT_NE(pool->PoolManager().PoolRoot(), nullptr);
    EXPECT_EQ(copy->GetTransform().Parent()->Owner()->Name(), "Shell");  // its pool's root
    // Free copies lie two levels down: the common root, then one object per pool bearing the
    // template's name, then the copy.
    EXPECT_EQ(copy->GetTransform().Parent()->Parent(), &pool->PoolManager().PoolRoot()->GetTransform());
    EXPECT_TRUE(pool->PoolManager().PoolRoot()->KeepAcrossLoads());

    SceneObject* again = pool->Spawn(templ, Vector3(1, 2, 3), Quaternion::Identity());
    EXPECT_EQ(again, copy);
    EXPECT_TRUE(again->ActiveSelf());
    // Neither "Parent" nor the pool's root may remain as parent when the caller names none.
    EXPECT_EQ(again->GetTransform().Parent(), nullptr);
    EXPECT_EQ(again->GetTransform().Position(), Vector3(1, 2, 3));
    // The name matters beyond looks: a return finds the pool by the object's name, so a changed
    // name would lead to another pool or to none.
    EXPECT_EQ(again->Name(), "Shell");

    // A second free copy is made only when the stack is empty; the last returned goes out first.
    SceneObject* second = pool->Spawn(templ);
    EXPECT_NE(second, again);
    pool->Despawn(again);
    pool->Despawn(second);
    // The stack holds again below second at this point, so second is taken from the top.
    EXPECT_EQ(pool->Spawn(templ), second);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

// The parent stands at x = 10 to make the order visible. Placing at world x = 1 and then parenting
// keeps world x = 1, whereas applying the same value as a local position would give 11.
TEST_F(SmartPoolTest, TheFiveValueFormPlacesThenParentsThenScales) {
    auto* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    SceneObject* copy =
        pool->Spawn(templ, Vector3(1, 0, 0), Quaternion::Identity(), &parent->GetTransform(), Vector3(2, 2, 2));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent->GetTransform());
    EXPECT_EQ(copy->GetTransform().Position(), Vector3(1, 0, 0));  // world placement kept
    EXPECT_EQ(copy->GetTransform().LocalScale(), Vector3(2, 2, 2));
}

// Pools are found by name alone, so a second template called "Shell" gets the pool, the free
// copies and the model of the first.
TEST_F(SmartPoolTest, TwoTemplatesOfOneNameShareAPool) {
    SceneObject* other = SceneObject::Create("Shell");
    // The scale of 3 marks this template, so the scale of a copy tells which of the two it was
    // made from.
    other->GetTransform().SetLocalScale({3, 3, 3});
    SceneObject* a = pool->Spawn(templ);
    pool->Despawn(a);
    EXPECT_EQ(pool->Spawn(other), a);  // the free copy of the first template
    // The only free copy was handed out a line earlier, so this call has to make a new one.
    SceneObject* b = pool->Spawn(other);
    EXPECT_EQ(b->GetTransform().LocalScale(), Vector3(1, 1, 1));  // copied from the first template
    EXPECT_EQ(pool->PoolManager().Pools().size(), 1u);

    // An object that never came from the pool but bears a pooled name is parked there.
    SceneObject* stray = SceneObject::Create("Shell");
    pool->Despawn(stray);
    // Both a and b are handed out, which leaves the stray as the only free object.
    EXPECT_EQ(pool->Spawn(templ), stray);
}

// The first request sets the due time. A second one for the same copy logs an error and neither
// replaces nor extends it.
TEST_F(SmartPoolTest, ATimedReturnWaitsForGameTimeAndASecondRequestIsRefused) {
    SceneObject* copy = pool->Spawn(templ);
    pool->Despawn(copy, 2.0f);
    pool->Despawn(copy, 5.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "!ContainsKey"), 1);

    // Scale 0 stops game time while frames go on. A timer counting frames or real time would fire
    // within these 3 seconds.
    Engine::Time::SetScale(0.0f);
    Seconds(3.0f);
    EXPECT_TRUE(copy->ActiveSelf()) << "no game time passes at scale 0";
    Engine::Time::SetScale(1.0f);
    // 1.9 s is 114 frames and the next 0.2 s is 12 more. The 2 s limit of 120 frames falls between
    // the two checks.
    Seconds(1.9f);
    EXPECT_TRUE(copy->ActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(copy->ActiveSelf());
    // The record goes once the return has happened. If it stayed, the next timed return of this
    // copy would be refused as a second request.
    EXPECT_TRUE(pool->DespawnBuffer.empty());
    // Game time since both requests is now 6.1 s, past the 5 s asked for by the second.
    Seconds(4.0f);  // the refused 5 s return never comes: the copy stays free
    EXPECT_EQ(pool->Spawn(templ), copy);
    EXPECT_TRUE(copy->ActiveSelf());
}

// Both ways of ending a copy's use early must also drop its pending record, since the same object
// may soon serve another user.
TEST_F(SmartPoolTest, AReturnAtOnceOrADisposeCancelsATimedReturn) {
    SceneObject* copy = pool->Spawn(templ);
    pool->Despawn(copy, 2.0f);
    pool->Despawn(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(pool->DespawnBuffer.empty());
    // The copy is handed out again before the old 2 s are over, so a timer left running would
    // switch it off in use.
    EXPECT_EQ(pool->Spawn(templ), copy);
    Seconds(3.0f);
    EXPECT_TRUE(copy->ActiveSelf()) << "the cancelled return does not fire";

    pool->Despawn(copy, 1.0f);
    // A Ref turns false once its object is destroyed, where a raw pointer would only dangle.
    const Engine::Ref<SceneObject> disposed = copy;
    pool->Dispose(copy);
    EXPECT_TRUE(pool->DespawnBuffer.empty());
    // Destruction is carried out at the end of the frame, so one must pass before the Ref can be
    // checked.
    Frame();
    EXPECT_FALSE(disposed);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

// The object goes by way of the runtime, not the pool, so the timer comes due with nothing left to
// return. That must pass without a logged failure.
TEST_F(SmartPoolTest, ATimedReturnOfADestroyedObjectDoesNothing) {
    SceneObject* copy = pool->Spawn(templ);
    // The buffer is keyed by instance ID. It is read now because copy may not be dereferenced
    // after its destruction.
    const auto id = copy->GetInstanceID();
    pool->Despawn(copy, 1.0f);
    runtime->Destroy(copy);
    Seconds(2.0f);
    EXPECT_EQ(pool->DespawnBuffer.count(id), 1u);  // its record stays
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(SmartPoolTest, DisposeDestroysAHandedOutCopyAndWarnsForOthers) {
    const Engine::Ref<SceneObject> copy = pool->Spawn(templ);
    pool->Dispose(copy.Get());
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(log.Failures(), 0);

    // The first copy was disposed of and not returned, so this is a new one.
    const Engine::Ref<SceneObject> freeCopy = pool->Spawn(templ);
    pool->Despawn(freeCopy.Get());
    // Dispose is meant for copies in use. For a free one it logs the error and still destroys it,
    // which leaves a dead entry on the free stack.
    pool->Dispose(freeCopy.Get());
    EXPECT_TRUE(log.Has(LogLevel::Error, "[SmartPool] : Object Was Not In Pool. Dont use on Despawned Objects"));
    Frame();
    EXPECT_FALSE(freeCopy) << "destroyed all the same";

    // No pool of its name: nothing is destroyed.
    const Engine::Ref<SceneObject> loose = SceneObject::Create("Loose");
    // The pool is looked up by name before anything is destroyed, and no pool is called "Loose".
    pool->Dispose(loose.Get());
    Frame();
    EXPECT_TRUE(loose);

    // A free copy destroyed meanwhile is reported when handed out, and a new copy is made.
    log.Clear();
    // Takes the dead entry left by freeCopy from the stack, logs it and goes on to deliver a
    // living object.
    SceneObject* next = pool->Spawn(templ);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Null Asset: Shell"));
}

// Only objects directly under the root are looked at, and among them only those with a pool.
// Deeper copies travel with their parent.
TEST_F(SmartPoolTest, DespawnAllUnderARootReturnsPooledDirectChildrenOnly) {
    auto* root = SceneObject::Create("Root");
    SceneObject* child = pool->Spawn(templ, &root->GetTransform());
    // Comes from the same pool as child, so its depth is the only reason it is not returned
    // itself.
    SceneObject* grandchild = pool->Spawn(templ, &child->GetTransform());
    SceneObject* unpooled = Engine::CreateChild(*root, "Unpooled");
    pool->DespawnAll(&root->GetTransform());
    EXPECT_FALSE(child->ActiveSelf());
    // ActiveSelf is the object's own flag and ignores its parents, so it stays true under a
    // switched-off child.
    EXPECT_TRUE(grandchild->ActiveSelf());  // still under the returned child, switched off with it
    EXPECT_EQ(grandchild->GetTransform().Parent(), &child->GetTransform());
    EXPECT_TRUE(unpooled->ActiveSelf());
    EXPECT_EQ(unpooled->GetTransform().Parent(), &root->GetTransform());

    // The cast selects the Transform overload. A null root is refused with an error and is not
    // taken to mean a return of everything.
    pool->DespawnAll(static_cast<Engine::Transform*>(nullptr));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[SmartPool] -> Cant Disable by Null Parent."));
}

TEST_F(SmartPoolTest, DespawnAllReturnsEveryCopyOrTheListedOnes) {
    SceneObject* other = SceneObject::Create("Drop");
    SceneObject* a = pool->Spawn(templ);
    SceneObject* b = pool->Spawn(templ);
    SceneObject* c = pool->Spawn(other);
    // One list may mix pools: b belongs to "Shell" and c to "Drop", and each goes back to its own.
    pool->DespawnAll(std::vector<SceneObject*>{b, c});
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_FALSE(c->ActiveSelf());
    // An empty list returns nothing, unlike the call without arguments.
    pool->DespawnAll(std::vector<SceneObject*>{});
    EXPECT_TRUE(a->ActiveSelf());

    // A copy destroyed by other means is reported by the full return, the others go back.
    SceneObject* d = pool->Spawn(templ);
    // Destroyed at once, without waiting for the frame's end, so the pool still lists d as handed
    // out when the full return runs.
    runtime->DestroyImmediate(d);
    pool->DespawnAll();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(log.Has(LogLevel::Error, "[Pool] Cant Despawn "));
}

// Deleting a pool takes both its free copies and those still in use, so callers must not keep raw
// pointers to either.
TEST_F(SmartPoolTest, DeletePoolDestroysItsCopiesAndTheNextSpawnStartsANewPool) {
    const Engine::Ref<SceneObject> handedOut = pool->Spawn(templ);
    const Engine::Ref<SceneObject> freeCopy = pool->Spawn(templ);
    pool->Despawn(freeCopy.Get());
    // The free copy does not count as spawned, so the one in use is the answer.
    EXPECT_EQ(pool->GetSpawned(templ), handedOut.Get());
    pool->DeletePool(templ);
    Frame();
    EXPECT_FALSE(handedOut);
    EXPECT_FALSE(freeCopy);
    EXPECT_TRUE(pool->PoolManager().Pools().empty());
    EXPECT_EQ(pool->GetSpawned(templ), nullptr);
    EXPECT_TRUE(pool->PoolManager().Pools().empty()) << "GetSpawned makes no pool";

    // The template itself outlives its pool and can found a new one.
    SceneObject* fresh = pool->Spawn(templ);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(pool->PoolManager().Pools().size(), 1u);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(SmartPoolTest, MissingTemplatesAndObjectsAreRefusedWithTheirTexts) {
    // A typed null, so that each call resolves to its SceneObject overload.
    SceneObject* none = nullptr;
    struct Case {
        const char* what;
        std::function<SceneObject*()> call;
        LogLevel level;
        const char* text;
    };
    // The calls are wrapped in lambdas so that each runs inside the loop, after the log is
    // cleared. Among these forms only the placed one reports an Error; the other four report an
    // Exception.
    const std::vector<Case> cases = {
        {"template", [&] { return pool->Spawn(none); }, LogLevel::Exception, "Trying spawn NULL"},
        {"parent", [&] { return pool->Spawn(none, &templ->GetTransform()); }, LogLevel::Exception, "Trying spawn NULL"},
        {"placed", [&] { return pool->Spawn(none, Vector3(), Quaternion::Identity()); }, LogLevel::Error,
         "[SmartPool] -> Trying spawn NULL"},
        {"scaled", [&] { return pool->Spawn(none, &templ->GetTransform(), Vector3(1, 1, 1)); }, LogLevel::Exception,
         "Trying spawn NULL"},
        {"five", [&] { return pool->Spawn(none, Vector3(), Quaternion::Identity(), nullptr, Vector3(1, 1, 1)); },
         LogLevel::Exception, "Trying spawn NULL"},
    };
    for (const Case& c : cases) {
        // Without this a text logged by an earlier case could satisfy a later one, as four of them
        // share it.
        log.Clear();
        EXPECT_EQ(c.call(), nullptr) << c.what;
        EXPECT_TRUE(log.Has(c.level, c.text)) << c.what << "\n" << log.Dump();
    }
    log.Clear();
    EXPECT_EQ(pool->Spawn(static_cast<Loot*>(nullptr)), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Trying spawn NULL"));

    log.Clear();
    pool->Despawn(static_cast<SceneObject*>(nullptr));
    pool->Despawn(static_cast<SceneObject*>(nullptr), 1.0f);
    pool->Dispose(nullptr);
    pool->Despawn(static_cast<Loot*>(nullptr));
    // Four calls, four reports: the immediate, timed and component returns and Dispose refuse null
    // with the same text.
    EXPECT_EQ(log.Count(LogLevel::Exception, "Trying Despawn NULL"), 4);

    // Returning a free copy twice changes nothing.
    SceneObject* copy = pool->Spawn(templ);
    pool->Despawn(copy);
    // The second return goes straight to the pool found by the copy's name, which reports the
    // object as one it cannot take back.
    pool->PoolManager().GetPool<SceneObject>(copy)->DespawnObject(copy);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[Pool] Cant Despawn " + copy->ToString()));
}

TEST_F(SmartPoolTest, PathFormsLoadTheTemplateOrSayWhichPathHasNone) {
    Engine::Templates templates;
    // The builder sets a scale of 2, which the five-value form below has to override.
    templates.Register("Effects/Splash", [](SceneObject& root) { root.GetTransform().SetLocalScale({2, 2, 2}); });

    SceneObject* a = pool->Spawn(std::string("Effects/Splash"));
    ASSERT_NE(a, nullptr);
    // The copy is named after the last part of the path, so "Effects/Splash" gives "Splash".
    EXPECT_EQ(a->Name(), "Splash");
    EXPECT_TRUE(a->ActiveInHierarchy());
    SceneObject* b = pool->Spawn("Effects/Splash", Vector3(0, 5, 0), Quaternion::Identity());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetTransform().Position(), Vector3(0, 5, 0));
    auto* parent = SceneObject::Create("Parent");
    // The copies a and b are still in use, so this is a third object from the same template.
    SceneObject* c = pool->Spawn("Effects/Splash", Vector3(0, 1, 0), Quaternion::Identity(), &parent->GetTransform(),
                                 Vector3(3, 3, 3));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetTransform().Parent(), &parent->GetTransform());
    // The scale passed by the caller replaces the template's 2.
    EXPECT_EQ(c->GetTransform().LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(log.Failures(), 0) << log.Dump();

    // The same missing path is tried in three forms because the level differs: an Exception for
    // the plain form, an Error for the placed one.
    EXPECT_EQ(pool->Spawn(std::string("Effects/None")), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Exception, "[SmartPool] No Object On Path: Effects/None"));
    log.Clear();
    EXPECT_EQ(pool->Spawn("Effects/None", Vector3(), Quaternion::Identity()), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[SmartPool] No Object On Path: Effects/None"));
    log.Clear();
    // This form reports twice: first an Error naming the path, then the Exception of the null
    // template it goes on with.
    EXPECT_EQ(pool->Spawn("Effects/None", Vector3(), Quaternion::Identity(), nullptr, Vector3(1, 1, 1)), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[SmartPool] -> Trying spawn NULL Effects/None"));
    EXPECT_TRUE(log.Has(LogLevel::Exception, "Trying spawn NULL"));
}

// The pool stores whole objects, so a component template means copying its owner and answering
// with the copy's matching component.
TEST_F(SmartPoolTest, AComponentTemplateHandsOutTheCopysComponentOrGivesTheWrongCopyBack) {
    auto* loot = templ->AddComponent<Loot>();
    Loot* copy = pool->Spawn(loot);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, loot);
    // Returning the component returns the object that owns it.
    pool->Despawn(copy);
    EXPECT_FALSE(copy->Owner()->ActiveSelf());

    // "Barrel" was pooled first as a plain object; a component template of that name gets its copies.
    SceneObject* plain = SceneObject::Create("Barrel");
    // Spawned and returned at once, which founds the "Barrel" pool with one free copy that has no
    // Loot.
    pool->Despawn(pool->Spawn(plain));
    auto* barrel = SceneObject::Create("Barrel")->AddComponent<Loot>();
    // The shared name leads to the plain copy. It lacks a Loot, so the caller gets null and the
    // copy must go back, or it would be lost to the pool.
    EXPECT_EQ(pool->Spawn(barrel), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[SmartPool] Barrel has no component of the spawned kind"));
    SceneObject* back = pool->Spawn(plain);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<Loot>(), nullptr) << "the wrong copy went back and is handed out again";
}

// The copy must cover the source's own class, its base and the non-public field, each seen through
// a distinct value.
TEST_F(SmartPoolTest, CopyClassValuesCopiesEveryRegisteredFieldOfTheSourcesClass) {
    auto* source = templ->AddComponent<RareLoot>();
    source->count = 3;
    source->label = "gold";
    source->chance = 0.25f;
    source->SetHidden(7);
    auto* target = SceneObject::Create("Other")->AddComponent<RareLoot>();
    Patterns::Pool::ComponentPool::CopyClassValues(source, target);
    EXPECT_EQ(target->count, 3);
    EXPECT_EQ(target->label, "gold");
    // 0.25 is exact in binary, so plain equality is enough.
    EXPECT_EQ(target->chance, 0.25f);
    EXPECT_EQ(target->Hidden(), 7);

    // A target that is not of the source's class is refused.
    auto* plain = SceneObject::Create("Plain")->AddComponent<Loot>();
    // The source is a RareLoot and the target only its base class. The refusal comes before any
    // field is written, so count stays 0 and does not become 3.
    Patterns::Pool::ComponentPool::CopyClassValues(source, plain);
    EXPECT_EQ(plain->count, 0);
    EXPECT_TRUE(log.Has(LogLevel::Error, "[ComponentPool] CopyClassValues"));
}

}  // namespace
