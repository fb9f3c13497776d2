/*
 * Attaches one bridge proxy to the phone application and detaches it again, giving handles back by
 * hand. The proxy handle lives as long as the object; an empty application handle makes Dispose do
 * nothing and Unregister throw.
 */
#include "Services/ConcreteServices/Billing/Lifecycle/ActivityLifecycleCallbacks.h"

#include <stdexcept>

namespace Services::ConcreteServices::Billing {

ActivityLifecycleCallbacks::ActivityLifecycleCallbacks()
    : bridge_(Platform::Store::AndroidBridgePlatform::Current()), proxy_(bridge_->CreateProxy(InterfaceName)) {}

ActivityLifecycleCallbacks::~ActivityLifecycleCallbacks() {
    if (application) bridge_->Release(application);
    bridge_->Release(proxy_);
}

void ActivityLifecycleCallbacks::Dispose() {
    if (!application) return;
    bridge_->Release(application);
    // Emptying the handle keeps a repeated Dispose, or the destructor after it, from releasing it
    // twice.
    application = {};
}

void ActivityLifecycleCallbacks::Register() {
    Handle player, activity;
    auto releaseLocals = [&] {
        bridge_->Release(activity);
        bridge_->Release(player);
    };
    try {
        player = bridge_->OpenClass(PlayerClass);
        activity = bridge_->GetStaticObject(player, "currentActivity");
        const Handle app = bridge_->CallObject(activity, "getApplication");
        // The old handle goes only after getApplication has returned, so a throw before this point
        // leaves the earlier one held.
        if (application) bridge_->Release(application);  // a second Register keeps one application
        application = app;
        bridge_->Call(application, "registerActivityLifecycleCallbacks", proxy_);
    } catch (...) {
        releaseLocals();
        throw;
    }
    releaseLocals();
}

void ActivityLifecycleCallbacks::Unregister() {
    if (!application) throw std::logic_error("Unregister needs a preceding Register");
    // The member is emptied before the call, so the destructor has nothing left to release even
    // when the bridge throws.
    const Handle app = application;
    application = {};
    try {
        bridge_->Call(app, "unregisterActivityLifecycleCallbacks", proxy_);
    } catch (...) {
        bridge_->Release(app);
        throw;
    }
    bridge_->Release(app);
}

}  // namespace Services::ConcreteServices::Billing
