// The loopback HTTP client against a one-connection server on 127.0.0.1 run by the test.
#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/web/LoopbackHttpTransport.h"
#include "engine/web/WebRequest.h"
#include "support/EngineFixture.h"
#include "support/ThreadWaits.h"

using namespace Engine;

namespace {

// Accepts one connection on an ephemeral port, reads the request head (and a Content-Length body)
// and hands the socket to the handler. Join() is deterministic: the handler returns, or a server
// that never got a connection is woken by shutting its listening socket.
class OneShotServer {
public:
    using Handler = std::function<void(int fd, const std::string& request)>;
    // The socket is bound and listening before the thread starts, so Port() and Url() are valid as
    // soon as the constructor returns. A client that connects before the thread reaches accept()
    // waits in the listen queue instead of being turned away.
    explicit OneShotServer(Handler handler) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the kernel for a free port, so parallel test runs do not collide. The number
        // it picked is read back with getsockname() and converted from network byte order.
        a.sin_port = 0;
        EXPECT_EQ(::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(::listen(listen_, 1), 0);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // The thread captures this, so the object must outlive it, which the Join() in the
        // destructor guarantees. Starting it in the constructor body, not in the initialiser list,
        // means request_ is already constructed when the thread writes to it.
        thread_ = std::thread([this, h = std::move(handler)] {
            int fd = ::accept(listen_, nullptr, nullptr);
            // accept() fails here when Join() shuts the listening socket before a client came. The
            // handler is then not called and Request() stays empty.
            if (fd < 0) return;
            BoundReads(fd);
            request_ = ReadRequest(fd);
            h(fd, request_);
            ::close(fd);
        });
    }
    // The thread is joined before the descriptor is closed. In the other order accept() could
    // still be using listen_ while its number is freed for reuse.
    ~OneShotServer() {
        Join();
        ::close(listen_);
    }
    int Port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Call this once the client has finished, since a connection still waiting in the queue would
    // not be served after the shutdown. The shutdown touches the listening socket alone, so an
    // accepted connection runs on to the end of its handler. A second call, such as the one from
    // the destructor, finds nothing joinable and returns.
    void Join() {
        if (!thread_.joinable()) return;
        ::shutdown(listen_, SHUT_RDWR);
        thread_.join();
    }
    // The request as the server saw it (after Join).
    const std::string& Request() const { return request_; }

