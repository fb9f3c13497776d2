// A gate against a real HTTP server on 127.0.0.1 that accepts and never answers: the gate's
// requests time out, so start-up reaches the internet panel instead of hanging.
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "GatesTestSupport.h"
#include "support/ThreadWaits.h"
#include "Services/ConcreteServices/Internet/InternetService.h"
#include "Services/ConcreteServices/Time/TimeService.h"
#include "engine/web/WebRequest.h"

using namespace GatesTest;
using Services::ConcreteServices::Internet::InternetService;
using Services::ConcreteServices::Internet::InternetSettings;
using Services::Core::ServiceState;

namespace {

// Accepts connections and holds each until the client goes away; never writes a byte.
class StallingServer {
public:
    StallingServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        // The port stays 0 from the value-initialised address, so the kernel picks a free one and
        // parallel runs cannot collide. getsockname reads the choice back for Url.
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        // The loop below serves one client at a time. Further clients still connect, because the
        // kernel completes their handshake and keeps them in this backlog.
        EXPECT_EQ(::listen(listen_, 16), 0);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last, because the thread uses listen_ as soon as it runs.
        thread_ = std::thread([this] {
            for (;;) {
                int fd = ::accept(listen_, nullptr, nullptr);
                if (fd < 0) return;  // the listening socket was shut down
                // Counted on accept, before the blocking read, so a test sees the connection while
                // it is still held. The test thread reads the counter meanwhile, hence the atomic.
                ++accepted_;
                // a client that never goes away cannot hang the server's join
                const auto seconds =
                    std::chrono::duration_cast<std::chrono::seconds>(Testing::kThreadWaitBound).count();
                // The bound applies to a single recv. When it expires recv returns -1, which ends
                // the read loop just as a closed connection does with 0.
                timeval bound{static_cast<time_t>(seconds), 0};
                ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
                char b[256];
                while (::recv(fd, b, sizeof b, 0) > 0) {
                }
                ::close(fd);
            }
        });
    }
    // The order matters: shutdown wakes the blocked accept with an error, join waits for the loop
    // to return, and only then is the descriptor closed, so the thread never calls accept on a
    // closed or reused number.
    ~StallingServer() {
        ::shutdown(listen_, SHUT_RDWR);
        thread_.join();
        ::close(listen_);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Accepted() const { return accepted_; }

private:
    int listen_ = -1;
    int port_ = 0;
    std::atomic<int> accepted_{0};
    std::thread thread_;
};

class StallFixture : public GatesFixture {
protected:
    StallFixture() : GatesFixture(false) {}
};

}  // namespace

TEST_F(StallFixture, InternetCheckAgainstAStallingServerFailsInsteadOfHanging) {
    StallingServer server;
    auto s = std::make_shared<InternetSettings>();
    s->SyncServer = server.Url("/api/datetime");
    s->RequestTimeoutSeconds = 1;
    s->AttemptDelaySeconds = 0;
    Entry("Services.ConcreteServices.Internet.InternetService").AddSetting(s);
    Start();
    auto internet = Service<InternetService>();
    // 15 attempts of one second each at 0.1 s frames, with room to spare.
    ASSERT_TRUE(RunUntil([&] { return internet->State() == ServiceState::Failed; }, 400));
    EXPECT_GE(runtime->Time().unscaledTime, 15.0) << "every attempt waited for its time-out";
    // A lower bound only: an attempt that waits in the backlog while another client is held is not
    // counted yet.
    EXPECT_GE(server.Accepted(), 1) << "the attempts reached the server";
    // A request that timed out must also leave the in-flight count, not just report its failure.
    EXPECT_EQ(Engine::WebRequest::InFlightCount(), 0);
}

TEST_F(StallFixture, ARequestThroughTheChannelGetsTheGateTimeOut) {
    StallingServer server;
    // RequestTimeoutSeconds is left alone here, so the 10 seconds checked below come from the
    // settings' default and not from the test.
    auto s = std::make_shared<InternetSettings>();
    s->SyncServer = server.Url("/api/datetime");
    Entry("Services.ConcreteServices.Internet.InternetService").AddSetting(s);
    Start();
    auto internet = Service<InternetService>();
    auto task = internet->Request(Engine::WebRequest::Get(server.Url("/version.json")));
    ASSERT_TRUE(RunUntil([&] { return task.IsDone(); }, 200));
    const auto answer = task.Result();
    EXPECT_FALSE(answer.IsSuccess);
    EXPECT_EQ(answer.Request->Timeout(), 10) << "the default gate time-out";
    EXPECT_EQ(answer.Request->Error(), "Request timeout");
    EXPECT_GE(runtime->Time().unscaledTime, 10.0);
    // A time-out of a request sent through the channel leaves the service itself Failed as well.
    EXPECT_EQ(internet->State(), ServiceState::Failed);
}
