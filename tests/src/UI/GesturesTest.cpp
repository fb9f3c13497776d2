// Gesture modules and drag helpers: timing, drag and drop paths, passing drags on, snapping, scaling.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "CommonCode/Portable/UI/UISlot/ImageUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DoubleClickUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragHandlerHelper.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DragUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/DropUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/GridScaler.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/HoldUIModule.h"
#include "CommonCode/Portable/UI/UISlot/Modules/uGUI/ScrollViewSnapHelper.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "support/EngineFixture.h"

using namespace Patterns::Portable::UI::UISlot;
using namespace Patterns::Portable::UI::UISlot::Modules::uGUI;

namespace {

// Gestures are played by calling the pointer handlers directly with hand-made PointerData, so no
// input system takes part. Timing comes only from the frames the tests run.
class GesturesTest : public Testing::EngineFixture {
protected:
    // 1/60 s frames: 18 frames is 0.3 s, 24 frames 0.4 s.
    void Seconds(int sixtieths) { Frames(sixtieths); }

    struct Slot {
        SimpleUISlot* slot;
        Engine::Image* image;
    };
    // Builds a slot with an image on a child object. Reset comes last, when the child and its
    // module are in place for the slot to find; the drag module later gets its picture through
    // that link.
    Slot MakeSlot(const std::string& name) {
        auto* go = Engine::SceneObject::Create(name);
        auto* slot = go->AddComponent<SimpleUISlot>();
        auto* imageObj = Engine::CreateChild(*go, "Image");
        auto* image = imageObj->AddComponent<Engine::Image>();
        auto* module = imageObj->AddComponent<ImageUIModule>();
        module->image = image;
        slot->Reset();
        return {slot, image};
    }
};

TEST_F(GesturesTest, DoubleClickRunsOnlyForClicksLessThanTheIntervalApart) {
    auto* m = Engine::SceneObject::Create("Cell")->AddComponent<DoubleClickUIModule>();
    int runs = 0;
    m->SetDoubleClick([&] { ++runs; });
    Engine::PointerData data;
    // The first click follows right after the start and still must not count as the second half of
    // a double click.
    Frame();
    m->OnPointerClick(data);
    EXPECT_EQ(runs, 0);
    // 0.3 s is inside the interval and the 0.4 s used further down is outside it, so the limit
    // lies between the two or at 0.4 s itself.
    Seconds(18);
    m->OnPointerClick(data);
    EXPECT_EQ(runs, 1);
    Seconds(18);  // a third click 0.3 s after a double click counts again
    m->OnPointerClick(data);
    EXPECT_EQ(runs, 2);
    Seconds(24);
    m->OnPointerClick(data);
    EXPECT_EQ(runs, 2);

    // The next click comes only 0.1 s after the last one and would be a double click, so an
    // unchanged count shows that the callback is gone.
    m->Clear();
    Seconds(6);
    m->OnPointerClick(data);
    EXPECT_EQ(runs, 2);
}

TEST_F(GesturesTest, DragMovesThePictureOnASortingCanvasAndPutsItBack) {
    Slot s = MakeSlot("Cell");
    auto* drag = s.slot->Owner()->AddComponent<DragUIModule>();
    ASSERT_EQ(drag->_image.Get(), s.image);  // taken from the slot's image module
    drag->InitializeDrag(std::string("stone"));
    // An uneven position, so that putting the picture back can be told apart from resetting it to
    // zero.
    s.image->GetTransform().SetLocalPosition({3, 4, 0});

    Engine::PointerData data;
    // The pointer first reports the picture as the dragged object. OnBeginDrag replaces it with
    // the slot's object, because a drop target looks there for the slot and its drag module.
    data.dragObject = s.image->Owner();
    drag->OnBeginDrag(data);
    EXPECT_EQ(data.dragObject.Get(), s.slot->Owner());
    ASSERT_NE(drag->SortingCanvas(), nullptr);
    // The temporary canvas overrides sorting with order 100, which lifts the picture over
    // neighbours with a lower order without changing its parent.
    EXPECT_TRUE(drag->SortingCanvas()->OverrideSorting());
    EXPECT_EQ(drag->SortingCanvas()->SortingOrder(), 100);

    data.position = {250, 120};
    drag->OnDrag(data);
    // The pointer position is taken as the world position, without keeping the offset to the point
    // where the drag began.
    EXPECT_EQ(s.image->GetTransform().Position(), Engine::Vector3(250, 120, 0));

    // Released outside any drop target.
    drag->OnEndDrag(data);
    // The temporary canvas is gone only once a frame has passed, so the checks wait for it.
    Frame();
    EXPECT_EQ(s.image->GetTransform().LocalPosition(), Engine::Vector3(3, 4, 0));
    EXPECT_EQ(s.image->Owner()->GetComponent<Engine::Canvas>(), nullptr);
    // A drag without a drop keeps its payload, so the slot can be dragged again without another
    // InitializeDrag.
    EXPECT_EQ(std::any_cast<std::string>(drag->Data()), "stone");

    // A second drag gets a new canvas.
    drag->OnBeginDrag(data);
    EXPECT_NE(drag->SortingCanvas(), nullptr);
}

TEST_F(GesturesTest, DropHandsTheDragModuleAndTheTargetSlotToTheHandler) {
    Slot from = MakeSlot("From");
    Slot to = MakeSlot("To");
    auto* drag = from.slot->Owner()->AddComponent<DragUIModule>();
    drag->InitializeDrag(7);
    auto* drop = to.slot->Owner()->AddComponent<DropUIModule>();

    DragUIModule* gotDrag = nullptr;
    SimpleUISlot* gotSlot = nullptr;
    // The handler gets the source as its drag module, which carries the payload, and the target as
    // its slot.
    drop->SetHandler([&](DragUIModule* d, SimpleUISlot* s) {
        gotDrag = d;
        gotSlot = s;
    });
    Engine::PointerData data;
    data.dragObject = from.slot->Owner();
    drop->OnDrop(data);
    EXPECT_EQ(gotDrag, drag);
    EXPECT_EQ(gotSlot, to.slot);
    // A handled drop leaves the source enabled, so it can be dragged again.
    EXPECT_TRUE(drag->Enabled());

    // An object without a slot, or a slot without a drag module: nothing.
    gotDrag = nullptr;
    data.dragObject = Engine::SceneObject::Create("Loose");
    drop->OnDrop(data);
    data.dragObject = to.slot->Owner();
    drop->OnDrop(data);
    EXPECT_EQ(gotDrag, nullptr);

    // Without a handler the dragged slot may no longer be dragged.
    drop->Clear();
    data.dragObject = from.slot->Owner();
    drop->OnDrop(data);
    // The module is disabled, not removed, so it can be enabled again later.
    EXPECT_FALSE(drag->Enabled());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[DropUIModule] NO HANDLER"));
}

TEST_F(GesturesTest, HoldReportsOnlyChanges) {
    auto* hold = Engine::SceneObject::Create("Button")->AddComponent<HoldUIModule>();
    std::string seen;
    // Each change adds one digit. The release without a press adds nothing, the first press adds
    // 1, the second press and SetIsActive(true) repeat that state, the release adds 0 and the last
    // SetIsActive adds 1, which makes "101".
    hold->SetCallback([&](bool v) { seen += v ? "1" : "0"; });
    Engine::PointerData data;
    hold->OnPointerUp(data);  // no down before it
    hold->OnPointerDown(data);
    hold->OnPointerDown(data);
    EXPECT_TRUE(hold->IsActive());
    hold->SetIsActive(true);
    hold->OnPointerUp(data);
    hold->SetIsActive(true);
    EXPECT_EQ(seen, "101");
}

// Takes part in the begin and the move of a drag only, and counts the calls instead of acting on
// them.
class CountingDragHandler : public Engine::Component, public Engine::IBeginDragHandler, public Engine::IDragHandler {
public:
    int begins = 0;
    int drags = 0;
    void OnBeginDrag(Engine::PointerData&) override { ++begins; }
    void OnDrag(Engine::PointerData&) override { ++drags; }
};

TEST_F(GesturesTest, DragHandlerHelperPassesOnlyClearHorizontalBeginDragsToEveryAncestor) {
    auto* outer = Engine::SceneObject::Create("Outer");
    auto* outerHandler = outer->AddComponent<CountingDragHandler>();
    auto* middle = Engine::CreateChild(*outer, "Middle");
    auto* middleHandler = middle->AddComponent<CountingDragHandler>();
    // The helper sits below two handlers, so the test can tell passing to every ancestor from
    // stopping at the nearest one.
    auto* helper = Engine::CreateChild(*middle, "Inner")->AddComponent<DragHandlerHelper>();
    helper->sendHorizontal = true;

    struct Case {
        Engine::Vector2 delta;
        int passed;
    };
    // Horizontal movement must be both long enough and larger than the vertical part. (12, 3) and
    // (-12, 3) pass, so direction does not matter; (8, 3) is too short, (12, 12) has no clear
    // direction and (3, 12) is vertical. The limit lies between 8 and 12.
    const Case cases[] = {{{12, 3}, 1}, {{-12, 3}, 1}, {{8, 3}, 0}, {{12, 12}, 0}, {{3, 12}, 0}};
    for (const Case& c : cases) {
        outerHandler->begins = middleHandler->begins = 0;
        Engine::PointerData data;
        data.delta = c.delta;
        helper->OnBeginDrag(data);
        EXPECT_EQ(middleHandler->begins, c.passed) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(outerHandler->begins, c.passed) << c.delta.x << "," << c.delta.y;
    }
    helper->sendHorizontal = false;
    // Each axis has its own flag. With the vertical one set, (3, 12), which was held back above,
    // is passed on.
    helper->sendVertical = true;
    outerHandler->begins = 0;
    Engine::PointerData vertical;
    vertical.delta = {3, 12};
    helper->OnBeginDrag(vertical);
    EXPECT_EQ(outerHandler->begins, 1);

    Engine::PointerData data;
    helper->OnDrag(data);  // always passed on
    EXPECT_EQ(middleHandler->drags, 1);
    EXPECT_EQ(outerHandler->drags, 1);
}

TEST_F(GesturesTest, SnapIndexRoundsHalvesToTheEvenPage) {
    struct Case {
        float normalized;
        int pages;
        int index;
    };
    // The index is the normalized position times (pages - 1), rounded with halves going to the
    // even number: 0.625 * 4 = 2.5 gives 2, while 0.875 * 4 = 3.5 gives 4. Positions outside 0 to
    // 1 are clamped, so 1.7 gives the last page, 4, and -0.5 gives 0. Without any pages the result
    // is -1, which callers must not use as an index.
    const Case cases[] = {{0.625f, 5, 2}, {0.875f, 5, 4}, {0.375f, 5, 2}, {0.125f, 5, 0}, {0.6f, 5, 2}, {0.0f, 5, 0},
                          {1.0f, 5, 4},   {1.7f, 5, 4},   {-0.5f, 5, 0},  {0.9f, 1, 0},   {0.5f, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(ScrollViewSnapHelper::SnapIndex(c.normalized, c.pages), c.index) << c.normalized << " " << c.pages;
}

TEST_F(GesturesTest, SnapTargetIsSetByIndexAndDroppedWhenADragBegins) {
    auto* go = Engine::SceneObject::Create("Carousel");
    auto* snap = go->AddComponent<ScrollViewSnapHelper>();
    auto* content = Engine::CreateChild(*go, "Content");
    snap->contentPanel = &content->GetTransform();
    // Three pages make 0 to 2 the valid indices, so 3 below is the first one out of range.
    for (int i = 0; i < 3; ++i) Engine::CreateChild(*content, "Page" + std::to_string(i));
    snap->SetTarget(2);
    EXPECT_EQ(snap->Target.Get(), content->GetTransform().GetChild(2));
    snap->SetTarget(3);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Exception, "Index was out of range."));
    // The failed call is logged and leaves the earlier target in place.
    EXPECT_EQ(snap->Target.Get(), content->GetTransform().GetChild(2));
    Engine::PointerData data;
    // A new drag drops the target, so snapping does not pull against the user's movement.
    snap->OnBeginDrag(data);
    EXPECT_EQ(snap->Target.Get(), nullptr);
}

TEST_F(GesturesTest, GridScalerScalesCellsWithTheObjectsRectangle) {
    auto* go = Engine::SceneObject::Create("Grid");
    go->GetTransform().SetSizeDelta({200, 100});
    auto* grid = go->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    auto* scaler = go->AddComponent<GridScaler>();
    scaler->Initialize();  // the reference is the current rectangle
    // The width doubles from 200 to 400 and the height stays, so the factors are 2 and 1 and a
    // cell of 100 by 50 becomes 200 by 50.
    go->GetTransform().SetSizeDelta({400, 100});
    Frame();
    EXPECT_EQ(grid->CellSize(), Engine::Vector2(200, 50));

    // Dividing by an empty reference is avoided by using factor 1. The result is 100 by 50 and not
    // the current 200 by 50, which shows that scaling starts from the cell size stored at first,
    // so repeated updates do not add up.
    scaler->rect = Engine::Rect(0, 0, 0, 0);  // no reference size: factor 1
    scaler->UpdateSlotSize();
    EXPECT_EQ(grid->CellSize(), Engine::Vector2(100, 50));
}

}  // namespace
