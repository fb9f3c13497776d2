// The item description popup over two reward tiles on a 1800x900 canvas drawn at half scale (900x450
// pixels): tapping, the auto close on game time and on the next tap or touch, the close button, the
// bus message, and the placement beside the tile on the roomier side, checked in the drawn frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Architecture/EventManager/EventManager.h"
#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Import/Rewards/Views/DescriptionStatsView.h"
#include "Game/UI/ItemDescriptionController.h"
#include "Game/UI/ItemDescriptionEvent.h"
#include "Game/UI/ItemDescriptionMiniUIController.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "UIRects.h"

using namespace Engine;
using Game::UI::ItemDescriptionController;
using Game::UI::ItemDescriptionEvent;
using Game::UI::ItemDescriptionMiniUIController;
using UITests::RectUnder;

namespace {

// Pixels of the drawn frame, half of the 1800x900 units in which the tiles and the popup are laid
// out: a position of 300 units lies at pixel 150.
constexpr int kScreenWidth = 900, kScreenHeight = 450;
// Eight frames make exactly 2 s, so the tests can tell the seventh frame (1.75 s, still open) from
// the eighth (closed).
constexpr float kDt = 0.25f;  // exact in binary: game times compare exactly
// The colours lie far apart because the placement test reads single pixels to tell the popup's
// body from the bare background.
const Color kBackground(0.0f, 0.0f, 0.25f, 1.0f);
const Color kBodyColor(1.0f, 0.5f, 0.0f, 1.0f);
const Color kTileColor(0.0f, 0.75f, 0.25f, 1.0f);

// How the half scale comes about: the canvas's scale factor, or the local scale of the content
// object the popup and tiles live in.
enum class Scaling { CanvasFactor, ContentScale };

// Builds the item names, a canvas with two tiles, the controller and the popup anew for each test.
// A click on a tile calls the controller, which passes the item and the tile's rect on to the
// popup. Tests act first and then call Step, since the placement and the timed close need frames
// to pass.
class PopupTest : public Testing::EngineFixture {
protected:
    explicit PopupTest(Scaling scaling = Scaling::CanvasFactor) {
        ScreenCapture::SetFrame(kScreenWidth, kScreenHeight, kBackground);
        // the item names of the tiles, for the id lookups
        design =
            std::make_unique<Packages::SQLiteDatabase::DataService>(temp.Str() + "/BalanceUltimate.db", false, true);
        // One row holds one property of one item. The lookup is used both ways: the name "Axe" has
        // to yield the id 13000001, and that id has to yield "Axe" again.
        design->Connection()->Execute(
            R"(create table "UltimateData"("Id" integer, "PropertyName" varchar, "Value" varchar))");
        design->Connection()->Execute(
            R"(insert into "UltimateData" values (13000001, 'Name', 'Axe'), (13000002, 'Name', 'Bow'))");
        Game::Constants::BalanceConverter::SetBalanceDataBase(design.get());
        Build(scaling);
    }
    ~PopupTest() override {
        // The converter was given a plain pointer to a database the fixture owns. The destructor
        // body runs before the member design is destroyed, so the pointer is withdrawn while it is
        // still valid.
        Game::Constants::BalanceConverter::SetBalanceDataBase(nullptr);
        // Has to precede SetFrame, whose arguments are read from Screen: the other way round they
        // would be whatever size the test left there.
        Screen::ResetDefaults();
        ScreenCapture::SetFrame(Screen::Width(), Screen::Height(), Color::Black());
    }

