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

bool LanguageManager::LoadFolder(const std::string& folder) {
    const std::string listPath = Engine::Paths::Join(folder, "Languages.json");
    std::string error;
    auto text = Engine::Files::ReadAllText(listPath, &error);
    if (!text) {
        Engine::Debug::LogError("[LanguageManager] Cannot read " + listPath + ": " + error);
        return false;
    }
    auto list = nlohmann::json::parse(*text, nullptr, false);
    if (!list.is_array()) {
        Engine::Debug::LogError("[LanguageManager] " + listPath + " is not a list of languages");
        return false;
    }
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("code") || !entry["code"].is_string() || !entry.contains("file") ||
            !entry["file"].is_string()) {
            Engine::Debug::LogError("[LanguageManager] Skipping a malformed language entry in " + listPath);
            continue;
        }
        Language lang{entry["code"].get<std::string>(), entry.value("name", std::string{})};
        const std::string tablePath = Engine::Paths::Join(folder, entry["file"].get<std::string>());
        auto tableText = Engine::Files::ReadAllText(tablePath, &error);
        auto table = tableText ? nlohmann::json::parse(*tableText, nullptr, false) : nlohmann::json();
        if (!table.is_object() || !table.contains("texts") || !table["texts"].is_object()) {
            Engine::Debug::LogError("[LanguageManager] Cannot read the table of " + lang.code + " from " + tablePath);
            continue;
        }
        std::unordered_map<std::string, std::string> texts;
        for (auto it = table["texts"].begin(); it != table["texts"].end(); ++it)
            if (it.value().is_string()) texts[it.key()] = it.value().get<std::string>();
        AddLanguage(lang, std::move(texts));
    }
    if (current_.empty() && !tables_.empty()) current_ = tables_.front().language.code;
    return true;
}

void LanguageManager::AddLanguage(const Language& language, std::unordered_map<std::string, std::string> texts) {
    for (auto& t : tables_)
        if (t.language.code == language.code) {
            t = Table{language, std::move(texts)};
            return;
        }
    tables_.push_back(Table{language, std::move(texts)});
}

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
    LanguageChanged.Raise(*this);
    return true;
}

std::optional<Language> LanguageManager::DeviceLanguage() const {
    if (const Table* t = Find(deviceCode_)) return t->language;
    return std::nullopt;
}

std::vector<Language> LanguageManager::SupportedLanguages() const {
    std::vector<Language> out;
    for (const auto& t : tables_) out.push_back(t.language);
    return out;
}

}  // namespace Platform
