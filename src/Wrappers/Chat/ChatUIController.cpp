/*
 * Registers the chat panel with the type registry, with UIController as its base.
 */
#include "Wrappers/Chat/ChatUIController.h"

#include "engine/types/TypeRegistry.h"

namespace Wrappers::Chat {

ENGINE_TYPE(ChatUIController, "Wrappers.Chat.ChatUIController").Base<Architecture::Core::View::UIController>();

}  // namespace Wrappers::Chat
