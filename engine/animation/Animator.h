#pragma once
// A headless animator: a parameter store, layers with a current state, and scripted state behaviour
// that stands in for authored state machines.
//
// Parameters must be declared (AddParameter, as a controller asset would); setting or reading an
// undeclared one, or one of another type, logs a warning and does nothing (reads give the default).
// Ids come from names through StringToHash (FNV-1a 32-bit, stable across runs).
//
// Damped floats (SetFloat with a damping time): critically damped smoothing towards the target,
//   omega = 2 / dampTime, x = omega * dt, k = 1 / (1 + x + 0.48 x^2 + 0.235 x^3),
//   change = current - target, temp = (velocity + omega * change) * dt,
//   velocity = (velocity - omega * temp) * k, value = target + (change + temp) * k.
// A damping time <= 0 sets the value at once. The velocity is kept per parameter.
//
// Updates: enabled animators advance in the frame's Animation phase (after the per-frame hooks and
// routines) by the scaled frame time (Normal), the unscaled frame time (Unscaled) or the fixed steps
// run in this frame (PhysicsStep). Animation events therefore run inside that phase. Update(dt)
// advances by hand (and fires events at once).
//
// Scripted states (AnimatorStateScript): in the first update that finds the trigger set while the
// layer is in `fromState` and idle, the trigger is consumed and script time starts at 0. Script time
// then grows by the update's time x the speed parameter (Seconds) or by 1 per update (Frames). While
// time < enterAfter the layer is in transition; from enterAfter it is in `state`; events fire in the
// update where time reaches their `time`; at `duration` the layer returns to `returnState`.
// A trigger set while its layer is busy stays pending until a script takes it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Component.h"

namespace Engine {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorUpdateMode { Normal, PhysicsStep, Unscaled };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    float time = 0.0f;    // time in the state, in the script's unit
    float length = 0.0f;  // script duration, 0 for states not run by a script
    float normalizedTime = 0.0f;
    bool IsName(const std::string& n) const { return name == n; }
};

enum class ScriptTimeUnit { Seconds, Frames };

struct AnimatorStateScript {
    std::string trigger;
    int layer = 0;
    std::string fromState = "Default";  // empty: any state
    std::string state;
    float enterAfter = 0.0f;
    float duration = 0.0f;
    std::string returnState = "Default";
    std::vector<AnimationEvent> events;
    ScriptTimeUnit unit = ScriptTimeUnit::Seconds;
    std::string speedParameter;  // a float parameter scaling Seconds time; empty = 1
};

class Animator : public Component {
public:
    Animator();

    static int StringToHash(const std::string& name);

    // ---- parameters
    void AddParameter(const std::string& name, AnimatorParameterType type);
    void AddFloat(const std::string& name, float value = 0.0f);
    void AddInt(const std::string& name, int value = 0);
    void AddBool(const std::string& name, bool value = false);
    void AddTrigger(const std::string& name);
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    int ParameterCount() const { return static_cast<int>(parameters_.size()); }
    bool HasParameter(int id) const { return Find(id) >= 0; }

    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    // On a trigger, true sets it pending and false resets it.
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    // A trigger reads as its pending flag.
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    // Set and not yet consumed by a transition.
    bool IsTriggerPending(const std::string& name) const { return IsTriggerPending(StringToHash(name)); }
    bool IsTriggerPending(int id) const;

    // ---- layers (layer 0 "Base Layer" exists from the start, in state "Default", weight 1)
    int AddLayer(const std::string& name, float weight = 1.0f, const std::string& defaultState = "Default");
    int LayerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(const std::string& name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::string CurrentStateName(int layer) const;
    bool IsInTransition(int layer) const;
    // Puts a layer into a state at once (ends any script running on it).
    void Play(const std::string& state, int layer = 0);

    // ---- behaviour
    void AddStateScript(AnimatorStateScript script);
    const std::vector<AnimatorStateScript>& StateScripts() const { return scripts_; }
    // Delivers an event now (test and content API; honours the events switch).
    void FireEvent(const AnimationEvent& e);
    void FireEvent(const std::string& function, int intParameter = 0);

    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode m) { updateMode_ = m; }
    bool FireEvents() const { return fireEvents_; }
    void SetFireEvents(bool v) { fireEvents_ = v; }
    float Speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    bool ApplyRootMotion() const { return applyRootMotion_; }
    void SetApplyRootMotion(bool v) { applyRootMotion_ = v; }

    // Advances by the given time (scaled by Speed()).
    void Update(float deltaTime);
    // Total time advanced so far (after speed).
    double AdvancedTime() const { return advanced_; }

    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

    // ---- internals of the animation pass
    void AddPhysicsTime(float dt) { physicsPending_ += dt; }
    float TakePhysicsTime() {
        float t = physicsPending_;
        physicsPending_ = 0.0f;
        return t;
    }

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float velocity = 0.0f;
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        std::string state;
        float stateTime = 0.0f;
        bool inTransition = false;
        int script = -1;  // running script index
        float scriptTime = 0.0f;
        std::size_t nextEvent = 0;
    };
    int Find(int id) const;
    int Expect(int id, AnimatorParameterType type, const char* op) const;
    bool LayerOk(int layer, const char* op) const;
    void Dispatch(const AnimationEvent& e);
    void StepLayer(std::size_t layer, float dt);

    std::vector<AnimatorParameter> parameters_;
    std::vector<Value> values_;
    std::vector<Layer> layers_;
    std::vector<AnimatorStateScript> scripts_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool fireEvents_ = true;
    bool applyRootMotion_ = false;
    float speed_ = 1.0f;
    float physicsPending_ = 0.0f;
    double advanced_ = 0.0;
};

}  // namespace Engine
