#pragma once
// The chat panel of the player canvas.
#include "Architecture/Core/View/UIController.h"

namespace Wrappers::Chat {

class ChatUIController : public Architecture::Core::View::UIController {};

}  // namespace Wrappers::Chat
