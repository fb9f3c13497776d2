#pragma once
// A scripted transport for tests: replies by URL (status, body, headers, network errors, a delay in
// frames, or never), and a log of every request it was given. Nothing leaves the process.
//
// A URL is looked up exactly, then without its query ("?..."). Queued replies are used first, one per
// request, then the reply set for the URL, then the fallback (by default a network error
// "Cannot connect to destination host").
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/web/WebTransport.h"

namespace Engine {

struct FakeReply {
    long status = 200;
    std::vector<std::uint8_t> body;
    WebHeaders headers;
    std::string networkError;  // non-empty: a network error with this text
    int delayFrames = 0;       // frames the reply stays pending (0: the first pump pass answers)
    bool never = false;        // stays pending until aborted (for time-outs)

    static FakeReply Ok(const std::string& body, int delayFrames = 0);
    static FakeReply Status(long status, const std::string& body = {}, int delayFrames = 0);
    static FakeReply NetworkError(const std::string& text, int delayFrames = 0);
    static FakeReply Never();
    FakeReply& WithHeader(const std::string& name, const std::string& value);
};

struct FakeRequestRecord {
    std::string method;
    std::string url;
    WebHeaders headers;
    std::vector<std::uint8_t> body;
};

class FakeTransport : public WebTransport {
public:
    FakeTransport();
    std::unique_ptr<WebExchange> Begin(const WebRequestData& request) override;

    void Set(const std::string& url, FakeReply reply);
    void Queue(const std::string& url, FakeReply reply);
    void SetFallback(FakeReply reply);

    std::vector<FakeRequestRecord> Log() const;
    int Count(const std::string& url) const;
    void ClearLog();
    // Exchanges begun and not yet finished or aborted.
    int InFlight() const;

private:
    FakeReply Take(const std::string& url);
    mutable std::mutex mutex_;
    std::map<std::string, FakeReply> replies_;
    std::map<std::string, std::deque<FakeReply>> queued_;
    FakeReply fallback_;
    std::vector<FakeRequestRecord> log_;
    std::shared_ptr<int> inFlight_ = std::make_shared<int>(0);
};

}  // namespace Engine
