// The horizontal carousel over a row of 400-wide cards with gaps of 20 in a 600-wide viewport: drag
// steps, flicks on release, the glide and its interruptions, the selection calls, the reaction to
// cards coming and going, and the drawn row.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Game/UI/HorizontalElementScrolling.h"
#include "Game/UI/OnChildrenChangedEventComponent.h"
#include "Game/UI/RectTransformTweeners.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "support/EngineFixture.h"
#include "UIRects.h"

using namespace Engine;
using Game::UI::HorizontalElementScrolling;
using Game::UI::OnChildrenChangedEventComponent;
using Game::UI::ScrollData;
using UITests::RectUnder;

namespace {

// Neighbouring card middles lie 400 + 20 = 420 apart. The expected drag totals lean on that
// number: a step at -212 leaves -212 + 420 = 208.
constexpr float kCardWidth = 400.0f, kGap = 20.0f, kViewWidth = 600.0f;
constexpr int kScreenWidth = 1200, kScreenHeight = 600;
const Color kBackground(0.1f, 0.1f, 0.1f, 1.0f);

// Card i's colour: distinct per index, in exact eighths so that the drawn bytes match.
Color CardColor(int i) {
    // Good for eight cards at most: index 7 gives a step of 1.0, and a higher one would push red
    // above 1 and green below 0. Card 2 gets 0.375, 0.625, 0.25.
    const float step = static_cast<float>(i + 1) / 8.0f;
    return {step, 1.0f - step, i % 2 == 0 ? 0.25f : 0.75f, 1.0f};
}
// The content's anchored x that puts the middle of cards first..last at the viewport's centre.
float Centred(int first, int last) {
    // Card i's middle lies 200 + 420 * i from the content's left edge. For card 1 alone that is
    // 620, so x is 300 - 620 = -320; for cards 4 to 6 the middles 1880 and 2720 average 2300,
    // which gives -2000.
    const float a = kCardWidth * 0.5f + (kCardWidth + kGap) * static_cast<float>(first);
    const float b = kCardWidth * 0.5f + (kCardWidth + kGap) * static_cast<float>(last);
    return kViewWidth * 0.5f - (a + b) * 0.5f;
}

// Holds one carousel at a time and records its events in updates, begins and ends. Build does not
// clear these records, so a test that builds more than once has to do it. The usual order is
// Build, Settle, then the calls under test.
class CarouselTest : public Testing::EngineFixture {
protected:
    CarouselTest() { ScreenCapture::SetFrame(kScreenWidth, kScreenHeight, kBackground); }
    ~CarouselTest() override {
        // The defaults come back first, because the next line sizes the frame from the restored
        // width and height.
        Screen::ResetDefaults();
        ScreenCapture::SetFrame(Screen::Width(), Screen::Height(), Color::Black());
    }

    // The viewport centred on the screen; the content and the cards anchored at their parent's left.
    void Build(int cards, int viewCount, bool clamped = false) {
        // The batch stays open to the end of Build, so it spans both the creation of the carousel
        // and the assignment of the fields it works with.
        Runtime::Batch batch(*runtime);
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        viewport =
            &RectUnder(canvas->GetTransform(), "Viewport", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kViewWidth, 300});
        content = &RectUnder(*viewport, "Content", {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 300});
        for (int i = 0; i < cards; ++i) AddCard();
        carousel = viewport->Owner()->AddComponent<HorizontalElementScrolling>();
        carousel->_content = content;
        carousel->_viewPort = viewport;
        carousel->_viewCount = viewCount;
        carousel->_isClamped = clamped;
        carousel->OnUpdate.Add([this](ScrollData d) { updates.push_back(d); });
        carousel->OnBeginScroll.Add([this] { ++begins; });
        carousel->OnEndScroll.Add([this] { ++ends; });
    }
    Transform& AddCard() {
        // The child count before the card is created becomes its index and decides its place and
        // colour.
        const int i = content->ChildCount();
        Transform& card =
            RectUnder(*content, "Card" + std::to_string(i), {0, 0.5f}, {0.5f, 0.5f},
                      {kCardWidth * 0.5f + (kCardWidth + kGap) * static_cast<float>(i), 0}, {kCardWidth, 300});
        card.Owner()->AddComponent<Image>()->SetColor(CardColor(i));
        // The content grows with the row and has no gap after the last card: five cards give 420 *
        // 5 - 20 = 2080. The clamped drag cases depend on this width.
        content->SetSizeDelta({(kCardWidth + kGap) * static_cast<float>(i + 1) - kGap, 300});
        return card;
    }
    // The enable re-centring waits for two ends of frames.
    void Settle() {
        // One frame more than the re-centring needs. Its reports are then dropped, so a test
        // counts its own from an empty list.
        Frames(3);
        updates.clear();
    }
    // Long enough for any glide of _scrollTime 1 s to end.
    void FinishGlide() { Frames(70); }
    float ContentX() const { return content->AnchoredPosition().x; }

