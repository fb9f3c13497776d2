#pragma once
// An activity-lifecycle listener of the phone application: a bridge proxy implementing
// "android.app.Application$ActivityLifecycleCallbacks". Register reads the player class's
// "currentActivity", keeps its "getApplication" and calls "registerActivityLifecycleCallbacks" with
// the proxy; the player-class and activity handles are released in every case, and a failing step is
// passed on after the release. Unregister undoes it and releases the application. The seven callbacks
// do nothing here. Not copyable: it owns its handles.
#include <memory>
#include <memory>
#include <string>

#include "Services/ConcreteServices/Billing/Lifecycle/IActivityLifecycleCallbacks.h"
#include "platform/Store/AndroidBridge.h"

namespace Services::ConcreteServices::Billing {

class ActivityLifecycleCallbacks : public IActivityLifecycleCallbacks {
public:
    static constexpr const char* InterfaceName = "android.app.Application$ActivityLifecycleCallbacks";
    static constexpr const char* PlayerClass = "com.isles.engine.PlayerActivity";

    ActivityLifecycleCallbacks();
    ~ActivityLifecycleCallbacks() override;
    ActivityLifecycleCallbacks(const ActivityLifecycleCallbacks&) = delete;
    ActivityLifecycleCallbacks& operator=(const ActivityLifecycleCallbacks&) = delete;

    // Releases the application handle when one is held.
    virtual void Dispose();
    virtual void Register();
    // Throws std::logic_error without a preceding Register.
    virtual void Unregister();

    using Handle = Platform::Store::AndroidHandle;
    virtual void onActivityCreated(Handle /*activity*/, Handle /*bundle*/) {}
    virtual void onActivityStarted(Handle /*activity*/) {}
    virtual void onActivityResumed(Handle /*activity*/) {}
    virtual void onActivityPaused(Handle /*activity*/) {}
    virtual void onActivityStopped(Handle /*activity*/) {}
    virtual void onActivitySaveInstanceState(Handle /*activity*/, Handle /*bundle*/) {}
    virtual void onActivityDestroyed(Handle /*activity*/) {}

    Handle Application() const { return application; }
    Handle Proxy() const { return proxy_; }

protected:
    Handle application;

private:
    std::shared_ptr<Platform::Store::IAndroidBridge> bridge_;
    Handle proxy_;
};

}  // namespace Services::ConcreteServices::Billing
