/*
 * Turns binding text into values and phase events. AddBinding groups composite parts under their
 * composite; Evaluate then reads the bindings against the devices present at that moment and keeps
 * the strongest sample. Reevaluate compares that sample with the stored press state and last
 * value, and raises Started, Performed or Canceled through Fire. An action has to be registered by
 * Enable before its reads and events do anything, and Disable or Forget takes it out again.
 */
#include "engine/input/InputAction.h"

#include <algorithm>

#include "engine/input/InputActionAsset.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {

// A parsed control path. Either control or usage is filled when valid is true; axis is 0 for x, 1
// for y and -1 for the whole control.
struct PathSpec {
    std::string layout;   // lower case; empty = any device
    std::string control;  // lower case, axis suffix removed
    std::string usage;    // lower case, from "{Back}"
    int axis = -1;
    bool valid = false;
};

PathSpec ParsePath(const std::string& path) {
    PathSpec p;
    std::string rest;
    if (path.rfind("*/", 0) == 0) {
        rest = path.substr(2);
    } else if (!path.empty() && path[0] == '<') {
        std::size_t close = path.find(">/");
        if (close == std::string::npos) return p;
        p.layout = InputDevice::Normalize(path.substr(1, close - 1));
        rest = path.substr(close + 2);
    } else {
        return p;
    }
    if (rest.empty()) return p;
    if (rest.front() == '{' && rest.back() == '}') {
        p.usage = InputDevice::Normalize(rest.substr(1, rest.size() - 2));
        p.valid = !p.usage.empty();
        return p;
    }
    p.control = InputDevice::Normalize(rest);
    std::size_t n = p.control.size();
    if (n > 2 && p.control[n - 2] == '/' && (p.control[n - 1] == 'x' || p.control[n - 1] == 'y')) {
        std::string head = p.control.substr(0, n - 2);
        // The suffix is split off only when the part before it is a 2D control; otherwise the
        // slash and letter stay in the control name.
        if (InputDevice::Is2DControl(head)) {
            p.axis = p.control[n - 1] == 'x' ? 0 : 1;
            p.control = head;
        }
    }
    p.valid = true;
    return p;
}

// Controls that carry a usage, per device layout.
const std::vector<std::pair<std::string, std::string>>& UsageControls(const std::string& usage) {
    static const std::vector<std::pair<std::string, std::string>> back = {{"keyboard", "escape"},
                                                                          {"gamepad", "buttoneast"}};
    static const std::vector<std::pair<std::string, std::string>> submit = {{"keyboard", "enter"},
                                                                            {"gamepad", "buttonsouth"}};
    static const std::vector<std::pair<std::string, std::string>> none;
    if (usage == "back" || usage == "cancel") return back;
    if (usage == "submit") return submit;
    return none;
}

// An action without a map, asset or filter reads every device. A filter that is set but empty is
// different: it matches no device.
bool DeviceAllowed(const InputActionMap* map, const InputDevice& d) {
    if (!map || !map->Asset()) return true;
    const auto& filter = map->Asset()->DeviceFilter();
    if (!filter) return true;
    return std::find(filter->begin(), filter->end(), &d) != filter->end();
}

template <class F>
void ForEachControl(const PathSpec& p, const InputActionMap* map, F&& f) {
    if (!p.valid) return;
    for (auto& dev : InputSystem::Current().Devices()) {
        if (!DeviceAllowed(map, *dev)) continue;
        std::string layout = InputDevice::Normalize(dev->Layout());
        if (!p.usage.empty()) {
            for (auto& [l, c] : UsageControls(p.usage))
                if (l == layout && (p.layout.empty() || p.layout == layout))
                    if (auto* s = dev->FindControl(c)) f(*dev, *s);
            continue;
        }
        if (!p.layout.empty() && p.layout != layout) continue;
        if (auto* s = dev->FindControl(p.control)) f(*dev, *s);
    }
}

// The reference points into the device and owns nothing, so it must not be used after the device
// is gone.
InputControlRef MakeRef(InputDevice& d, const InputControlState& s) {
    InputControlRef r;
    r.device = &d;
    r.control = &s;
    r.path = "<" + d.Layout() + ">/" + s.name;
    r.isButton = !s.is2D;
    return r;
}

// Returns -1 when there is no Press entry, which callers must keep apart from 0, the behavior of a
// Press without parameters.
int PressBehaviorOf(const std::vector<InputNamedEntry>& list) {
    for (auto& e : list)
        if (e.name == "Press") return e.parameters.GetInt("behavior", 0);
    return -1;
}

}  // namespace

