/*
 * Runs a chat session over one non-blocking TCP socket owned by a worker thread. Requests become
 * text lines in outbound_, a byte in a pipe wakes the worker, and the worker writes them. What it
 * reads comes back as items in inbound_, which Service applies to the channels and reports to the
 * listener. The two queues and closeProblem_ are shared under mutex_, while the session state and
 * the channels belong to the thread that calls Service and are not touched by the worker. A new
 * connection joins the old worker before it resets anything.
 */
#include "platform/Chat/ChatClient.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace Platform::Chat {

namespace {

// Both bounds apply to a single poll call. The write bound starts again whenever the socket
// accepts more bytes, so a long line to a slow server may take longer in total.
constexpr int kConnectTimeoutMs = 10000;
constexpr int kWriteTimeoutMs = 10000;
// How long a closing client waits for the server to close its side once everything is written.
constexpr int kCloseTimeoutMs = 5000;

// The mutex and the text are function-local statics, created on first use, so they also work when
// called during the start-up of other static objects.
std::mutex& AddressMutex() {
    static std::mutex m;
    return m;
}
std::string& AddressText() {
    static std::string a;
    return a;
}

// Writes all of `data`; false when the socket fails or stays full past the bound.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE
        // would by default end the process. A partial send is normal: if 4000 of 10000 bytes are
        // taken, the next round offers the remaining 6000.
        ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            if (::poll(&p, 1, kWriteTimeoutMs) <= 0) return false;
            continue;
        }
        return false;
    }
    return true;
}

// Ends the sending side and waits, bounded, for the server to close: the server has then read every
// line. Closing with the server's lines still unread would reset the connection, and the server could
// lose the last lines. What arrives meanwhile is dropped. Empty, or why the close was not clean.
std::string CloseAfterServer(int fd) {
    std::string problem;
    if (::shutdown(fd, SHUT_WR) != 0) {
        problem = std::string("shutdown: ") + std::strerror(errno);
    } else {
        // The deadline is fixed once and the remaining time is recomputed each round, so a server
        // that keeps sending cannot extend the wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCloseTimeoutMs);
        char buffer[4096];
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
            pollfd p{fd, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) == 0) {
                problem = "the server did not close the connection within " + std::to_string(kCloseTimeoutMs) + " ms";
                break;
            }
            // An interrupted poll also gets here. With nothing to read, recv then reports EAGAIN
            // and the loop goes round with the time that is left.
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            // Zero bytes means the server has closed its side, which is the successful end and
            // leaves the problem text empty.
            if (n == 0) break;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                problem = std::string("the connection failed while closing: ") + std::strerror(errno);
                break;
            }
        }
    }
    ::close(fd);
    return problem;
}

}  // namespace

std::optional<ChatAddress> ChatAddress::Parse(const std::string& text) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    ChatAddress a;
    a.host = text.substr(0, colon);
    if (a.host == "localhost") a.host = "127.0.0.1";
    in_addr addr{};
    if (::inet_pton(AF_INET, a.host.c_str(), &addr) != 1) return std::nullopt;
    if ((ntohl(addr.s_addr) >> 24) != 127) return std::nullopt;  // loopback only
    unsigned port = 0;
    const char* begin = text.data() + colon + 1;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(begin, end, port);
    // The digits must reach the end of the text, so "80x" fails with p short of end. 65536 fits
    // the unsigned variable and has to be caught by the range test before the cast to 16 bits
    // would wrap it to 0.
    if (ec != std::errc() || p != end || begin == end || port == 0 || port > 65535) return std::nullopt;
    a.port = static_cast<std::uint16_t>(port);
    return a;
}

void ChatClient::SetServerAddress(std::string address) {
    std::lock_guard lock(AddressMutex());
    AddressText() = std::move(address);
}

// Returns a copy, since a reference would be read after the lock is released.
std::string ChatClient::ServerAddress() {
    std::lock_guard lock(AddressMutex());
    return AddressText();
}

// The listener may be null, as each use tests it first. Nothing is connected until Connect is
// called.
ChatClient::ChatClient(IChatClientListener* listener) : listener_(listener) {}

// Flushes like Disconnect and can block as long, but reports no problem to the listener.
ChatClient::~ChatClient() { StopWorker(true); }

