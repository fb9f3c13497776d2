/*
 * Sends pointer input to a canvas and checks which object receives which event, and in what order.
 * Most tests build rectangles with the fixture's Rect helper, attach Recorder components and act
 * through the driver, which finds targets by path, by object or by screen point. Others call the
 * event system directly to control single moves. Recorders write to one shared log, so its order
 * shows the sequence across objects, and a test clears it between two gestures it wants to
 * compare.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"

using namespace Engine;
using UITest::Recorder;

class Pointer : public UITest::UIFixture {};

TEST_F(Pointer, ClickBubblesToTheFirstObjectWithAnEnabledHandler) {
    auto* panel = Rect("Panel", canvasObject, 0, 0, 500, 500);
    auto* slot = Rect("Slot", panel, 10, 10, 100, 100);
    // Icon has an image to be hit but no handler, so its events must climb to Slot.
    Rect("Icon", slot, 0, 0, 50, 50);
    panel->AddComponent<Recorder>();
    auto* slotRec = slot->AddComponent<Recorder>();

    ASSERT_TRUE(driver.Click("Canvas/Panel/Slot/Icon"));
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Slot:down", "Slot:up", "Slot:click"}));

    // A disabled handler does not count: the event goes on up to the panel.
    Recorder::Log().clear();
    slotRec->SetEnabled(false);
    ASSERT_TRUE(driver.Click("Canvas/Panel/Slot/Icon"));
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Panel:down", "Panel:up", "Panel:click"}));
}

TEST_F(Pointer, RaycastPicksTheTopmostTargetBySortingThenDrawingOrder) {
    auto* a = Rect("A", canvasObject, 100, 100, 200, 200);
    auto* b = Rect("B", canvasObject, 150, 150, 200, 200);  // later sibling: drawn over A
    // A spans 100 to 300 and B 150 to 350 on both axes. The point 160 lies in both, 120 in A alone
    // and 50 in neither.
    EXPECT_EQ(EventSystem::RaycastTop({160, 160}), b);
    EXPECT_EQ(EventSystem::RaycastTop({120, 120}), a);
    EXPECT_EQ(EventSystem::RaycastTop({50, 50}), nullptr);
    EXPECT_EQ(EventSystem::RaycastTop({299.5f, 299.5f}), b);

    // A second canvas with a higher order covers the first, whatever the creation order.
    auto* top = SceneObject::Create("Top");
    top->AddComponent<Canvas>()->SetSortingOrder(5);
    // C spans 140 to 190, so it also contains 160. With order 5 it wins over B, and with -1 it
    // falls behind both A and B.
    auto* c = Rect("C", top, 140, 140, 50, 50);
    EXPECT_EQ(EventSystem::RaycastTop({160, 160}), c);
    top->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(EventSystem::RaycastTop({160, 160}), b);

    // Not hit: inactive objects, non-targets, groups that stop raycasts.
    b->SetActive(false);
    EXPECT_EQ(EventSystem::RaycastTop({160, 160}), a);
    a->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(EventSystem::RaycastTop({160, 160}), c);
    top->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::RaycastTop({160, 160}), nullptr);
}

TEST_F(Pointer, TapAtRoutesThroughTheRaycastWithScaleFactor) {
    canvas->SetScaleFactor(2.0f);  // canvas 960 x 540 units
    auto* btn = Rect("Btn", canvasObject, 100, 100, 50, 50);
    btn->AddComponent<Recorder>();
    // Screen points are divided by the scale factor: 150 / 2 = 75 misses the button's 100 to 150
    // range, while 250 / 2 = 125 hits it.
    EXPECT_FALSE(driver.TapAt({150, 150}));  // 75 units: outside
    EXPECT_TRUE(log.Has(LogLevel::Error, "[UIDriver] nothing at screen point"));
    EXPECT_TRUE(driver.TapAt({250, 250}));  // 125 units: inside
    EXPECT_EQ(Recorder::Log().back(), "Btn:click");
}

TEST_F(Pointer, DragAndDropBetweenSlots) {
    auto* inv = Rect("Inventory", canvasObject, 0, 0, 800, 200);
    auto* slot1 = Rect("Slot 1", inv, 0, 0, 100, 100);
    auto* icon = Rect("Icon", slot1, 0, 0, 100, 100);
    auto* slot2 = Rect("Slot 2", inv, 300, 0, 100, 100);
    auto* dragger = icon->AddComponent<Recorder>();
    // Must be set before the drag starts, because the recorder reads it while handling begin-drag.
    // Slot 1 needs its own recorder to log the drag and end events it then receives.
    dragger->replaceDragWith = slot1;  // the begin-drag receiver hands over the slot object
    slot1->AddComponent<Recorder>();
    auto* target = slot2->AddComponent<Recorder>();

    // The first step is about 12.4 px long, enough to begin the drag at once. Two listed steps and
    // the arrival at Slot 2 give three drag events.
    ASSERT_TRUE(driver.Drag("Canvas/Inventory/Slot 1/Icon", "Canvas/Inventory/Slot 2", {{12, 3}, {40, 0}}));
    // The release goes to the pressed Icon, the drop to the object under the pointer, and the end
    // to the object being dragged, in that order.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"Icon:down", "Icon:begin", "Slot 1:drag", "Slot 1:drag",
                                                         "Slot 1:drag", "Icon:up", "Slot 2:drop", "Slot 1:end"}));
    EXPECT_EQ(dragger->beginDelta, Vector2(12, 3));
    EXPECT_EQ(target->dropped.Get(), slot1);
}

TEST_F(Pointer, ShortMovesStayClicksAndLongMovesBecomeDrags) {
    auto* s = Rect("S", canvasObject, 0, 0, 400, 400);
    s->AddComponent<Recorder>();
    auto& es = driver.Events();
    es.PointerDown(0, {100, 100});
    es.PointerMove(0, {105, 100});  // below the 10 px threshold
    es.PointerUp(0, {105, 100});
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"S:down", "S:up", "S:click"}));
    Recorder::Log().clear();
    es.PointerDown(0, {100, 100});
    // One move of 30 px yields both begin and drag. The release then brings no click, and S
    // receives the drop itself because it lies under the pointer.
    es.PointerMove(0, {130, 100});
    es.PointerUp(0, {130, 100});
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"S:down", "S:begin", "S:drag", "S:up", "S:drop", "S:end"}));
}

TEST_F(Pointer, DoubleClickCountsOnlyWithinTheWindow) {
    auto* s = Rect("Slot", canvasObject, 0, 0, 100, 100);
    auto* r = s->AddComponent<Recorder>();
    ASSERT_TRUE(driver.DoubleClick("Canvas/Slot", 0.2f));
    EXPECT_EQ(r->lastClickCount, 2);
    // Lets time pass so that the first pair of clicks cannot count towards the second. The gaps of
    // 0.2 s and 0.5 s fall on either side of the double-click window.
    Frames(60);
    ASSERT_TRUE(driver.DoubleClick("Canvas/Slot", 0.5f));
    EXPECT_EQ(r->lastClickCount, 1);
}

TEST_F(Pointer, HoldSendsDownThenUpAfterTheTime) {
    auto* s = Rect("Slot", canvasObject, 0, 0, 100, 100);
    s->AddComponent<Recorder>();
    // Hold advances the engine's frames itself, so its length is measured on the runtime clock.
    double t0 = runtime->Time().time;
    ASSERT_TRUE(driver.Hold("Canvas/Slot", 1.0f));
    EXPECT_NEAR(runtime->Time().time - t0, 1.0, 1e-3);
    EXPECT_EQ(Recorder::Log().front(), "Slot:down");
    EXPECT_EQ(Recorder::Log()[1], "Slot:up");
}

TEST_F(Pointer, DriverOperatesTheObjectInHandWhenAnotherSharesItsPath) {
    auto* first = Rect("Slot", canvasObject, 0, 0, 100, 100);
    auto* second = Rect("Slot", canvasObject, 200, 0, 100, 100);
    auto* firstRec = first->AddComponent<Recorder>();
    auto* secondRec = second->AddComponent<Recorder>();
    // Both objects answer to "Canvas/Slot". Passing the object must not resolve it again by path,
    // or the first one would get the click.
    ASSERT_TRUE(driver.Click(*second));
    EXPECT_EQ(secondRec->lastClickCount, 1);
    EXPECT_EQ(firstRec->lastClickCount, 0);
    ASSERT_TRUE(driver.Click("Canvas/Slot"));  // by path: the first of the two
    EXPECT_EQ(firstRec->lastClickCount, 1);

    auto* firstCheck = Rect("Check", canvasObject, 0, 200, 40, 40)->AddComponent<Toggle>();
    auto* secondCheck = Rect("Check", canvasObject, 200, 200, 40, 40)->AddComponent<Toggle>();
    ASSERT_TRUE(driver.SetToggle(*secondCheck->Owner(), true));
    EXPECT_TRUE(secondCheck->IsOn());
    EXPECT_FALSE(firstCheck->IsOn());

    // Failures name the object by its path.
    second->SetActive(false);
    EXPECT_FALSE(driver.Click(*second));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[UIDriver] \"Canvas/Slot\" is not active"));
    EXPECT_FALSE(driver.SetToggle(*first, true));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[UIDriver] \"Canvas/Slot\" has no Toggle"));
}

TEST_F(Pointer, DriverReportsMissingAndBlockedTargets) {
    auto* s = Rect("Slot", canvasObject, 0, 0, 100, 100);
    s->AddComponent<Recorder>();
    EXPECT_FALSE(driver.Click("Canvas/Nope"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "[UIDriver] no object at path \"Canvas/Nope\""));
    s->SetActive(false);
    EXPECT_FALSE(driver.Click("Canvas/Slot"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "\"Canvas/Slot\" is not active"));
    s->SetActive(true);
    // The group sits on the canvas, so the slot is blocked by an ancestor and not by its own
    // state. The empty log at the end shows that none of the refused clicks sent an event.
    canvasObject->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_FALSE(driver.Click("Canvas/Slot"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "\"Canvas/Slot\" is not interactable"));
    EXPECT_TRUE(Recorder::Log().empty());
}

// A trigger added at run time takes the click beside the button; a call that destroys the trigger and
// removes entries still finishes the event it began, and once destroyed the trigger calls nothing.
TEST_F(Pointer, ARunTimeTriggerRunsItsEntriesOfTheKindAndMayDestroyItself) {
    auto* slot = Rect("Slot", canvasObject, 10, 10, 100, 100);
    std::vector<std::string> calls;
    slot->AddComponent<Button>()->OnClick().AddListener([&] { calls.push_back("button"); });
    auto* trigger = slot->AddComponent<EventTrigger>();
    trigger->AddEntry(PointerEventKind::Down).AddListener([&](PointerData&) { calls.push_back("down"); });
    trigger->AddEntry(PointerEventKind::Click).AddListener([&](PointerData&) {
        calls.push_back("first click");
        trigger->triggers.clear();
        // Takes the component away by the next frame, so the second click entry still runs within
        // this event.
        runtime->Destroy(trigger);
    });
    trigger->AddEntry(PointerEventKind::Click).AddListener([&](PointerData&) { calls.push_back("second click"); });
    // Two AddEntry calls of one kind make two entries, and the Down entry is not counted.
    EXPECT_EQ(trigger->EntryCount(PointerEventKind::Click), 2);

    ASSERT_TRUE(driver.Click("Canvas/Slot"));
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "button", "first click", "second click"}));
    Frame();
    EXPECT_EQ(slot->GetComponent<EventTrigger>(), nullptr);
    calls.clear();
    ASSERT_TRUE(driver.Click("Canvas/Slot"));
    // The Down entry went with the trigger, so just the button is left to answer.
    EXPECT_EQ(calls, (std::vector<std::string>{"button"}));
}
