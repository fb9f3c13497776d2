/*
 * Runs a chat server on the loopback interface with one worker thread. Run polls the listening
 * socket, a wake pipe and the clients, feeds received bytes to each client's LineReader and passes
 * complete lines to State::Handle. Handle touches no socket: it appends answers to the
 * connections' output strings, which Run writes afterwards. Connections are marked dead first,
 * then closed and erased by Run at the end of a pass. Start builds a fresh State and launches the
 * worker, Stop wakes and joins it, and other threads see the user list and refusal count through
 * copies under a mutex.
 */
#include "platform/Chat/LocalChatServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/log/Debug.h"
#include "platform/Chat/ChatWire.h"

namespace Platform::Chat {

namespace {
constexpr std::size_t kMaxPendingOutput = 4u * 1024u * 1024u;  // a client that reads nothing is dropped

// One client. `closing` stops its further lines from being handled but still lets queued output go
// out; `dead` stops both, and the socket stays open until Run cleans up.
struct Connection {
    int fd = -1;
    LineReader reader;
    std::string output;
    std::string user;      // empty until signed in
    bool closing = false;  // close once the output is written
    bool dead = false;
    // The names whose status this client wants to hear. The relation is one-way: the other user
    // need not list this one.
    std::set<std::string> friends;
    // Empty until the client sends a status, which keeps "never set" apart from a status of 0.
    std::optional<int> status;
    bool hasStatusMessage = false;
    ChatMessage statusMessage;
};

// Subscribers are kept by name, not by pointer, so no entry can dangle when a connection goes;
// Find resolves them at each send. A channel stays in the map, with its history, after its last
// subscriber leaves.
struct Channel {
    std::set<std::string> subscribers;
    std::deque<std::tuple<std::string, ChatMessage, int>> history;
    // The last id given out. It is incremented before use, so the first message gets 1, and
    // trimming the history does not reset it.
    int nextId = 0;
};
}  // namespace

// Everything that belongs to one run of the server. Start replaces it as a whole, so channels,
// histories and counts do not carry over from an earlier run. `stop` is atomic because Stop sets
// it while the worker reads it.
struct LocalChatServer::State {
    int listen = -1;
    int wake[2] = {-1, -1};
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<Connection>> connections;  // worker only
    std::map<std::string, Channel> channels;               // worker only
    mutable std::mutex mutex;                              // guards the two below
    std::vector<std::string> users;
    int refused = 0;

