#pragma once
// One received push message and the callback type that receives a batch of them.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Services::ConcreteServices {

class RemoteData {
public:
    RemoteData() = default;
    RemoteData(std::string messageID, std::string title, std::string msg,
               std::map<std::string, std::string> recievedData)
        : RecievedData(std::move(recievedData)),
          Title(std::move(title)),
          Message(std::move(msg)),
          MessageID(std::move(messageID)) {}

    std::map<std::string, std::string> RecievedData;
    std::string Title;
    std::string Message;
    std::string MessageID;
};

using OnMessageRecievedDelegate = std::function<void(const std::vector<RemoteData>&)>;

}  // namespace Services::ConcreteServices