bool ChatClient::Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) {
    if (state_ != ChatState::Uninitialized && state_ != ChatState::Disconnected) {
        if (listener_) listener_->DebugReturn(DebugLevel::Error, "Connect: the client is connecting or connected");
        return false;
    }
    if (auto why = CheckName(userId); !why.empty()) {
        if (listener_) listener_->DebugReturn(DebugLevel::Error, "Connect: the user id is " + why);
        return false;
    }
    auto address = ChatAddress::Parse(ServerAddress());
    if (!address) {
        if (listener_)
            listener_->DebugReturn(DebugLevel::Error,
                                   "Connect: no loopback chat server address (\"" + ServerAddress() + "\")");
        return false;
    }
    // After a lost connection the finished thread is still joinable, and assigning a new thread
    // over it would terminate the program. The join also ensures that the old worker can no longer
    // push into the queues cleared below.
    StopWorker(false);
    userId_ = userId;
    appId_ = appId;
    appVersion_ = appVersion;
    address_ = address->ToString();
    // Channels do not carry over to a new session. Callers that still hold a shared pointer keep
    // the old object, which gets no further updates.
    public_.clear();
    private_.clear();
    // Non-blocking at both ends: the worker can drain the pipe until it is empty without hanging,
    // and a full pipe cannot stall a sender.
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (listener_) listener_->DebugReturn(DebugLevel::Error, std::string("Connect: ") + std::strerror(errno));
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        inbound_.clear();
        outbound_.clear();
        // The authentication line is queued directly because Send refuses everything until the
        // server has accepted the user. Being first in the emptied queue, it is also the first
        // line written.
        ChatRequest auth;
        auth.kind = ChatRequest::Kind::Auth;
        auth.user = userId;
        auth.appId = appId;
        auth.appVersion = appVersion;
        outbound_.push_back(WriteRequest(auth));
    }
    // StopWorker has left stop_ set, so the flags must be reset before the thread starts or its
    // loop would end at once.
    stop_ = false;
    closing_ = false;
    closeProblem_.clear();
    SetState(ChatState::ConnectingToFrontEnd);
    worker_ = std::thread([this, a = *address] { Run(a); });
    return true;
}

