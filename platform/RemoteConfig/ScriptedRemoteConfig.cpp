/*
 * Acts out a remote-configuration service inside the process. Scripted remote values wait in a
 * pending list until a fetch's worker thread copies them into the entries, where they sit beside
 * the defaults; only then do reads see them. One mutex guards the shared state, and one condition
 * variable wakes both held workers and callers waiting for fetches to end. The fetch callback runs
 * with the mutex released, so it can read values from this object.
 */
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Platform {

bool ConfigValue::BooleanValue() const {
    std::string text = StringValue();
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF. Nothing is trimmed: "YES" reads true, "yes " reads false.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true" || text == "1" || text == "yes" || text == "on";
}

ScriptedRemoteConfig::~ScriptedRemoteConfig() {
    std::vector<std::thread> workers;
    {
        // The threads are moved out so that joining happens without mutex_, which a worker must
        // still take before it can end. Clearing hold_ lets held workers go on to activate and
        // report.
        std::lock_guard lock(mutex_);
        hold_ = false;
        workers.swap(workers_);
    }
    changed_.notify_all();
    for (auto& worker : workers) {
        if (!worker.joinable()) continue;
        // The last owner may be a worker's own report: that thread ends by itself.
        if (worker.get_id() == std::this_thread::get_id())
            worker.detach();
        else
            worker.join();
    }
}

Engine::Task<DependencyStatus> ScriptedRemoteConfig::CheckDependenciesAsync() {
    Check check;
    {
        std::lock_guard lock(mutex_);
        ++checkCalls_;
        check = check_;
    }
    if (check == Check::Throw)
        return Engine::Task<DependencyStatus>::FromException(
            std::make_exception_ptr(std::runtime_error("Remote configuration dependency check failed")));
    return Engine::FromResult(check == Check::Available ? DependencyStatus::Available : DependencyStatus::Unavailable);
}

// The caller must hold mutex_, which is not recursive. A key joins order_ only when its entry is
// first made: a default for "b", then remote values for "a" and "b", give the order b, a.
ScriptedRemoteConfig::Entry& ScriptedRemoteConfig::EntryLocked(const std::string& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second;
    order_.push_back(key);
    return entries_[key];
}

void ScriptedRemoteConfig::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) {
    std::lock_guard lock(mutex_);
    for (auto& [key, value] : defaults) EntryLocked(key).defaultValue = value;
}

void ScriptedRemoteConfig::FetchAndActivate(std::function<void(FetchStatus)> onDone) {
    std::lock_guard lock(mutex_);
    ++fetchCalls_;
    // Raised under the lock before the thread starts, so a WaitFetches right after this call
    // counts the new fetch.
    ++running_;
    workers_.emplace_back([this, onDone = std::move(onDone)] {
        FetchStatus outcome;
        {
            std::unique_lock lock(mutex_);
            workerIds_.push_back(std::this_thread::get_id());
            // The wait releases mutex_, so scripting can go on while a worker is held; the outcome
            // and the values are read afterwards, as they stand then.
            changed_.wait(lock, [this] { return !hold_; });
            outcome = outcome_;
            // The pending list is not emptied, so a later successful fetch activates it again.
            if (outcome == FetchStatus::Success)
                for (auto& [key, value] : pendingRemote_) EntryLocked(key).remoteValue = value;
        }
        if (onDone) onDone(outcome);
        {
            std::lock_guard lock(mutex_);
            // Lowered only after onDone has returned, so WaitFetches covers the callback's work
            // too.
            --running_;
        }
        changed_.notify_all();
    });
}

std::vector<std::string> ScriptedRemoteConfig::Keys() const {
    std::lock_guard lock(mutex_);
    return order_;
}

ConfigValue ScriptedRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    // The optional is tested, not its text: an empty remote value still wins over a default.
    if (it->second.remoteValue) return ConfigValue::FromText(*it->second.remoteValue, ConfigValueSource::Remote);
    if (it->second.defaultValue) return ConfigValue::FromText(*it->second.defaultValue, ConfigValueSource::Default);
    return {};
}

void ScriptedRemoteConfig::SetCheck(Check check) {
    std::lock_guard lock(mutex_);
    check_ = check;
}

void ScriptedRemoteConfig::SetFetchOutcome(FetchStatus outcome) {
    std::lock_guard lock(mutex_);
    outcome_ = outcome;
}

void ScriptedRemoteConfig::SetRemoteValue(const std::string& key, const std::string& text) {
    std::lock_guard lock(mutex_);
    for (auto& [k, value] : pendingRemote_)
        if (k == key) {
            value = text;
            return;
        }
    pendingRemote_.emplace_back(key, text);
}

bool ScriptedRemoteConfig::LoadRemoteValues(const std::string& json, std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
    };
    if (error) error->clear();
    nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        fail("the remote values are not a JSON object");
        return false;
    }
    int read = 0;
    // A refused member does not end the loop, so `error` can be set although the result is true:
    // {"a":"x","b":3} stores a, reports b and returns true. An empty object returns false with no
    // error text.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (!it.value().is_string()) {
            fail("the remote value " + it.key() + " is not a text");
            continue;
        }
        const auto& text = it.value().get_ref<const std::string&>();
        if (text.size() > MaxValueBytes) {
            fail("the remote value " + it.key() + " is larger than 256 KiB");
            continue;
        }
        SetRemoteValue(it.key(), text);
        ++read;
    }
    return read > 0;
}

void ScriptedRemoteConfig::HoldFetch(bool hold) {
    {
        std::lock_guard lock(mutex_);
        hold_ = hold;
    }
    changed_.notify_all();
}

bool ScriptedRemoteConfig::WaitFetches(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // True at once when no fetch is running; a fetch that stays held makes it time out.
    return changed_.wait_for(lock, timeout, [this] { return running_ == 0; });
}

int ScriptedRemoteConfig::CheckCalls() const {
    std::lock_guard lock(mutex_);
    return checkCalls_;
}

int ScriptedRemoteConfig::FetchCalls() const {
    std::lock_guard lock(mutex_);
    return fetchCalls_;
}

std::vector<std::thread::id> ScriptedRemoteConfig::WorkerIds() const {
    std::lock_guard lock(mutex_);
    return workerIds_;
}

template class BackendSlot<IRemoteConfigBackend, ScriptedRemoteConfig>;

}  // namespace Platform
