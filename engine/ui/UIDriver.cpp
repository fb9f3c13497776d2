/*
 * Turns a path or an object into a checked target and then operates it as a user would. Pointer
 * actions pass through Operable, find a screen point and send press, move and release to the event
 * system; widget actions pass through Widget, which adds a component check, and call the widget
 * directly. Time advances only by stepping the runtime, and handlers may destroy objects in those
 * frames, so pointers held across a step are checked with Exists or looked up again.
 */
#include "engine/ui/UIDriver.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

namespace {
UIDriver::KeySink& Sink() {
    // One sink shared by all drivers, built on first use, so it does not depend on the order in
    // which static objects are initialised.
    static UIDriver::KeySink sink;
    return sink;
}
// Returns false so that a caller can log and fail in a single return statement.
bool Fail(const std::string& text) {
    Debug::LogError("[UIDriver] " + text);
    return false;
}
std::string Quote(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

void UIDriver::SetKeySink(KeySink sink) { Sink() = std::move(sink); }
bool UIDriver::HasKeySink() { return static_cast<bool>(Sink()); }

// Zero, negative and NaN deltas all fail the comparison and become 1/60, so Wait never divides by
// zero.
UIDriver::UIDriver(float frameDelta, int pointerId)
    : frameDelta_(frameDelta > 0.0f ? frameDelta : 1.0f / 60.0f), pointerId_(pointerId) {}

void UIDriver::Wait(float seconds) {
    // Written as a negated comparison so that NaN returns here too, before the conversion to int.
    if (!(seconds > 0.0f)) return;
    // The small slack keeps float error from adding a frame: 0.1 s at 1/60 s is 6 frames, and a
    // quotient of 6.00001 would otherwise round up to 7.
    int frames = static_cast<int>(std::ceil(seconds / frameDelta_ - 1e-4f));
    for (int i = 0; i < frames; ++i) Runtime::Current().Step(frameDelta_);
}

EventSystem& UIDriver::Events() {
    if (EventSystem* es = EventSystem::Current()) return *es;
    return *SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
}

SceneObject* UIDriver::Find(const std::string& path) const {
    SceneObject* o = Runtime::Current().FindByPath(path);
    if (!o) Fail("no object at path " + Quote(path));
    return o;
}

Vector2 UIDriver::ScreenPoint(const SceneObject& object) const {
    // An object under a canvas uses its rectangle; others are projected by the main camera, with
    // the rectangle as the fallback when there is no camera.
    if (RectUtility::FindCanvas(object.GetTransform())) return RectUtility::ScreenCenter(object.GetTransform());
    if (Camera* cam = Camera::Main()) {
        Vector3 s = cam->WorldToScreenPoint(object.GetTransform().Position());
        return {s.x, s.y};
    }
    return RectUtility::ScreenCenter(object.GetTransform());
}

std::string UIDriver::PathOf(const SceneObject& object) {
    std::string path = object.Name();
    // Walks from the leaf up and prepends each name: "Leaf", then "Child/Leaf", then
    // "Root/Child/Leaf".
    for (const Transform* t = object.GetTransform().Parent(); t && t->Owner(); t = t->Parent())
        path = t->Owner()->Name() + "/" + path;
    return path;
}

SceneObject* UIDriver::Operable(const std::string& path) const { return Operable(Find(path), path); }

SceneObject* UIDriver::Operable(SceneObject* o, const std::string& label) const {
    // Null passes through without a message because Find has already logged the missing path.
    if (!o) return nullptr;
    if (!o->ActiveInHierarchy()) {
        Fail(Quote(label) + " is not active");
        return nullptr;
    }
    if (!CanvasGroup::AllowsRaycasts(o) || !CanvasGroup::AllowsInteraction(o)) {
        Fail(Quote(label) + " is not interactable (canvas group)");
        return nullptr;
    }
    // The search goes up through the parents, so a label inside a non-interactable button is
    // refused as well. A Selectable that is itself disabled does not block.
    if (Selectable* s = o->GetComponentInParent<Selectable>(); s && s->IsActiveAndEnabled() && !s->IsInteractable()) {
        Fail(Quote(label) + " is not interactable");
        return nullptr;
    }
    return o;
}

// Absence and being disabled are tested separately so that the log tells the two apart.
template <class T>
T* UIDriver::Widget(SceneObject* object, const std::string& label, const char* what) const {
    SceneObject* o = Operable(object, label);
    if (!o) return nullptr;
    T* w = o->GetComponent<T>();
    if (!w) {
        Fail(Quote(label) + " has no " + what);
        return nullptr;
    }
    if (!w->IsActiveAndEnabled()) {
        Fail(Quote(label) + " has a disabled " + what);
        return nullptr;
    }
    return w;
}

template <class T>
T* UIDriver::Widget(const std::string& path, const char* what) const {
    return Widget<T>(Find(path), path, what);
}

bool UIDriver::Click(const std::string& path) { return ClickOn(Find(path), path); }
bool UIDriver::Click(SceneObject& object) { return ClickOn(&object, PathOf(object)); }

bool UIDriver::ClickOn(SceneObject* object, const std::string& label) {
    SceneObject* o = Operable(object, label);
    if (!o) return false;
    // One of the three handlers is enough, so an object that reacts only to a press can be
    // clicked. Tested before any event is sent, so a refusal has no side effects.
    if (!PointerEvents::GetHandlerObject(o, PointerEventKind::Click) &&
        !PointerEvents::GetHandlerObject(o, PointerEventKind::Down) &&
        !PointerEvents::GetHandlerObject(o, PointerEventKind::Up))
        return Fail("nothing handles a click on " + Quote(label));
    Vector2 p = ScreenPoint(*o);
    EventSystem& es = Events();
    es.PointerDownOn(pointerId_, p, o);
    es.PointerUpOn(pointerId_, p, o);
    return true;
}

bool UIDriver::DoubleClick(const std::string& path, float gapSeconds) {
    if (!Click(path)) return false;
    Wait(gapSeconds);
    // Looks the path up again, because the frames in between may have replaced or deactivated the
    // object.
    return Click(path);
}

bool UIDriver::Hold(const std::string& path, float seconds) {
    SceneObject* o = Operable(path);
    if (!o) return false;
    Vector2 p = ScreenPoint(*o);
    EventSystem& es = Events();
    es.PointerDownOn(pointerId_, p, o);
    Wait(seconds);
    // The object may have been destroyed while waiting; the release is still sent, without a
    // target, so that the pointer does not stay down.
    es.PointerUpOn(pointerId_, p, Exists(o) ? o : nullptr);
    return true;
}

bool UIDriver::Drag(const std::string& from, const std::string& to, const std::vector<Vector2>& deltas) {
    SceneObject* a = Operable(from);
    if (!a) return false;
    // The drop target only has to exist; unlike the source it is not tested for being active or
    // interactable.
    SceneObject* b = Find(to);
    if (!b) return false;
    if (!PointerEvents::GetHandlerObject(a, PointerEventKind::Drag))
        return Fail("nothing handles a drag on " + Quote(from));
    EventSystem& es = Events();
    Vector2 p = ScreenPoint(*a);
    es.PointerDownOn(pointerId_, p, a);
    // Deltas add up: from (100, 50), the deltas (10, 0) and (0, 5) visit (110, 50) and then (110,
    // 55).
    for (const Vector2& d : deltas) {
        Runtime::Current().Step(frameDelta_);
        p += d;
        es.PointerMoveOver(pointerId_, p, Exists(a) ? a : nullptr, true);
    }
    Runtime::Current().Step(frameDelta_);
    if (!Exists(b)) return Fail("the drop target " + Quote(to) + " vanished during the drag");
    // Measured only now, since the target may have moved during the frames of the drag.
    Vector2 q = ScreenPoint(*b);
    es.PointerMoveOver(pointerId_, q, b, true);
    es.PointerUpOn(pointerId_, q, b);
    return true;
}

bool UIDriver::Type(const std::string& path, const std::string& text, bool endEdit) {
    InputField* f = Widget<InputField>(path, "InputField");
    if (!f) return false;
    if (f->ReadOnly()) return Fail(Quote(path) + " is read-only");
    Events();  // focus is kept as the event system's selection
    f->ActivateInputField();
    f->TypeText(text);
    if (endEdit) f->DeactivateInputField();
    return true;
}

bool UIDriver::SetSlider(const std::string& path, float value) {
    Slider* s = Widget<Slider>(path, "Slider");
    if (!s) return false;
    // Slider::SetValue would log NaN and keep its old value without telling the caller, so it is
    // caught here to answer false. A value outside the range is clamped by the slider and still
    // counts as success.
    if (std::isnan(value)) return Fail("slider value NaN for " + Quote(path));
    s->SetValue(value);
    return true;
}

bool UIDriver::SetToggle(const std::string& path, bool on) { return SetToggleOn(Find(path), path, on); }
bool UIDriver::SetToggle(SceneObject& object, bool on) { return SetToggleOn(&object, PathOf(object), on); }

bool UIDriver::SetToggleOn(SceneObject* object, const std::string& label, bool on) {
    Toggle* t = Widget<Toggle>(object, label, "Toggle");
    if (!t) return false;
    // True means the request reached the toggle, not that the value changed: a group that forbids
    // switching off can keep it on.
    t->SetIsOn(on);
    return true;
}

bool UIDriver::ChooseOption(const std::string& path, int index) {
    Dropdown* d = Widget<Dropdown>(path, "Dropdown");
    if (!d) return false;
    int count = static_cast<int>(d->Options().size());
    // Tested before Show, so a bad index does not open the list.
    if (index < 0 || index >= count)
        return Fail("option " + std::to_string(index) + " out of range for " + Quote(path) + " (" +
                    std::to_string(count) + " options)");
    d->Show();
    d->Choose(index);
    return true;
}

bool UIDriver::ChooseOption(const std::string& path, const std::string& optionText) {
    Dropdown* d = Widget<Dropdown>(path, "Dropdown");
    if (!d) return false;
    const auto& opts = d->Options();
    // With duplicate texts the first match is chosen.
    for (std::size_t i = 0; i < opts.size(); ++i)
        if (opts[i].text == optionText) return ChooseOption(path, static_cast<int>(i));
    return Fail("no option " + Quote(optionText) + " in " + Quote(path));
}

bool UIDriver::PressKey(const std::string& key) {
    if (key.empty()) return Fail("empty key name");
    bool used = false;
    if (EventSystem* es = EventSystem::Current())
        if (SceneObject* sel = es->SelectedObject())
            if (InputField* f = sel->GetComponent<InputField>(); f && f->IsFocused()) used = f->ProcessKey(key);
    // Works on a copy of the sink, so press and release reach the same one even if SetKeySink is
    // called during the frame between them.
    if (KeySink sink = Sink()) {
        sink(key, true);
        Runtime::Current().Step(frameDelta_);
        sink(key, false);
        return true;
    }
    // Without a sink, a key that the focused field consumed still counts as success.
    if (!used) return Fail("no key sink for key " + Quote(key));
    return true;
}

bool UIDriver::TapAt(const Vector2& screen) {
    EventSystem& es = Events();
    SceneObject* o = EventSystem::RaycastTop(screen);
    if (!o) return Fail("nothing at screen point " + screen.ToString());
    es.PointerDownOn(pointerId_, screen, o);
    // Casts again because the press handlers may have moved or removed what was under the point.
    es.PointerUpOn(pointerId_, screen, EventSystem::RaycastTop(screen));
    return true;
}

}  // namespace Engine
