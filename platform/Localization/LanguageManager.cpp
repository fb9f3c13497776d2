/*
 * Loads language tables from JSON into a list and answers text lookups from the table whose code
 * is current. LoadFolder runs ParseList, then ParseTable for each entry, and hands the readable
 * ones to AddLanguage. GetText, ChangeLanguage and DeviceLanguage all look a code up through Find.
 */
#include "platform/Localization/LanguageManager.h"

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"

namespace Platform {

namespace {
LanguageManager* g_current = nullptr;
}

LanguageManager::LanguageManager() : previous_(g_current) { g_current = this; }

LanguageManager::~LanguageManager() {
    if (g_current == this) g_current = previous_;
}

LanguageManager* LanguageManager::Instance() { return g_current; }

std::optional<std::vector<LanguageManager::ListEntry>> LanguageManager::ParseList(const std::string& text,
                                                                                  const std::string& source) {
    // The false turns exceptions off: broken JSON gives a discarded value, which is no array and
    // so ends as nullopt.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return std::nullopt;
    std::vector<ListEntry> entries;
    for (const auto& entry : list) {
        // Gives a pointer into the parsed list, or null when the entry is no object, the member is
        // absent or it holds no text. The pointer is good only while the list lives.
        auto textOf = [&](const char* member) {
            auto it = entry.is_object() ? entry.find(member) : entry.end();
            return it != entry.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
        };
        // A missing name passes and leaves englishName empty; a name such as 5 refuses the entry.
        const bool nameOk = !entry.is_object() || !entry.contains("name") || textOf("name");
        if (!textOf("code") || !textOf("file") || !nameOk) {
            Engine::Debug::LogError("[LanguageManager] Skipping a malformed language entry in " + source);
            continue;
        }
        entries.push_back({{*textOf("code"), textOf("name") ? *textOf("name") : std::string{}}, *textOf("file")});
    }
    return entries;
}

std::optional<std::unordered_map<std::string, std::string>> LanguageManager::ParseTable(const std::string& text) {
    const auto table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object()) return std::nullopt;
    const auto texts = table.find("texts");
    if (texts == table.end() || !texts->is_object()) return std::nullopt;
    std::unordered_map<std::string, std::string> out;
    for (auto it = texts->begin(); it != texts->end(); ++it)
        if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
    return out;
}

bool LanguageManager::LoadFolder(const std::string& folder) {
    const std::string listPath = Engine::Paths::Join(folder, "Languages.json");
    std::string error;
    auto text = Engine::Files::ReadAllText(listPath, &error);
    if (!text) {
        Engine::Debug::LogError("[LanguageManager] Cannot read " + listPath + ": " + error);
        return false;
    }
    auto list = ParseList(*text, listPath);
    if (!list) {
        Engine::Debug::LogError("[LanguageManager] " + listPath + " is not a list of languages");
        return false;
    }
    // A bad table costs only its own language. The result is still true when every table fails,
    // since only the list decides it.
    for (const ListEntry& entry : *list) {
        const std::string tablePath = Engine::Paths::Join(folder, entry.file);
        auto tableText = Engine::Files::ReadAllText(tablePath, &error);
        auto texts = tableText ? ParseTable(*tableText) : std::nullopt;
        if (!texts) {
            Engine::Debug::LogError("[LanguageManager] Cannot read the table of " + entry.language.code + " from " +
                                    tablePath);
            continue;
        }
        AddLanguage(entry.language, std::move(*texts));
    }
    // A language that is already current stays so after a second load. Otherwise the first table
    // held wins: if en-GB is listed first but unreadable and fr-FR loads, fr-FR becomes current.
    // LanguageChanged is not raised here.
    if (current_.empty() && !tables_.empty()) current_ = tables_.front().language.code;
    return true;
}

void LanguageManager::AddLanguage(const Language& language, std::unordered_map<std::string, std::string> texts) {
    for (auto& t : tables_)
        if (t.language.code == language.code) {
            // Replacing in place keeps the language's position in SupportedLanguages.
            t = Table{language, std::move(texts)};
            return;
        }
    tables_.push_back(Table{language, std::move(texts)});
}

// The pointer leads into tables_, where a later push_back may move the elements, so use it at once
// and do not keep it.
const LanguageManager::Table* LanguageManager::Find(const std::string& code) const {
    for (const auto& t : tables_)
        if (t.language.code == code) return &t;
    return nullptr;
}

std::optional<std::string> LanguageManager::GetText(const std::string& fullKey) const {
    const Table* t = Find(current_);
    if (!t) return std::nullopt;
    auto it = t->texts.find(fullKey);
    if (it == t->texts.end()) return std::nullopt;
    return it->second;
}

bool LanguageManager::ChangeLanguage(const std::string& code) {
    if (!Find(code)) {
        Engine::Debug::LogWarning("[LanguageManager] Language not supported: " + code);
        return false;
    }
    current_ = code;
    // Raised after current_ is set, so a handler that calls GetText reads the new language.
    // Choosing the code that is already current raises it too.
    LanguageChanged.Raise(*this);
    return true;
}

std::optional<Language> LanguageManager::DeviceLanguage() const {
    // Codes must match exactly: a device code of en-US does not find a table stored as en-GB.
    if (const Table* t = Find(deviceCode_)) return t->language;
    return std::nullopt;
}

std::vector<Language> LanguageManager::SupportedLanguages() const {
    std::vector<Language> out;
    for (const auto& t : tables_) out.push_back(t.language);
    return out;
}

}  // namespace Platform
