/*
 * Exercises web requests and downloads without a network, first against a scripted transport and
 * then against files in a temporary folder. A test scripts replies by URL, sends a request and
 * steps frames, because a sent request gets its reply in the frame loop, whereas a download whose
 * reply has no delay is finished when Start returns. The current transport and the assets folder
 * are process-wide, so the fixtures set them in their constructors and undo that in their
 * destructors. Delays are counted in frames and time-outs in the time passed to each frame, which
 * keeps the results independent of the machine's speed.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/web/Download.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebRequest.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

// The member order matters: fake is declared before previous, so it is already built when the
// initialiser of previous hands it to SetCurrent(), which returns the transport it replaces.
class FakeWebTest : public Testing::EngineFixture {
protected:
    FakeWebTest() : fake(std::make_shared<FakeTransport>()), previous(WebTransport::SetCurrent(fake)) {}
    ~FakeWebTest() override { WebTransport::SetCurrent(previous); }
    // Frames until the request is done; the number of frames it took.
    int FramesUntilDone(const AsyncOperation& op, int limit = 100, float dt = 1.0f / 60.0f) {
        int n = 0;
        // The limit keeps a request that does not finish from hanging the test. In that case the
        // result equals the limit, so callers check IsDone() or compare the count. An operation
        // that is already done gives 0.
        while (!op.IsDone() && n < limit) {
            Frame(dt);
            ++n;
        }
        return n;
    }
    std::shared_ptr<FakeTransport> fake;
    std::shared_ptr<WebTransport> previous;
};

// A reply with delay 0 arrives in the first frame after Send(), and one with delay 3 in the
// fourth. The single Frame() below is the first of those four, which leaves 3 for the slow
// request.
TEST_F(FakeWebTest, RepliesArriveAfterTheirDelayInFrames) {
    fake->Set("http://a/ok", FakeReply::Ok("hello", 0).WithHeader("Date", "Tue, 01 Jan 2030 00:00:00 GMT"));
    fake->Set("http://a/slow", FakeReply::Ok("late", 3));
    auto ok = WebRequest::Get("http://a/ok");
    auto slow = WebRequest::Get("http://a/slow");
    int completions = 0;
    // The counter proves that the callback runs once, and the address check that it receives the
    // very request it was registered on.
    slow->OnCompleted([&](AsyncOperation& op) {
        ++completions;
        EXPECT_EQ(&op, slow.get());
    });
    ok->Send();
    slow->Send();
    EXPECT_FALSE(ok->IsDone());  // replies are handed over in the frame loop
    Frame();
    EXPECT_TRUE(ok->IsDone());
    EXPECT_TRUE(ok->Succeeded());
    EXPECT_EQ(ok->Text(), "hello");
    EXPECT_EQ(ok->ResponseCode(), 200);
    EXPECT_EQ(ok->GetResponseHeader("date").value_or(""), "Tue, 01 Jan 2030 00:00:00 GMT");
    EXPECT_FALSE(ok->GetResponseHeader("X-None").has_value());
    EXPECT_EQ(FramesUntilDone(*slow), 3);  // pending through 3 frames after the one that answered "ok"
    EXPECT_EQ(slow->Text(), "late");
    EXPECT_EQ(slow->Progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    // Further frames must not report the finished request a second time.
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(WebRequest::InFlightCount(), 0);
}

// Separates the two kinds of failure. A network error has status 0 and the transport's own text,
// while an HTTP error keeps its status and gets a status line as text, with "Unknown Error" for a
// code such as 599 that has no known phrase. A 304 is neither, so it counts as success with an
// empty error.
TEST_F(FakeWebTest, ErrorsTable) {
    struct Case {
        const char* url;
        FakeReply reply;
        bool network, http;
        long status;
        const char* error;
    } cases[] = {
        {"http://a/403", FakeReply::Status(403, "denied"), false, true, 403, "HTTP/1.1 403 Forbidden"},
        {"http://a/404", FakeReply::Status(404), false, true, 404, "HTTP/1.1 404 Not Found"},
        {"http://a/500", FakeReply::Status(500, "", 2), false, true, 500, "HTTP/1.1 500 Internal Server Error"},
        {"http://a/599", FakeReply::Status(599), false, true, 599, "HTTP/1.1 599 Unknown Error"},
        {"http://a/304", FakeReply::Status(304), false, false, 304, ""},
        {"http://a/net", FakeReply::NetworkError("Cannot resolve destination host", 1), true, false, 0,
         "Cannot resolve destination host"},
        {"http://a/unscripted", FakeReply(), true, false, 0, "Cannot connect to destination host"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        // The last row is left unscripted on purpose, and its empty reply is not used. It shows
        // what the fake answers for a URL it does not know when no fallback is set.
        if (std::string(c.url) != "http://a/unscripted") fake->Set(c.url, c.reply);
        auto r = WebRequest::Get(c.url);
        r->Send();
        FramesUntilDone(*r);
        ASSERT_TRUE(r->IsDone());
        EXPECT_EQ(r->IsNetworkError(), c.network);
        EXPECT_EQ(r->IsHttpError(), c.http);
        EXPECT_EQ(r->ResponseCode(), c.status);
        EXPECT_EQ(r->Error(), c.error);
        EXPECT_EQ(r->Succeeded(), !c.network && !c.http);
    }
    // The same URL was already requested in the loop, so this also shows that a reply given with
    // Set() answers more than once.
    auto denied = WebRequest::Get("http://a/403");
    denied->Send();
    Frame();
    EXPECT_EQ(denied->Text(), "denied");  // an error reply still carries its body
}

// Shows the order in which the fake picks a reply. A queued reply goes first and is used up, then
// the one given with Set(), and the fallback serves URLs without either. Scripts are matched
// without the query, so "?r=17" gets the queued 503 and "?r=18" the 200 of the same address.
TEST_F(FakeWebTest, QueuedRepliesQueryFallbackAndRequestLog) {
    fake->Queue("http://v/list", FakeReply::Status(503));
    fake->Set("http://v/list", FakeReply::Ok("{}"));
    fake->SetFallback(FakeReply::Status(404));
    std::vector<std::string> errors;
    for (const char* url : {"http://v/list?r=17", "http://v/list?r=18", "http://v/other"}) {
        auto r = WebRequest::Get(url);
        r->SetRequestHeader("Accept", "x");
        r->Send();
        Frame();
        errors.push_back(r->Error());
    }
    EXPECT_EQ(errors, (std::vector<std::string>{"HTTP/1.1 503 Service Unavailable", "", "HTTP/1.1 404 Not Found"}));
    auto post = WebRequest::Post("http://v/post", std::string("a=1"), "application/x-www-form-urlencoded");
    post->Send();
    // No frame has run since the POST was sent, so its presence as the fourth entry shows that
    // requests are logged on sending, not on reply. This local name hides the fixture's own log
    // within the test.
    auto log = fake->Log();
    ASSERT_EQ(log.size(), 4u);
    // The log keeps the full URL with its query, although the query is ignored when a reply is
    // chosen.
    EXPECT_EQ(log[0].url, "http://v/list?r=17");
    EXPECT_EQ(log[0].method, "GET");
    EXPECT_EQ(FindHeader(log[0].headers, "accept").value_or(""), "x");
    EXPECT_EQ(log[3].method, "POST");
    EXPECT_EQ(std::string(log[3].body.begin(), log[3].body.end()), "a=1");
    EXPECT_EQ(FindHeader(log[3].headers, "Content-Type").value_or(""), "application/x-www-form-urlencoded");
    EXPECT_EQ(fake->Count("http://v/other"), 1);
}

// Goes through the ways a request can end without a reply: its time-out, Abort(), Dispose() and
// the loss of its last reference.
TEST_F(FakeWebTest, TimeOutAbortDisposeAndDrop) {
    fake->SetFallback(FakeReply::Never());
    auto noTimeout = WebRequest::Get("http://s/never");
    noTimeout->Send();
    auto timed = WebRequest::Get("http://s/never");
    timed->SetTimeout(2);
    timed->Send();
    // Four frames of 0.5 seconds add up to the limit of 2 seconds.
    EXPECT_EQ(FramesUntilDone(*timed, 10, 0.5f), 4);
    EXPECT_TRUE(timed->IsNetworkError());
    EXPECT_EQ(timed->Error(), "Request timeout");
    EXPECT_FALSE(noTimeout->IsDone());  // no time-out by default
    // This is ten minutes of frame time, passed without waiting in real time.
    Frames(600, 1.0f);
    EXPECT_FALSE(noTimeout->IsDone());
    // Abort() completes the request on the spot, with no frame in between.
    noTimeout->Abort();
    EXPECT_TRUE(noTimeout->IsDone());
    EXPECT_EQ(noTimeout->Error(), "Request aborted");

    auto disposed = WebRequest::Get("http://s/never");
    disposed->Send();
    disposed->Dispose();
    EXPECT_TRUE(disposed->Disposed());
    // Sending after Dispose() has no effect beyond the logged warning that the next line looks
    // for.
    disposed->Send();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "disposed request"));

    auto dropped = WebRequest::Get("http://s/never");
    dropped->Send();
    // A count of 1 also shows that the timed-out, aborted and disposed requests before it have
    // left the transport.
    EXPECT_EQ(fake->InFlight(), 1);
    // The test holds the last reference, so resetting it withdraws the request from the transport
    // at once, before another frame.
    dropped.reset();
    EXPECT_EQ(fake->InFlight(), 0);
    Frame();
    EXPECT_EQ(WebRequest::InFlightCount(), 0);
}

// Unlike a sent request, a download with an undelayed reply is complete when Start() returns. A
// delay of 2 takes 3 frames, the same delay plus one as for requests.
TEST_F(FakeWebTest, DownloadOfUndelayedReplyCompletesAtOnceAndDelayedOneByFrames) {
    fake->Set("http://d/now", FakeReply::Ok("now"));
    fake->Set("http://d/later", FakeReply::Status(403, "", 2));
    auto now = Download::Start("http://d/now");
    EXPECT_TRUE(now->IsDone());
    EXPECT_EQ(now->Text(), "now");
    auto later = Download::Start("http://d/later");
    bool completed = false;
    later->OnCompleted([&](AsyncOperation&) { completed = true; });
    EXPECT_FALSE(later->IsDone());
    EXPECT_EQ(FramesUntilDone(*later), 3);
    EXPECT_TRUE(completed);
    EXPECT_NE(later->Error().find("403 Forbidden"), std::string::npos);
}

TEST_F(FakeWebTest, TransportSelectionIsReplaceable) {
    auto other = std::make_shared<FakeTransport>();
    // SetCurrent() hands back the transport it replaces, which is how the fixtures get the one to
    // restore.
    EXPECT_EQ(WebTransport::SetCurrent(other), fake);
    EXPECT_EQ(WebTransport::Current(), other);
    WebTransport::SetCurrent(nullptr);
    // Setting null does not leave the program without a transport: Current() then gives a
    // RoutingTransport.
    EXPECT_NE(dynamic_cast<RoutingTransport*>(WebTransport::Current().get()), nullptr);
    WebTransport::SetCurrent(fake);
}

// ---------------------------------------------------------------- file:// and the content base

class FileWebTest : public Testing::EngineFixture {
protected:
    // Builds a small assets folder below the fixture's temporary folder. The null transport
    // selects the default routing, so the tests go through real file access and not the fake.
    FileWebTest() : previous(WebTransport::SetCurrent(nullptr)) {
        Paths::SetAssetsFolder(temp.Str() + "/app/assets");
        Files::CreateDirectory(temp.Str() + "/app/assets/Data");
        Files::WriteAllText(temp.Str() + "/app/assets/Data/config.txt", "v=1");
    }
    ~FileWebTest() override {
        // The assets folder set above is static state in Paths, and without the reset later tests
        // would look in this test's temporary folder.
        Paths::Reset();
        WebTransport::SetCurrent(previous);
    }
    std::shared_ptr<WebTransport> previous;
};

// The data folder is the parent of the assets folder, and the content base is written as a jar URL
// on top of it. A URL under that base turns into a plain file URL, with "!/assets/" becoming
// "/assets/".
TEST_F(FileWebTest, ContentBaseMapsOntoThePackagedAssetsFolder) {
    const std::string data = temp.Str() + "/app";
    EXPECT_EQ(Paths::DataFolder(), data);
    EXPECT_EQ(Paths::ContentBase(), "jar:file://" + data + "!/assets/");
    EXPECT_EQ(Paths::ContentUrlToFileUrl(Paths::ContentBase() + "Data/config.txt"),
              "file://" + temp.Str() + "/app/assets/Data/config.txt");
    // URLs outside the content base come back unchanged, including a jar URL that names another
    // archive.
    for (const char* url : {"http://x/y", "jar:file:///elsewhere!/assets/a", "file:///a"})
        EXPECT_EQ(Paths::ContentUrlToFileUrl(url), url);

    auto d = Download::Start(Paths::ContentBase() + "Data/config.txt");
    ASSERT_TRUE(d->IsDone());  // no frame needed
    EXPECT_EQ(d->Error(), "");
    EXPECT_EQ(d->Text(), "v=1");
    EXPECT_EQ(d->Progress(), 1.0f);

    // An absent file is reported as a 404, so callers can treat packaged files and web replies
    // alike.
    auto missing = Download::Start(Paths::ContentBase() + "Data/none.txt");
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Error(), "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(missing->Bytes().empty());
}

TEST_F(FileWebTest, FileRequestsCompleteInTheFrameLoop) {
    struct Case {
        std::string url;
        bool network;
        long status;
        std::string error;
        std::string text;
    } cases[] = {
        {"file://" + temp.Str() + "/app/assets/Data/config.txt", false, 200, "", "v=1"},
        {"file://localhost" + temp.Str() + "/app/assets/Data/config.txt?x=1", false, 200, "", "v=1"},
        {"file://" + temp.Str() + "/app/assets/Data/none.txt", false, 404, "HTTP/1.1 404 Not Found", ""},
        {"file://" + temp.Str() + "/app/assets/Data", false, 403, "HTTP/1.1 403 Forbidden", ""},
        {"file://relative/path", true, 0, "Malformed URL: file://relative/path", ""},
        {"ftp://host/file", true, 0, "Unsupported protocol: ftp is not served here", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = WebRequest::Get(c.url);
        r->Send();
        // Even a local file or a refused URL is not reported inside Send(), so a caller can still
        // register its callback after sending.
        EXPECT_FALSE(r->IsDone());
        Frame();
        ASSERT_TRUE(r->IsDone());
        EXPECT_EQ(r->IsNetworkError(), c.network);
        EXPECT_EQ(r->ResponseCode(), c.status);
        EXPECT_EQ(r->Error(), c.error);
        EXPECT_EQ(r->Text(), c.text);
    }
}

// Uses no fixture, because it needs the real content folder and not a temporary one. That folder
// must hold a README.txt that is not empty.
TEST(PackagedAssets, TestEnvironmentPointsAtTheContentOutput) {
    // Drops any folder set earlier in the process, so the one from the environment applies.
    Paths::Reset();
    ASSERT_FALSE(Paths::AssetsFolder().empty()) << "ISLES_CONTENT_DIR is set by the test environment";
    auto d = Download::Start(Paths::ContentBase() + "README.txt");
    ASSERT_TRUE(d->IsDone());
    EXPECT_EQ(d->Error(), "");
    EXPECT_FALSE(d->Text().empty());
}

}  // namespace
