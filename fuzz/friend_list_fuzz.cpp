// The stored friends list ("PhotonFriends"): any text reads or adds nothing; every name that reads is a
// sound chat user id.
#include "Fuzz.h"
#include "Wrappers/Chat/FriendSaveData.h"
#include "platform/Chat/ChatWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto parsed = Wrappers::Chat::FriendSaveData::Parse(Fuzz::Text(data, size));
    if (!parsed) return 0;
    for (const auto& entry : parsed->FriendsList)
        Fuzz::Expect(Platform::Chat::CheckName(entry.Name).empty(), "a stored name that is no user id");
    return 0;
}
