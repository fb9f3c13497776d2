// 2D contacts raised by content and tests: who hears them, and what a handler receives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

namespace {

using Engine::SceneObject;

// Lets listeners, which are created by type and get no arguments, write into the running test's
// list. It is null outside a test, so a listener must not be called without the fixture.
std::vector<std::string>* g_heard = nullptr;

class Listener2D : public Engine::Component, public Engine::ICollisionHandler2D {
public:
    void OnCollisionEnter2D(const Engine::Collision2D& c) override {
        // The collision describes the other party: its transform gives the second name, and the
        // suffix appears only if it has a body.
        g_heard->push_back(Owner()->Name() + " collision " + c.transform->Owner()->Name() +
                           (c.rigidbody ? " with body" : ""));
    }
    void OnTriggerEnter2D(Engine::Collider2D& other) override {
        g_heard->push_back(Owner()->Name() + " trigger " + other.Owner()->Name());
    }
};

class Contacts2DTest : public Testing::EngineFixture {
protected:
    Contacts2DTest() { g_heard = &heard; }
    // The list is destroyed after this body runs, so the pointer is cleared while it is still
    // valid.
    ~Contacts2DTest() override { g_heard = nullptr; }
    std::vector<std::string> heard;
};

TEST_F(Contacts2DTest, ContactsReachActiveHandlersOfTheObjectAndOfItsBodysObject) {
    SceneObject* ship = SceneObject::Create("Ship");
    ship->AddComponent<Engine::Rigidbody2D>();
    ship->AddComponent<Listener2D>();
    // The hull has a collider but no body of its own; its body is on the parent, which is why the
    // ship hears the contact too.
    SceneObject* hull = Engine::CreateChild(*ship, "Hull");
    hull->AddComponent<Engine::BoxCollider2D>();
    hull->AddComponent<Listener2D>();
    // If disabled handlers were called, this second listener would add extra "Hull" entries to the
    // list.
    hull->AddComponent<Listener2D>()->SetEnabled(false);

    SceneObject* rock = SceneObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<Engine::CircleCollider2D>();
    // Added after the collider, yet the collider must still find it as its attached body.
    rock->AddComponent<Engine::Rigidbody2D>();

    EXPECT_TRUE(Engine::Physics2D::RaiseCollisionEnter2D(hull, rockCollider));
    EXPECT_TRUE(Engine::Physics2D::RaiseTriggerEnter2D(hull, rockCollider));
    // The object that was hit is told first and the owner of its body second, for collisions and
    // triggers alike.
    EXPECT_EQ(heard, (std::vector<std::string>{"Hull collision Rock with body", "Ship collision Rock with body",
                                               "Hull trigger Rock", "Ship trigger Rock"}));
    EXPECT_EQ(rockCollider->AttachedRigidbody(), rock->GetComponent<Engine::Rigidbody2D>());
}

TEST_F(Contacts2DTest, AGoneTargetOrColliderRaisesNothing) {
    SceneObject* target = SceneObject::Create("Target");
    target->AddComponent<Listener2D>();
    auto* other = SceneObject::Create("Other")->AddComponent<Engine::BoxCollider2D>();
    EXPECT_FALSE(Engine::Physics2D::RaiseTriggerEnter2D(nullptr, other));
    // The target has a live listener, so the silence here is due to the null collider. Each of the
    // two refused calls returns false and logs one warning, hence the count of 2.
    EXPECT_FALSE(Engine::Physics2D::RaiseCollisionEnter2D(target, nullptr));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[Physics2D]"), 2);
}

}  // namespace