bool InputBinding::InGroup(const std::string& group) const {
    std::size_t i = 0;
    // The bound is inclusive so that an empty last segment is compared too; an empty list
    // therefore contains the empty group. For "PC;Mobile" the segments start at 0 and 3, and the
    // next start, 10, ends the loop.
    while (i <= groups.size()) {
        std::size_t e = groups.find(';', i);
        if (e == std::string::npos) e = groups.size();
        if (groups.compare(i, e - i, group) == 0 && e - i == group.size()) return true;
        i = e + 1;
    }
    return false;
}

bool InputControlRef::WasPressedThisFrame() const { return control && control->pressFrame == InputSystem::Frame(); }
bool InputControlRef::WasReleasedThisFrame() const { return control && control->releaseFrame == InputSystem::Frame(); }

InputAction::InputAction(std::string name, InputActionType type, std::string expectedControlType, std::string id)
    : name_(std::move(name)), id_(std::move(id)), type_(type), expectedControlType_(std::move(expectedControlType)) {}

// The input system was given this raw pointer by Enable, so it has to be withdrawn before the
// object goes. No Canceled event is raised here.
InputAction::~InputAction() {
    if (enabled_) InputSystem::Current().UnregisterEnabled(this);
}

// An unknown name is only reported; its entry stays in the list, and ApplyProcessors passes over
// entries for which no function is made.
void InputAction::SetProcessors(const std::string& text) {
    processorsText_ = text;
    processors_ = ParseInputEntries(text);
    for (auto& e : processors_)
        if (!InputSystem::Current().HasProcessor(e.name))
            Debug::LogError("[Input] action " + name_ + " names an unknown processor \"" + e.name + "\"");
}

// Other interactions are reported and kept but change nothing, since the phase logic looks up
// "Press" alone.
void InputAction::SetInteractions(const std::string& text) {
    interactionsText_ = text;
    interactions_ = ParseInputEntries(text);
    for (auto& e : interactions_)
        if (e.name != "Press")
            Debug::LogError("[Input] action " + name_ + " names an unsupported interaction \"" + e.name + "\"");
}

// bindings_ keeps the flat list as given, while resolved_ has one entry per plain binding or
// composite. Order matters: a part joins the last resolved entry, so a plain binding placed
// between a composite and its parts leaves those parts without a composite. Errors are logged, not
// thrown.
void InputAction::AddBinding(const InputBinding& binding) {
    bindings_.push_back(binding);
    auto checkProcessors = [&](const std::vector<InputNamedEntry>& list) {
        for (auto& e : list)
            if (!InputSystem::Current().HasProcessor(e.name))
                Debug::LogError("[Input] binding " + binding.path + " of " + name_ + " names an unknown processor \"" +
                                e.name + "\"");
    };
    if (binding.isPartOfComposite) {
        if (resolved_.empty() || !resolved_.back().binding.isComposite) {
            Debug::LogError("[Input] composite part \"" + binding.name + "\" of " + name_ + " has no composite");
            return;
        }
        // Parsed here only to report unknown names; EvaluateBinding parses a part's processors
        // again from the stored text.
        checkProcessors(ParseInputEntries(binding.processors));
        resolved_.back().parts.push_back(binding);
        return;
    }
    Resolved r;
    r.binding = binding;
    r.processors = ParseInputEntries(binding.processors);
    r.interactions = ParseInputEntries(binding.interactions);
    checkProcessors(r.processors);
    if (!binding.isComposite && !ParsePath(binding.path).valid)
        Debug::LogError("[Input] binding path \"" + binding.path + "\" of " + name_ + " is not a control path");
    if (binding.isComposite) {
        auto kind = ParseInputEntries(binding.path);
        std::string k = kind.empty() ? std::string() : kind.front().name;
        if (k != "2DVector" && k != "Dpad" && k != "1DAxis")
            Debug::LogError("[Input] composite kind \"" + binding.path + "\" of " + name_ + " is not supported");
    }
    resolved_.push_back(std::move(r));
}

// Runs the entries in list order, each receiving the previous result, so reordering them can
// change the value. The control may be null when nothing drives the value.
Vector2 InputAction::ApplyProcessors(const std::vector<InputNamedEntry>& list, Vector2 v,
                                     const InputControlState* c) const {
    for (auto& e : list) {
        auto fn = InputSystem::Current().MakeProcessor(e);
        if (fn) v = fn(v, c);
    }
    return v;
}

