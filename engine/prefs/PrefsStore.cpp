/*
 * Holds typed entries in a map and tracks in dirty_ whether there are changes to save. The typed
 * setters go through Set and the typed getters through GetAs. mutex_ guards both fields and is not
 * recursive, so a derived class that already holds it must touch them directly instead of calling
 * the base methods.
 */
#include "engine/prefs/PrefsStore.h"

namespace Engine {

namespace {
template <class T>
T GetAs(const std::map<std::string, PrefsValue>& m, const std::string& key, T def) {
    auto it = m.find(key);
    if (it == m.end()) return def;
    // A kind mismatch counts as missing: after SetInt(key, 3), GetFloat gives its default, not
    // 3.0.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}
}  // namespace

int PrefsStore::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    return GetAs<int>(entries_, key, defaultValue);
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    return GetAs<float>(entries_, key, defaultValue);
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    return GetAs<std::string>(entries_, key, defaultValue);
}

void PrefsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void PrefsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void PrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PrefsStore::Set(const std::string& key, PrefsValue value) {
    std::lock_guard lock(mutex_);
    // Replaces the old value whatever its kind. dirty_ is set even when the value is the same as
    // before.
    entries_[key] = std::move(value);
    dirty_ = true;
}

bool PrefsStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return entries_.count(key) != 0;
}

void PrefsStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Deleting an absent key changes nothing, so it asks for no write.
    if (entries_.erase(key)) dirty_ = true;
}

void PrefsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (!entries_.empty()) dirty_ = true;
    entries_.clear();
}

std::optional<PrefsValue> PrefsStore::Get(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

std::map<std::string, PrefsValue> PrefsStore::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool PrefsStore::Dirty() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

void PrefsStore::ReplaceAll(std::map<std::string, PrefsValue> entries) {
    std::lock_guard lock(mutex_);
    entries_ = std::move(entries);
    // The new entries count as already saved, which suits data just read from disk.
    dirty_ = false;
}

void PrefsStore::MarkSaved() {
    std::lock_guard lock(mutex_);
    dirty_ = false;
}

bool MemoryPrefsStore::Save() {
    ++saves_;
    MarkSaved();
    return true;
}

}  // namespace Engine
