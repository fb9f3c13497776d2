#pragma once
// A chat server on 127.0.0.1 for local runs and tests: TCP, one JSON object per line (ChatWire).
//
// - Start(0) takes an ephemeral port; Port() tells which. One worker thread serves every connection;
//   Stop() (and the destructor) ends it and closes every socket.
// - Public channels keep their last HistoryLength messages with increasing ids; a subscription
//   answers with the subscriber lists when asked and with up to the asked number of past messages.
//   Every published message goes to every subscriber, the sender too.
// - A private message goes to its receiver when connected, and back to its sender.
// - A status goes to every connected user who lists its owner as a friend; adding a friend who has
//   set a status answers it at once; a user who leaves reads as status 0 to them.
// - Client lines are outside input: a line the protocol refuses is dropped with a warning; a sign-in
//   under a bad name or under a user id already connected is refused and the connection closed.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Platform::Chat {

class LocalChatServer {
public:
    static constexpr std::size_t HistoryLength = 100;

    LocalChatServer();
    ~LocalChatServer();
    LocalChatServer(const LocalChatServer&) = delete;
    LocalChatServer& operator=(const LocalChatServer&) = delete;

    // Listens on 127.0.0.1:port (0: any free port); false with `error` when it cannot.
    bool Start(std::uint16_t port = 0, std::string* error = nullptr);
    void Stop();
    bool Running() const;
    std::uint16_t Port() const { return port_; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(port_); }

    // Signed-in user ids (a copy, from any thread).
    std::vector<std::string> Users() const;
    // Lines refused so far (from any thread).
    int RefusedLines() const;

private:
    struct State;
    void Run();

    std::unique_ptr<State> state_;
    std::thread worker_;
    std::uint16_t port_ = 0;
};

}  // namespace Platform::Chat