// Reads one binding into a sample. A plain binding takes its strongest control; a composite reads
// each part as a magnitude, sorts it into a direction and combines the directions. The binding's
// own processors run last in both cases.
InputAction::Sample InputAction::EvaluateBinding(const Resolved& r) const {
    Sample best;
    best.binding = &r;
    const InputBinding* mask = nullptr;
    if (map_ && map_->Asset() && map_->Asset()->BindingMask()) mask = &*map_->Asset()->BindingMask();
    // A mask with an empty group string hides nothing. Otherwise plain bindings and composite
    // parts are tested one by one, so a composite can lose some parts and keep the others.
    auto masked = [&](const InputBinding& b) { return mask && !mask->groups.empty() && !b.InGroup(mask->groups); };
    std::int64_t frame = InputSystem::Frame();

    auto readPath = [&](const std::string& path, Sample& out) {
        PathSpec p = ParsePath(path);
        // Starting below zero lets a control at rest be chosen, so the sample names a control even
        // when its value is 0. On equal magnitudes the first one found stays.
        float bestMag = -1.0f;
        ForEachControl(p, map_, [&](InputDevice& d, const InputControlState& s) {
            Vector2 v = s.Current(frame);
            // A single axis is moved into x whichever axis it was, because float reads take x: a
            // stick at (0.2, 0.7) read through "/y" gives (0.7, 0).
            if (p.axis >= 0) v = Vector2(v[p.axis], 0.0f);
            float m = v.Magnitude();
            if (m > bestMag) {
                bestMag = m;
                out.value = v;
                out.control = MakeRef(d, s);
                if (p.axis >= 0) out.control.isButton = true;
            }
        });
    };

    if (!r.binding.isComposite) {
        if (masked(r.binding)) return best;
        readPath(r.binding.path, best);
        best.value = ApplyProcessors(r.processors, best.value, best.control.control);
        return best;
    }
    auto kind = ParseInputEntries(r.binding.path);
    std::string k = kind.empty() ? std::string() : kind.front().name;
    int mode = kind.empty() ? 0 : kind.front().parameters.GetInt("mode", 0);
    float up = 0, down = 0, left = 0, right = 0, neg = 0, pos = 0;
    float bestPart = 0.0f;
    for (auto& part : r.parts) {
        if (masked(part)) continue;
        Sample s;
        readPath(part.path, s);
        // Magnitude drops the sign; a part's direction comes from its name alone.
        float v = ApplyProcessors(ParseInputEntries(part.processors), s.value, s.control.control).Magnitude();
        // Mode 1 makes the parts digital: with the press point at 0.5, a part at 0.7 counts as 1
        // and one at 0.3 as 0.
        if (mode == 1 && k != "1DAxis") v = v >= InputDevice::PressPoint ? 1.0f : 0.0f;
        // The first control found is taken even at rest, then gives way to a more strongly
        // actuated one. If no part ends above 0, the control is cleared after the loop.
        if (s.control && (v > bestPart || !best.control)) {
            if (v > bestPart) bestPart = v;
            best.control = s.control;
        }
        std::string n = InputDevice::Normalize(part.name);
        float* slot = n == "up"         ? &up
                      : n == "down"     ? &down
                      : n == "left"     ? &left
                      : n == "right"    ? &right
                      : n == "negative" ? &neg
                      : n == "positive" ? &pos
                                        : nullptr;
        // Parts sharing a direction do not add up, the larger wins: "up" bound to both w and the
        // up arrow still gives 1 with both held.
        if (!slot) continue;
        *slot = std::max(*slot, v);
    }
    if (k == "1DAxis") {
        best.value = Vector2(pos - neg, 0.0f);
    } else {
        Vector2 v(right - left, up - down);
        // Mode 0 gives every nonzero direction length 1, so a diagonal is no faster: up and right
        // together turn (1, 1) into about (0.71, 0.71). A lone part at 0.4 also becomes 1. In
        // other modes the vector keeps its length.
        if (mode == 0 && v.SqrMagnitude() > 0.0f) v = v.Normalized();
        best.value = v;
    }
    if (bestPart <= 0.0f) best.control = {};
    best.value = ApplyProcessors(r.processors, best.value, best.control.control);
    return best;
}

// Picks the binding with the largest magnitude after its own processors; the action's processors
// are applied to the winner only and do not affect the choice.
InputAction::Sample InputAction::Evaluate() const {
    Sample best;
    float bestMag = -1.0f;
    for (auto& r : resolved_) {
        Sample s = EvaluateBinding(r);
        float m = s.value.Magnitude();
        // On a tie the earlier binding stays, except that a sample with a control replaces one
        // without, so a masked binding listed first does not hide the control of a later one.
        if (m > bestMag || (m == bestMag && !best.control && s.control)) {
            bestMag = m;
            best = s;
        }
    }
    best.value = ApplyProcessors(processors_, best.value, best.control.control);
    return best;
}

