#pragma once
// Animation events and their receivers.
//
// An event names a function and carries an int (and float / text) argument. It reaches the
// components of the animator's object in two ways, in component order:
//  1. components implementing IAnimationEventReceiver get every event (they dispatch by name);
//  2. methods registered by name for a component class:
//       AnimationEventMethods::Register<AttackAnimatorListener>("OnAttackActive",
//       &AttackAnimatorListener::OnAttackActive);
//     (void(int) or void()). A registered class receives only the names it registered.
// An event no component receives logs an error: "AnimationEvent '<name>' has no receiver!".
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;

struct AnimationEvent {
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    float time = 0.0f;  // when it was scheduled, in the state script's unit
};

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // Answers whether the event was handled.
    virtual bool OnAnimationEvent(const AnimationEvent& e) = 0;
};

class AnimationEventMethods {
public:
    using Invoker = std::function<void(Component&, const AnimationEvent&)>;

    template <class T>
    static void Register(const std::string& name, void (T::*method)(int)) {
        Add(typeid(T), name,
            [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.intParameter); });
    }
    template <class T>
    static void Register(const std::string& name, void (T::*method)()) {
        Add(typeid(T), name, [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); });
    }
    // Calls the method registered for the component's exact class, if any.
    static bool Invoke(Component& c, const AnimationEvent& e);

private:
    static void Add(std::type_index type, const std::string& name, Invoker fn);
    static std::map<std::pair<std::type_index, std::string>, Invoker>& Table();
};

}  // namespace Engine
