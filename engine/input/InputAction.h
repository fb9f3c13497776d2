#pragma once
// Input actions: named, typed inputs bound to device controls.
//
// Phases: Waiting -> Started -> Performed -> (Canceled) -> Waiting.
// - Value action: started + performed on the first actuation, performed on every further change of the
//   value, canceled when it returns to zero. On enable it checks its controls at once.
// - Button action (or interaction "Press", behavior 0): started + performed when the control crosses
//   the press point (0.5), canceled on release. On enable a held button is ignored until released.
// - "Press(behavior=1)": started on press, performed on release.
// - "Press(behavior=2)": started + performed on press, performed again on release (value 0), no cancel.
// Several bindings: the most actuated one drives the action. Disabling an action in progress cancels it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"

namespace Engine {

class InputAction;
class InputActionMap;

enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputBinding {
    std::string name;  // composite name or composite part ("up", "down", ...)
    std::string id;
    std::string path;    // control path, or the composite kind ("2DVector", "1DAxis")
    std::string groups;  // ";"-separated binding groups ("PC;Mobile")
    std::string processors;
    std::string interactions;
    std::string action;  // the action's name
    bool isComposite = false;
    bool isPartOfComposite = false;

    // Whether the groups list contains the group (exact, case-sensitive).
    bool InGroup(const std::string& group) const;
};

// A control an action resolved to.
struct InputControlRef {
    InputDevice* device = nullptr;
    const InputControlState* control = nullptr;
    std::string path;  // "<Keyboard>/w"
    bool isButton = false;
    bool IsPressed() const { return control && control->pressed; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    explicit operator bool() const { return control != nullptr; }
};

struct InputActionContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Waiting;
    Vector2 value;
    InputControlRef control;
    std::string interaction;  // "Press" or "" for the default behaviour

    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
    float ReadFloat() const { return value.x; }
    Vector2 ReadVector2() const { return value; }
    bool ReadValueAsButton() const { return value.Magnitude() >= InputDevice::PressPoint; }
    template <class T>
    T ReadValue() const;
};

template <>
inline float InputActionContext::ReadValue<float>() const {
    return ReadFloat();
}
template <>
inline Vector2 InputActionContext::ReadValue<Vector2>() const {
    return ReadVector2();
}
template <>
inline bool InputActionContext::ReadValue<bool>() const {
    return ReadValueAsButton();
}

class InputAction {
public:
    InputAction(std::string name, InputActionType type, std::string expectedControlType = {}, std::string id = {});
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    InputActionType Type() const { return type_; }
    const std::string& ExpectedControlType() const { return expectedControlType_; }
    const std::string& Processors() const { return processorsText_; }
    const std::string& Interactions() const { return interactionsText_; }
    InputActionMap* ActionMap() const { return map_; }

    void SetProcessors(const std::string& text);
    void SetInteractions(const std::string& text);
    // Adds a binding; composite parts follow their composite.
    void AddBinding(const InputBinding& binding);
    const std::vector<InputBinding>& Bindings() const { return bindings_; }

    void Enable();
    void Disable();
    bool Enabled() const { return enabled_; }
    InputActionPhase Phase() const { return enabled_ ? phase_ : InputActionPhase::Disabled; }

    // Current value (zero while disabled). Floats read x.
    float ReadFloat() const;
    Vector2 ReadVector2() const;
    bool ReadValueAsButton() const;
    template <class T>
    T ReadValue() const;
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;
    // The control currently driving the action (empty when none is actuated).
    InputControlRef ActiveControl() const;
    // Every control the bindings resolve to on the present devices.
    std::vector<InputControlRef> Controls() const;

    Event<const InputActionContext&> Started;
    Event<const InputActionContext&> Performed;
    Event<const InputActionContext&> Canceled;

    // Re-reads the controls and runs the phase logic (called by the input system on device writes).
    void Reevaluate();
    // Marks the action disabled without events (its runtime has gone).
    void Forget();

private:
    friend class InputActionMap;
    struct Resolved {
        InputBinding binding;
        std::vector<InputNamedEntry> processors;
        std::vector<InputNamedEntry> interactions;
        std::vector<InputBinding> parts;  // composite parts
    };
    struct Sample {
        Vector2 value;
        InputControlRef control;
        const Resolved* binding = nullptr;
    };
    Sample Evaluate() const;
    Sample EvaluateBinding(const Resolved& r) const;
    Vector2 ApplyProcessors(const std::vector<InputNamedEntry>& list, Vector2 v, const InputControlState* c) const;
    void Fire(InputActionPhase phase, const Sample& s, const std::string& interaction);

    std::string name_, id_;
    InputActionType type_;
    std::string expectedControlType_;
    std::string processorsText_, interactionsText_;
    std::vector<InputNamedEntry> processors_, interactions_;
    std::vector<InputBinding> bindings_;
    std::vector<Resolved> resolved_;
    InputActionMap* map_ = nullptr;

    bool enabled_ = false;
    InputActionPhase phase_ = InputActionPhase::Waiting;
    bool pressed_ = false;
    bool ignoreUntilReleased_ = false;
    int pressBehavior_ = -1;  // interaction chosen at the press; -1 = default behaviour
    Vector2 lastValue_;
    std::int64_t pressFrame_ = -1, releaseFrame_ = -1, performFrame_ = -1;
    bool evaluating_ = false;
    bool again_ = false;
};

template <>
inline float InputAction::ReadValue<float>() const {
    return ReadFloat();
}
template <>
inline Vector2 InputAction::ReadValue<Vector2>() const {
    return ReadVector2();
}
template <>
inline bool InputAction::ReadValue<bool>() const {
    return ReadValueAsButton();
}

}  // namespace Engine
