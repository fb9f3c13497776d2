// Collision and trigger conditions: who may raise them, what they raise and in which order, their
// filters, the 2D kinds, and switching them on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "CommonCode/Portable/GameConditions/CollisionEnter2DCondition.h"
#include "CommonCode/Portable/GameConditions/CollisionEnterCondition.h"
#include "CommonCode/Portable/GameConditions/TriggerCondition.h"
#include "CommonCode/Portable/GameConditions/TriggerEnter2DCondition.h"
#include "CommonCode/Portable/GameConditions/TriggerEnterCondition.h"
#include "support/EngineFixture.h"

namespace {

using Engine::LogLevel;
using Engine::QueryTriggerInteraction;
using Engine::SceneObject;
using namespace Patterns::Portable::GameConditions;

// Calls the conditions' contact handlers by hand and compares the events they raise with an exact
// expected sequence. Other builds the object being touched, Condition builds the condition on an
// object of its own, and Record turns its four events into strings in the shared `order`. That one
// vector serves whichever conditions a test records, so it is cleared between checks. The 2D test
// enters through Physics2D's raise calls instead, and the last test lets stepped physics frames
// find the overlaps.
class ConditionsTest : public Testing::EngineFixture {
protected:
    // An object on a layer with a box collider, optionally a trigger.
    Engine::BoxCollider* Other(const std::string& name, int layer, bool trigger = false, const std::string& tag = {}) {
        SceneObject* o = SceneObject::Create(name);
        o->SetLayer(layer);
        if (!tag.empty()) o->SetTag(tag);
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->SetIsTrigger(trigger);
        return box;
    }
    template <class C>
    C* Condition(const std::string& name) {
        // The collider goes on before the condition, and Reset is called by hand after both. Tests
        // that read AttachedCollider() or expect its trigger flag to change rely on the collider
        // being there by then.
        SceneObject* o = SceneObject::Create(name);
        o->AddComponent<Engine::BoxCollider>();
        auto* c = o->AddComponent<C>();
        c->Reset();
        return c;
    }
    // Every event of a condition into `order`, code subscribers and wired responses alike.
    void Record(AbstractCondition* c) {
        // The payload of a collision condition arrives with a null collider, so the name falls
        // back to the word "collision". Reading the owner without that check would dereference
        // null for CollisionEnterCondition.
        c->OnCall().Add([this](ConditionPayload p) {
            order.push_back(std::string("OnCall ") + (p.collider ? p.collider->Owner()->Name() : "collision"));
        });
        c->OnHitTransform().Add(
            [this](Engine::Transform* t) { order.push_back("OnHitTransform " + t->Owner()->Name()); });
        // AddWired rather than AddListener: a runtime listener on this event does not make the
        // condition listen, while a wired response does. Wired entries also survive ClearEvents,
        // unlike the two Add subscriptions above.
        c->OnCondition.AddWired([this] { order.push_back("OnCondition"); });
        c->OnTransform.AddWired([this](Engine::Transform* t) { order.push_back("OnTransform " + t->Owner()->Name()); });
    }
    std::vector<std::string> order;
};

// Counts the handling steps a contact reached.
class CountingTrigger : public TriggerEnterCondition {
public:
    // The count goes up before the base call, so it shows that a contact got past the listening
    // check. Forwarding to the base keeps the ordinary handling running.
    void OnCallWrap(ConditionPayload payload) override {
        ++wraps;
        TriggerEnterCondition::OnCallWrap(payload);
    }
    int wraps = 0;
};

// The same contact is sent three times and only the listeners change in between: none, a runtime
// listener, then a wired response. The count stays at 0, 0 and then reaches 1, which puts the
// listening check ahead of OnCallWrap.
TEST_F(ConditionsTest, WithNothingListeningEveryContactIsIgnored) {
    auto* trigger = Condition<CountingTrigger>("Blade");
    auto* other = Other("Wolf", 0);
    trigger->OnTriggerEnter(*other);
    EXPECT_EQ(trigger->wraps, 0);

    // Only a runtime listener on a wired event does not count either.
    trigger->OnCondition.AddListener([] {});
    trigger->OnTriggerEnter(*other);
    EXPECT_EQ(trigger->wraps, 0);

    // The runtime listener added before stays in place, so the wired response is the only
    // difference that can let the next contact through.
    trigger->OnCondition.AddWired([] {});
    trigger->OnTriggerEnter(*other);
    EXPECT_EQ(trigger->wraps, 1);
}

TEST_F(ConditionsTest, AMaskOfLayersEightAndNineLetsOnlyThoseThroughInEventOrder) {
    auto* trigger = Condition<TriggerEnterCondition>("Blade");
    // Bits 8 and 9 give 256 + 512 = 768. Layer 0 has bit value 1, and 768 & 1 is 0, so Ground is
    // stopped; Wolf on layer 9 has bit value 512 and passes.
    trigger->Mask = (1 << 8) | (1 << 9);
    Record(trigger);
    trigger->OnTriggerEnter(*Other("Ground", 0));
    EXPECT_TRUE(order.empty());
    trigger->OnTriggerEnter(*Other("Wolf", 9));
    // The events come in two pairs, the code subscriber ahead of the wired response in each: first
    // the call itself, then the transform that was hit. The comparison covers the whole vector, so
    // an extra or repeated event fails too.
    EXPECT_EQ(order,
              (std::vector<std::string>{"OnCall Wolf", "OnCondition", "OnHitTransform Wolf", "OnTransform Wolf"}));

    // Shield records into the same vector as Blade, so Wolf's four entries have to go before the
    // empty check for Rock means anything.
    order.clear();
    auto* collision = Condition<CollisionEnterCondition>("Shield");
    collision->Mask = (1 << 8) | (1 << 9);
    Record(collision);
    // This is one assignable function, not an event with a subscriber list. It runs ahead of the
    // four events, yet still behind the mask: Rock on layer 0 leaves no entry from it.
    collision->CollisionCallback = [this](const Engine::Collision&) { order.push_back("CollisionCallback"); };
    Engine::Collision contact;
    auto* rock = Other("Rock", 0);
    // The contact is filled by hand, with the collider and the transform taken from the same
    // object. Both must be replaced together when the contact is reused for Boar, whose name in
    // the events comes from the transform.
    contact.collider = rock;
    contact.transform = &rock->GetTransform();
    collision->OnCollisionEnter(contact);
    EXPECT_TRUE(order.empty());
    auto* boar = Other("Boar", 8);
    contact.collider = boar;
    contact.transform = &boar->GetTransform();
    collision->OnCollisionEnter(contact);
    EXPECT_EQ(order, (std::vector<std::string>{"CollisionCallback", "OnCall collision", "OnCondition",
                                               "OnHitTransform Boar", "OnTransform Boar"}));
}

// No event has a subscriber here, so the callback alone has to turn IsAnyEventActive true and
// carry the contact through. Rock is on layer 0, which the untouched default mask lets pass.
TEST_F(ConditionsTest, ACollisionCallbackAloneMakesTheConditionListen) {
    auto* collision = Condition<CollisionEnterCondition>("Shield");
    int calls = 0;
    collision->CollisionCallback = [&calls](const Engine::Collision&) { ++calls; };
    EXPECT_TRUE(collision->IsAnyEventActive());
    Engine::Collision contact;
    auto* rock = Other("Rock", 0);
    contact.collider = rock;
    contact.transform = &rock->GetTransform();
    collision->OnCollisionEnter(contact);
    EXPECT_EQ(calls, 1);
}

// Runs each row through both TriggerEnterCondition and the door-style TriggerCondition, so the two
// filters are held to the same table. A change to the tag or trigger rules in one of them has to
// be matched in the other.
TEST_F(ConditionsTest, TagAndTriggerFilters) {
    struct Case {
        const char* what;
        std::string tag;
        QueryTriggerInteraction interaction;
        bool otherIsTrigger;
        std::string otherTag;
        bool raised;
    };
    // The rows change the tag filter or the trigger filter, not both at once, so a failure points
    // to one rule. The UseGlobal row expects a trigger to be accepted, so it depends on the
    // physics-wide setting including triggers.
    const std::vector<Case> cases = {
        {"no tag: any object", "", QueryTriggerInteraction::Collide, false, "", true},
        {"no tag: a tagged one too", "", QueryTriggerInteraction::Collide, false, "Player", true},
        {"a tag: untagged ignored", "Player", QueryTriggerInteraction::Collide, false, "", false},
        {"a tag: another tag ignored", "Player", QueryTriggerInteraction::Collide, false, "Enemy", false},
        {"a tag: carried", "Player", QueryTriggerInteraction::Collide, false, "Player", true},
        {"ignore triggers: a trigger", "", QueryTriggerInteraction::Ignore, true, "", false},
        {"ignore triggers: a solid one", "", QueryTriggerInteraction::Ignore, false, "", true},
        {"include triggers: a trigger", "", QueryTriggerInteraction::Collide, true, "", true},
        {"physics default: a trigger", "", QueryTriggerInteraction::UseGlobal, true, "", true},
    };
    for (const Case& c : cases) {
        // Each row gets a new condition and a new touching object, so no subscriber or setting
        // carries over from the row before.
        auto* trigger = Condition<TriggerEnterCondition>(c.what);
        trigger->Tag = c.tag;
        trigger->TriggerInteraction = c.interaction;
        int raised = 0;
        // The subscriber does more than count: without it nothing would be listening and rows
        // expected to raise would stay at 0.
        trigger->OnCall().Add([&raised](ConditionPayload) { ++raised; });
        trigger->OnTriggerEnter(*Other("Other", 0, c.otherIsTrigger, c.otherTag));
        // Comparing with exactly 1 means that a contact raised twice also fails a row that expects
        // it to be raised.
        EXPECT_EQ(raised == 1, c.raised) << c.what;

        // The filter is added directly, without a collider or a Reset, because its handler is
        // called by hand. Its OnEnter hands over the collider itself rather than a payload.
        auto* filter = SceneObject::Create(std::string("Door ") + c.what)->AddComponent<TriggerCondition>();
        filter->collistionTag = c.tag;
        filter->triggerInteraction = c.interaction;
        int entered = 0;
        filter->OnEnter.Add([&entered](Engine::Collider*) { ++entered; });
        filter->OnTriggerEnter(*Other("Other", 0, c.otherIsTrigger, c.otherTag));
        EXPECT_EQ(entered == 1, c.raised) << "TriggerCondition, " << c.what;
    }
}

// The condition is built without the Condition helper, so its object has no collider at all. That
// is logged as an error naming the object, but the entry is handled to the end and
// AttachedCollider() returns null instead of failing.
TEST_F(ConditionsTest, ATriggerWithoutCollidersSaysSoAndStillHandlesTheEntry) {
    auto* trigger = SceneObject::Create("Spear")->AddComponent<TriggerEnterCondition>();
    Record(trigger);
    trigger->OnTriggerEnter(*Other("Wolf", 0));
    EXPECT_TRUE(log.Has(LogLevel::Error, "AttachedColliders Spear"));
    // Four entries are the full set from Record, one for each event, so the missing collider cuts
    // none of them short.
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(trigger->AttachedCollider(), nullptr);
}

TEST_F(ConditionsTest, ClearEventsDropsCodeSubscribersAndKeepsWiredResponses) {
    auto* trigger = Condition<TriggerEnterCondition>("Blade");
    Record(trigger);
    // Of Record's four subscriptions the two made with Add go and the two made with AddWired stay.
    // Those two are also enough to keep the condition listening for the entry that follows.
    trigger->ClearEvents();
    trigger->OnTriggerEnter(*Other("Wolf", 0));
    EXPECT_EQ(order, (std::vector<std::string>{"OnCondition", "OnTransform Wolf"}));
}

// Puts a collision and a trigger condition on one object and raises each kind of contact in turn.
// Record subscribes to all four events, so a result of just two entries shows that OnCall and
// OnCondition stay silent in 2D.
TEST_F(ConditionsTest, TheTwoDimensionalKindsRaiseOnlyTheTransformEvents) {
    SceneObject* kite = SceneObject::Create("Kite");
    kite->AddComponent<Engine::BoxCollider2D>();
    kite->AddComponent<Engine::Rigidbody2D>();
    auto* collision = kite->AddComponent<CollisionEnter2DCondition>();
    auto* trigger = kite->AddComponent<TriggerEnter2DCondition>();
    collision->Reset();
    trigger->Reset();
    // Both conditions write to the same vector, which also shows that each ignores the other's
    // contact: if both answered, there would be four entries instead of two.
    Record(collision);
    Record(trigger);
    SceneObject* bird = SceneObject::Create("Bird");
    auto* birdCollider = bird->AddComponent<Engine::CircleCollider2D>();

    Engine::Physics2D::RaiseCollisionEnter2D(kite, birdCollider);
    EXPECT_EQ(order, (std::vector<std::string>{"OnHitTransform Bird", "OnTransform Bird"}));
    order.clear();
    Engine::Physics2D::RaiseTriggerEnter2D(kite, birdCollider);
    EXPECT_EQ(order, (std::vector<std::string>{"OnHitTransform Bird", "OnTransform Bird"}));
    EXPECT_EQ(log.Count(LogLevel::Info, "OnTriggerEnter2D"), 1);

    order.clear();
    // Each condition is now blocked by a different filter: the trigger one by ignoring triggers,
    // with the bird's collider made a trigger, and the collision one by a mask of 1 << 4 = 16,
    // which admits layer 4 alone.
    trigger->TriggerInteraction = QueryTriggerInteraction::Ignore;
    birdCollider->SetIsTrigger(true);
    collision->Mask = 1 << 4;
    Engine::Physics2D::RaiseTriggerEnter2D(kite, birdCollider);
    Engine::Physics2D::RaiseCollisionEnter2D(kite, birdCollider);
    EXPECT_TRUE(order.empty());
    // The count rises from 1 to 2 although the second entry raised nothing, so the message is
    // written before the filters decide.
    EXPECT_EQ(log.Count(LogLevel::Info, "OnTriggerEnter2D"), 2) << "logged for every entry";

    // The switch acts on the object's body and collider, not just on this component, so the
    // trigger condition sharing the kite loses its contacts as well.
    collision->SetActive(false);
    EXPECT_FALSE(kite->GetComponent<Engine::Rigidbody2D>()->Simulated());
    EXPECT_FALSE(kite->GetComponent<Engine::BoxCollider2D>()->Enabled());
    collision->Enable();
    EXPECT_TRUE(kite->GetComponent<Engine::Rigidbody2D>()->Simulated());
}

TEST_F(ConditionsTest, SetActiveSwitchesTheBodysDetectionAndTheCollidersThatExist) {
    SceneObject* blade = SceneObject::Create("Blade");
    auto* first = blade->AddComponent<Engine::BoxCollider>();
    auto* second = blade->AddComponent<Engine::SphereCollider>();
    auto* body = blade->AddComponent<Engine::Rigidbody>();
    auto* trigger = blade->AddComponent<TriggerEnterCondition>();
    // Reset comes after both colliders and the body are on the object, so that it can find them
    // all. The collider added first becomes the first entry, which is the one AttachedCollider()
    // returns.
    trigger->Reset();
    ASSERT_EQ(trigger->AttachedColliders.size(), 2u);
    EXPECT_EQ(trigger->AttachedCollider(), first);
    EXPECT_EQ(trigger->AttachedRigidbody.Get(), body);

    // Destroying the first collider leaves its entry behind in the list. Switching has to pass
    // over the dead entry and still reach the sphere, while AttachedCollider() gives null instead
    // of moving on to the second entry.
    runtime->DestroyImmediate(first);
    trigger->Disable();
    EXPECT_FALSE(body->DetectCollisions());
    EXPECT_FALSE(second->Enabled());
    EXPECT_EQ(trigger->AttachedCollider(), nullptr) << "the first entry is gone";
    trigger->SetActive(true);
    EXPECT_TRUE(body->DetectCollisions());
    EXPECT_TRUE(second->Enabled());
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(ConditionsTest, OnTheirFirstFrameTriggerKindsMakeTriggersAndCollisionKindsSolidColliders) {
    auto* trigger = Condition<TriggerEnterCondition>("Blade");
    auto* collision = Condition<CollisionEnterCondition>("Shield");
    // Shield's box starts as a trigger, the opposite of what a collision condition needs, so the
    // flag must really be changed during the frame for the check to pass.
    collision->Owner()->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    Frame();
    EXPECT_TRUE(trigger->AttachedCollider()->IsTrigger());
    EXPECT_FALSE(collision->AttachedCollider()->IsTrigger());
}

TEST_F(ConditionsTest, ContactsOfThePhysicsWorldReachTheConditions) {
    // A door's trigger filter with its default settings (layer 0 only), and an attack trigger.
    SceneObject* door = SceneObject::Create("Door");
    // The box spans -1 to 1 on each axis around the origin. A walker of radius 0.25 is inside at y
    // = 0 and also at y = 0.5, where it reaches up to 0.75, and well outside at x = -5 or 5.
    door->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
    auto* filter = door->AddComponent<TriggerCondition>();
    door->GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    std::vector<std::string> doorEvents;
    filter->OnEnter.Add([&](Engine::Collider* c) { doorEvents.push_back("enter " + c->Owner()->Name()); });
    filter->OnExit.Add([&](Engine::Collider* c) { doorEvents.push_back("exit " + c->Owner()->Name()); });

    // The bodies are kinematic, so gravity and contacts do not move them and they stay where the
    // test puts them.
    auto walker = [&](const char* name, int layer) {
        SceneObject* o = SceneObject::Create(name);
        o->SetLayer(layer);
        o->GetTransform().SetPosition({-5, 0, 0});
        o->AddComponent<Engine::SphereCollider>()->SetRadius(0.25f);
        auto* body = o->AddComponent<Engine::Rigidbody>();
        body->SetIsKinematic(true);
        return o;
    };
    SceneObject* player = walker("Player", 0);
    SceneObject* bird = walker("Bird", 9);
    // Using the fixed time step as the frame length advances the physics by one step per frame.
    // The first frame sees the walkers outside, the second inside and the third outside again,
    // which gives one entry and one exit.
    const float step = runtime->Time().fixedDeltaTime;
    Frames(1, step);
    player->GetTransform().SetPosition({0, 0, 0});
    bird->GetTransform().SetPosition({0, 0.5f, 0});
    Frames(1, step);
    player->GetTransform().SetPosition({5, 0, 0});
    bird->GetTransform().SetPosition({5, 0.5f, 0});
    Frames(1, step);
    // The bird overlaps the door in the same frame as the player but is on layer 9, so neither its
    // entry nor its exit is reported.
    EXPECT_EQ(doorEvents, (std::vector<std::string>{"enter Player", "exit Player"}));
}

}  // namespace
