#pragma once
// The chat's remote configuration document.
#include <optional>
#include <string>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Wrappers::RemoteConfig {

struct ChatConfig {
    std::string MinimumAppVersion;
    std::vector<std::string> Bans;

    // The document read from JSON (members by name); nothing for a text that is no such object.
    static std::optional<ChatConfig> Parse(const std::string& text);
};

ENGINE_TYPE(ChatConfig, "Wrappers.RemoteConfig.ChatConfig")
    .Field("MinimumAppVersion", &ChatConfig::MinimumAppVersion)
    .Field("Bans", &ChatConfig::Bans);

}  // namespace Wrappers::RemoteConfig
