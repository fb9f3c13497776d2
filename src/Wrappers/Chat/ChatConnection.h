#pragma once
// When the chat may connect. IsObjectPlaced(): a construction with the object id "RadioTable" is
// saved in the current slot.
namespace Wrappers::Chat {

class ChatConnection {
public:
    static constexpr const char* RadioObjectId = "RadioTable";

    static bool IsObjectPlaced();
};

}  // namespace Wrappers::Chat
