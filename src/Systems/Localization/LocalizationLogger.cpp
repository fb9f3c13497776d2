/*
 * Collects the keys reported through the controller's two static events and mirrors each list to
 * its own XML file. OnCreate loads the lists of earlier runs, OnEnable subscribes, and a report
 * passes through Report, which filters repeats, appends and writes. OnDisable takes the
 * subscriptions back.
 */
#include "Systems/Localization/LocalizationLogger.h"

#include <stdexcept>

#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "CommonCode/Patterns/BaseXmlSerial.h"
#include "Systems/Localization/LocalizationController.h"

namespace Systems::Localization {

namespace {
Engine::Ref<LocalizationLogger> g_instance;
// No separator is added here; the file name constants start with a slash.
std::string PathOf(const char* fileName) { return Engine::Paths::PersistentFolder() + fileName; }
}  // namespace

LocalizationLogger* LocalizationLogger::Instance() { return g_instance.Get(); }

std::vector<LocalizationLogUnit> LocalizationLogger::Load(const char* fileName) {
    const std::string path = PathOf(fileName);
    if (!Engine::Files::Exists(path)) return {};
    auto list = Patterns::Base::XmlSerial::ReadXml<std::vector<LocalizationLogUnit>>(path);
    // A file that yields no list is treated like a missing one, and collecting starts from empty.
    return list ? *list : std::vector<LocalizationLogUnit>{};
}

void LocalizationLogger::Write(const std::vector<LocalizationLogUnit>& list, const char* fileName) {
    // A failed write is logged and goes no further, so the reporting caller carries on and the
    // list in memory stays complete for the next write.
    try {
        Patterns::Base::XmlSerial::WriteXml(PathOf(fileName), list);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[LocalizationLogger] Cannot write ") + fileName + ": " + e.what());
    }
}

void LocalizationLogger::Report(std::vector<LocalizationLogUnit>& list, const char* fileName,
                                const std::string& languageCode, const std::string& key, const std::string& sceneName) {
    // The scene is not compared: the same key and language from a second scene is ignored, and the
    // entry keeps the first scene's name.
    for (const auto& u : list)
        if (u.LanguageKey == key && u.LanguageCode == languageCode) return;
    list.push_back(LocalizationLogUnit{languageCode, key, sceneName});
    Write(list, fileName);
}

void LocalizationLogger::OnKeyFailed(const std::string& languageCode, const std::string& key,
                                     const std::string& sceneName) {
    Report(_missedKeys, MISSED_FILE_NAME, languageCode, key, sceneName);
}

void LocalizationLogger::OnKeyEmpty(const std::string& languageCode, const std::string& key,
                                    const std::string& sceneName) {
    Report(_emptyKeys, EMPTY_FILE_NAME, languageCode, key, sceneName);
}

void LocalizationLogger::SerializeAll() {
    Write(_missedKeys, MISSED_FILE_NAME);
    Write(_emptyKeys, EMPTY_FILE_NAME);
}

void LocalizationLogger::OnCreate() {
    g_instance = this;
    // A write puts out the whole list in memory, so entries of earlier runs survive only because
    // they are loaded before the first report.
    _emptyKeys = Load(EMPTY_FILE_NAME);
    _missedKeys = Load(MISSED_FILE_NAME);
}

void LocalizationLogger::OnEnable() {
    // The events are static and the handlers capture this, so the tokens are kept for OnDisable to
    // remove them.
    failed_ = LocalizationController::OnGetKeyFailed.Add(
        this, [this](const std::string& c, const std::string& k, const std::string& s) { OnKeyFailed(c, k, s); });
    empty_ = LocalizationController::OnGetKeyEmpty.Add(
        this, [this](const std::string& c, const std::string& k, const std::string& s) { OnKeyEmpty(c, k, s); });
}

void LocalizationLogger::OnDisable() {
    LocalizationController::OnGetKeyFailed.Remove(failed_);
    LocalizationController::OnGetKeyEmpty.Remove(empty_);
}

void LocalizationLogger::OnDestroyed() {
    // A newer logger may have taken the place already; it is then left alone.
    if (g_instance.Get() == this) g_instance = nullptr;
}

}  // namespace Systems::Localization
