/*
 * Sets up what the pointer and widget tests share: a canvas, a driver, a rectangle builder and a
 * component that logs pointer events. The log, the screen settings and the driver's key sink are
 * static, so the fixture resets them around a test to keep one test from affecting the next.
 */
#pragma once
// A screen-space canvas at 1920 x 1080 and helpers to hang rectangles under it.
#include <string>
#include <vector>

#include "engine/camera/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "support/EngineFixture.h"

namespace UITest {

// Records every pointer event it receives as "<object>:<kind>".
class Recorder : public Engine::Component,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IDropHandler {
public:
    // One list for all recorders, so the order of events across objects is kept. It outlives a
    // test, which is why the fixture clears it.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Note(const char* kind) { Log().push_back(Owner()->Name() + ":" + kind); }
    void OnPointerClick(Engine::PointerData& d) override {
        lastClickCount = d.clickCount;
        Note("click");
    }
    void OnPointerDown(Engine::PointerData&) override { Note("down"); }
    void OnPointerUp(Engine::PointerData&) override { Note("up"); }
    void OnBeginDrag(Engine::PointerData& d) override {
        beginDelta = d.delta;
        // Changing the drag object here redirects the drag and end events that follow. An empty
        // reference leaves the event as it is.
        if (replaceDragWith) d.dragObject = replaceDragWith;
        Note("begin");
    }
    void OnDrag(Engine::PointerData&) override { Note("drag"); }
    void OnEndDrag(Engine::PointerData&) override { Note("end"); }
    void OnDrop(Engine::PointerData& d) override {
        dropped = d.dragObject;
        Note("drop");
    }
    int lastClickCount = 0;
    Engine::Vector2 beginDelta;
    Engine::Ref<Engine::SceneObject> replaceDragWith;
    Engine::Ref<Engine::SceneObject> dropped;
};

class UIFixture : public Testing::EngineFixture {
protected:
    UIFixture() {
        Engine::Screen::ResetDefaults();
        Engine::UIDriver::SetKeySink(nullptr);
        Recorder::Log().clear();
        canvasObject = Engine::SceneObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }
    ~UIFixture() override {
        // A sink may capture locals of the test body, which are gone by now, so it must not stay
        // installed.
        Engine::UIDriver::SetKeySink(nullptr);
        Engine::Screen::ResetDefaults();
    }
    // A rectangle anchored at its parent's bottom-left corner, pivot at its own bottom-left.
    Engine::SceneObject* Rect(const std::string& name, Engine::SceneObject* parent, float x, float y, float w, float h,
                              bool image = true) {
        auto* o = Engine::SceneObject::Create(name);
        auto& t = o->GetTransform();
        t.SetParent(&parent->GetTransform(), false);
        // With both anchors on one point, the size delta is the size itself, so w and h apply
        // whatever the parent's size.
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition({x, y});
        t.SetSizeDelta({w, h});
        // The image makes the rectangle a raycast target. Pass false for labels and pure layout
        // boxes that should take no hits.
        if (image) o->AddComponent<Engine::Image>();
        return o;
    }
    Engine::SceneObject* canvasObject;
    Engine::Canvas* canvas;
    Engine::UIDriver driver;
};

}  // namespace UITest