float InputAction::ReadFloat() const { return ReadVector2().x; }
Vector2 InputAction::ReadVector2() const { return enabled_ ? Evaluate().value : Vector2(); }
bool InputAction::ReadValueAsButton() const { return ReadVector2().Magnitude() >= InputDevice::PressPoint; }

bool InputAction::IsPressed() const {
    if (!enabled_) return false;
    // A position's magnitude says where the pointer is, not whether it is down: a touch near the
    // origin would read as released. Such 2D controls answer with their own pressed flag, while
    // composites and frame-local controls fall through to the press point.
    Sample s = Evaluate();
    // Positions of touches count as pressed while their touch is down.
    if (s.control && s.binding && !s.binding->binding.isComposite && s.control.control->is2D &&
        !s.control.control->frameLocal)
        return s.control.control->pressed;
    return s.value.Magnitude() >= InputDevice::PressPoint;
}

// Disabling leaves the frame stamps in place, so the enabled_ test is what silences these three
// queries on a disabled action.
bool InputAction::WasPressedThisFrame() const { return enabled_ && pressFrame_ == InputSystem::Frame(); }
bool InputAction::WasReleasedThisFrame() const { return enabled_ && releaseFrame_ == InputSystem::Frame(); }
bool InputAction::WasPerformedThisFrame() const { return enabled_ && performFrame_ == InputSystem::Frame(); }

InputControlRef InputAction::ActiveControl() const {
    if (!enabled_) return {};
    Sample s = Evaluate();
    if (s.value.Magnitude() <= 0.0f) return {};
    return s.control;
}

// Works on a disabled action as well. The device filter applies but the binding mask does not, and
// a control reached by two bindings is listed twice. An axis path yields its whole 2D control.
std::vector<InputControlRef> InputAction::Controls() const {
    std::vector<InputControlRef> out;
    auto add = [&](const std::string& path) {
        ForEachControl(ParsePath(path), map_,
                       [&](InputDevice& d, const InputControlState& s) { out.push_back(MakeRef(d, s)); });
    };
    for (auto& r : resolved_) {
        if (r.binding.isComposite)
            for (auto& p : r.parts) add(p.path);
        else
            add(r.binding.path);
    }
    return out;
}

// Registers the action and takes a first sample. Button-like actions record a held control without
// raising events; a plain Value action goes through Reevaluate at once.
void InputAction::Enable() {
    InputSystem& sys = InputSystem::Current();  // first: may drop the state of a runtime that has gone
    if (enabled_) return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    sys.RegisterEnabled(this);
    Sample s = Evaluate();
    bool held = s.value.Magnitude() >= InputDevice::PressPoint;
    // PassThrough is treated like Button here. A Value action joins them when it, or the binding
    // now driving it, has a Press interaction.
    bool buttonLike = type_ != InputActionType::Value || PressBehaviorOf(interactions_) >= 0 ||
                      (s.binding && PressBehaviorOf(s.binding->interactions) >= 0);
    if (buttonLike) {
        // A button held when the action is enabled counts only after it was released.
        pressed_ = held;
        ignoreUntilReleased_ = held;
        lastValue_ = s.value;
        return;
    }
    pressed_ = false;
    // Starting from zero and Waiting makes a control already actuated raise Started and Performed
    // during Enable.
    lastValue_ = Vector2();
    Reevaluate();
}

// Canceled is raised with a zero value and no control while the action is still enabled; the state
// is cleared afterwards. A handler may call Disable again: Fire has already set the phase to
// Waiting, so no second Canceled follows.
void InputAction::Disable() {
    if (!enabled_) return;
    if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) {
        Sample s;
        Fire(InputActionPhase::Canceled, s, {});
    }
    Forget();
}

// Clears the state that could leak into the next Enable. A press in progress is dropped silently;
// callers wanting Canceled use Disable.
void InputAction::Forget() {
    if (!enabled_) return;
    enabled_ = false;
    phase_ = InputActionPhase::Waiting;
    pressed_ = false;
    ignoreUntilReleased_ = false;
    pressBehavior_ = -1;
    lastValue_ = Vector2();
    InputSystem::Current().UnregisterEnabled(this);
}

