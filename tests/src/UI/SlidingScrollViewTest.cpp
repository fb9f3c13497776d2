// The generic roulette strip: the views copied up to three clipper widths and three, the placement
// over the slide and its end, and the screen that makes result views.
#include <gtest/gtest.h>

#include "Game/UI/LootboxUIController.h"
#include "Game/UI/SlidingScrollView.h"
#include "engine/scenes/Templates.h"
#include "support/EngineFixture.h"

namespace {

// Runs the strip through one whole slide and has the lootbox screen make one view. The strip gets
// its grid, three cells and clipper width before StartSlide, which copies the cells until the
// clipper is filled; Placement is then compared with worked values, and frames are stepped until
// the slide ends.
class SlidingScrollViewTest : public Testing::EngineFixture {};

TEST_F(SlidingScrollViewTest, TheStripFillsItsClipperAndEndsAtTheTarget) {
    auto* object = Engine::SceneObject::Create("Strip");
    auto* grid = object->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    for (int i = 0; i < 3; ++i) Engine::CreateChild(*object, "View");
    auto* strip = object->AddComponent<Game::UI::SlidingScrollView>();
    strip->grid = grid;
    strip->clipperWidth = 300;
    int completed = 0;
    strip->OnComplete.Add([&] { ++completed; });
    strip->StartSlide(1);
    EXPECT_TRUE(log.Has("[SlidingScrollView] slide to 1"));
    EXPECT_EQ(object->GetTransform().ChildCount(), 300 / 100 * 3 + 3);
    // Halfway the curve is at 0.5; p = 100 x 12 x (1 / 12 + 1) + 100 - 150 + 50 = 1300.
    struct Case {
        float t;
        float x;
    };
    // Twelve views of 100 make a 1200 loop, so both fmod terms come to zero: x is 0 at the start,
    // half of -1300 at 0.5, and -1300 from 1 on, where a late t stays put.
    for (const Case& c : {Case{0.0f, std::fmod(-12000.0f, 1200.0f)}, Case{0.5f, std::fmod(-6000.0f, 1200.0f) - 650.0f},
                          Case{1.0f, -1300.0f}, Case{1.5f, -1300.0f}})
        EXPECT_NEAR(strip->Placement(c.t, 1), c.x, 0.01f) << c.t;
    // The cap of 200 frames, 10 seconds, turns a slide that never ends into a failed check rather
    // than a hang.
    for (int frame = 0; frame < 200 && strip->IsSliding(); ++frame) Frame(0.05f);
    EXPECT_FALSE(strip->IsSliding());
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(object->GetTransform().AnchoredPosition().x, -1300.0f, 0.01f);
}

TEST_F(SlidingScrollViewTest, TheLootboxScreenMakesViewsOfItsTemplate) {
    auto* object = Engine::SceneObject::Create("Lootbox");
    auto* screen = object->AddComponent<Game::UI::LootboxUIController>();
    // With neither template nor content set, the call yields null.
    EXPECT_EQ(screen->CreateView(), nullptr);
    auto* view = Engine::CreateChild(*object, "LootboxView")->AddComponent<Game::UI::LootboxView>();
    view->Owner()->SetActive(false);
    screen->viewTemplate = view;
    screen->content = &Engine::CreateChild(*object, "Content")->GetTransform();
    auto* made = screen->CreateView();
    ASSERT_TRUE(made);
    EXPECT_NE(made, view);
    // The template is inactive, yet its copy comes out active.
    EXPECT_TRUE(made->Owner()->ActiveSelf());
    EXPECT_EQ(made->GetTransform().Parent(), screen->content.Get());
    EXPECT_EQ(screen->Views().size(), 1u);
}

}  // namespace