    static PointerData Moved(float dx) {
        PointerData data;
        data.delta = {dx, 0};
        return data;
    }
    // Sends all events within one frame and leaves the drag open, so the caller chooses how many
    // frames pass before Release. An empty list sends the begin event alone.
    void Drag(const std::vector<float>& deltas) {
        PointerData begin;
        carousel->OnBeginDrag(begin);
        for (float dx : deltas) {
            PointerData data = Moved(dx);
            carousel->OnDrag(data);
        }
    }
    void Release() {
        PointerData end;
        carousel->OnEndDrag(end);
    }
    std::vector<int> Selected() const {
        std::vector<int> out;
        for (const ScrollData& d : updates) out.push_back(d.Selected);
        return out;
    }

    Transform* viewport = nullptr;
    Transform* content = nullptr;
    HorizontalElementScrolling* carousel = nullptr;
    std::vector<ScrollData> updates;
    int begins = 0, ends = 0;
};

TEST_F(CarouselTest, ItCentresTheFirstCardTwoFramesAfterEnablingAndReceivesTheRowsDrags) {
    Build(5, 1);
    // An index of -1 means that no card is selected yet, although the five cards are already
    // counted.
    EXPECT_EQ(carousel->GetCurrentState(), ScrollData(-1, 5));
    Frame();
    EXPECT_EQ(carousel->GetCurrentState(), ScrollData(-1, 5));
    Frame();
    EXPECT_EQ(carousel->GetCurrentState(), ScrollData(0, 5));
    EXPECT_FLOAT_EQ(ContentX(), Centred(0, 0));
    EXPECT_FALSE(carousel->IsMoving()) << "the enable re-centring is forced, not a glide";
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), ScrollData(0, 5));
    // a drag on a card reaches the carousel on the viewport
    EXPECT_EQ(PointerEvents::GetHandlerObject(content->GetChild(2)->Owner(), PointerEventKind::Drag),
              viewport->Owner());
    // Build does not add this component to the content. The count of one also rules out a second
    // copy.
    EXPECT_EQ(content->Owner()->GetComponents<OnChildrenChangedEventComponent>().size(), 1u);
}