    void Build(Scaling scaling) {
        // Lives until Build returns, so the batch spans the creation of the objects as well as the
        // wiring of their fields.
        Runtime::Batch batch(*runtime);
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        SceneObject* root = SceneObject::Create("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        // Both branches map 1800x900 units onto 900x450 pixels, so the tests can use the same
        // numbers for either. With the canvas factor the root itself is the content; otherwise an
        // extra child of 1800x900 units is shrunk by its own local scale.
        if (scaling == Scaling::CanvasFactor) {
            canvas->SetScaleFactor(0.5f);
            content = &root->GetTransform();
        } else {
            content = &RectUnder(root->GetTransform(), "Content", {0, 0}, {0, 0}, {0, 0}, {1800, 900});
            content->SetLocalScale({0.5f, 0.5f, 1.0f});
        }
        // The tiles lie in opposite quarters, at pixels (150, 100) and (750, 350), so the popup
        // has to open to the right of the first and to the left of the second.
        tileA = &AddTile("TileA", "Axe", {300, 200});
        tileB = &AddTile("TileB", "Bow", {1500, 700});

        controller = SceneObject::Create("ItemDescriptionController")->AddComponent<ItemDescriptionController>();

        Transform& view = RectUnder(*content, "DescriptionPopup", {0, 0}, {0, 0}, {0, 0}, {0, 0});
        // With anchors from corner to corner and a zero size, the view covers the whole content,
        // and the body can be positioned in the content's own units.
        view.SetAnchorMax({1, 1});
        Transform& body = RectUnder(view, "Body", {0, 0}, {0.5f, 0.5f}, {900, 450}, {300, 200});
        body.Owner()->AddComponent<Image>()->SetColor(kBodyColor);
        // Body parts are kept clear of the probed pixel, which lies 40 pixels below the body's
        // centre. This row ends 25 pixels above the centre, and the stats reach 20 pixels below
        // it.
        Transform& name = RectUnder(body, "Name", {0.5f, 1}, {0.5f, 1}, {0, -10}, {280, 40});
        auto* nameText = name.Owner()->AddComponent<Text>();
        nameText->SetColor(kBodyColor);  // its ink stays off the probed pixels
        Transform& stats = RectUnder(body, "Stats", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {280, 80});
        auto* statsView = stats.Owner()->AddComponent<Scripts::Rewards::Views::DescriptionStatsView>();
        statsView->statsContent = &stats;
        Transform& close = RectUnder(body, "Close", {1, 1}, {1, 1}, {0, 0}, {40, 40});
        close.Owner()->AddComponent<Image>()->SetColor(kBodyColor);
        closeButton = close.Owner()->AddComponent<Button>();
        // Only the body starts inactive. The popup component goes on the view above it, which
        // stays active and can react to the controller.
        body.Owner()->SetActive(false);

        popup = view.Owner()->AddComponent<ItemDescriptionMiniUIController>();
        // Comes before the field assignments, so that nothing it sets can replace them.
        popup->Reset();
        popup->nameItem = nameText;
        popup->descriptionStatsView = statsView;
        popup->openBigDescriptionButton = closeButton;
        popup->contentDescription = &body;
        popup->canvasContent = content;
        popup->SetController(controller.Get());
        bodyTransform = &body;
    }

    Transform& AddTile(const std::string& name, const std::string& item, Vector2 centre) {
        Transform& tile = RectUnder(*content, name, {0, 0}, {0.5f, 0.5f}, centre, {200, 100});
        tile.Owner()->AddComponent<Image>()->SetColor(kTileColor);
        Ref<Transform> self(&tile);
        // The listener looks the controller up at the moment of the click, through this, because
        // Build adds the tiles before it creates the controller. The item name is captured by
        // value, as the parameter is gone by then.
        tile.Owner()->AddComponent<Button>()->OnClick().AddListener([this, self, item] {
            if (auto* c = controller.Get()) c->ShowDescription(item, self.Get());
        });
        return tile;
    }

    Mouse& TheMouse() { return InputSystem::Current().GetMouse(); }
    Touchscreen& Touches() { return InputSystem::Current().GetTouchscreen(); }
    static Vector2 CentreOf(const Transform& t) { return RectUtility::ScreenCenter(t); }

    // A mouse tap: the press in one frame, the release (and the click it makes) in the next.
    void Press(Vector2 at) {
        // Sets the state of the mouse button and also sends the pointer event, since the popup's
        // closing and the tiles' clicks are both under test. ReleaseAt uses the same pointer id,
        // -1, which pairs the two events.
        TheMouse().SetPosition(at);
        TheMouse().Press("leftButton");
        EventSystem::Current()->PointerDown(-1, at);
    }
    void ReleaseAt(Vector2 at) {
        TheMouse().Release("leftButton");
        EventSystem::Current()->PointerUp(-1, at);
    }
    // Takes two frames. The click comes with the release, so on return exactly one frame has run
    // since the request, and that frame has started the timer.
    void Tap(Vector2 at) {
        Press(at);
        Step();
        ReleaseAt(at);
        Step();
    }
    void Step(int frames = 1) { Frames(frames, kDt); }
    bool Shown() const { return popup->IsShown(); }

    std::unique_ptr<Packages::SQLiteDatabase::DataService> design;
    // These plain pointers refer to objects of the scene, which the fixture does not delete
    // itself.
    Transform* content = nullptr;
    Transform* tileA = nullptr;
    Transform* tileB = nullptr;
    Transform* bodyTransform = nullptr;
    Ref<ItemDescriptionController> controller;
    ItemDescriptionMiniUIController* popup = nullptr;
    Button* closeButton = nullptr;
};

TEST_F(PopupTest, TheOpeningTapDoesNotCloseItTheNextTapAnywhereDoes) {
    Step();
    Tap(CentreOf(*tileA));
    ASSERT_TRUE(Shown()) << "the release of the opening tap leaves it open";
    EXPECT_EQ(popup->nameItem->GetText(), "Axe");
    ASSERT_TRUE(controller->CurrentItem().has_value());
    EXPECT_EQ(controller->CurrentItem()->Id(), 13000001);
    EXPECT_EQ(controller->CurrentItem()->Count(), 1);
    // Three frames here and two for the next tap make 1.25 s, less than the 2 s limit, so the
    // close below can only come from the tap.
    Step(3);
    EXPECT_TRUE(Shown());

    // This point is over neither tile nor popup: the first tile covers x 100 to 200, the popup
    // beside it 200 to 350, and the second tile lies far higher.
    Press({800, 40});
    Step();
    EXPECT_TRUE(Shown()) << "a press alone does not close it";
    ReleaseAt({800, 40});
    Step();
    EXPECT_FALSE(Shown());
    // Closing also clears the deadline and the click counter, so the next opening does not inherit
    // them.
    EXPECT_EQ(popup->TimeClose(), 0.0f);
    EXPECT_EQ(popup->ClickCount(), 0);
}

TEST_F(PopupTest, AFirstTouchThatEndsClosesIt) {
    Tap(CentreOf(*tileA));
    ASSERT_TRUE(Shown());
    // The test changes the touchscreen state alone and sends no pointer event. The two frames take
    // 0.5 s, too short for the timer to be what closes the popup.
    Touches().BeginTouch(0, {800, 40});
    Step();
    EXPECT_TRUE(Shown());
    Touches().EndTouch(0);
    Step();
    EXPECT_FALSE(Shown());
}

TEST_F(PopupTest, UntouchedItClosesTwoSecondsAfterTheFrameThatFollowedTheLastRequest) {
    Tap(CentreOf(*tileA));  // the request comes with the release; the next frame starts the 2 s
    const float started = Time::GameTime();
    // The deadline is the game time of the first frame after the request plus 2 s. The equality is
    // exact because frame times are multiples of 0.25, and reaching the deadline is enough to
    // close.
    EXPECT_EQ(popup->TimeClose(), started + 2.0f);
    Step(7);
    EXPECT_TRUE(Shown()) << "1.75 s";
    Step();
    EXPECT_FALSE(Shown()) << "2 s";

    // a second tile while open moves the popup and starts the 2 s again
    Tap(CentreOf(*tileA));
    const Vector2 first = CentreOf(*bodyTransform);
    // These four frames and the two of the next tap use up 1.5 s of the first period. Without a
    // restart the popup would close two frames later, well within the seven frames checked below.
    Step(4);
    Tap(CentreOf(*tileB));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(popup->nameItem->GetText(), "Bow");
    // The popup's centre goes from x = 275 beside the first tile to x = 625 beside the second.
    EXPECT_NE(CentreOf(*bodyTransform).x, first.x);
    Step(7);
    EXPECT_TRUE(Shown()) << "1.75 s after the second request's next frame";
    Step();
    EXPECT_FALSE(Shown());

    // the timer runs on scaled game time
    Tap(CentreOf(*tileA));
    // Twenty frames would be 5 s at normal speed. Afterwards a full eight frames are run, as none
    // of the 2 s was used up while the scale was zero.
    Time::SetScale(0.0f);
    Step(20);
    EXPECT_TRUE(Shown()) << "game time stands still";
    Time::SetScale(1.0f);
    Step(8);
    EXPECT_FALSE(Shown());
}

TEST_F(PopupTest, AMissingRectRecordsTheItemAndShowsNothingTheButtonCloses) {
    int states = 0, items = 0;
    controller->OnStateChanged.Add([&](bool) { ++states; });
    controller->OnItemChanged.Add([&](Transform*, const ItemDescriptionController::ItemBase&) { ++items; });
    controller->ShowDescription("Axe", nullptr);
    ASSERT_TRUE(controller->CurrentItem().has_value());
    EXPECT_EQ(controller->CurrentItem()->Name(), "Axe");
    EXPECT_EQ(controller->CurrentItem()->Count(), 1);
    // The sum is zero only if neither event was raised: a request without a rect stores the item
    // but notifies nobody. A request without an item, further down, clears the stored one just as
    // quietly.
    EXPECT_EQ(states + items, 0);
    Step(2);
    EXPECT_FALSE(Shown());
    controller->ShowMiniDescription(nullptr, tileA);
    EXPECT_FALSE(controller->CurrentItem().has_value());
    EXPECT_EQ(states + items, 0);

    controller->ShowDescription("Axe", tileA);
    EXPECT_EQ(states, 1);
    EXPECT_EQ(items, 1);
    Step();
    ASSERT_TRUE(Shown());
    closeButton->Click();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(popup->TimeClose(), 0.0f);
    // Waits 5 s to show that no leftover deadline or request brings the popup back after the
    // button closed it.
    Step(20);
    EXPECT_FALSE(Shown());
}

TEST_F(PopupTest, TheBusMessageOpensItBesideTheGivenRect) {
    Architecture::EventManager::EventManager bus;
    controller->SetEventManager(&bus);
    controller->Subscribe();
    controller->Subscribe();  // never twice
    bus.PushEvent(ItemDescriptionEvent("Bow", tileB, true));
    // Checked before a frame has run: the bus delivers the message within PushEvent.
    ASSERT_TRUE(controller->CurrentItem().has_value());
    EXPECT_EQ(controller->CurrentItem()->Name(), "Bow");
    EXPECT_EQ(controller->CurrentItem()->Id(), 13000002);
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(popup->nameItem->GetText(), "Bow");
    // the id form takes the name from the design rows
    controller->ShowDescription(13000001, tileA);
    EXPECT_EQ(controller->CurrentItem()->Name(), "Axe");
    // The text changes within the call, without a frame in between.
    EXPECT_EQ(popup->nameItem->GetText(), "Axe");

    // One Unsubscribe has to undo both Subscribe calls. Had the second one added another listener,
    // the message below could still change the item to "Bow".
    controller->Unsubscribe();
    popup->HideDescription();
    bus.PushEvent(ItemDescriptionEvent("Bow", tileB, true));
    EXPECT_EQ(controller->CurrentItem()->Name(), "Axe") << "no longer listening";
    Step();
    EXPECT_FALSE(Shown());
}

TEST_F(PopupTest, AViewCopiedWhileOpenStartsClosedAndFollowsTheControllerOnItsOwn) {
    Tap(CentreOf(*tileA));
    ASSERT_TRUE(Shown());
    SceneObject* copy = runtime->Instantiate(*popup->Owner(), &content->GetTransform());
    auto* copied = copy->GetComponent<ItemDescriptionMiniUIController>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->TimeClose(), 0.0f);
    // The copy is destroyed while the original is open, which must not take the original's own
    // listeners on the controller and the button with it.
    runtime->DestroyImmediate(copy);
    // the original still follows: a request reaches it, the button still closes it
    controller->ShowDescription("Bow", tileB);
    EXPECT_EQ(popup->nameItem->GetText(), "Bow");
    closeButton->Click();
    EXPECT_FALSE(Shown());
}

// ---- placement

struct Placement {
    const char* name;
    Vector2 target;    // the tile's centre, in units of the content (half a pixel each)
    Vector2 expected;  // the popup's centre on the screen, in pixels
};

class PlacementTest : public PopupTest, public ::testing::WithParamInterface<Scaling> {
protected:
    // GetParam is static and the parameter is set before the fixture is constructed. It can
    // therefore be passed to PopupTest although the WithParamInterface base is constructed later.
    PlacementTest() : PopupTest(GetParam()) {}
};

// Vertically, a tile at 200 units is centred on pixel 100 with its bottom edge at 75, and the
// popup is 100 pixels high, so its centre is 75 + 50 = 125. In the upper half the top edge is at
// 375, giving 375 - 50 = 325. The middle case has x = 450, and going left gives 450 - 50 - 75 =
// 325.
TEST_P(PlacementTest, ThePopupSitsBesideTheTileOnTheRoomierSideAfterTheFrameEnds) {
    // K 0.5: target 200x100 -> 100x50 px, popup 300x200 -> 150x100 px; left half: x = P.x + 50 + 75
    const std::vector<Placement> cases = {
        {"left and lower half: right of it, bottom edges aligned", {300, 200}, {275, 125}},
        {"right and lower half: left of it, bottom edges aligned", {1500, 200}, {625, 125}},
        {"left and upper half: right of it, top edges aligned", {300, 700}, {275, 325}},
        {"right and upper half: left of it, top edges aligned", {1500, 700}, {625, 325}},
        {"on the middle line counts as the right half", {900, 200}, {325, 125}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        tileA->SetAnchoredPosition(c.target);
        // A deliberately wrong size and place to start from. If the placement used these 40 units,
        // the first case would end at x = 150 + 50 + 10 = 210 instead of 275.
        bodyTransform->SetSizeDelta({40, 40});
        bodyTransform->SetAnchoredPosition({900, 450});
        controller->ShowDescription("Axe", tileA);
        // the body takes its size later in the frame: the placement uses the size at its end
        bodyTransform->SetSizeDelta({300, 200});
        EXPECT_EQ(bodyTransform->AnchoredPosition(), Vector2(900, 450)) << "placed before the frame ended";
        Step();
        const Vector2 centre = CentreOf(*bodyTransform);
        EXPECT_NEAR(centre.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(centre.y, c.expected.y, 1e-3f);

        const FrameBuffer frame = FrameDrawing::Draw(kScreenWidth, kScreenHeight);
        const auto colourAt = [&](Vector2 at) {
            // Screen y counts from the bottom and pixel rows from the top: y = 85 is read from row
            // 450 - 1 - 85 = 364.
            return frame.GetPixel(static_cast<int>(at.x), kScreenHeight - 1 - static_cast<int>(at.y));
        };
        const auto expectColour = [&](Vector2 at, const Color& colour, const char* what) {
            const Texture::Pixel got = colourAt(at);
            // The tolerance of 1 absorbs rounding: a channel of 0.5 is 127.5 and may be stored as
            // 127 or 128.
            EXPECT_NEAR(got[0], colour.r * 255.0f, 1.0f) << what;
            EXPECT_NEAR(got[1], colour.g * 255.0f, 1.0f) << what;
            EXPECT_NEAR(got[2], colour.b * 255.0f, 1.0f) << what;
        };
        const Vector2 tile = CentreOf(*tileA);
        // probes below the name row and beside the stat rows: plain body colour
        const Vector2 inside{c.expected.x, c.expected.y - 40.0f};
        // The probe point reflected across the tile's centre, where the popup would be had it
        // opened on the wrong side. In the first case that is x = 2 * 150 - 275 = 25.
        const Vector2 mirrored{2.0f * tile.x - c.expected.x, c.expected.y - 40.0f};
        expectColour(inside, kBodyColor, "the popup's body on the expected side");
        expectColour(mirrored, kBackground, "the background on the other side");
        // Closes the popup so that the next case starts from a closed one.
        popup->HideDescription();
    }
}

INSTANTIATE_TEST_SUITE_P(HalfScale, PlacementTest, ::testing::Values(Scaling::CanvasFactor, Scaling::ContentScale),
                         [](const ::testing::TestParamInfo<Scaling>& info) {
                             // These strings become part of the test names, so they must be unique
                             // and free of spaces.
                             return info.param == Scaling::CanvasFactor ? std::string("CanvasScaleFactor")
                                                                        : std::string("ContentLocalScale");
                         });

}  // namespace
