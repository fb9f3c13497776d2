#pragma once
// Operates UI objects by path, for tests and the headless game session. Objects are found with
// Runtime::FindByPath ("Canvas/Inventory/Slot 3"); a caller that holds the object already passes it
// (Click, SetToggle), so an object whose path another one shares is still the one operated. Pointer operations go
// through the current event system (one is created on an object "EventSystem" when there is none) with the object given
// as the target, at the centre of its screen rectangle, so handlers see the usual event sequence. Every failure
// (missing path, inactive or non-interactable target, missing widget, bad argument) is logged as an error starting
// "[UIDriver]" and answered with false; nothing is done then. Operations that take time step the current runtime by
// whole frames of FrameDelta().
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {

class EventSystem;
class SceneObject;

class UIDriver {
public:
    // Receives key presses and releases by key name; the input system's virtual keyboard connects here.
    using KeySink = std::function<void(const std::string& key, bool down)>;
    static void SetKeySink(KeySink sink);
    static bool HasKeySink();

    explicit UIDriver(float frameDelta = 1.0f / 60.0f, int pointerId = -1);

    float FrameDelta() const { return frameDelta_; }
    // Steps whole frames until at least `seconds` have passed (none for 0).
    void Wait(float seconds);
    EventSystem& Events();

    // Null (logged) when nothing is at the path.
    SceneObject* Find(const std::string& path) const;
    // Screen centre of the object's rectangle.
    Vector2 ScreenPoint(const SceneObject& object) const;
    // "Root/Child/Leaf": the path Find takes, and the one failures name.
    static std::string PathOf(const SceneObject& object);

    bool Click(const std::string& path);
    bool Click(SceneObject& object);
    // Two clicks `gapSeconds` apart (within the 0.35 s double-click window by default).
    bool DoubleClick(const std::string& path, float gapSeconds = 0.1f);
    // Press, wait, release (the release clicks when the object handles clicks, as a long tap does).
    bool Hold(const std::string& path, float seconds);
    // Press on `from`, move by each delta (one frame apart; the first move begins the drag), then move
    // onto `to` and release there (drop on `to`, end drag on the dragged object).
    bool Drag(const std::string& from, const std::string& to, const std::vector<Vector2>& deltas);
    // Focuses the field, types the text character by character, then ends the edit when asked.
    bool Type(const std::string& path, const std::string& text, bool endEdit = true);
    bool SetSlider(const std::string& path, float value);
    bool SetToggle(const std::string& path, bool on);
    bool SetToggle(SceneObject& object, bool on);
    bool ChooseOption(const std::string& path, int index);
    bool ChooseOption(const std::string& path, const std::string& optionText);
    // A focused input field takes the key first (Return ends its edit); the key then goes to the key
    // sink as a press, one frame, and a release. False when neither took it.
    bool PressKey(const std::string& key);
    // Press and release at a screen point on whatever the raycast finds there.
    bool TapAt(const Vector2& screen);

private:
    // The object at the path if it is active and may be operated; logs why not.
    SceneObject* Operable(const std::string& path) const;
    // The same for an object in hand (null: nothing was found); `label` names it in the log.
    SceneObject* Operable(SceneObject* object, const std::string& label) const;
    template <class T>
    T* Widget(SceneObject* object, const std::string& label, const char* what) const;
    template <class T>
    T* Widget(const std::string& path, const char* what) const;
    bool ClickOn(SceneObject* object, const std::string& label);
    bool SetToggleOn(SceneObject* object, const std::string& label, bool on);

    float frameDelta_;
    int pointerId_;
};

}  // namespace Engine
