// The world-space progress display: nothing before Initialize, a pooled copy at the object after it,
// the time text cut before its fraction and the fill that counts down with the time left.
#include <gtest/gtest.h>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/WorldCanvases/EnvironmentResourcesCollection.h"
#include "Game/WorldCanvases/SetPhysicParent.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

using Game::Interaction::GameInteractables::WorldCanvasProgress;

namespace {

class CanvasProgress : public Testing::EngineFixture {
protected:
    // The position is away from the origin, so a canvas left at the origin would be noticed.
    WorldCanvasProgress* Plot() {
        auto* object = Engine::SceneObject::Create("Plot");
        object->GetTransform().SetPosition({3.0f, 0.0f, 1.0f});
        return object->AddComponent<WorldCanvasProgress>();
    }
    // Stands in for the real canvas asset: the fill and the text are wired by hand to child
    // objects. It has to be registered before `Initialize`, which looks the template up by name.
    static void RegisterCanvas(Engine::Templates& templates) {
        templates.Register(WorldCanvasProgress::CanvasTemplate, [](Engine::SceneObject& root) {
            auto* canvas = root.AddComponent<Game::SimpleWorldCanvas>();
            canvas->_fillImage = Engine::CreateChild(root, "Fill")->AddComponent<Engine::Image>();
            canvas->_text = Engine::CreateChild(root, "Text")->AddComponent<Engine::Text>();
        });
    }
};

TEST_F(CanvasProgress, ShowsTheTimeLeftOnAPooledCopy) {
    Engine::Templates templates(*runtime);
    RegisterCanvas(templates);
    WorldCanvasProgress* progress = Plot();
    // Both calls come before `Initialize` and must neither create a canvas nor mark the display as
    // initialized.
    progress->SetActive(true);  // nothing to show yet
    progress->Progress(0.5f);
    EXPECT_FALSE(progress->IsInitialized());
    EXPECT_EQ(progress->GameCanvas(), nullptr);

    progress->Initialize();
    Game::SimpleWorldCanvas* canvas = progress->GameCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetTransform().Parent(), &progress->GetTransform());
    EXPECT_EQ(canvas->GetTransform().Position(), Engine::Vector3(3.0f, 0.0f, 1.0f));
    // The arguments are the time left and the full time. 90.5 of 120 seconds left gives a fill of
    // about 0.246, and the text drops the half second.
    progress->Progress(Engine::TimeSpan::FromSeconds(90.5), 120.0f);
    EXPECT_EQ(canvas->_text->GetText(), "00:01:30");
    EXPECT_FLOAT_EQ(canvas->_fillImage->FillAmount(), 1.0f - 90.5f / 120.0f);
    // The overload with a single number sets the fill as given, without inverting it, and leaves
    // the text alone.
    progress->Progress(0.25f);
    EXPECT_EQ(canvas->_text->GetText(), "00:01:30");
    EXPECT_FLOAT_EQ(canvas->_fillImage->FillAmount(), 0.25f);
    progress->SetActive(false);
    EXPECT_FALSE(canvas->Owner()->ActiveSelf());
}

TEST_F(CanvasProgress, TheTimeLeftOfAnHour) {
    Engine::Templates templates(*runtime);
    RegisterCanvas(templates);
    WorldCanvasProgress* progress = Plot();
    progress->Initialize();
    Game::SimpleWorldCanvas* canvas = progress->GameCanvas();
    ASSERT_NE(canvas, nullptr);
    struct Case {
        double seconds;
        const char* text;
        float fill;
    };
    // The fill is 1 - left / 3600: 90 seconds give 0.975, and a full hour gives 0. The text is
    // cut, not rounded, so 0.25 seconds already reads 00:00:00 while the fill is still just short
    // of 1.
    for (const Case& c : {Case{90.0, "00:01:30", 0.975f}, Case{90.5, "00:01:30", 1.0f - 90.5f / 3600.0f},
                          Case{3600.0, "01:00:00", 0.0f}, Case{0.25, "00:00:00", 1.0f - 0.25f / 3600.0f}}) {
        SCOPED_TRACE(c.seconds);
        progress->Progress(Engine::TimeSpan::FromSeconds(c.seconds), 3600.0f);
        EXPECT_EQ(canvas->_text->GetText(), c.text);
        EXPECT_FLOAT_EQ(canvas->_fillImage->FillAmount(), c.fill);
    }
}

// The authoring helper drops an object onto the collider of its layer below it, and only that layer.
TEST_F(CanvasProgress, APhysicParentIsFoundOnItsLayerOnly) {
    // The box is 1 high and centred on the object, so its top lies at `height` + 0.5.
    auto ground = [](const char* name, int layer, float height, bool trigger = false) {
        auto* object = Engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition({0.0f, height, 0.0f});
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({20.0f, 1.0f, 20.0f});
        box->SetIsTrigger(trigger);
        return object;
    };
    // Two decoys lie under the stone at height 3: a solid box on layer 0 with its top at 0, and a
    // trigger on layer 31 with its top at 2. Neither may be chosen.
    ground("OtherGround", 0, -0.5f);
    ground("Trigger", 31, 1.5f, true);
    auto* placed = Engine::SceneObject::Create("Stone");
    placed->GetTransform().SetPosition({1.0f, 3.0f, 2.0f});
    auto* helper = placed->AddComponent<Game::WorldCanvases::SetPhysicParent>();
    // Brings the physics world up to date with the positions just set, so that the search below
    // sees the boxes where they now are.
    Engine::Physics::SyncTransforms();
    helper->Set();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Not Found"));
    EXPECT_EQ(placed->GetTransform().Parent(), nullptr);
    EXPECT_EQ(placed->GetTransform().Position(), Engine::Vector3(1.0f, 3.0f, 2.0f));

    // The top of this box is at -2.5 + 0.5 = -2, below both decoys. The stone must pass them and
    // land there, changing only its height.
    Engine::SceneObject* island = ground("Island", 31, -2.5f);
    Engine::Physics::SyncTransforms();
    helper->Set();
    EXPECT_EQ(placed->GetTransform().Parent(), &island->GetTransform());
    EXPECT_NEAR(placed->GetTransform().Position().y, -2.0f, 1e-3f);
    EXPECT_NEAR(placed->GetTransform().Position().x, 1.0f, 1e-3f);

    // A collection with no entries answers null for an unknown name.
    Game::WorldCanvases::EnvironmentResourcesCollection collection("EnvironmentResources");
    EXPECT_EQ(collection.GetObject("OakTree"), nullptr);
}

TEST_F(CanvasProgress, WithoutATemplateItSaysSoAndShowsNothing) {
    WorldCanvasProgress* progress = Plot();
    progress->Initialize();
    // The display counts as initialized even though it has no canvas, so this flag does not
    // promise that `GameCanvas()` is non-null.
    EXPECT_TRUE(progress->IsInitialized());
    EXPECT_EQ(progress->GameCanvas(), nullptr);
    EXPECT_TRUE(
        log.Has(Engine::LogLevel::Error, "[WorldCanvasProgress] No canvas template \"SimpleWorldCanvas\" for Plot"));
    // Nothing is asserted after these calls: they only have to get through with a null canvas.
    progress->Progress(Engine::TimeSpan::FromSeconds(5.0), 10.0f);
    progress->SetActive(true);
}

}  // namespace
