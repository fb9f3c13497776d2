// The world-space progress display: nothing before Initialize, a pooled copy at the object after it,
// the time text cut before its fraction and the fill that counts down with the time left.
#include <gtest/gtest.h>

#include "CommonCode/Patterns/Pool/SmartPool.h"
#include "Game/WorldCanvases/WorldCanvasProgress.h"
#include "engine/core/Transform.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

using Game::Interaction::GameInteractables::WorldCanvasProgress;

namespace {

class CanvasProgress : public Testing::EngineFixture {
protected:
    WorldCanvasProgress* Plot() {
        auto* object = Engine::SceneObject::Create("Plot");
        object->GetTransform().SetPosition({3.0f, 0.0f, 1.0f});
        return object->AddComponent<WorldCanvasProgress>();
    }
};

TEST_F(CanvasProgress, ShowsTheTimeLeftOnAPooledCopy) {
    Engine::Templates templates(*runtime);
    templates.Register(WorldCanvasProgress::CanvasTemplate, [](Engine::SceneObject& root) {
        auto* canvas = root.AddComponent<Game::SimpleWorldCanvas>();
        canvas->_fillImage = Engine::CreateChild(root, "Fill")->AddComponent<Engine::Image>();
        canvas->_text = Engine::CreateChild(root, "Text")->AddComponent<Engine::Text>();
    });
    WorldCanvasProgress* progress = Plot();
    progress->SetActive(true);  // nothing to show yet
    progress->Progress(0.5f);
    EXPECT_FALSE(progress->IsInitialized());
    EXPECT_EQ(progress->GameCanvas(), nullptr);

    progress->Initialize();
    Game::SimpleWorldCanvas* canvas = progress->GameCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetTransform().Parent(), &progress->GetTransform());
    EXPECT_EQ(canvas->GetTransform().Position(), Engine::Vector3(3.0f, 0.0f, 1.0f));
    progress->Progress(Engine::TimeSpan::FromSeconds(90.5), 120.0f);
    EXPECT_EQ(canvas->_text->GetText(), "00:01:30");
    EXPECT_FLOAT_EQ(canvas->_fillImage->FillAmount(), 1.0f - 90.5f / 120.0f);
    progress->Progress(0.25f);
    EXPECT_EQ(canvas->_text->GetText(), "00:01:30");
    EXPECT_FLOAT_EQ(canvas->_fillImage->FillAmount(), 0.25f);
    progress->SetActive(false);
    EXPECT_FALSE(canvas->Owner()->ActiveSelf());
}

TEST_F(CanvasProgress, WithoutATemplateItSaysSoAndShowsNothing) {
    WorldCanvasProgress* progress = Plot();
    progress->Initialize();
    EXPECT_TRUE(progress->IsInitialized());
    EXPECT_EQ(progress->GameCanvas(), nullptr);
    EXPECT_TRUE(
        log.Has(Engine::LogLevel::Error, "[WorldCanvasProgress] No canvas template \"SimpleWorldCanvas\" for Plot"));
    progress->Progress(Engine::TimeSpan::FromSeconds(5.0), 10.0f);
    progress->SetActive(true);
}

}  // namespace
