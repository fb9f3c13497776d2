#pragma once
namespace Services::ConcreteServices::Billing {

// Marks an activity-lifecycle listener.
class IActivityLifecycleCallbacks {
public:
    virtual ~IActivityLifecycleCallbacks() = default;
};

// The listener used where there is no phone application (the editor): nothing at all.
class DummyLifecycleCallbacks : public IActivityLifecycleCallbacks {};

}  // namespace Services::ConcreteServices::Billing