    // `user` must not be empty, or a client that has not signed in would match; names from
    // requests have passed CheckName. The pointer is good for the current step only, since Run
    // erases dead connections at the end of a pass.
    Connection* Find(const std::string& user) {
        for (auto& c : connections)
            if (!c->dead && c->user == user) return c.get();
        return nullptr;
    }
    // Only queues the event, and on overflow only marks the connection, so callers can safely go
    // on iterating over connections. The size is tested after appending, so the event that crosses
    // the limit is already in the string.
    void Send(Connection& c, const ChatEvent& e) {
        if (c.dead) return;
        c.output += WriteEvent(e);
        if (c.output.size() > kMaxPendingOutput) {
            Engine::Debug::LogWarning("[LocalChatServer] dropped " + c.user + ": it reads nothing");
            c.dead = true;
        }
    }
    // The lock covers just the counter; it is released before logging so that readers of the count
    // do not wait for the log.
    void Refuse(Connection& c, const std::string& why) {
        {
            std::lock_guard lock(mutex);
            ++refused;
        }
        Engine::Debug::LogWarning("[LocalChatServer] refused a line from " +
                                  (c.user.empty() ? "a new client" : c.user) + ": " + why);
    }
    // Copies the names because other threads must not walk `connections`. It has to be called
    // after each sign-in and each removal, or Users() returns an outdated list.
    void PublishUsers() {
        std::lock_guard lock(mutex);
        users.clear();
        for (auto& c : connections)
            if (!c->dead && !c->user.empty()) users.push_back(c->user);
    }
    ChatEvent StatusOf(const Connection& c) const {
        ChatEvent e;
        e.kind = ChatEvent::Kind::Status;
        e.user = c.user;
        e.status = c.status.value_or(0);
        e.gotMessage = c.hasStatusMessage;
        e.message = c.statusMessage;
        return e;
    }
    // Goes to those who listed `c` as a friend, not to those whom `c` listed.
    void TellFriendsOf(const Connection& c, const ChatEvent& e) {
        for (auto& other : connections)
            if (!other->dead && other.get() != &c && other->friends.count(c.user)) Send(*other, e);
    }
    // Called for a dead connection, which Find and Send skip, so the leaving client gets nothing
    // itself. A client that never signed in has nobody to notify. Friends get status 0 even if the
    // user never set one.
    void Leave(Connection& c) {
        if (c.user.empty()) return;
        for (auto& [name, channel] : channels) {
            if (!channel.subscribers.erase(c.user)) continue;
            ChatEvent e;
            e.kind = ChatEvent::Kind::UserUnsubscribed;
            e.channel = name;
            e.user = c.user;
            for (const auto& u : channel.subscribers)
                if (auto* s = Find(u)) Send(*s, e);
        }
        ChatEvent offline;
        offline.kind = ChatEvent::Kind::Status;
        offline.user = c.user;
        offline.status = 0;
        TellFriendsOf(c, offline);
    }
    void Handle(Connection& c, const std::string& line);
};

// Answers go to the connection itself and often to others through Find. A refused line costs a
// signed-in client nothing but that line, while a client that has not signed in is told why and
// disconnected.
void LocalChatServer::State::Handle(Connection& c, const std::string& line) {
    ChatRequest r;
    std::string error;
    if (!ReadRequest(line, r, error)) {
        Refuse(c, error);
        if (c.user.empty()) {
            ChatEvent refused;
            refused.kind = ChatEvent::Kind::Refused;
            refused.text = error;
            Send(c, refused);
            // `closing` instead of `dead`, because Send has only queued the reason and a dead
            // connection's output is no longer written.
            c.closing = true;
        }
        return;
    }
    using K = ChatRequest::Kind;
    // Sign-in must come first and just once. Not signed in with Auth compares true with true and
    // passes, signed in with Publish false with false and passes; the two mixed cases differ and
    // are refused.
    if (c.user.empty() != (r.kind == K::Auth)) {
        Refuse(c, c.user.empty() ? "a request before signing in" : "a second sign-in");
        if (c.user.empty()) {
            ChatEvent refused;
            refused.kind = ChatEvent::Kind::Refused;
            refused.text = "sign in first";
            Send(c, refused);
            c.closing = true;
        }
        return;
    }
    switch (r.kind) {
        case K::Auth: {
            ChatEvent e;
            // The first holder of a name keeps it. c.user stays empty for the second client, so
            // closing it does not make Leave remove the first one's subscriptions.
            if (Find(r.user)) {
                Refuse(c, "the user id " + r.user + " is connected already");
                e.kind = ChatEvent::Kind::Refused;
                e.text = "the user id " + r.user + " is connected already";
                Send(c, e);
                c.closing = true;
                return;
            }
            c.user = r.user;
            e.kind = ChatEvent::Kind::Authed;
            Send(c, e);
            PublishUsers();
            return;
        }
        case K::Subscribe: {
            ChatEvent answer;
            answer.kind = ChatEvent::Kind::Subscribed;
            std::vector<ChatEvent> histories;
            for (const auto& name : r.names) {
                auto& channel = channels[name];
                // insert() reports false for a channel already subscribed, so the others are not
                // told twice; the answer still says true for it.
                if (channel.subscribers.insert(c.user).second) {
                    ChatEvent joined;
                    joined.kind = ChatEvent::Kind::UserSubscribed;
                    joined.channel = name;
                    joined.user = c.user;
                    for (const auto& u : channel.subscribers)
                        if (u != c.user)
                            if (auto* s = Find(u)) Send(*s, joined);
                }
                answer.channels.push_back(name);
                answer.results.push_back(true);
                // Filled after the insert, so the list includes the new subscriber.
                if (r.publishSubscribers)
                    answer.subscribers[name] = {channel.subscribers.begin(), channel.subscribers.end()};
                // The test for above 0 also protects the cast, which would turn -1 into a huge
                // count. With a history of 10 asked and 3 stored, n is 3; with 2 asked, the last 2
                // are sent, oldest first.
                if (r.history > 0 && !channel.history.empty()) {
                    ChatEvent past;
                    past.kind = ChatEvent::Kind::Messages;
                    past.channel = name;
                    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(r.history), channel.history.size());
                    for (auto it = channel.history.end() - static_cast<std::ptrdiff_t>(n); it != channel.history.end();
                         ++it) {
                        past.senders.push_back(std::get<0>(*it));
                        past.messages.push_back(std::get<1>(*it));
                        past.ids.push_back(std::get<2>(*it));
                    }
                    histories.push_back(std::move(past));
                }
            }
            // The histories are held back until here so that the client learns of its subscription
            // before messages of the channel arrive.
            Send(c, answer);
            for (const auto& h : histories) Send(c, h);
            return;
        }
        case K::Unsubscribe: {
            ChatEvent answer;
            answer.kind = ChatEvent::Kind::Unsubscribed;
            for (const auto& name : r.names) {
                auto it = channels.find(name);
                // Channels the client was not in are missing from the answer, which may thus be
                // empty. find() is used because channels[name] would create the channel.
                if (it == channels.end() || !it->second.subscribers.erase(c.user)) continue;
                answer.channels.push_back(name);
                ChatEvent left;
                left.kind = ChatEvent::Kind::UserUnsubscribed;
                left.channel = name;
                left.user = c.user;
                for (const auto& u : it->second.subscribers)
                    if (auto* s = Find(u)) Send(*s, left);
            }
            Send(c, answer);
            return;
        }
        case K::Publish: {
            auto it = channels.find(r.channel);
            if (it == channels.end() || !it->second.subscribers.count(c.user)) {
                Refuse(c, "a message to " + r.channel + ", which it has not subscribed");
                return;
            }
            auto& channel = it->second;
            // The message is stored with its id before it goes out, then the oldest entries are
            // dropped down to HistoryLength. The sender is a subscriber too, so the loop below
            // sends its own message back to it.
            int id = ++channel.nextId;
            channel.history.emplace_back(c.user, r.message, id);
            while (channel.history.size() > HistoryLength) channel.history.pop_front();
            ChatEvent e;
            e.kind = ChatEvent::Kind::Messages;
            e.channel = r.channel;
            e.senders = {c.user};
            e.messages = {r.message};
            e.ids = {id};
            for (const auto& u : channel.subscribers)
                if (auto* s = Find(u)) Send(*s, e);
            return;
        }
        case K::Private: {
            ChatEvent e;
            e.kind = ChatEvent::Kind::Private;
            e.user = c.user;
            e.to = r.to;
            e.message = r.message;
            // The sender gets a copy whether or not the receiver is connected; nothing is stored
            // for later delivery. The comparison with &c keeps a message to oneself from arriving
            // twice.
            if (auto* target = Find(r.to); target && target != &c) Send(*target, e);
            Send(c, e);
            return;
        }
        case K::Status: {
            c.status = r.status;
            c.hasStatusMessage = r.hasMessage;
            // A status without a message clears the earlier one, so an old text is not kept beside
            // a new status.
            c.statusMessage = r.hasMessage ? r.message : ChatMessage{};
            TellFriendsOf(c, StatusOf(c));
            return;
        }
        case K::AddFriends:
            for (const auto& name : r.names) {
                c.friends.insert(name);
                // The name is remembered even if nobody of that name is connected, so later
                // statuses reach this client. A friend who has already set a status is reported at
                // once.
                if (auto* f = Find(name); f && f->status) Send(c, StatusOf(*f));
            }
            return;
        case K::RemoveFriends:
            for (const auto& name : r.names) c.friends.erase(name);
            return;
    }
}