void ChatClient::StopWorker(bool flush) {
    (flush ? closing_ : stop_) = true;
    // The worker may be asleep in a poll without a timeout, so setting the flag alone would not
    // wake it. The write result can be ignored: a full pipe is already readable.
    if (wake_[1] >= 0) {
        char c = 1;
        (void)!::write(wake_[1], &c, 1);
    }
    if (worker_.joinable()) worker_.join();
    // The pipe is closed only after the join, as the worker polls it until then. Setting -1 lets a
    // repeated call skip both the write and the close.
    for (int& fd : wake_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

// Blocks the caller until the worker has ended, including a connection attempt still in progress.
// A second call finds no worker, no problem and empty queues, so it reports nothing.
void ChatClient::Disconnect() {
    StopWorker(true);
    std::string problem;
    {
        std::lock_guard lock(mutex_);
        problem.swap(closeProblem_);
        // Requests left in the queue: the connection was lost before they could be written.
        if (problem.empty() && !outbound_.empty()) {
            // A failed connection leaves at least the authentication line here. If Service has not
            // yet delivered the Lost item, its reason is added, as in "1 requests were not sent
            // (cannot connect to ...)".
            problem = std::to_string(outbound_.size()) + " requests were not sent";
            for (const auto& item : inbound_)
                if (item.kind == Inbound::Kind::Lost) problem += " (" + item.text + ")";
        }
        inbound_.clear();
        outbound_.clear();
    }
    // Assigned directly instead of through SetState, so the listener gets no state callback. A
    // client that never connected stays Uninitialized.
    if (state_ != ChatState::Uninitialized) state_ = ChatState::Disconnected;
    if (!problem.empty() && listener_) listener_->DebugReturn(DebugLevel::Error, "[ChatClient] Disconnect: " + problem);
}

void ChatClient::Push(Inbound item) {
    std::lock_guard lock(mutex_);
    inbound_.push_back(std::move(item));
}

void ChatClient::Run(ChatAddress address) {
    // A failure while the owner is closing is reported by Disconnect, the last word the owner hears.
    auto lost = [this](const std::string& why) {
        // Disconnect empties inbound_ without delivering it, so a reason pushed there would go
        // unreported; closeProblem_ is where Disconnect looks first.
        if (closing_) {
            std::lock_guard lock(mutex_);
            closeProblem_ = why;
        } else {
            Push({Inbound::Kind::Lost, {}, why});
        }
    };
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return lost(std::string("socket: ") + std::strerror(errno));
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(address.port);
    ::inet_pton(AF_INET, address.host.c_str(), &sa.sin_addr);
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    if (rc != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int err = 0;
        socklen_t len = sizeof err;
        if (::poll(&p, 1, kConnectTimeoutMs) <= 0) {
            ::close(fd);
            return lost("cannot connect to " + address.ToString() + ": no answer");
        }
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len);
        // The outcome of a pending connect is fetched from SO_ERROR and copied into rc and errno,
        // so immediate and delayed failures share the check below. A refused port gives err =
        // ECONNREFUSED and rc = -1.
        rc = err == 0 ? 0 : -1;
        errno = err;
    }
    if (rc != 0) {
        // The text is taken before close, which may change errno.
        std::string why = std::strerror(errno);
        ::close(fd);
        return lost("cannot connect to " + address.ToString() + ": " + why);
    }
    // Queued before the authentication line is written, so Service enters Authenticating before it
    // can meet the server's answer.
    Push({Inbound::Kind::Transport, {}, {}});
    // Lives outside the loop because a read may end in the middle of a line and the rest arrives
    // in a later round.
    LineReader reader;
    char buffer[4096];
    while (!stop_) {
        // Read before taking the queue: every request queued before the owner asked to close is in it.
        const bool closing = closing_;
        std::deque<std::string> out;
        {
            std::lock_guard lock(mutex_);
            out.swap(outbound_);
        }
        // Written without the lock, so a slow socket does not block Send or Service on the mutex.
        for (const auto& line : out)
            if (!WriteAll(fd, line)) {
                ::close(fd);
                return lost("the connection to " + address.ToString() + " failed while sending");
            }
        if (closing) {
            std::string problem = CloseAfterServer(fd);
            if (!problem.empty()) lost(problem + " (" + address.ToString() + ")");
            return;
        }
        // No timeout is needed: Send queues its line before it writes the wake byte. A line added
        // after the swap above therefore leaves the pipe readable, and the poll returns at once.
        pollfd p[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (p[1].revents) {
            char drain[64];
            // Many wake bytes collapse into one round, since the next pass takes the whole queue
            // anyway. Undrained bytes would make the poll return again and again.
            while (::read(wake_[0], drain, sizeof drain) > 0) {
            }
        }
        if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            // One read per round is enough, because poll reports the socket again while bytes
            // remain. Hang-up and error also come here, so that recv shows them as 0 or a failure.
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) {
                ::close(fd);
                return lost("the server closed the connection");
            }
            reader.Feed(buffer, static_cast<std::size_t>(n));
            std::string line, error;
            bool oversized = false;
            while (reader.Next(line, oversized)) {
                if (oversized) {
                    Push({Inbound::Kind::Warning,
                          {},
                          "dropped a line above " + std::to_string(MaxLineBytes) + " bytes"});
                    continue;
                }
                Inbound item{Inbound::Kind::Event, {}, {}};
                std::vector<std::string> warnings;
                bool ok = ReadEvent(line, item.event, error, warnings);
                // Warnings go in ahead of their event, so the listener hears them first, and they
                // are reported even when the line itself is dropped.
                for (auto& w : warnings) Push({Inbound::Kind::Warning, {}, w});
                if (ok)
                    Push(std::move(item));
                else
                    Push({Inbound::Kind::Warning, {}, "dropped a line from the server: " + error});
            }
        }
    }
    ::close(fd);
}

// True means queued, not delivered. CanChat reads state_ without a lock, so requests belong on the
// thread that calls Service.
bool ChatClient::Send(const ChatRequest& request) {
    if (!CanChat()) return false;
    {
        std::lock_guard lock(mutex_);
        outbound_.push_back(WriteRequest(request));
    }
    char c = 1;
    (void)!::write(wake_[1], &c, 1);
    return true;
}

