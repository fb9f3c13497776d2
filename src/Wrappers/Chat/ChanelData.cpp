/*
 * Builds a channel's name, privacy and user names, either from a full name that Split takes apart
 * or from two user names that are joined.
 */
#include "Wrappers/Chat/ChanelData.h"

#include "engine/log/Debug.h"

namespace Wrappers::Chat {

ChanelData::ChanelData(const Platform::Chat::ChatChannel& channel)
    : name_(channel.Name), isPrivate_(channel.IsPrivate) {
    Split();
    Engine::Debug::Log("Create Channel " + name_);
}

// No Split here: the two names are known, so a colon inside the sender's name does not shift the
// boundary. name_ is declared first and so is built before the arguments are moved from.
ChanelData::ChanelData(std::string sender, std::string receiver)
    : name_(sender + ":" + receiver), isPrivate_(true), sender_(std::move(sender)), receiver_(std::move(receiver)) {}

ChanelData::ChanelData(std::string name, bool isPrivate) : name_(std::move(name)), isPrivate_(isPrivate) {
    Engine::Debug::Log("Create Channel " + name_);
    Split();
}

void ChanelData::Split() {
    if (!isPrivate_) return;
    auto colon = name_.find(':');
    // "ann:bob:x" gives sender "ann" and receiver "bob:x"; without a colon the whole name is the
    // sender and the receiver stays empty.
    sender_ = name_.substr(0, colon);
    receiver_ = colon == std::string::npos ? std::string() : name_.substr(colon + 1);
}

}  // namespace Wrappers::Chat
