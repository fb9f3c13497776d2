#pragma once
// A device-wide store of typed preference entries (int, float, text), shared by all save slots.
// Each entry keeps the kind it was written with: reading it as another kind gives the default.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

using PrefsValue = std::variant<int, float, std::string>;

class PrefsStore {
public:
    virtual ~PrefsStore() = default;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::optional<PrefsValue> Get(const std::string& key) const;
    std::map<std::string, PrefsValue> Entries() const;

    // Writes the entries out if anything changed since the last save. False when writing failed
    // (the entries stay in memory and the next save tries again).
    virtual bool Save() = 0;
    // Changes not yet saved.
    bool Dirty() const;

protected:
    void Set(const std::string& key, PrefsValue value);
    void ReplaceAll(std::map<std::string, PrefsValue> entries);
    void MarkSaved();

    mutable std::mutex mutex_;
    std::map<std::string, PrefsValue> entries_;
    bool dirty_ = false;
};

// Keeps everything in memory (tests); Save only clears the dirty flag and counts the call.
class MemoryPrefsStore : public PrefsStore {
public:
    bool Save() override;
    int SaveCount() const { return saves_; }

private:
    int saves_ = 0;
};

}  // namespace Engine
