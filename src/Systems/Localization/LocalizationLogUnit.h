#pragma once
// One reported key: language, key and the scene it was reported from.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Systems::Localization {

struct LocalizationLogUnit {
    std::string LanguageCode;
    std::string LanguageKey;
    std::string SceneName;
};

ENGINE_TYPE(LocalizationLogUnit, "Systems.Localization.LocalizationLogUnit")
    .Field("LanguageCode", &LocalizationLogUnit::LanguageCode)
    .Field("LanguageKey", &LocalizationLogUnit::LanguageKey)
    .Field("SceneName", &LocalizationLogUnit::SceneName);

}  // namespace Systems::Localization
