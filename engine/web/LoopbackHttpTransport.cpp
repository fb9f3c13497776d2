/*
 * Performs one HTTP exchange with a server on this machine for each accepted request. Begin parses
 * and checks the request on the caller's thread and answers a refusal with an exchange that is
 * already finished. Otherwise an HttpExchange starts a worker that resolves, connects, sends,
 * receives and decodes in that order, then publishes the result through Finish. The mutex covers
 * what worker and caller share: the response, the finished flag and the progress counters.
 * Cancelling uses an atomic flag plus a pipe that is polled beside the socket in every wait.
 */
#include "engine/web/LoopbackHttpTransport.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Engine {

namespace {

// Compared with the buffered bytes only while the blank line that ends the head has not been
// found.
constexpr size_t kMaxHeaderBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 256u * 1024u * 1024u;

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char above 0x7f can be.
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return s.substr(a, b - a);
}

// Decodes a complete chunked body; false when it is malformed or incomplete.
bool DecodeChunked(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out) {
    // At the top of each pass pos is the start of a chunk-size line. For "4\r\nWiki\r\n0\r\n\r\n"
    // it goes 0, then 3 (data), then 9 (the "0" line), where decoding ends.
    size_t pos = 0;
    out.clear();
    for (;;) {
        size_t eol = pos;
        while (eol + 1 < in.size() && !(in[eol] == '\r' && in[eol + 1] == '\n')) ++eol;
        if (eol + 1 >= in.size()) return false;
        std::string line(in.begin() + static_cast<std::ptrdiff_t>(pos), in.begin() + static_cast<std::ptrdiff_t>(eol));
        // A chunk extension is dropped: "1a;name=x" becomes "1a", which is 26 bytes.
        if (auto semi = line.find(';'); semi != std::string::npos) line.resize(semi);
        line = Trim(line);
        // Fifteen hex digits are 60 bits, so the sum below cannot overflow a 64-bit size_t.
        if (line.empty() || line.size() > 15) return false;
        size_t size = 0;
        for (char c : line) {
            int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                    : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                : -1;
            if (v < 0) return false;
            size = size * 16 + static_cast<size_t>(v);
        }
        pos = eol + 2;
        if (size == 0) return true;  // trailers are ignored
        // The size limit is tested first so that size + 2 cannot wrap. pos is at most in.size()
        // here, so the subtraction cannot wrap either. The 2 is the line end after the data.
        if (size > kMaxBodyBytes || in.size() - pos < size + 2) return false;
        out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(pos),
                   in.begin() + static_cast<std::ptrdiff_t>(pos + size));
        pos += size + 2;
        if (out.size() > kMaxBodyBytes) return false;
    }
}

class HttpExchange : public WebExchange {
public:
    // The thread is started in the constructor body, not the initializer list, because the worker
    // uses members declared after worker_, such as the mutex and the abort flag.
    HttpExchange(HttpUrl url, WebRequestData request) : url_(std::move(url)), request_(std::move(request)) {
        // Both pipe ends are non-blocking, so the write in Abort can never stall its caller. If no
        // pipe can be made, the exchange is finished at once and has no worker.
        if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
            Finish(WebResponse::NetworkFailure(std::string(WebErrors::CannotConnect) + ": " + std::strerror(errno)));
            return;
        }
        worker_ = std::thread([this] { Run(); });
    }
    ~HttpExchange() override {
        // The order matters: the abort wakes the worker, the join waits until it has stopped using
        // the pipe, and only then are the descriptors closed. Destroying a thread that is still
        // joinable would terminate the program.
        Abort();
        if (worker_.joinable()) worker_.join();
        for (int fd : wake_)
            if (fd >= 0) ::close(fd);
    }
    bool Finished() override {
        std::lock_guard lock(mutex_);
        return finished_;
    }
    WebResponse TakeResponse() override {
        std::lock_guard lock(mutex_);
        // Moves the response out, so take it once, after Finished has returned true.
        return std::move(response_);
    }
    float Progress() const override {
        std::lock_guard lock(mutex_);
        if (finished_) return 1.0f;
        // Without a positive Content-Length (chunked, read-to-close or empty body) progress stays
        // 0 until the exchange finishes, then jumps to 1.
        if (expected_ <= 0) return 0.0f;
        return static_cast<float>(static_cast<double>(received_) / static_cast<double>(expected_));
    }
    void Abort() override {
        // Only the first call goes on to write. The flag is set before the byte, so a worker woken
        // by the pipe already sees the abort.
        if (aborted_.exchange(true)) return;
        if (wake_[1] >= 0) {
            char b = 1;
            // The byte is never read back, so the pipe stays readable and every later Wait also
            // returns false at once.
            [[maybe_unused]] auto n = ::write(wake_[1], &b, 1);
        }
    }

