#pragma once
// The language manager of the localization package: text tables per language code, the device
// language, and a notification after each change of the loaded language.
//
// Tables come from a folder holding "Languages.json" (an array of {"code", "name", "file"}) and one
// JSON file per language ({"texts": {"full key": "text", ...}}). Construct one to make it current.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"

namespace Platform {

struct Language {
    std::string code;         // "en-GB"
    std::string englishName;  // "English"
};

class LanguageManager {
public:
    LanguageManager();
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // The most recently constructed manager that still exists, or null.
    static LanguageManager* Instance();

    // Reads the folder's language list and tables; the first listed language is loaded. False (with
    // a logged error) when the list cannot be read; a table that cannot be read is skipped.
    bool LoadFolder(const std::string& folder);
    // One entry of a language list: the language and its table's file name.
    struct ListEntry {
        Language language;
        std::string file;
    };
    // The entries of a language list text; an entry without a text "code" and "file", or with a
    // "name" that is no text, is skipped with a logged error (`source` names the list). None when the
    // text is no list.
    static std::optional<std::vector<ListEntry>> ParseList(const std::string& text, const std::string& source);
    // The texts of a language table ({"texts": {...}}; members that are no text are left out). None
    // when the text is no table.
    static std::optional<std::unordered_map<std::string, std::string>> ParseTable(const std::string& text);

    // Adds or replaces one language's table (tests and tools).
    void AddLanguage(const Language& language, std::unordered_map<std::string, std::string> texts);

    // The text of a full key in the loaded language; none when it has no entry.
    std::optional<std::string> GetText(const std::string& fullKey) const;
    // Empty until a language is loaded.
    const std::string& CurrentLanguageCode() const { return current_; }
    // Loads a supported language and raises LanguageChanged. An unknown code logs a warning and
    // changes nothing.
    bool ChangeLanguage(const std::string& code);

    // What the device reports (tests set it); the supported language it names, or none.
    void SetDeviceLanguageCode(std::string code) { deviceCode_ = std::move(code); }
    std::optional<Language> DeviceLanguage() const;
    std::vector<Language> SupportedLanguages() const;

    Engine::Event<LanguageManager&> LanguageChanged;

private:
    struct Table {
        Language language;
        std::unordered_map<std::string, std::string> texts;
    };
    const Table* Find(const std::string& code) const;

    std::vector<Table> tables_;
    std::string current_;
    std::string deviceCode_ = "en-GB";
    LanguageManager* previous_ = nullptr;
};

}  // namespace Platform
