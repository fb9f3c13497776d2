#pragma once
// A view that wants the registered controller of type T declares IControllerHandler<T> (a view may
// declare it for several types). Each declared contract adds itself to the view's handler list, so
// the view registry can enumerate them and set each one's Controller (UIManager::InitializeView).
//
//   class InventoryScreen : public UIController, public IControllerHandler<InventoryController> { ... };
//   IControllerHandler<InventoryController>::Controller()   // the injected controller, or null
#include <cstddef>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "Architecture/Common/Exceptions.h"
#include "Architecture/Common/WeakHandle.h"
#include "Architecture/Core/Controller/ControllersManager.h"

namespace Architecture::Core::View {

// The list of declared controller contracts of one object (a virtual base of every
// IControllerHandler<T>). A copy starts empty: the copied contracts add themselves again.
class ControllerHandlers {
public:
    struct Slot {
        std::type_index type;
        // Sets the contract's Controller from the registry; answers how many controllers matched
        // (more than one throws InvalidOperationException).
        std::function<std::size_t(Controller::ControllersManager&)> inject;
    };
    ControllerHandlers() = default;
    ControllerHandlers(const ControllerHandlers&) {}
    ControllerHandlers& operator=(const ControllerHandlers&) { return *this; }
    virtual ~ControllerHandlers() = default;

    const std::vector<Slot>& ControllerSlots() const { return controllerSlots_; }

protected:
    void AddControllerSlot(Slot slot) { controllerSlots_.push_back(std::move(slot)); }

private:
    std::vector<Slot> controllerSlots_;
};

template <class T>
class IControllerHandler : public virtual ControllerHandlers {
public:
    IControllerHandler() { Register(); }
    IControllerHandler(const IControllerHandler& other) : ControllerHandlers(), controller_(other.controller_) {
        Register();
    }
    IControllerHandler& operator=(const IControllerHandler& other) {
        controller_ = other.controller_;
        return *this;
    }
    ~IControllerHandler() override = default;

    // The injected controller; null once it is gone (a component destroyed, a shared one released).
    virtual T* Controller() const { return controller_.Get(); }
    virtual void SetController(T* controller) { controller_.Set(controller); }

private:
    void Register() {
        AddControllerSlot({typeid(T), [this](Controller::ControllersManager& registry) -> std::size_t {
                               std::vector<T*> found = registry.GetControllers<T>();
                               if (found.size() > 1)
                                   throw InvalidOperationException("Sequence contains more than one matching element");
                               SetController(found.empty() ? nullptr : found.front());
                               return found.size();
                           }});
    }
    Common::WeakHandle<T> controller_;
};

}  // namespace Architecture::Core::View