private:
    void Finish(WebResponse r) {
        // Response and flag change under one lock, so a caller that sees finished_ true also finds
        // the whole response.
        std::lock_guard lock(mutex_);
        response_ = std::move(r);
        finished_ = true;
    }

    // Waits until the socket is ready for `events`; false when aborted or on a socket error.
    bool Wait(int fd, short events) {
        for (;;) {
            pollfd p[2] = {{fd, events, 0}, {wake_[0], POLLIN, 0}};
            // There is no time limit here; a silent server is waited for until Abort writes to the
            // pipe.
            int n = ::poll(p, 2, -1);
            if (n < 0 && errno == EINTR) continue;
            // An abort wins even when the socket is ready in the same poll.
            if (n < 0 || aborted_ || (p[1].revents & POLLIN)) return false;
            // A hang-up or error counts as ready, so that the caller's next socket call can report
            // the actual cause.
            if (p[0].revents & (events | POLLHUP | POLLERR)) return true;
        }
    }

    void Run() {
        WebResponse r = Exchange();
        Finish(std::move(r));
    }

    WebResponse Exchange() {
        const std::string connectError = std::string(WebErrors::CannotConnect);
        sockaddr_storage addr{};
        socklen_t len = 0;
        int family = 0;
        if (!Resolve(addr, len, family)) return WebResponse::NetworkFailure(WebErrors::CannotResolve);
        int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return WebResponse::NetworkFailure(connectError + ": " + std::strerror(errno));
        // Closes the socket on every return path below, including the early failures.
        struct Closer {
            int fd;
            ~Closer() { ::close(fd); }
        } closer{fd};
        if (auto failed = Connect(fd, addr, len)) return *failed;
        if (auto failed = Send(fd, RequestBytes())) return *failed;
        return Receive(fd);
    }

    // The URL's host as a socket address ("localhost" is 127.0.0.1; no names are looked up).
    bool Resolve(sockaddr_storage& addr, socklen_t& len, int& family) const {
        std::string host = url_.host == "localhost" ? "127.0.0.1" : url_.host;
        // The parser has already removed port and brackets, so a colon left in the host means
        // IPv6.
        family = host.find(':') != std::string::npos ? AF_INET6 : AF_INET;
        if (family == AF_INET) {
            auto* a = reinterpret_cast<sockaddr_in*>(&addr);
            a->sin_family = AF_INET;
            a->sin_port = htons(static_cast<std::uint16_t>(url_.port));
            // inet_pton accepts numeric addresses only, so this step cannot block on a name
            // lookup.
            if (::inet_pton(AF_INET, host.c_str(), &a->sin_addr) != 1) return false;
            len = sizeof(sockaddr_in);
        } else {
            auto* a = reinterpret_cast<sockaddr_in6*>(&addr);
            a->sin6_family = AF_INET6;
            a->sin6_port = htons(static_cast<std::uint16_t>(url_.port));
            if (::inet_pton(AF_INET6, host.c_str(), &a->sin6_addr) != 1) return false;
            len = sizeof(sockaddr_in6);
        }
        return true;
    }

    // Connects the non-blocking socket; the failure, if any.
    std::optional<WebResponse> Connect(int fd, const sockaddr_storage& addr, socklen_t len) {
        const std::string connectError = std::string(WebErrors::CannotConnect);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0) return std::nullopt;
        // EINPROGRESS is the normal answer of a non-blocking connect: the attempt goes on in the
        // background and the socket becomes writable when it ends.
        if (errno != EINPROGRESS) return WebResponse::NetworkFailure(connectError + ": " + std::strerror(errno));
        if (!Wait(fd, POLLOUT))
            return WebResponse::NetworkFailure(aborted_ ? WebErrors::Aborted : WebErrors::CannotConnect);
        // Writable does not mean connected; a refused connection also ends the wait. SO_ERROR
        // holds the outcome, with 0 for success.
        int err = 0;
        socklen_t el = sizeof err;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &el);
        if (err != 0) return WebResponse::NetworkFailure(connectError + ": " + std::strerror(err));
        return std::nullopt;
    }

    // The request as sent: its head (Host and Connection set here, Content-Length added when missing)
    // and its body.
    std::vector<std::uint8_t> RequestBytes() const {
        // The target goes in unescaped. ParseUrl has ensured that it starts with "/" and holds no
        // spaces or control characters.
        std::string head = request_.method + " " + url_.target + " HTTP/1.1\r\n";
        // An IPv6 host gets its brackets back, so "::1" with port 8080 is sent as "[::1]:8080".
        std::string hostHeader = url_.host.find(':') != std::string::npos ? "[" + url_.host + "]" : url_.host;
        head += "Host: " + hostHeader + ":" + std::to_string(url_.port) + "\r\n";
        bool hasLength = false;
        for (const auto& [k, v] : request_.headers) {
            // The caller's own values for these two are dropped, since a second Host line or a
            // keep-alive would conflict with the ones written here.
            if (Lower(k) == "host" || Lower(k) == "connection") continue;
            if (Lower(k) == "content-length") hasLength = true;
            head += k + ": " + v + "\r\n";
        }
        // An empty POST or PUT still states "Content-Length: 0", so the server does not have to
        // guess whether a body follows. A GET without a body gets no such line.
        if (!hasLength && (!request_.body.empty() || request_.method == "POST" || request_.method == "PUT"))
            head += "Content-Length: " + std::to_string(request_.body.size()) + "\r\n";
        // Receive depends on the server closing the connection: that is how chunked bodies and
        // bodies without a length end.
        head += "Connection: close\r\n\r\n";
        std::vector<std::uint8_t> out(head.begin(), head.end());
        out.insert(out.end(), request_.body.begin(), request_.body.end());
        return out;
    }

    // The failure, if any.
    std::optional<WebResponse> Send(int fd, const std::vector<std::uint8_t>& out) {
        size_t sent = 0;
        while (sent < out.size()) {
            // May accept only part of the data, hence the loop. With MSG_NOSIGNAL a closed peer
            // gives an EPIPE error instead of a SIGPIPE signal, which by default would end the
            // process.
            ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n > 0) {
                sent += static_cast<size_t>(n);
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                if (!Wait(fd, POLLOUT))
                    return WebResponse::NetworkFailure(aborted_ ? WebErrors::Aborted : WebErrors::CannotConnect);
                continue;
            }
            return WebResponse::NetworkFailure(std::string(WebErrors::CannotConnect) + ": " + std::strerror(errno));
        }
        return std::nullopt;
    }

    // What has arrived of the reply, and what its head says about the body.
    struct Reply {
        std::vector<std::uint8_t> buf;
        size_t headerEnd = std::string::npos;  // where the body begins, once the head is read
        long status = 0;
        WebHeaders headers;
        // -1 means that no length was given, or that the body is chunked and the length was
        // ignored.
        long long contentLength = -1;
        bool chunked = false;
        bool noBody = false;

        bool HasHead() const { return headerEnd != std::string::npos; }
        // Tells whether reading can stop before the server closes. A chunked reply never counts as
        // complete here; its end is only checked in Body after the close.
        bool Complete() const {
            if (!HasHead()) return false;
            if (noBody) return true;
            return !chunked && contentLength >= 0 && buf.size() - headerEnd >= static_cast<size_t>(contentLength);
        }
    };

    // Reads until the reply is complete or the server closes.
    WebResponse Receive(int fd) {
        Reply r;
        // A reply to HEAD may state a Content-Length for a body that is never sent; without this
        // the loop would wait for it.
        r.noBody = request_.method == "HEAD";
        std::uint8_t chunk[16384];
        while (!r.Complete()) {
            ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n < 0) {
                if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
                    if (!Wait(fd, POLLIN))
                        return WebResponse::NetworkFailure(aborted_ ? WebErrors::Aborted : WebErrors::BadReply);
                    continue;
                }
                return WebResponse::NetworkFailure(std::string(WebErrors::BadReply) + ": " + std::strerror(errno));
            }
            // The server has closed. Whether the reply is whole by then is decided below, by
            // HasHead and Body.
            if (n == 0) break;
            r.buf.insert(r.buf.end(), chunk, chunk + n);
            if (!r.HasHead()) {
                if (auto failed = ReadHead(r)) return *failed;
                if (!r.HasHead()) continue;
            }
            // The extra 1024 bytes leave some room for chunk framing; the decoder holds the
            // decoded body to the exact limit.
            if (r.buf.size() - r.headerEnd > kMaxBodyBytes + 1024)
                return WebResponse::NetworkFailure(std::string(WebErrors::BadReply) + ": reply too large");
            // The lock is held only to the end of this pass, so Progress is not blocked while the
            // worker waits for data.
            std::lock_guard lock(mutex_);
            received_ = static_cast<long long>(r.buf.size() - r.headerEnd);
            expected_ = r.contentLength;
        }
        if (!r.HasHead()) return WebResponse::NetworkFailure(WebErrors::BadReply);
        return Body(r);
    }

    // Reads the head once all of it has arrived (until then nothing happens); the failure, if any.
    static std::optional<WebResponse> ReadHead(Reply& r) {
        static const char kEnd[] = "\r\n\r\n";
        // The search covers the whole buffer each time because the four-byte mark can be split
        // between two reads. kEnd + 4 leaves out the string's closing zero.
        auto it = std::search(r.buf.begin(), r.buf.end(), kEnd, kEnd + 4);
        if (it == r.buf.end()) {
            if (r.buf.size() > kMaxHeaderBytes)
                return WebResponse::NetworkFailure(std::string(WebErrors::BadReply) + ": headers too large");
            return std::nullopt;
        }
        // For "HTTP/1.1 200 OK\r\nA: b\r\n\r\n" the mark is found at 21, so the body begins at 25
        // and the text parsed is the first 21 bytes.
        r.headerEnd = static_cast<size_t>(it - r.buf.begin()) + 4;
        std::string text(r.buf.begin(), r.buf.begin() + static_cast<std::ptrdiff_t>(r.headerEnd - 4));
        if (!ParseHead(text, r.status, r.headers))
            return WebResponse::NetworkFailure(std::string(WebErrors::BadReply) + ": bad status line");
        // These statuses carry no body by the HTTP rules. The flag is only ever set here, not
        // cleared, so a HEAD request keeps it.
        if (r.status < 200 || r.status == 204 || r.status == 304) r.noBody = true;
        if (auto te = FindHeader(r.headers, "Transfer-Encoding"); te && Lower(*te).find("chunked") != std::string::npos)
            r.chunked = true;
        // Chunked coding takes precedence, and a Content-Length beside it is not even checked.
        if (auto cl = FindHeader(r.headers, "Content-Length"); cl && !r.chunked) {
            std::string v = Trim(*cl);
            // Digits only, so a sign such as "+5" is refused. At most 12 of them fit a long long,
            // so std::stoll cannot throw.
            if (v.empty() || v.size() > 12 || v.find_first_not_of("0123456789") != std::string::npos)
                return WebResponse::NetworkFailure(std::string(WebErrors::BadReply) + ": bad Content-Length");
            r.contentLength = std::stoll(v);
            if (static_cast<unsigned long long>(r.contentLength) > kMaxBodyBytes)
                return WebResponse::NetworkFailure(std::string(WebErrors::BadReply) + ": reply too large");
        }
        return std::nullopt;
    }

    // The response from a reply whose head was read: its body decoded or cut to its length.
    static WebResponse Body(Reply& r) {
        std::vector<std::uint8_t> body;
        if (!r.noBody) {
            std::vector<std::uint8_t> raw(r.buf.begin() + static_cast<std::ptrdiff_t>(r.headerEnd), r.buf.end());
            if (r.chunked) {
                if (!DecodeChunked(raw, body))
                    return WebResponse::NetworkFailure(std::string(WebErrors::BadReply) + ": bad chunked body");
            } else if (r.contentLength >= 0) {
                // Tested before the resize, which would otherwise pad a short body with zeros.
                // Bytes beyond the stated length are cut off.
                if (raw.size() < static_cast<size_t>(r.contentLength))
                    return WebResponse::NetworkFailure(std::string(WebErrors::BadReply) + ": reply cut short");
                raw.resize(static_cast<size_t>(r.contentLength));
                body = std::move(raw);
            } else {
                // With no length given, everything up to the close is the body, so an early close
                // cannot be told from a normal end.
                body = std::move(raw);
            }
        }
        return WebResponse::Reply(r.status, std::move(body), std::move(r.headers));
    }

    static bool ParseHead(const std::string& text, long& status, WebHeaders& headers) {
        size_t eol = text.find("\r\n");
        std::string line = text.substr(0, eol);
        // Works by fixed positions: in "HTTP/1.1 200 OK" index 8 is a space, 9 to 11 are the code
        // and 12 is a space again. The reason text may be missing, so 12 characters are enough.
        if (line.rfind("HTTP/1.", 0) != 0 || line.size() < 12 || line[8] != ' ') return false;
        std::string code = line.substr(9, 3);
        if (code.find_first_not_of("0123456789") != std::string::npos) return false;
        if (line.size() > 12 && line[12] != ' ') return false;
        status = std::stol(code);
        if (status < 100) return false;
        size_t pos = eol == std::string::npos ? text.size() : eol + 2;
        while (pos < text.size()) {
            size_t e = text.find("\r\n", pos);
            if (e == std::string::npos) e = text.size();
            std::string h = text.substr(pos, e - pos);
            // On the last line this runs past the end of the text, which ends the loop.
            pos = e + 2;
            auto colon = h.find(':');
            // One line without a name and colon fails the whole head. Repeated headers are all
            // kept, in order of arrival.
            if (colon == std::string::npos || colon == 0) return false;
            headers.emplace_back(Trim(h.substr(0, colon)), Trim(h.substr(colon + 1)));
        }
        return true;
    }

    HttpUrl url_;
    WebRequestData request_;
    // The worker polls entry 0 and Abort writes to entry 1. Both stay -1 when the pipe could not
    // be made.
    int wake_[2] = {-1, -1};
    std::thread worker_;
    std::atomic<bool> aborted_{false};
    // Guards the four fields below; mutable so that the const Progress can lock it.
    mutable std::mutex mutex_;
    bool finished_ = false;
    WebResponse response_;
    long long received_ = 0;
    long long expected_ = -1;
};

}  // namespace

