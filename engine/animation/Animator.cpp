/*
 * Runs animators as layered state machines driven by scripts instead of clips. Enabled animators
 * sit in one static list, which a frame driver walks to call Update; a second driver gathers
 * physics time for those that follow the physics step. Update steps each layer: an idle layer
 * waits for a pending trigger, then its script enters a state, sends timed events to the owner's
 * components and falls back to a return state. Parameters are found by name hash, and their values
 * live in a second array under the same index.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/animation/FrameDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"

namespace Engine {

// ---- event methods

std::map<std::pair<std::type_index, std::string>, AnimationEventMethods::Invoker>& AnimationEventMethods::Table() {
    // Created on first use, so methods can be registered from static initialisers in other source
    // files.
    static std::map<std::pair<std::type_index, std::string>, Invoker> table;
    return table;
}

void AnimationEventMethods::Add(std::type_index type, const std::string& name, Invoker fn) {
    // Registering the same class and name again replaces the earlier method.
    Table()[{type, name}] = std::move(fn);
}

bool AnimationEventMethods::Invoke(Component& c, const AnimationEvent& e) {
    auto& t = Table();
    // typeid gives the component's run-time class, so a subclass does not inherit the names
    // registered for its base.
    auto it = t.find({std::type_index(typeid(c)), e.functionName});
    if (it == t.end()) return false;
    it->second(c, e);
    return true;
}

// ---- the animation pass

namespace {
// The list does not own its animators. OnEnable adds them, and OnDisable or the destructor takes
// them out, so it holds no destroyed animator.
std::vector<Animator*>& Live() {
    static std::vector<Animator*> list;
    return list;
}

void AnimationPass();
void PhysicsPass();

FrameDriver& AnimationDriver() {
    static FrameDriver d(FramePhase::Animation, [] { AnimationPass(); });
    return d;
}
FrameDriver& PhysicsDriver() {
    static FrameDriver d(FramePhase::AfterPhysicsStep, [] { PhysicsPass(); });
    return d;
}

void Bind() {
    bool stale = AnimationDriver().Bind();
    // Bind is called before the "or", so the physics driver is bound even when the first one
    // already reported stale.
    stale = PhysicsDriver().Bind() || stale;
    if (stale) Live().clear();
}

void AnimationPass() {
    auto& t = Runtime::Current().Time();
    // An update can run event receivers that enable, disable or destroy animators, so the pass
    // walks a copy. One enabled during the pass waits for the next.
    for (Animator* a : std::vector<Animator*>(Live())) {
        // The copied pointer may belong to an animator destroyed earlier in this pass; it is only
        // compared with the live list before being used.
        if (std::find(Live().begin(), Live().end(), a) == Live().end()) continue;
        switch (a->UpdateMode()) {
            case AnimatorUpdateMode::Normal: a->Update(t.deltaTime); break;
            case AnimatorUpdateMode::Unscaled: a->Update(t.unscaledDeltaTime); break;
            case AnimatorUpdateMode::PhysicsStep: a->Update(a->TakePhysicsTime()); break;
        }
    }
}

// Gathers time without updating anything, so several physics steps in one frame lead to a single
// Update: three steps of 0.02 add up to 0.06.
void PhysicsPass() {
    float step = Runtime::Current().Time().fixedDeltaTime;
    for (Animator* a : Live())
        if (a->UpdateMode() == AnimatorUpdateMode::PhysicsStep) a->AddPhysicsTime(step);
}

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}
}  // namespace

// ---- animator

Animator::Animator() {
    // Layer 0 exists from the start, so layers added later are numbered from 1.
    Layer base;
    base.name = "Base Layer";
    base.state = "Default";
    layers_.push_back(base);
}

// Covers an animator that is destroyed while still listed; erasing an absent one does nothing.
Animator::~Animator() { std::erase(Live(), this); }

void Animator::OnEnable() {
    Bind();
    // Physics time left over from before a disable must not be played when the animator comes
    // back.
    physicsPending_ = 0.0f;
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void Animator::OnDisable() { std::erase(Live(), this); }

// This is the 32-bit FNV-1a hash of the name's bytes. Reading them as unsigned char avoids sign
// extension, the multiplication wraps, and the result may be negative as an int.
int Animator::StringToHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::AddParameter(const std::string& name, AnimatorParameterType type) {
    int id = StringToHash(name);
    // Parameters are told apart by hash alone, so two names with the same hash count as one.
    if (Find(id) >= 0) {
        Debug::LogWarning("Parameter '" + name + "' is already declared on " + Name(), this);
        return;
    }
    // Both arrays grow together: an index from Find is used for the declaration and for its value.
    parameters_.push_back(AnimatorParameter{name, id, type, 0.0f, 0, false});
    values_.push_back(Value{});
}

void Animator::AddFloat(const std::string& name, float value) {
    AddParameter(name, AnimatorParameterType::Float);
    parameters_.back().defaultFloat = value;
    values_.back().f = value;
}
void Animator::AddInt(const std::string& name, int value) {
    AddParameter(name, AnimatorParameterType::Int);
    parameters_.back().defaultInt = value;
    values_.back().i = value;
}
void Animator::AddBool(const std::string& name, bool value) {
    AddParameter(name, AnimatorParameterType::Bool);
    parameters_.back().defaultBool = value;
    values_.back().b = value;
}
void Animator::AddTrigger(const std::string& name) { AddParameter(name, AnimatorParameterType::Trigger); }

int Animator::Find(int id) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == id) return static_cast<int>(i);
    return -1;
}

// The common gate of the getters and setters: it turns an id into an index, or warns and gives -1.
// Setters then change nothing, and getters answer 0 or false.
int Animator::Expect(int id, AnimatorParameterType type, const char* op) const {
    int i = Find(id);
    if (i < 0) {
        Debug::LogWarning(std::string(op) + ": parameter with id " + std::to_string(id) + " does not exist on " +
                              (Owner() ? Owner()->Name() : Name()),
                          this);
        return -1;
    }
    auto actual = parameters_[static_cast<std::size_t>(i)].type;
    // A trigger is read and written as a bool too: set means pending.
    bool ok = actual == type || (type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger &&
                                 (std::string(op) == "GetBool" || std::string(op) == "SetBool"));
    if (!ok) {
        Debug::LogWarning(std::string(op) + ": parameter '" + parameters_[static_cast<std::size_t>(i)].name +
                              "' is a " + TypeName(actual) + ", not a " + TypeName(type),
                          this);
        return -1;
    }
    return i;
}

void Animator::SetFloat(int id, float value) {
    int i = Expect(id, AnimatorParameterType::Float, "SetFloat");
    if (i < 0) return;
    values_[static_cast<std::size_t>(i)].f = value;
    // Forgets the damped motion, so a later damped call starts from rest.
    values_[static_cast<std::size_t>(i)].velocity = 0.0f;
}

// Moves towards the target like a critically damped spring, keeping its velocity between calls.
// With dampTime 0.1, dt 0.02, and a value at rest at 0 heading for 1, omega is 20, x is 0.4 and k
// about 0.67, so the value becomes about 0.06 and the velocity about 5.4. A dampTime of zero or
// less jumps straight to the target.
void Animator::SetFloat(int id, float target, float dampTime, float dt) {
    int i = Expect(id, AnimatorParameterType::Float, "SetFloat");
    if (i < 0) return;
    Value& v = values_[static_cast<std::size_t>(i)];
    if (dampTime <= 0.0f) {
        v.f = target;
        v.velocity = 0.0f;
        return;
    }
    if (dt <= 0.0f) return;
    float omega = 2.0f / dampTime;
    float x = omega * dt;
    float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = v.f - target;
    float temp = (v.velocity + omega * change) * dt;
    v.velocity = (v.velocity - omega * temp) * k;
    v.f = target + (change + temp) * k;
}

float Animator::GetFloat(int id) const {
    int i = Expect(id, AnimatorParameterType::Float, "GetFloat");
    return i < 0 ? 0.0f : values_[static_cast<std::size_t>(i)].f;
}

void Animator::SetBool(int id, bool value) {
    int i = Expect(id, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}

bool Animator::GetBool(int id) const {
    int i = Expect(id, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

void Animator::SetInteger(int id, int value) {
    int i = Expect(id, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}

int Animator::GetInteger(int id) const {
    int i = Expect(id, AnimatorParameterType::Int, "GetInteger");
    return i < 0 ? 0 : values_[static_cast<std::size_t>(i)].i;
}

void Animator::SetTrigger(int id) {
    int i = Expect(id, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(int id) {
    int i = Expect(id, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

bool Animator::IsTriggerPending(int id) const {
    int i = Expect(id, AnimatorParameterType::Trigger, "IsTriggerPending");
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}

// ---- layers

int Animator::AddLayer(const std::string& name, float weight, const std::string& defaultState) {
    Layer l;
    l.name = name;
    l.weight = weight;
    l.state = defaultState;
    layers_.push_back(l);
    return LayerCount() - 1;
}

bool Animator::LayerOk(int layer, const char* op) const {
    if (layer >= 0 && layer < LayerCount()) return true;
    Debug::LogError(std::string(op) + ": layer index " + std::to_string(layer) + " is out of range on " +
                        (Owner() ? Owner()->Name() : Name()),
                    this);
    return false;
}

std::string Animator::GetLayerName(int layer) const {
    return LayerOk(layer, "GetLayerName") ? layers_[static_cast<std::size_t>(layer)].name : std::string();
}

int Animator::GetLayerIndex(const std::string& name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return LayerOk(layer, "GetLayerWeight") ? layers_[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerOk(layer, "SetLayerWeight")) layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// Length and normalized time are filled in only while a script runs, and follow the script's
// clock, not the state's: 0.5 into a duration of 2 gives 0.25. A bad layer index yields a default
// info.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!LayerOk(layer, "GetCurrentAnimatorStateInfo")) return info;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    info.name = l.state;
    info.shortNameHash = StringToHash(l.state);
    info.time = l.stateTime;
    if (l.script >= 0) {
        const auto& s = scripts_[static_cast<std::size_t>(l.script)];
        info.length = s.duration;
        info.normalizedTime = s.duration > 0.0f ? l.scriptTime / s.duration : 1.0f;
    }
    return info;
}

std::string Animator::CurrentStateName(int layer) const {
    return LayerOk(layer, "CurrentStateName") ? layers_[static_cast<std::size_t>(layer)].state : std::string();
}

bool Animator::IsInTransition(int layer) const {
    return LayerOk(layer, "IsInTransition") && layers_[static_cast<std::size_t>(layer)].inTransition;
}

void Animator::Play(const std::string& state, int layer) {
    if (!LayerOk(layer, "Play")) return;
    Layer& l = layers_[static_cast<std::size_t>(layer)];
    l.state = state;
    l.stateTime = 0.0f;
    l.inTransition = false;
    // Drops the running script with its unfired events. StepLayer sees this change when the call
    // comes from an event receiver.
    l.script = -1;
}

// ---- behaviour

void Animator::AddStateScript(AnimatorStateScript script) {
    // StepLayer walks the events with a single index, so they must be in time order; the stable
    // sort keeps events of equal time in the order given.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // The script is kept despite the warning. Its trigger is looked up at each idle step, so
    // declaring it later still works.
    if (Find(StringToHash(script.trigger)) < 0)
        Debug::LogWarning(
            "state script for '" + script.state + "' waits for undeclared trigger '" + script.trigger + "'", this);
    scripts_.push_back(std::move(script));
}

void Animator::FireEvent(const std::string& function, int intParameter) {
    AnimationEvent e;
    e.functionName = function;
    e.intParameter = intParameter;
    FireEvent(e);
}

void Animator::FireEvent(const AnimationEvent& e) {
    if (fireEvents_) Dispatch(e);
}

void Animator::Dispatch(const AnimationEvent& e) {
    SceneObject* owner = Owner();
    if (!owner) return;
    bool handled = false;
    std::vector<Component*> targets;
    // The pointers are copied first because a receiver may add components to the owner, which
    // could upset a loop over the live list.
    for (auto& c : owner->Components()) targets.push_back(c.get());
    for (Component* c : targets) {
        if (c->DestroyPending()) continue;
        try {
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c)) {
                // The receiver is called before the "or", so an event handled earlier still
                // reaches this one.
                handled = r->OnAnimationEvent(e) || handled;
            } else if (AnimationEventMethods::Invoke(*c, e)) {
                handled = true;
            }
        } catch (const std::exception& ex) {
            // A receiver that throws still counts as one, so the missing-receiver error stays
            // quiet, and the remaining components get the event.
            handled = true;
            Debug::LogException(ex, c);
        }
    }
    if (!handled)
        Debug::LogError("AnimationEvent '" + e.functionName + "' has no receiver! (" + owner->Name() + ")", this);
}

void Animator::StepLayer(std::size_t index, float dt) {
    // By index: a receiver may add layers while events run.
    auto L = [&]() -> Layer& { return layers_[index]; };
    int li = static_cast<int>(index);
    // Triggers are examined only while the layer is idle; one set during a script stays pending
    // until that script has ended. Scripts are tried in the order they were added, and the first
    // match wins.
    if (L().script < 0) {
        L().stateTime += dt;
        for (std::size_t i = 0; i < scripts_.size(); ++i) {
            const auto& s = scripts_[i];
            if (s.layer != li) continue;
            if (!s.fromState.empty() && s.fromState != L().state) continue;
            int p = Find(StringToHash(s.trigger));
            if (p < 0 || parameters_[static_cast<std::size_t>(p)].type != AnimatorParameterType::Trigger) continue;
            if (!values_[static_cast<std::size_t>(p)].b) continue;
            // Taking the trigger here means one set starts one script, even when scripts on other
            // layers wait for the same trigger.
            values_[static_cast<std::size_t>(p)].b = false;
            L().script = static_cast<int>(i);
            L().scriptTime = 0.0f;
            L().nextEvent = 0;
            L().inTransition = true;
            break;
        }
        if (L().script < 0) return;
    } else {
        const auto& s = scripts_[static_cast<std::size_t>(L().script)];
        // Unless the unit is seconds, time advances by 1 per update whatever dt is. In seconds, a
        // speed parameter of 0.5 turns a dt of 0.02 into 0.01.
        float step = 1.0f;
        if (s.unit == ScriptTimeUnit::Seconds) {
            float speed = 1.0f;
            if (!s.speedParameter.empty()) {
                int p = Find(StringToHash(s.speedParameter));
                if (p >= 0) speed = values_[static_cast<std::size_t>(p)].f;
            }
            step = dt * speed;
        }
        L().scriptTime += step;
        L().stateTime += step;
    }
    int scriptIndex = L().script;
    // A copy, because a receiver may add state scripts while events run and so move the array. A
    // script started in this same update continues here at time 0, so its events at time 0 fire at
    // once.
    const AnimatorStateScript s = scripts_[static_cast<std::size_t>(scriptIndex)];
    if (L().inTransition && L().scriptTime >= s.enterAfter) {
        L().inTransition = false;
        L().state = s.state;
        // The overshoot carries over: with enterAfter 0.1 and script time 0.12, the state begins
        // at 0.02.
        L().stateTime = L().scriptTime - s.enterAfter;
    }
    // A long step fires each event it has passed, in order. The index moves on before the
    // dispatch, so an event is not sent twice. Counting by updates, with an event at 2 and a
    // duration of 3, a script started on update 1 fires on update 3 and ends on update 4.
    while (L().nextEvent < s.events.size() && s.events[L().nextEvent].time <= L().scriptTime) {
        AnimationEvent e = s.events[L().nextEvent++];
        if (fireEvents_) Dispatch(e);
        // A receiver may have moved the layer (Play) or disabled the animator.
        if (L().script != scriptIndex) return;
    }
    // Checked after the events, so one placed exactly at the duration still fires. Time beyond the
    // duration is dropped, and the next script can start on the following update at the earliest.
    if (L().scriptTime >= s.duration) {
        L().script = -1;
        L().inTransition = false;
        L().state = s.returnState;
        L().stateTime = 0.0f;
    }
}

void Animator::Update(float deltaTime) {
    float dt = deltaTime * speed_;
    advanced_ += dt;
    // The size is read again on each turn, so a layer added by an event receiver is stepped in
    // this same update.
    for (std::size_t i = 0; i < layers_.size(); ++i) StepLayer(i, dt);
}

}  // namespace Engine