// The state exists before Start, so Users and RefusedLines can be asked at any point and answer
// with an empty list and 0.
LocalChatServer::LocalChatServer() : state_(std::make_unique<State>()) {}

LocalChatServer::~LocalChatServer() { Stop(); }

// Pass port 0 to let the system choose one; port_ then holds the real number. A call while the
// worker exists returns true and changes nothing, whatever port it names.
bool LocalChatServer::Start(std::uint16_t port, std::string* error) {
    // The text is built before Stop, whose own system calls could overwrite errno. Stop closes
    // whatever was opened so far, as unopened descriptors are still -1.
    auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + std::strerror(errno);
        Stop();
        return false;
    };
    if (worker_.joinable()) return true;
    state_ = std::make_unique<State>();
    if (::pipe2(state_->wake, O_CLOEXEC | O_NONBLOCK) != 0) return fail("pipe");
    state_->listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (state_->listen < 0) return fail("socket");
    // Lets the port be bound again soon after a stop, while old connections on it linger in
    // TIME_WAIT.
    int one = 1;
    ::setsockopt(state_->listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(state_->listen, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) return fail("bind");
    if (::listen(state_->listen, 16) != 0) return fail("listen");
    socklen_t len = sizeof sa;
    ::getsockname(state_->listen, reinterpret_cast<sockaddr*>(&sa), &len);
    port_ = ntohs(sa.sin_port);
    worker_ = std::thread([this] { Run(); });
    return true;
}

