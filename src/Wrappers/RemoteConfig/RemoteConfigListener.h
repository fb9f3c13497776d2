#pragma once
// A plain object that listens to one remote-configuration key: the current value at start, then every
// reported value of its key whose source is not Static reaches ProcessData, which may run on the
// fetch's worker thread.
//
// Derived classes call Listen() at the end of their constructor and StopListening() first in their
// destructor: after StopListening returns (it waits for a call in progress) ProcessData is never
// called again.
#include <string>

#include "Wrappers/RemoteConfig/RemoteConfigSubscription.h"

namespace Wrappers::RemoteConfig {

class RemoteConfigListener {
public:
    explicit RemoteConfigListener(std::string key) : _key(std::move(key)) {}
    RemoteConfigListener(const RemoteConfigListener&) = delete;
    RemoteConfigListener& operator=(const RemoteConfigListener&) = delete;
    virtual ~RemoteConfigListener() { StopListening(); }

    const std::string& Key() const { return _key; }

protected:
    virtual void ProcessData(const Platform::ConfigValue& /*value*/) {}
    // Reads the current value of the key, then subscribes.
    void Listen();
    void StopListening() { subscription_.Stop(); }

private:
    void Filter(const std::string& key, const Platform::ConfigValue& value);

    std::string _key;
    RemoteConfigSubscription subscription_;
};

}  // namespace Wrappers::RemoteConfig