// Reports real changes only. The new state is stored first, so a callback that asks for State or
// sends a request already sees it.
void ChatClient::SetState(ChatState state) {
    if (state_ == state) return;
    state_ = state;
    if (listener_) listener_->OnChatStateChange(state);
}

void ChatClient::Service() {
    std::deque<Inbound> items;
    {
        // The queue is swapped out so that callbacks run without the lock. A callback may call
        // Send or Disconnect, which take the same non-recursive mutex. Items arriving meanwhile
        // wait for the next call.
        std::lock_guard lock(mutex_);
        items.swap(inbound_);
    }
    for (auto& item : items) {
        // A callback may disconnect; what was queued before that is dropped with it.
        if (state_ == ChatState::Disconnected || state_ == ChatState::Uninitialized) break;
        switch (item.kind) {
            case Inbound::Kind::Transport: SetState(ChatState::Authenticating); break;
            case Inbound::Kind::Warning:
                if (listener_) listener_->DebugReturn(DebugLevel::Warning, "[ChatClient] " + item.text);
                break;
            case Inbound::Kind::Lost:
                if (listener_) listener_->DebugReturn(DebugLevel::Error, "[ChatClient] " + item.text);
                // The state changes before OnDisconnected, so the listener may call Connect from
                // that callback.
                SetState(ChatState::Disconnected);
                if (listener_) listener_->OnDisconnected();
                break;
            case Inbound::Kind::Event: Apply(item.event); break;
        }
    }
}

void ChatClient::Apply(const ChatEvent& e) {
    using K = ChatEvent::Kind;
    switch (e.kind) {
        case K::Authed:
            SetState(ChatState::ConnectedToFrontEnd);
            if (listener_) listener_->OnConnected();
            break;
        case K::Refused:
            if (listener_) listener_->DebugReturn(DebugLevel::Error, "[ChatClient] the server refused: " + e.text);
            // Sets the flag that ends the worker's loop at its next check; the thread itself is
            // joined later by StopWorker.
            stop_ = true;
            SetState(ChatState::Disconnected);
            if (listener_) listener_->OnDisconnected();
            break;
        case K::Subscribed:
            for (std::size_t i = 0; i < e.channels.size(); ++i) {
                // results runs parallel to channels: with channels a, b and results true, false,
                // only a is created. The listener still gets both lists in full.
                if (!e.results[i]) continue;
                auto channel = TryGetChannel(e.channels[i], false);
                if (!channel) {
                    channel = std::make_shared<ChatChannel>();
                    channel->Name = e.channels[i];
                    public_.push_back(channel);
                }
                // The subscriber set is replaced only if the event has an entry for this channel;
                // otherwise the known subscribers stay.
                if (auto it = e.subscribers.find(e.channels[i]); it != e.subscribers.end())
                    channel->Subscribers = {it->second.begin(), it->second.end()};
            }
            if (listener_) listener_->OnSubscribed(e.channels, e.results);
            break;
        case K::Unsubscribed:
            for (const auto& name : e.channels) std::erase_if(public_, [&](const auto& c) { return c->Name == name; });
            if (listener_) listener_->OnUnsubscribed(e.channels);
            break;
        case K::Messages: {
            auto channel = TryGetChannel(e.channel, false);
            if (!channel) {
                if (listener_)
                    listener_->DebugReturn(DebugLevel::Warning,
                                           "[ChatClient] messages of a channel not subscribed: " + e.channel);
                break;
            }
            // The three lists are read by the same index, so senders and ids must be at least as
            // long as messages. The user's own messages are stored too but left out of received_.
            for (std::size_t i = 0; i < e.messages.size(); ++i) {
                channel->Add(e.senders[i], e.messages[i], e.ids[i]);
                if (e.senders[i] != userId_) ++received_;
            }
            if (listener_) listener_->OnGetMessages(e.channel, e.senders, e.messages);
            break;
        }
        case K::Private: {
            // Both directions share one channel named after the other person. For own id "ann", a
            // message from "bob" and one sent to "bob" both land in "ann:bob".
            const std::string& other = e.user == userId_ ? e.to : e.user;
            const std::string name = PrivateChannelName(other);
            auto channel = TryGetChannel(name, true);
            if (!channel) {
                channel = std::make_shared<ChatChannel>();
                channel->Name = name;
                channel->IsPrivate = true;
                private_.push_back(channel);
            }
            // The id is counted up locally for each private channel, so the first message gets 1
            // and the next 2.
            channel->Add(e.user, e.message, channel->LastMsgId + 1);
            if (e.user != userId_) ++received_;
            if (listener_) listener_->OnPrivateMessage(e.user, e.message, name);
            break;
        }
        case K::Status:
            if (listener_) listener_->OnStatusUpdate(e.user, e.status, e.gotMessage, e.message);
            break;
        case K::UserSubscribed:
        case K::UserUnsubscribed: {
            // A channel that is not kept here has no set to update, but the listener is told all
            // the same.
            auto channel = TryGetChannel(e.channel, false);
            if (channel) {
                if (e.kind == K::UserSubscribed)
                    channel->Subscribers.insert(e.user);
                else
                    channel->Subscribers.erase(e.user);
            }
            if (!listener_) break;
            if (e.kind == K::UserSubscribed)
                listener_->OnUserSubscribed(e.channel, e.user);
            else
                listener_->OnUserUnsubscribed(e.channel, e.user);
            break;
        }
    }
}

