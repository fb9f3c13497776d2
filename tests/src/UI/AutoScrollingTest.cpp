// The carousel's auto-advance on real time: one page every period while nobody drags, wrapping to
// the start; a drag holds it until a full period after the drag ends. The test clock steps real
// time by itself, so the game's time scale can be set to 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/UI/AutoScrolling.h"
#include "Game/UI/HorizontalElementScrolling.h"
#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "support/EngineFixture.h"
#include "UIRects.h"

using namespace Engine;
using Game::UI::HorizontalElementScrolling;
using Scripts::UI::Scrolling::AutoScrolling;
using UITests::RectUnder;

namespace {

constexpr float kStep = 0.1f;

class AutoScrollingTest : public Testing::EngineFixture {
protected:
    void Build(int cards, int viewCount) {
        if (canvas) runtime->Destroy(canvas);
        {
            Runtime::Batch batch(*runtime);
            canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<Canvas>();
            Transform& viewport =
                RectUnder(canvas->GetTransform(), "Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
            Transform& content = RectUnder(viewport, "Content", {0, 0.5f}, {0, 0.5f}, {0, 0}, {420.0f * cards, 300});
            for (int i = 0; i < cards; ++i)
                RectUnder(content, "Card" + std::to_string(i), {0, 0.5f}, {0.5f, 0.5f}, {200 + 420.0f * i, 0},
                          {400, 300});
            carousel = viewport.Owner()->AddComponent<HorizontalElementScrolling>();
            carousel->_content = &content;
            carousel->_viewPort = &viewport;
            carousel->_viewCount = viewCount;
            scrolling = viewport.Owner()->AddComponent<AutoScrolling>();
            scrolling->TimeBetweenAutoScroll(5.0f);
        }
        Frames(3, kStep);  // the carousel centres its first page
    }
    int Current() const { return carousel->GetCurrent().first; }
    // Steps `seconds` of real time; each change of the selection with the real time since the
    // previous change (or since the call).
    std::vector<std::pair<int, double>> Changes(double seconds) {
        std::vector<std::pair<int, double>> out;
        double last = Time::RealTimeDouble();
        int current = Current();
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5); ++i) {
            Frame(kStep);
            if (Current() == current) continue;
            current = Current();
            out.emplace_back(current, Time::RealTimeDouble() - last);
            last = Time::RealTimeDouble();
        }
        return out;
    }
    // The selections reached; every step one period (within a frame) after the previous one.
    std::vector<int> Advances(double seconds, double firstAtMost = 5.0 + 2 * kStep) {
        std::vector<int> out;
        for (const auto& [selected, after] : Changes(seconds)) {
            EXPECT_LE(after, out.empty() ? firstAtMost : 5.0 + 2 * kStep) << "to " << selected;
            if (!out.empty()) {
                EXPECT_GE(after, 5.0 - 1e-6) << "to " << selected;
            }
            out.push_back(selected);
        }
        return out;
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5), kStep); }

    SceneObject* canvas = nullptr;
    HorizontalElementScrolling* carousel = nullptr;
    AutoScrolling* scrolling = nullptr;
};

TEST_F(AutoScrollingTest, AdvancesOnePageEveryPeriodOfRealTimeAndWraps) {
    struct Case {
        int visible;
        float timeScale;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {1, 0.0f, {1, 2, 3, 4, 0}},
        {1, 1.0f, {1, 2, 3, 4, 0}},
        {2, 0.0f, {2, 3, 0}},  // (last visible + 1) mod 5 = 4 is clamped to 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("visible " + std::to_string(c.visible) + ", time scale " + std::to_string(c.timeScale));
        Build(5, c.visible);
        ASSERT_EQ(Current(), 0);
        Time::SetScale(c.timeScale);
        EXPECT_EQ(Advances(5.0 * static_cast<double>(c.expected.size()) + 2.5), c.expected);
        Time::SetScale(1.0f);
    }
}

TEST_F(AutoScrollingTest, ADragHoldsTheAdvanceUntilAPeriodAfterItEnds) {
    Build(5, 1);
    Time::SetScale(0.0f);
    Run(3.0);
    PointerData begin;
    carousel->OnBeginDrag(begin);
    EXPECT_TRUE(scrolling->IsScrolling());
    EXPECT_FALSE(scrolling->IsWaiting());
    Run(12.0);
    EXPECT_EQ(Current(), 0) << "no advance while dragging";
    PointerData end;
    carousel->OnEndDrag(end);
    EXPECT_FALSE(scrolling->IsScrolling());
    const int afterDrag = Current();
    const auto changes = Changes(7.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, (afterDrag + 1) % 5);
    EXPECT_GE(changes[0].second, 5.0 - 1e-6) << "a full period after the drag ended";
    EXPECT_LE(changes[0].second, 5.0 + 2 * kStep);
}

TEST_F(AutoScrollingTest, TheEmptyCarouselWaitsForNothingAndThePeriodIsClamped) {
    Build(0, 1);
    EXPECT_FALSE(scrolling->IsWaiting());
    Run(6.0);
    EXPECT_EQ(carousel->GetCurrentState().Count, 0);
    scrolling->TimeBetweenAutoScroll(-3.0f);
    EXPECT_EQ(scrolling->TimeBetweenAutoScroll(), 0.0f);
}

}  // namespace