TEST_F(CarouselTest, DragsStepAtHalfTheWayAndFlicksStepOnRelease) {
    struct Case {
        const char* name;
        int start;
        std::vector<float> deltas;
        int framesBeforeRelease;
        bool clamped;
        int afterDrag;
        // The total and x part ways at a step: x follows the pointer without a jump, while the
        // total is shifted by 420 to count from the newly selected card.
        float totalAfterDrag;
        float xAfterDrag;  // relative to the start's centred x
        int afterRelease;
        // Reported from the start of the drag through the release. A spring back to the same card
        // reports nothing, while a step refused at an end of the row still reports the card it
        // stays on.
        std::vector<int> updates;
    };
    // In the long drag the first four events reach -212 and leave 208; seven more of -60 take off
    // 420, which is -212 again, so card 2 is selected while x has moved -632. For a flick the last
    // event decides, not the sum: -30 then -120 steps, -120 then -30 does not. A speed of 120
    // falls to 108 after one frame and, by the same factor, to 97.2 after two, below the limit of
    // 100.
    const std::vector<Case> cases = {
        {"-212 in slow events advances one card and leaves +208",
         0,
         {-53, -53, -53, -53},
         0,
         false,
         1,
         208,
         -212,
         1,
         {1}},
        {"one unit short of the half way does not advance", 0, {-53, -53, -53, -52}, 0, false, 0, -211, -211, 0, {}},
        {"dragging on past -211 again advances again",
         0,
         {-53, -53, -53, -53, -60, -60, -60, -60, -60, -60, -60},
         0,
         false,
         2,
         208,
         -632,
         2,
         {1, 2}},
        {"a short drag whose last event moved 120 advances on release",
         0,
         {-30, -120},
         0,
         false,
         0,
         -150,
         -150,
         1,
         {1}},
        {"the flick still counts one frame later (speed 108)", 0, {-30, -120}, 1, false, 0, -150, -150, 1, {1}},
        {"two frames later it has decayed below 100 and springs back", 0, {-30, -120}, 2, false, 0, -150, -150, 0, {}},
        {"a slow short drag springs back", 0, {-120, -30}, 0, false, 0, -150, -150, 0, {}},
        {"a drag to the right from card 2 steps back once", 2, {53, 53, 53, 53}, 0, false, 1, -208, 212, 1, {1}},
        {"a flick to the right steps back on release", 2, {150}, 0, false, 2, 150, 150, 1, {1}},
        {"no advance past the last card, by drag or by flick", 4, {-300}, 0, false, 4, -300, -300, 4, {4}},
        {"no going back before the first card", 0, {300}, 0, false, 0, 300, 300, 0, {0}},
        {"clamped: the row's left edge stops at the viewport's centre", 0, {300}, 0, true, 0, 300, 200, 0, {0}},
        {"clamped: the row's right edge stops at the viewport's centre", 4, {-300}, 0, true, 4, -300, -200, 4, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clamped, card 0 starts at x 100 and the left edge may go no further than 300, hence +200
        // from a drag of 300. Card 4 starts at x -1580 with the right edge at -1580 + 2080 = 500,
        // hence -200. The total still counts the whole 300.
        Build(5, 1, c.clamped);
        Settle();
        // The forced selection places the row without a glide, so startX is already the centred x.
        // It also makes a report, which is cleared before the drag.
        carousel->SelectByOrder(c.start, true);
        const float startX = ContentX();
        updates.clear();
        begins = ends = 0;

        Drag(c.deltas);
        EXPECT_EQ(carousel->GetCurrent().first, c.afterDrag);
        EXPECT_FLOAT_EQ(carousel->TotalDelta(), c.totalAfterDrag);
        EXPECT_FLOAT_EQ(ContentX() - startX, c.xAfterDrag);
        Frames(c.framesBeforeRelease);
        Release();
        EXPECT_EQ(carousel->GetCurrent().first, c.afterRelease);
        EXPECT_EQ(carousel->TotalDelta(), 0.0f);
        EXPECT_EQ(Selected(), c.updates);
        EXPECT_EQ(begins, 1);
        EXPECT_EQ(ends, 1);
        // Each case leaves the row off its centred position, so the release starts a glide even
        // when the selection stays the same.
        EXPECT_TRUE(carousel->IsMoving());
        FinishGlide();
        EXPECT_FALSE(carousel->IsMoving());
        EXPECT_NEAR(ContentX(), Centred(c.afterRelease, c.afterRelease), 1e-3f);
        // Removes the tree from the canvas down, so that no earlier carousel is left when the next
        // case builds its own.
        runtime->DestroyImmediate(viewport->Root()->Owner());
    }
}

TEST_F(CarouselTest, SelectionCallsStayInsideTheRowAndAnEmptyRowOnlyReports) {
    struct Case {
        const char* name;
        int cards, viewCount;
        std::function<void(HorizontalElementScrolling&)> call;
        std::vector<int> selected;  // after each call
        int centredFirst, centredLast;
    };
    // The three calls follow each other without a frame between them. Checked calls would be
    // ignored while the glide of the first one runs.
    const auto nextThrice = [](HorizontalElementScrolling& s) {
        for (int i = 0; i < 3; ++i) s.SelectNext(false);
    };
    // The last place is the card count minus the view count, but at least 0: here 7 - 3 = 4. Next
    // moves by the view count, so 0 goes to 3 and 3 + 3 = 6 is cut to 4; previous moves by one
    // card. A call that cannot move still reports its place. With two cards and a view count of 3
    // the row is centred on card 0, not between the two.
    const std::vector<Case> cases = {
        {"view count 3 over 7 cards: next goes 0 -> 3 -> 4, never beyond", 7, 3, nextThrice, {3, 4, 4}, 4, 6},
        {"view count 3 over 7 cards: previous steps one back",
         7,
         3,
         [](HorizontalElementScrolling& s) {
             s.SelectByOrder(4, true);
             s.SelectPrevious(false);
             s.SelectPrevious(false);
         },
         {4, 3, 2},
         2,
         4},
        {"an order beyond the row is clamped to the last place",
         5,
         1,
         [](HorizontalElementScrolling& s) { s.SelectByOrder(9, false); },
         {4},
         4,
         4},
        {"fewer cards than the view count: the only place is 0",
         2,
         3,
         [](HorizontalElementScrolling& s) {
             s.SelectNext(false);
             s.SelectPrevious(false);
             s.SelectByOrder(5, false);
         },
         {0, 0, 0},
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.cards, c.viewCount);
        Settle();
        c.call(*carousel);
        EXPECT_EQ(Selected(), c.selected);
        // Count is the number of cards in the row, not the number of places that can be selected.
        for (const ScrollData& d : updates) EXPECT_EQ(d.Count, c.cards);
        FinishGlide();
        EXPECT_NEAR(ContentX(), Centred(c.centredFirst, c.centredLast), 1e-3f);
        EXPECT_EQ(log.Failures(), 0) << log.Dump();
        runtime->DestroyImmediate(viewport->Root()->Owner());
        updates.clear();
    }

    // no cards at all: every selection call reports (-1, 0) and nothing moves
    Build(0, 1);
    Settle();
    // An arbitrary x as a marker: a move by one of the calls, at once or in the frames after them,
    // would change it.
    content->SetAnchoredPosition({37, 0});
    carousel->SelectNext(false);
    carousel->SelectPrevious(true);
    carousel->SelectByOrder(2, true);
    carousel->SelectByOrder(0, false);
    EXPECT_EQ(updates, std::vector<ScrollData>(4, ScrollData(-1, 0)));
    EXPECT_FALSE(carousel->IsMoving());
    Frames(3);
    EXPECT_EQ(ContentX(), 37.0f);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(CarouselTest, ARunningGlideIgnoresACheckedSelectAndRestartsForAnUncheckedOne) {
    Build(5, 1);
    Settle();
    // Here true asks for the check on a running glide. In SelectByOrder true means something else:
    // it forces the move without a glide.
    carousel->SelectNext(true);
    EXPECT_TRUE(carousel->IsMoving());
    Frames(10);
    const float midway = ContentX();
    // The row travels left from 100 towards -320, so a point on the way lies below the first value
    // and above the second.
    EXPECT_LT(midway, Centred(0, 0));
    EXPECT_GT(midway, Centred(1, 1));

    carousel->SelectNext(true);
    EXPECT_EQ(carousel->GetCurrent().first, 1) << "ignored while gliding";
    EXPECT_EQ(Selected(), std::vector<int>{1});

    // The selection counts on from card 1, the target of the interrupted glide, and not from the
    // card nearest to the current x.
    carousel->SelectNext(false);
    EXPECT_EQ(carousel->GetCurrent().first, 2);
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(ContentX(), midway) << "the new glide starts where the old one stood";
    FinishGlide();
    EXPECT_NEAR(ContentX(), Centred(2, 2), 1e-3f);

    // a drag that begins stops the glide where it is
    carousel->SelectPrevious(false);
    Frames(10);
    Drag({});
    EXPECT_FALSE(carousel->IsMoving());
    const float held = ContentX();
    Frames(10);
    EXPECT_EQ(ContentX(), held);
}

TEST_F(CarouselTest, RemovingEveryCardReportsEmptyAndNewCardsAreCentredAtOnceTwoFramesLater) {
    Build(5, 1);
    Settle();
    carousel->SelectByOrder(3, true);
    updates.clear();
    // Walks a copy of the child list, so that removing cards cannot disturb the loop.
    for (Transform* card : std::vector<Transform*>(content->Children())) runtime->Destroy(card->Owner());
    Frame();
    // Five removals in one frame are gathered into a single report.
    EXPECT_EQ(updates, std::vector<ScrollData>{ScrollData(-1, 0)});
    EXPECT_EQ(carousel->GetCurrentState(), ScrollData(-1, 0));
    Frames(3);
    EXPECT_EQ(updates.size(), 1u) << "no re-centring without cards";

    // drags do nothing while there are no cards
    content->SetAnchoredPosition({500, 0});
    Drag({-300});
    Release();
    EXPECT_EQ(ContentX(), 500.0f) << "a drag event with no selection moves nothing";
    updates.clear();

    for (int i = 0; i < 3; ++i) AddCard();
    Frame();
    // Selection and position change at different times: index 0 is reported in the first frame,
    // while x keeps 500 for two frames and becomes 100 in the third.
    EXPECT_EQ(updates, std::vector<ScrollData>{ScrollData(0, 3)}) << "index 0 at once";
    EXPECT_EQ(ContentX(), 500.0f);
    Frame();
    EXPECT_EQ(ContentX(), 500.0f);
    Frame();
    EXPECT_FLOAT_EQ(ContentX(), Centred(0, 0));
    EXPECT_FALSE(carousel->IsMoving()) << "centred without a glide";
    EXPECT_EQ(updates.back(), ScrollData(0, 3));

    // a card taken out at the end keeps the selection inside the row
    carousel->SelectByOrder(2, true);
    runtime->Destroy(content->GetChild(2)->Owner());
    Frame();
    // The selected card 2 is gone, so the index falls to the new last place, 2 - 1 = 1. Two frames
    // later x is -320.
    EXPECT_EQ(carousel->GetCurrentState(), ScrollData(1, 2));
    Frames(2);
    EXPECT_FLOAT_EQ(ContentX(), Centred(1, 1));
}

TEST_F(CarouselTest, AfterAForcedMoveToCardTwoTheThirdCardIsDrawnAtTheViewportsCentre) {
    Build(5, 1);
    Settle();
    carousel->SelectByOrder(2, true);
    const FrameBuffer frame = FrameDrawing::Draw(kScreenWidth, kScreenHeight);
    const auto expect = [&](int x, int y, const Color& c, const char* what) {
        // The y passed in counts from the opposite edge to the buffer's rows, so 300 becomes row
        // 299.
        const Texture::Pixel got = frame.GetPixel(x, kScreenHeight - 1 - y);
        EXPECT_NEAR(got[0], c.r * 255.0f, 1.0f) << what;
        EXPECT_NEAR(got[1], c.g * 255.0f, 1.0f) << what;
        EXPECT_NEAR(got[2], c.b * 255.0f, 1.0f) << what;
    };
    // The centred card reaches 200 to either side and its neighbour starts at 220. So 210 falls
    // into the gap and 230 lies ten units inside the neighbour, still within the viewport's half
    // width of 300.
    expect(kScreenWidth / 2, kScreenHeight / 2, CardColor(2), "the third card at the centre");
    expect(kScreenWidth / 2 - 230, kScreenHeight / 2, CardColor(1), "the second card to its left");
    expect(kScreenWidth / 2 + 230, kScreenHeight / 2, CardColor(3), "the fourth card to its right");
    expect(kScreenWidth / 2 + 210, kScreenHeight / 2, kBackground, "the gap between them");
}

TEST_F(CarouselTest, DOMoveRectMovesTheAnchoredPositionWithTheDefaultEasing) {
    Transform& t = SceneObject::Create("Rect")->GetTransform();
    t.SetAnchoredPosition({0, 10});
    TweenHandle tween = Game::UI::RectTransformTweeners::DOMoveRect(&t, {100, 10}, 1.0f);
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->GetEase(), Ease::OutQuad);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so x should be near 75; a linear move would
    // give 50.
    Frames(5, 0.1f);
    EXPECT_NEAR(t.AnchoredPosition().x, 100.0f * EaseValue(Ease::OutQuad, 0.5f), 1e-3f);
    // Eleven frames make 1.1 s, past the duration of 1 s: x has to stop on the target without
    // overshooting.
    Frames(6, 0.1f);
    EXPECT_FLOAT_EQ(t.AnchoredPosition().x, 100.0f);
    EXPECT_FALSE(tween->IsActive());
}

}  // namespace