std::optional<HttpUrl> LoopbackHttpTransport::ParseUrl(const std::string& url, std::string& error) {
    if (url.size() < 7 || Lower(url.substr(0, 7)) != "http://") {
        error = std::string(WebErrors::MalformedUrl) + ": " + url;
        return std::nullopt;
    }
    std::string rest = url.substr(7);
    // Removed before the split, so that a "/" or "?" inside the fragment is not taken for the
    // start of the target.
    if (auto hash = rest.find('#'); hash != std::string::npos) rest.resize(hash);
    size_t end = rest.find_first_of("/?");
    std::string authority = rest.substr(0, end);
    std::string target = end == std::string::npos ? "/" : rest.substr(end);
    if (target[0] == '?') target = "/" + target;
    if (authority.find('@') != std::string::npos || authority.empty()) {
        error = std::string(WebErrors::MalformedUrl) + ": " + url;
        return std::nullopt;
    }
    // The target is copied as it is into the request line, where a space or line break would end
    // it early and change the request.
    for (char c : target)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
            error = std::string(WebErrors::MalformedUrl) + ": " + url;
            return std::nullopt;
        }
    HttpUrl out;
    out.target = target;
    std::string portText;
    if (authority[0] == '[') {
        auto close = authority.find(']');
        if (close == std::string::npos) {
            error = std::string(WebErrors::MalformedUrl) + ": " + url;
            return std::nullopt;
        }
        // "[::1]:8080" has its bracket at 4, giving the host "::1" and leaving ":8080" for the
        // port.
        out.host = authority.substr(1, close - 1);
        std::string after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':') {
                error = std::string(WebErrors::MalformedUrl) + ": " + url;
                return std::nullopt;
            }
            portText = after.substr(1);
        }
    } else {
        // The first colon splits host and port, so IPv6 needs brackets: a bare "::1" leaves the
        // port text ":1", which is refused below.
        auto colon = authority.find(':');
        out.host = Lower(authority.substr(0, colon));
        if (colon != std::string::npos) portText = authority.substr(colon + 1);
    }
    if (!portText.empty()) {
        // The length and digit tests come first so that std::stoi cannot throw. An empty port, as
        // in "localhost:", skips this block and keeps 80.
        if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(portText) < 1 || std::stoi(portText) > 65535) {
            error = std::string(WebErrors::MalformedUrl) + ": bad port in " + url;
            return std::nullopt;
        }
        out.port = std::stoi(portText);
    }
    if (out.host.empty()) {
        error = std::string(WebErrors::MalformedUrl) + ": " + url;
        return std::nullopt;
    }
    return out;
}

