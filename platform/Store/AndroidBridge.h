#pragma once
// The bridge to the phone's application runtime, as far as the activity-lifecycle hooks need it:
// reading a static field of a platform class, calling a method of a platform object with an object
// or a boxed integer, proxies that implement a platform interface, and releasing handles.
//
// The stand-in (RecordingAndroidBridge) hands out numbered handles, records every call and release,
// and can be told to fail a method (the call throws std::runtime_error). Main thread only.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Core/BackendSlot.h"

namespace Platform::Store {

// A handle to an object of the platform's runtime; 0 is none.
struct AndroidHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(AndroidHandle a, AndroidHandle b) { return a.id == b.id; }
};

class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;
    // A handle to the class; Release it.
    virtual AndroidHandle OpenClass(const std::string& className) = 0;
    // The object in a static field of an opened class; Release it.
    virtual AndroidHandle GetStaticObject(AndroidHandle type, const std::string& field) = 0;
    // Calls a method without arguments that answers an object; Release the answer.
    virtual AndroidHandle CallObject(AndroidHandle target, const std::string& method) = 0;
    virtual void Call(AndroidHandle target, const std::string& method, AndroidHandle argument) = 0;
    // The integer is boxed for the call.
    virtual void CallInt(AndroidHandle target, const std::string& method, std::int32_t argument) = 0;
    // A proxy object implementing the interface; Release it.
    virtual AndroidHandle CreateProxy(const std::string& interfaceName) = 0;
    virtual void Release(AndroidHandle handle) = 0;
};

class RecordingAndroidBridge : public IAndroidBridge {
public:
    struct CallRecord {
        std::uint64_t target = 0;
        std::string method;
        std::string argument;  // "#<handle>" or the integer's text
    };

    AndroidHandle OpenClass(const std::string& className) override;
    AndroidHandle GetStaticObject(AndroidHandle type, const std::string& field) override;
    AndroidHandle CallObject(AndroidHandle target, const std::string& method) override;
    void Call(AndroidHandle target, const std::string& method, AndroidHandle argument) override;
    void CallInt(AndroidHandle target, const std::string& method, std::int32_t argument) override;
    AndroidHandle CreateProxy(const std::string& interfaceName) override;
    void Release(AndroidHandle handle) override;

    // Calls of this method (or field reads of this name) throw from now on.
    void FailOn(const std::string& method) { failing_.insert(method); }

    const std::vector<CallRecord>& Calls() const { return calls_; }
    const std::vector<std::string>& Proxies() const { return proxies_; }
    // Handles handed out and not yet released.
    const std::set<std::uint64_t>& Live() const { return live_; }
    int DoubleReleases() const { return doubleReleases_; }

private:
    AndroidHandle New();
    void Check(const std::string& method) const;

    std::uint64_t next_ = 1;
    std::set<std::uint64_t> live_;
    std::set<std::string> failing_;
    std::vector<CallRecord> calls_;
    std::vector<std::string> proxies_;
    int doubleReleases_ = 0;
};

using AndroidBridgePlatform = BackendSlot<IAndroidBridge, RecordingAndroidBridge>;

}  // namespace Platform::Store

namespace Platform {
extern template class BackendSlot<Store::IAndroidBridge, Store::RecordingAndroidBridge>;
}