// The phase and perform frame are stored before the handlers run, so a handler that queries the
// action sees the new state. For Canceled the action is already Waiting when the event goes out,
// and only the context carries Canceled.
void InputAction::Fire(InputActionPhase phase, const Sample& s, const std::string& interaction) {
    phase_ = phase;
    if (phase == InputActionPhase::Performed) performFrame_ = InputSystem::Frame();
    InputActionContext ctx;
    ctx.action = this;
    ctx.phase = phase;
    ctx.value = s.value;
    ctx.control = s.control;
    ctx.interaction = interaction;
    switch (phase) {
        case InputActionPhase::Started: Started.Raise(ctx); break;
        case InputActionPhase::Performed: Performed.Raise(ctx); break;
        case InputActionPhase::Canceled:
            phase_ = InputActionPhase::Waiting;
            Canceled.Raise(ctx);
            break;
        default: break;
    }
}

// Compares a fresh sample with the stored state and raises the events that follow. A handler may
// write to a device and cause a nested call; that call only sets again_, and the outer loop makes
// another pass, so events are not raised from inside an unfinished pass.
void InputAction::Reevaluate() {
    if (!enabled_) return;
    if (evaluating_) {
        again_ = true;
        return;
    }
    // Clears the flag on every way out, including an exception from a handler; if it stayed set,
    // later calls would return without evaluating.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{evaluating_};
    evaluating_ = true;
    int rounds = 0;
    do {
        again_ = false;
        // Stops when a handler disabled the action, and after eight passes, so handlers that keep
        // changing the input cannot loop forever.
        if (!enabled_ || ++rounds > 8) break;
        Sample s = Evaluate();
        float a = s.value.Magnitude();
        bool pressedNow = a >= InputDevice::PressPoint;
        std::int64_t frame = InputSystem::Frame();
        bool wasPressed = pressed_;
        // Edges are stamped ahead of the ignore test below, so letting go of a button held since
        // Enable shows up in WasReleasedThisFrame although no event is raised.
        if (pressedNow && !wasPressed) pressFrame_ = frame;
        if (!pressedNow && wasPressed) releaseFrame_ = frame;
        pressed_ = pressedNow;
        Vector2 previous = lastValue_;
        lastValue_ = s.value;
        if (ignoreUntilReleased_) {
            if (!pressedNow) ignoreUntilReleased_ = false;
            // In a do-while, continue jumps to the again_ test, so a change requested meanwhile
            // still gets its pass.
            continue;
        }
        int behavior = -1;
        if (s.binding) behavior = PressBehaviorOf(s.binding->interactions);
        // The driving binding's Press takes precedence over one set on the action.
        if (behavior < 0) behavior = PressBehaviorOf(interactions_);
        // pressBehavior_ keeps a press on the button path to its end, even if the binding driving
        // the release has no Press of its own.
        bool buttonLike = type_ != InputActionType::Value || behavior >= 0 || pressBehavior_ >= 0;
        if (!buttonLike) {
            // Plain values use zero as the threshold, not the press point. A stick going 0, 0.2,
            // 0.3, 0 raises Started and Performed, then Performed, then Canceled.
            if (a > 0.0f) {
                if (phase_ == InputActionPhase::Waiting) {
                    Fire(InputActionPhase::Started, s, {});
                    // A Started handler may have disabled the action, in which case Performed must
                    // not follow.
                    if (enabled_) Fire(InputActionPhase::Performed, s, {});
                } else if (!(s.value == previous)) {
                    Fire(InputActionPhase::Performed, s, {});
                }
            } else if (phase_ != InputActionPhase::Waiting) {
                Fire(InputActionPhase::Canceled, s, {});
            }
            continue;
        }
        if (pressedNow && !wasPressed) {
            // The behavior is fixed at the press, because by the release another binding may be
            // driving. Default behavior is stored as 0, which marks a press in progress; -1 means
            // none.
            pressBehavior_ = behavior < 0 ? 0 : behavior;
            std::string inter = behavior < 0 ? std::string() : std::string("Press");
            Fire(InputActionPhase::Started, s, inter);
            if (enabled_ && pressBehavior_ != 1) Fire(InputActionPhase::Performed, s, inter);
        } else if (!pressedNow && wasPressed && phase_ != InputActionPhase::Waiting) {
            // Taken and reset before the event, so a handler already finds no press in progress.
            int b = pressBehavior_;
            pressBehavior_ = -1;
            std::string inter = behavior < 0 && b == 0 ? std::string() : std::string("Press");
            if (b == 1 || b == 2) {
                Fire(InputActionPhase::Performed, s, inter);
                // Fire leaves the phase at Performed, and no Canceled follows for behaviors 1 and
                // 2, so the return to Waiting is made here.
                phase_ = InputActionPhase::Waiting;
            } else {
                Fire(InputActionPhase::Canceled, s, inter);
            }
        }
    } while (again_);
}

}  // namespace Engine
