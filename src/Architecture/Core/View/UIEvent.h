/*
 * Carries a view type and a flag behind one interface, with the type given either at run time or
 * as a template parameter. UIManager's handler takes the interface, so it accepts both forms.
 */
#pragma once
// Bus messages naming the controller type to show (the view registry answers them; nothing in the
// game pushes them).
#include <typeindex>

#include "Architecture/EventManager/IEventData.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Core::View {

// With virtual inheritance a message that reaches IEventData by several paths still has one such
// base. Getting back down from IEventData then takes a dynamic_cast, as the handler binding does.
class IUIEvent : public virtual ::Architecture::EventManager::IEventData {
public:
    virtual std::type_index Target() const = 0;
    virtual bool State() const = 0;
};

class UIEvent : public IUIEvent {
public:
    UIEvent(std::type_index target, bool state) : target_(target), state_(state) {}
    std::type_index Target() const override { return target_; }
    bool State() const override { return state_; }

private:
    std::type_index target_;
    bool state_;
};

template <class T>
class UIEventOf : public IUIEvent {
public:
    explicit UIEventOf(bool state) : state_(state) {}
    std::type_index Target() const override { return typeid(T); }
    bool State() const override { return state_; }

private:
    bool state_;
};

ENGINE_INTERFACE(IUIEvent, "Architecture.Core.View.IUIEvent").Implements<::Architecture::EventManager::IEventData>();
ENGINE_TYPE(UIEvent, "Architecture.Core.View.UIEvent").Implements<IUIEvent>();

}  // namespace Architecture::Core::View