// Works after a failed Start, after a normal run and when repeated, because closed descriptors are
// set to -1. It must not run on the worker thread, which it joins.
void LocalChatServer::Stop() {
    if (!state_) return;
    // The flag is set before the wake byte is written: in the other order the worker could wake,
    // find `stop` still false and sleep again in poll, which has no timeout.
    state_->stop = true;
    if (state_->wake[1] >= 0) {
        char c = 1;
        (void)!::write(state_->wake[1], &c, 1);
    }
    // Until the join returns, connections belong to the worker, so they are closed and cleared
    // after it.
    if (worker_.joinable()) worker_.join();
    for (auto& c : state_->connections)
        if (c->fd >= 0) ::close(c->fd);
    state_->connections.clear();
    for (int* fd : {&state_->listen, &state_->wake[0], &state_->wake[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    // With no connections left this empties the published list, while the refusal count stays
    // readable.
    state_->PublishUsers();
}

bool LocalChatServer::Running() const { return worker_.joinable() && !state_->stop; }

std::vector<std::string> LocalChatServer::Users() const {
    std::lock_guard lock(state_->mutex);
    return state_->users;
}

int LocalChatServer::RefusedLines() const {
    std::lock_guard lock(state_->mutex);
    return state_->refused;
}

void LocalChatServer::Run() {
    State& s = *state_;
    char buffer[4096];
    while (!s.stop) {
        // Rebuilt in each pass: slots 0 and 1 are fixed and connection i sits at i + 2.
        // Connections must therefore not be added or removed until the reading loop is done.
        std::vector<pollfd> fds = {{s.listen, POLLIN, 0}, {s.wake[0], POLLIN, 0}};
        // Writability is asked for only while output waits; an idle socket is almost always
        // writable and would make poll return at once, over and over.
        for (auto& c : s.connections)
            fds.push_back({c->fd, static_cast<short>(POLLIN | (c->output.empty() ? 0 : POLLOUT)), 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            Engine::Debug::LogError(std::string("[LocalChatServer] poll: ") + std::strerror(errno));
            break;
        }
        if (fds[1].revents) {
            char drain[64];
            // The pipe is non-blocking, so this loop ends when it is empty instead of hanging.
            while (::read(s.wake[0], drain, sizeof drain) > 0) {
            }
        }
        for (std::size_t i = 0; i < s.connections.size(); ++i) {
            Connection& c = *s.connections[i];
            short ev = fds[i + 2].revents;
            if (ev & (POLLIN | POLLHUP | POLLERR)) {
                // One read of up to 4096 bytes per client and pass. What remains makes the next
                // poll return immediately, so a busy client cannot hold up the others.
                ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
                if (n > 0) {
                    c.reader.Feed(buffer, static_cast<std::size_t>(n));
                    std::string line;
                    bool oversized = false;
                    // Checked again before each line, since Handle may have set either flag; the
                    // lines behind a refused sign-in are not handled.
                    while (!c.closing && !c.dead && c.reader.Next(line, oversized)) {
                        if (oversized)
                            s.Refuse(c, "a line above " + std::to_string(MaxLineBytes) + " bytes");
                        else
                            s.Handle(c, line);
                    }
                } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                    // Zero bytes means that the peer has closed its side. EAGAIN and EINTR are no
                    // failure and leave the connection for the next pass.
                    c.dead = true;
                }
            }
        }
        // Writes after reading: what the reads queued goes out in this pass where the socket takes it.
        for (auto& c : s.connections) {
            while (!c->dead && !c->output.empty()) {
                // MSG_NOSIGNAL turns a write to a closed peer into an error; without it SIGPIPE
                // would by default end the process. A partial write removes just the bytes sent,
                // and a full socket leaves the rest for a later pass.
                ssize_t n = ::send(c->fd, c->output.data(), c->output.size(), MSG_NOSIGNAL);
                if (n > 0) {
                    c->output.erase(0, static_cast<std::size_t>(n));
                } else {
                    if (n < 0 && errno != EAGAIN && errno != EINTR) c->dead = true;
                    break;
                }
            }
            // The end of an orderly refusal: once the reason is written out, the connection may
            // go.
            if (c->closing && c->output.empty()) c->dead = true;
        }
        bool changed = false;
        for (auto& c : s.connections)
            if (c->dead && c->fd >= 0) {
                // Leave queues events on other connections while the vector is still whole;
                // erasing waits until after the loop, with fd -1 as the mark. The queued events
                // are written from the next pass on.
                s.Leave(*c);
                ::close(c->fd);
                c->fd = -1;
                changed = true;
            }
        std::erase_if(s.connections, [](const auto& c) { return c->fd < 0; });
        if (changed) s.PublishUsers();
        if (fds[0].revents & POLLIN) {
            // Accepts until the non-blocking socket has no more waiting clients. This comes last
            // because new connections have no slot in this pass's `fds`.
            for (;;) {
                int fd = ::accept4(s.listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd < 0) break;
                auto c = std::make_unique<Connection>();
                c->fd = fd;
                s.connections.push_back(std::move(c));
            }
        }
    }
}

}  // namespace Platform::Chat
