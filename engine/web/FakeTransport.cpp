/*
 * Answers web requests from scripted replies instead of a network. Begin logs the request, picks
 * one reply by URL and wraps it in an exchange that counts frames until the reply is due. The
 * scripting and log calls share one mutex, and a shared counter tracks the exchanges still open.
 */
#include "engine/web/FakeTransport.h"

#include <algorithm>

namespace Engine {

namespace {
class FakeExchange : public WebExchange {
public:
    FakeExchange(FakeReply reply, std::shared_ptr<int> inFlight)
        : reply_(std::move(reply)), inFlight_(std::move(inFlight)) {
        // The counter is jointly owned, so an exchange that outlives its transport can still
        // decrement it.
        ++*inFlight_;
    }
    ~FakeExchange() override { Release(); }
    void OnFrame() override { ++frames_; }
    // Pending through `delayFrames` pump passes; a reply without delay is ready at once.
    bool Finished() override {
        // With delayFrames 2 this turns true at the third OnFrame call; with 0 it is true before
        // the first. An aborted exchange never finishes.
        return !aborted_ && !reply_.never && (reply_.delayFrames <= 0 || frames_ > reply_.delayFrames);
    }
    WebResponse TakeResponse() override {
        // Call this once: the body and headers are given up to the response. A network error text
        // takes precedence over the status.
        Release();
        if (!reply_.networkError.empty()) return WebResponse::NetworkFailure(reply_.networkError);
        return WebResponse::Reply(reply_.status, std::move(reply_.body), std::move(reply_.headers));
    }
    float Progress() const override {
        if (reply_.never || reply_.delayFrames <= 0) return 0.0f;
        // The + 1 makes progress reach 1 just as Finished turns true: with delayFrames 3, two
        // frames give 0.5 and the fourth gives 1.
        return std::min(1.0f, static_cast<float>(frames_) / static_cast<float>(reply_.delayFrames + 1));
    }
    void Abort() override {
        aborted_ = true;
        Release();
    }

private:
    void Release() {
        // The flag limits the decrement to one, although TakeResponse, Abort and the destructor
        // all come here.
        if (!released_) {
            released_ = true;
            --*inFlight_;
        }
    }
    FakeReply reply_;
    std::shared_ptr<int> inFlight_;
    int frames_ = 0;
    bool aborted_ = false;
    bool released_ = false;
};

std::vector<std::uint8_t> ToBytes(const std::string& s) { return {s.begin(), s.end()}; }
}  // namespace

FakeReply FakeReply::Ok(const std::string& body, int delayFrames) { return Status(200, body, delayFrames); }

FakeReply FakeReply::Status(long status, const std::string& body, int delayFrames) {
    FakeReply r;
    r.status = status;
    r.body = ToBytes(body);
    r.delayFrames = delayFrames;
    return r;
}

FakeReply FakeReply::NetworkError(const std::string& text, int delayFrames) {
    FakeReply r;
    r.status = 0;
    r.networkError = text;
    r.delayFrames = delayFrames;
    return r;
}

FakeReply FakeReply::Never() {
    FakeReply r;
    r.never = true;
    return r;
}

FakeReply& FakeReply::WithHeader(const std::string& name, const std::string& value) {
    headers.emplace_back(name, value);
    return *this;
}

FakeTransport::FakeTransport() : fallback_(FakeReply::NetworkError(WebErrors::CannotConnect)) {}

FakeReply FakeTransport::Take(const std::string& url) {
    // Without a '?' find returns npos, and substr then yields the whole URL.
    const std::string bare = url.substr(0, url.find('?'));
    // Both queues come before both fixed replies, so a reply queued for "/a" beats one set for
    // "/a?x=1".
    for (const std::string& u : {url, bare})
        if (auto q = queued_.find(u); q != queued_.end() && !q->second.empty()) {
            FakeReply r = std::move(q->second.front());
            q->second.pop_front();
            return r;
        }
    // Copied, not removed, so a set reply can serve repeated requests.
    for (const std::string& u : {url, bare})
        if (auto r = replies_.find(u); r != replies_.end()) return r->second;
    return fallback_;
}

std::unique_ptr<WebExchange> FakeTransport::Begin(const WebRequestData& request) {
    // Take does not lock for itself and std::mutex is not recursive, so the lock must be held
    // here, around the call.
    std::lock_guard lock(mutex_);
    log_.push_back({request.method, request.url, request.headers, request.body});
    return std::make_unique<FakeExchange>(Take(request.url), inFlight_);
}

void FakeTransport::Set(const std::string& url, FakeReply reply) {
    std::lock_guard lock(mutex_);
    replies_[url] = std::move(reply);
}

void FakeTransport::Queue(const std::string& url, FakeReply reply) {
    std::lock_guard lock(mutex_);
    queued_[url].push_back(std::move(reply));
}

void FakeTransport::SetFallback(FakeReply reply) {
    std::lock_guard lock(mutex_);
    fallback_ = std::move(reply);
}

std::vector<FakeRequestRecord> FakeTransport::Log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

int FakeTransport::Count(const std::string& url) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    // Compares the full URL, query included, unlike the lookup in Take.
    for (auto& r : log_)
        if (r.url == url) ++n;
    return n;
}

void FakeTransport::ClearLog() {
    std::lock_guard lock(mutex_);
    log_.clear();
}

int FakeTransport::InFlight() const {
    std::lock_guard lock(mutex_);
    return *inFlight_;
}

}  // namespace Engine
