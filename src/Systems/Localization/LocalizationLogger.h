#pragma once
// Development aid: keeps the lists of missing and empty keys, each in an XML file of the persistent
// data folder, rewritten whenever a new key is reported.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "Systems/Localization/LocalizationLogUnit.h"

namespace Systems::Localization {

class LocalizationLogger : public Engine::Component {
public:
    static constexpr const char* MISSED_FILE_NAME = "/missedLocalizationKeys.xml";
    static constexpr const char* EMPTY_FILE_NAME = "/emptyLocalizationKeys.xml";

    // The logger created last.
    static LocalizationLogger* Instance();

    std::vector<LocalizationLogUnit> _missedKeys;
    std::vector<LocalizationLogUnit> _emptyKeys;

    // Writes the missed list, then the empty list.
    void SerializeAll();

    // Reports; a key already listed for that language changes nothing.
    void OnKeyFailed(const std::string& languageCode, const std::string& key, const std::string& sceneName);
    void OnKeyEmpty(const std::string& languageCode, const std::string& key, const std::string& sceneName);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    static std::vector<LocalizationLogUnit> Load(const char* fileName);
    static void Write(const std::vector<LocalizationLogUnit>& list, const char* fileName);
    static void Report(std::vector<LocalizationLogUnit>& list, const char* fileName, const std::string& languageCode,
                       const std::string& key, const std::string& sceneName);

    Engine::EventToken failed_;
    Engine::EventToken empty_;
};

}  // namespace Systems::Localization