bool LoopbackHttpTransport::IsLoopbackHost(const std::string& host) {
    if (host == "localhost") return true;
    in_addr a4{};
    if (::inet_pton(AF_INET, host.c_str(), &a4) == 1) return (ntohl(a4.s_addr) >> 24) == 127;
    in6_addr a6{};
    if (::inet_pton(AF_INET6, host.c_str(), &a6) == 1) return IN6_IS_ADDR_LOOPBACK(&a6);
    return false;
}

std::unique_ptr<WebExchange> LoopbackHttpTransport::Begin(const WebRequestData& request) {
    std::string error;
    auto url = ParseUrl(request.url, error);
    if (!url) return std::make_unique<ReadyExchange>(WebResponse::NetworkFailure(error));
    if (!IsLoopbackHost(url->host))
        return std::make_unique<ReadyExchange>(
            WebResponse::NetworkFailure(std::string(WebErrors::CannotConnect) + ": " + url->host +
                                        " is not a loopback address and is never contacted"));
    // Names and values are joined into the head unescaped, so a line break in either, or a colon
    // in a name, would turn into a different header.
    for (const auto& [k, v] : request.headers)
        if (k.find_first_of("\r\n:") != std::string::npos || v.find_first_of("\r\n") != std::string::npos)
            return std::make_unique<ReadyExchange>(WebResponse::NetworkFailure("Invalid request header: " + k));
    // The exchange holds its own copies of URL and request, because the worker goes on after this
    // call returns.
    return std::make_unique<HttpExchange>(*url, request);
}

}  // namespace Engine
