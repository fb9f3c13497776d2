#pragma once
// A channel by name: public, or private between two users ("sender:receiver", split at the first colon).
#include <memory>
#include <string>

#include "platform/Chat/ChatTypes.h"

namespace Wrappers::Chat {

class ChanelData {
public:
    // From the client's channel: its name and privacy; logs "Create Channel " + name.
    explicit ChanelData(const Platform::Chat::ChatChannel& channel);
    // A private channel named sender + ":" + receiver.
    ChanelData(std::string sender, std::string receiver);
    // Two literals are two user names (not a name and a truth value).
    ChanelData(const char* sender, const char* receiver) : ChanelData(std::string(sender), std::string(receiver)) {}
    // Logs "Create Channel " + name; a private name is split at its colon.
    ChanelData(std::string name, bool isPrivate);
    virtual ~ChanelData() = default;

    virtual const std::string& Name() const { return name_; }
    virtual bool IsPrivate() const { return isPrivate_; }
    virtual const std::string& Sender() const { return sender_; }
    virtual const std::string& Receiver() const { return receiver_; }

private:
    void Split();
    std::string name_;
    bool isPrivate_ = false;
    std::string sender_, receiver_;
};

}  // namespace Wrappers::Chat