// Only queues the request; a channel appears in public_ when the server's Subscribed event is
// applied in Service. Unsubscribe likewise leaves the channel in place until its event arrives.
bool ChatClient::Subscribe(const std::vector<std::string>& channels, int messagesFromHistory, bool publishSubscribers) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::Subscribe;
    r.names = channels;
    r.history = messagesFromHistory;
    r.publishSubscribers = publishSubscribers;
    return Send(r);
}

bool ChatClient::Unsubscribe(const std::vector<std::string>& channels) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::Unsubscribe;
    r.names = channels;
    return Send(r);
}

// The message is not added to the channel here, only by an event from the server. sent_ goes up
// once the request is queued, so it does not prove delivery.
bool ChatClient::PublishMessage(const std::string& channelName, const ChatMessage& message) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::Publish;
    r.channel = channelName;
    r.message = message;
    bool ok = Send(r);
    if (ok) ++sent_;
    return ok;
}

bool ChatClient::SendPrivateMessage(const std::string& target, const ChatMessage& message) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::Private;
    r.to = target;
    r.message = message;
    bool ok = Send(r);
    if (ok) ++sent_;
    return ok;
}

bool ChatClient::SetOnlineStatus(int status) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::Status;
    r.status = status;
    return Send(r);
}

// hasMessage tells an empty message from no message at all, since the message field holds a value
// either way.
bool ChatClient::SetOnlineStatus(int status, const ChatMessage& message) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::Status;
    r.status = status;
    r.message = message;
    r.hasMessage = true;
    return Send(r);
}

// The client keeps no friend list of its own; both friend requests only pass the names on.
bool ChatClient::AddFriends(const std::vector<std::string>& friends) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::AddFriends;
    r.names = friends;
    return Send(r);
}

bool ChatClient::RemoveFriends(const std::vector<std::string>& friends) {
    ChatRequest r;
    r.kind = ChatRequest::Kind::RemoveFriends;
    r.names = friends;
    return Send(r);
}

// Names are compared exactly, in list order, and null means not found. The shared pointer keeps
// the channel alive for the caller even after it leaves the list.
std::shared_ptr<ChatChannel> ChatClient::TryGetChannel(const std::string& name, bool isPrivate) const {
    const auto& list = isPrivate ? private_ : public_;
    for (const auto& c : list)
        if (c->Name == name) return c;
    return nullptr;
}

std::shared_ptr<ChatChannel> ChatClient::TryGetChannel(const std::string& name) const {
    if (auto c = TryGetChannel(name, false)) return c;
    return TryGetChannel(name, true);
}

// A later private message with the same user opens a new channel under this name, with no old
// messages and ids starting at 1 again.
bool ChatClient::RemovePrivateChannel(const std::string& name) {
    return std::erase_if(private_, [&](const auto& c) { return c->Name == name; }) > 0;
}

}  // namespace Platform::Chat