    // send() may take part of the text, so the loop goes on from the offset reached. MSG_NOSIGNAL
    // turns a write to a closed peer into an error return instead of a SIGPIPE that would kill the
    // test process. On an error the rest is dropped silently, because the client may rightly hang
    // up early.
    static void Write(int fd, const std::string& text) {
        size_t off = 0;
        while (off < text.size()) {
            ssize_t n = ::send(fd, text.data() + off, text.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return;
            off += static_cast<size_t>(n);
        }
    }
    // A read waits at most the tests' thread bound, so a client that never closes cannot hang Join().
    static void BoundReads(int fd) {
        // The cast cuts to whole seconds, so kThreadWaitBound must be at least one second: a zero
        // timeval means no time limit for SO_RCVTIMEO.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Testing::kThreadWaitBound).count();
        timeval bound{static_cast<time_t>(seconds), 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    }
    // Blocks until the peer closes (a server that never answers), within the read bound.
    static void WaitForClose(int fd) {
        char b[256];
        // Received bytes are thrown away. The loop ends on 0, the peer's orderly close, and on a
        // negative result, which is an error or the expired read bound.
        while (::recv(fd, b, sizeof b, 0) > 0) {
        }
    }

private:
    // Collects bytes until the whole request is there, however recv() splits it. The value npos in
    // need means the head is still incomplete. Once the blank line is found, need becomes the
    // head's length plus the announced body: a 150-byte head with Content-Length: 7 gives 157. If
    // the peer closes or the read bound expires first, the partial text is returned.
    static std::string ReadRequest(int fd) {
        std::string s;
        char b[4096];
        size_t need = std::string::npos;
        for (;;) {
            auto end = s.find("\r\n\r\n");
            if (end != std::string::npos && need == std::string::npos) {
                need = end + 4;
                auto cl = s.find("Content-Length: ");
                // 16 is the length of "Content-Length: ", so the substring starts at the digits
                // and stoul stops at the line's end. The search is case-sensitive, and the test
                // against end ignores the same words inside a body.
                if (cl != std::string::npos && cl < end) need += std::stoul(s.substr(cl + 16));
            }
            if (need != std::string::npos && s.size() >= need) return s;
            ssize_t n = ::recv(fd, b, sizeof b, 0);
            if (n <= 0) return s;
            s.append(b, static_cast<size_t>(n));
        }
    }
    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Written by the server thread without a lock. Joining that thread is what makes reading it
    // from the test thread valid.
    std::string request_;
};

// Runs each test with no transport set, which makes WebTransport::Current() a RoutingTransport,
// and puts the earlier one back afterwards. The current transport is shared by the whole process,
// so leaving it changed would affect later tests.
class LoopbackTest : public Testing::EngineFixture {
protected:
    LoopbackTest() : previous(WebTransport::SetCurrent(nullptr)) {}
    ~LoopbackTest() override { WebTransport::SetCurrent(previous); }
    // Steps frames until done; the worker answers within a few frames on loopback.
    void RunUntilDone(const WebRequest& r, float dt = 1.0f / 60.0f) {
        // The first callback is the condition and the second runs one frame between checks. A
        // failed ASSERT_TRUE leaves this helper but not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(Testing::WaitFor([&] { return r.IsDone(); }, [&] { Frame(dt); }))
            << "the request never finished: " << r.Url();
    }
    std::shared_ptr<WebTransport> previous;
};

// Checks that the body ends at Content-Length: of "hello-and-more-ignored" the first 5 bytes
// count. Header names are found whatever their case, and the spaces around the X-Multi value are
// trimmed while the one inside it stays.
TEST_F(LoopbackTest, GetWithContentLengthAndHeaders) {
    OneShotServer server([](int fd, const std::string&) {
        OneShotServer::Write(fd,
                             "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nDate: Tue, 01 Jan 2030 10:00:00 GMT\r\n"
                             "X-Multi:  spaced value \r\n\r\nhello-and-more-ignored");
    });
    auto r = WebRequest::Get(server.Url("/v/list.json?r=42"));
    r->Send();
    RunUntilDone(*r);
    // Request() may be read after this point, because the server thread that fills it has ended.
    server.Join();
    EXPECT_TRUE(r->Succeeded()) << r->Error();
    EXPECT_EQ(r->ResponseCode(), 200);
    EXPECT_EQ(r->Text(), "hello");
    EXPECT_EQ(r->GetResponseHeader("date").value_or(""), "Tue, 01 Jan 2030 10:00:00 GMT");
    EXPECT_EQ(r->GetResponseHeader("x-multi").value_or(""), "spaced value");
    // rfind with position 0 can match at the very start and nowhere else, which makes it a prefix
    // test.
    EXPECT_EQ(server.Request().rfind("GET /v/list.json?r=42 HTTP/1.1\r\n", 0), 0u) << server.Request();
    EXPECT_NE(server.Request().find("Host: 127.0.0.1:" + std::to_string(server.Port()) + "\r\n"), std::string::npos);
    EXPECT_NE(server.Request().find("Connection: close\r\n"), std::string::npos);
}

// Covers the ways a body can end without a Content-Length. In the chunked reply, size 4 gives
// "Wiki" and size 6 gives "pedia " with its trailing space, the ";x=y" extension is ignored and
// size 0 ends the body. The HTTP/1.0 reply ends when the server thread closes the socket after the
// handler, and 204 has no body.
TEST_F(LoopbackTest, ChunkedAndReadToCloseBodies) {
    struct Case {
        std::string reply;
        std::string body;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nWiki\r\n6;x=y\r\npedia \r\n0\r\n\r\n",
         "Wikipedia "},
        {"HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nuntil close\n", "until close\n"},
        {"HTTP/1.1 204 No Content\r\n\r\n", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each server accepts a single connection, so every case needs its own. The handler refers
        // to c, which is valid because the server is joined within the same pass.
        OneShotServer server([&](int fd, const std::string&) { OneShotServer::Write(fd, c.reply); });
        auto r = WebRequest::Get(server.Url("/"));
        r->Send();
        RunUntilDone(*r);
        server.Join();
        EXPECT_TRUE(r->Succeeded()) << r->Error();
        EXPECT_EQ(r->Text(), c.body);
    }
}

// A 403 is an HTTP error and not a network error: the exchange worked, so the code and body stay
// readable. The server sends "Nope" as its reason, yet Error() says "Forbidden", so that text goes
// by the status code and not by the reply.
TEST_F(LoopbackTest, HttpErrorStatusAndPostBody) {
    OneShotServer server([](int fd, const std::string&) {
        OneShotServer::Write(fd, "HTTP/1.1 403 Nope\r\nContent-Length: 6\r\n\r\ndenied");
    });
    auto r = WebRequest::Post(server.Url("/upload"), std::string("k=v&x=1"), "application/x-www-form-urlencoded");
    r->Send();
    RunUntilDone(*r);
    server.Join();
    EXPECT_FALSE(r->IsNetworkError());
    EXPECT_TRUE(r->IsHttpError());
    EXPECT_EQ(r->ResponseCode(), 403);
    EXPECT_EQ(r->Error(), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(r->Text(), "denied");
    const std::string& req = server.Request();
    EXPECT_EQ(req.rfind("POST /upload HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(req.find("Content-Length: 7\r\n"), std::string::npos);
    EXPECT_NE(req.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);
    // The form text is 7 bytes long, matching the Content-Length checked above, so the last 7
    // bytes of the request must be the body.
    EXPECT_EQ(req.substr(req.size() - 7), "k=v&x=1");
}

// The replies are, in order: no status line, 5 of 10 promised bytes, a negative length, a chunk
// size that is not hexadecimal, and a close without a single byte. Each must count as a network
// error, and the error is compared by its beginning, so details may follow it.
TEST_F(LoopbackTest, MalformedRepliesAreNetworkErrors) {
    const char* replies[] = {
        "garbage\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort",
        "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n",
        "",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        OneShotServer server([&](int fd, const std::string&) { OneShotServer::Write(fd, reply); });
        auto r = WebRequest::Get(server.Url("/"));
        r->Send();
        RunUntilDone(*r);
        server.Join();
        EXPECT_TRUE(r->IsNetworkError());
        EXPECT_EQ(r->Error().rfind("Received no data or malformed reply", 0), 0u) << r->Error();
    }
}

// The time-out follows the time step given to Frame(), not the wall clock. With a limit of 1
// second and steps of 0.1, nine frames reach 0.9 and the request is still pending; the tenth
// reaches the limit.
TEST_F(LoopbackTest, StalledServerEndsWithTheTimeOut) {
    OneShotServer server([](int fd, const std::string&) { OneShotServer::WaitForClose(fd); });
    auto r = WebRequest::Get(server.Url("/stall"));
    r->SetTimeout(1);
    r->Send();
    for (int i = 0; i < 9; ++i) Frame(0.1f);
    EXPECT_FALSE(r->IsDone());
    Frame(0.1f);
    ASSERT_TRUE(r->IsDone());
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_EQ(r->Error(), "Request timeout");
    server.Join();  // the aborted client closed its socket, so the server returns
}

TEST_F(LoopbackTest, ClosedPortIsACannotConnectError) {
    int port;
    {
        // The probe exists to obtain a port number that was free a moment ago. No client connects
        // to it, so its destructor wakes the waiting accept() and closes the socket at the end of
        // the block.
        OneShotServer probe([](int, const std::string&) {});
        port = probe.Port();
    }  // listening socket closed: nothing listens on the port now
    auto r = WebRequest::Get("http://localhost:" + std::to_string(port) + "/");
    r->Send();
    RunUntilDone(*r);
    EXPECT_TRUE(r->IsNetworkError());
    EXPECT_EQ(r->Error().rfind("Cannot connect to destination host", 0), 0u) << r->Error();
}

TEST_F(LoopbackTest, OtherHostsAreRefusedWithoutContact) {
    for (const char* url : {"http://example.com/", "http://10.0.0.1:8080/x", "http://127.0.0.1.example.com/",
                            "http://[2001:db8::1]/", "http://0.0.0.0/", "http://192.168.1.1/"}) {
        SCOPED_TRACE(url);
        auto r = WebRequest::Get(url);
        r->Send();
        // One frame has to be enough, since a refusal needs no answer from a network.
        Frame();
        ASSERT_TRUE(r->IsDone());
        EXPECT_TRUE(r->IsNetworkError());
        EXPECT_NE(r->Error().find("is not a loopback address and is never contacted"), std::string::npos) << r->Error();
    }
    // This host is not loopback either, so the expected text shows that the scheme is what gets
    // reported.
    auto https = WebRequest::Get("https://example.com/");
    https->Send();
    Frame();
    EXPECT_EQ(https->Error(), "Unsupported protocol: https is not served here");
}

// The good rows fix how a URL is normalised: the host is lower-cased, the port defaults to 80, a
// missing path becomes "/" even before a query, the fragment is dropped and IPv6 brackets are
// removed. The bad rows cover user info, ports outside 1 to 65535 or with stray letters, a space,
// an unclosed bracket and an empty host.
TEST(LoopbackUrl, ParsingAndLoopbackHosts) {
    struct Case {
        const char* url;
        bool ok;
        const char* host;
        int port;
        const char* target;
        bool loopback;
    } cases[] = {
        {"http://localhost/", true, "localhost", 80, "/", true},
        {"http://LOCALHOST:8080", true, "localhost", 8080, "/", true},
        {"http://127.5.6.7:1/a?b=c#frag", true, "127.5.6.7", 1, "/a?b=c", true},
        {"http://[::1]:9000/x", true, "::1", 9000, "/x", true},
        {"http://127.0.0.1?q", true, "127.0.0.1", 80, "/?q", true},
        {"http://128.0.0.1/", true, "128.0.0.1", 80, "/", false},
        {"http://127.1/", true, "127.1", 80, "/", false},
        {"http://[::ffff:127.0.0.1]/", true, "::ffff:127.0.0.1", 80, "/", false},
        {"http://user@127.0.0.1/", false, "", 0, "", false},
        {"http://127.0.0.1:0/", false, "", 0, "", false},
        {"http://127.0.0.1:65536/", false, "", 0, "", false},
        {"http://127.0.0.1:8a/", false, "", 0, "", false},
        {"http://127.0.0.1/a b", false, "", 0, "", false},
        {"http://[::1/", false, "", 0, "", false},
        {"http:///x", false, "", 0, "", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::string error;
        auto u = LoopbackHttpTransport::ParseUrl(c.url, error);
        ASSERT_EQ(u.has_value(), c.ok) << error;
        // A refused URL has no parts to compare, and going on would read an empty optional. The
        // host, port and target of such rows are therefore placeholders.
        if (!u) {
            EXPECT_EQ(error.rfind("Malformed URL", 0), 0u);
            continue;
        }
        EXPECT_EQ(u->host, c.host);
        EXPECT_EQ(u->port, c.port);
        EXPECT_EQ(u->target, c.target);
        EXPECT_EQ(LoopbackHttpTransport::IsLoopbackHost(u->host), c.loopback);
    }
}

}  // namespace
