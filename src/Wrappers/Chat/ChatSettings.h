#pragma once
// The chat settings asset (resources path "ChatSettings"): the chat service's application id.
#include <memory>
#include <string>

namespace Wrappers::Chat {

struct ChatSettings {
    static constexpr const char* ResourcePath = "ChatSettings";
    std::string AppId;

    // The asset, or null when the content added none.
    static std::shared_ptr<ChatSettings> Load();
};

}  // namespace Wrappers::Chat
