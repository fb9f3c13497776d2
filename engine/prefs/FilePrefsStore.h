#pragma once
// Preferences kept in one JSON file in the persistent data folder.
//
// The file is read once when the store is made. Save writes the whole file atomically (temporary
// file, fsync, rename) when anything changed. Nothing is written on its own: the owner calls Save,
// and PrefsAutoSave calls it on focus loss, pause and quit.
//
// A file that cannot be read as preferences (or a folder or link in its place) is renamed to
// "<file>.corrupt" (then "<file>.corrupt-2", ...), an error is logged and the store starts empty.
//
// Format: {"format":"isles-device-prefs","version":1,"entries":[{"key":K,"int"|"float"|"text":V}...]}.
// Floats are written with round-trip precision ("NaN", "Infinity", "-Infinity" as texts); a key or
// text that is not valid UTF-8 is written as hex under "keyHex"/"textHex".
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace Engine {

class FilePrefsStore : public PrefsStore {
public:
    static constexpr const char* DefaultFileName = "device-prefs.json";

    explicit FilePrefsStore(std::string path);
    const std::string& Path() const { return path_; }
    bool Save() override;
    // Where a corrupt file was moved at load, or empty.
    const std::string& SetAsidePath() const { return setAside_; }

    // The entries as file text, and back (false with a reason when the text is not a prefs file).
    static std::string Serialize(const std::map<std::string, PrefsValue>& entries);
    static bool Parse(const std::string& text, std::map<std::string, PrefsValue>& out, std::string& reason);

private:
    void Load();
    static bool ParseDocument(const std::string& text, std::map<std::string, PrefsValue>& out, std::string& reason);
    std::string path_;
    std::string setAside_;
};

}  // namespace Engine
