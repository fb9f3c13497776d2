/*
 * Checks that templates registered under a key are built on first request, stay hidden as object
 * trees, and are copied by Instantiate. Counter adds to g_creates in its creation hook, so the
 * count shows whether a tree has come to life. It also holds a value and a reference into its own
 * tree, which show what a copy takes over and what it repoints.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// Shared by all Counter components and set back to zero by the fixture constructor, so each test
// counts from its own start.
int g_creates = 0;

struct Counter : Component {
    int value = 0;
    Ref<SceneObject> target;  // points into the template's own tree
    void OnCreate() override { ++g_creates; }
};

class TemplatesTest : public Testing::EngineFixture {
protected:
    TemplatesTest() {
        g_creates = 0;
        // Only stores the function. It runs later, on the first Get or Instantiate for the key,
        // and counts itself in builds.
        templates.Register("Wolf", [this](SceneObject& root) {
            ++builds;
            auto* c = root.AddComponent<Counter>();
            c->value = 7;
            SceneObject* head = CreateChild(root, "Head");
            head->AddComponent<Counter>();
            // The root refers to its own child, so a proper copy must refer to the copied Head and
            // not to the template's.
            c->target = head;
        });
        templates.Register("Sleeping", [](SceneObject& root) {
            root.AddComponent<Counter>();
            root.SetActive(false);
        });
        templates.Register("Parts/Foundation", [](SceneObject& root) { root.AddComponent<Counter>(); });
    }
    int builds = 0;
    Templates templates{*runtime};
};

TEST_F(TemplatesTest, TemplateIsBuiltOnceOnFirstUseAndStaysHidden) {
    EXPECT_FALSE(templates.IsBuilt("Wolf"));
    SceneObject* wolf = templates.Get("Wolf");
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(templates.Get("Wolf"), wolf);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(wolf->Name(), "Wolf");
    EXPECT_TRUE(wolf->GetScene()->IsTemplateStore());
    EXPECT_FALSE(wolf->ActiveInHierarchy());
    EXPECT_EQ(g_creates, 0);  // template components run no hooks
    EXPECT_EQ(runtime->FindObject("Wolf"), nullptr);
    EXPECT_EQ(runtime->FindObjectOfType<Counter>(true), nullptr);
    Frames(2);
    EXPECT_EQ(g_creates, 0);
}

TEST_F(TemplatesTest, CopiesAreNamedCloneAndRepointInternalReferences) {
    SceneObject* copy = templates.Instantiate("Wolf");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Wolf(Clone)");
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetScene(), runtime->ActiveScene());
    // One hook for the root and one for Head. The template itself added none.
    EXPECT_EQ(g_creates, 2);
    auto* c = copy->GetComponent<Counter>();
    EXPECT_EQ(c->value, 7);
    Transform* head = copy->GetTransform().Find("Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(c->target.Get(), head->Owner());

    // A live object can be copied as well. The suffix is added again, the reference moves to the
    // new Head, and the template is not built a second time.
    SceneObject* copyOfCopy = runtime->Instantiate(*copy);
    EXPECT_EQ(copyOfCopy->Name(), "Wolf(Clone)(Clone)");
    EXPECT_EQ(copyOfCopy->GetComponent<Counter>()->target.Get(), copyOfCopy->GetTransform().Find("Head")->Owner());
    EXPECT_EQ(builds, 1);
}

TEST_F(TemplatesTest, CopyOfAnInactiveTemplateRunsNoCreationHookUntilActivated) {
    SceneObject* copy = templates.Instantiate("Sleeping");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->ActiveSelf());
    // The copy inherits the inactive state, and OnCreate waits for the first activation: the count
    // goes from 0 to 1 below.
    EXPECT_EQ(g_creates, 0);
    copy->SetActive(true);
    EXPECT_EQ(g_creates, 1);
}

TEST_F(TemplatesTest, PathKeysNameTheObjectAfterTheLastPart) {
    SceneObject* copy = templates.Instantiate("Parts/Foundation", Vector3{1, 2, 3}, Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(templates.Get("Parts/Foundation")->Name(), "Foundation");
    EXPECT_EQ(copy->Name(), "Foundation(Clone)");
    EXPECT_FLOAT_EQ(copy->GetTransform().Position().y, 2.0f);
}

TEST_F(TemplatesTest, UnknownOrBrokenTemplatesGiveNullAndAnError) {
    EXPECT_EQ(templates.Get("Nope"), nullptr);
    EXPECT_EQ(templates.Instantiate("Nope"), nullptr);
    // One error from Get and one from Instantiate, so a repeated miss is reported again.
    EXPECT_EQ(log.Count(LogLevel::Error, "Template not found: Nope"), 2);

    templates.Register("Broken", [](SceneObject& root) {
        root.AddComponent<Counter>();
        throw std::runtime_error("missing part");
    });
    EXPECT_EQ(templates.Instantiate("Broken"), nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Template 'Broken' could not be built: missing part"));
    // The component was added before the exception, but template trees run no hooks, so nothing
    // was counted.
    EXPECT_EQ(g_creates, 0);
}

}  // namespace
