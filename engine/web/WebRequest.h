#pragma once
// A web request: GET (or POST) through the current transport, the reply buffered in memory.
//
//   auto req = WebRequest::Get(url);
//   req->Send();
//   ... each frame: if (req->IsDone()) { req->IsNetworkError(), req->IsHttpError(), req->Text() ... }
//
// Send hands the request to the transport; replies are collected on the main thread once per frame
// by the request pump (the Routines phase of the current runtime), so IsDone turns true in a frame
// pass, never on another thread. The optional time-out counts unscaled frame time from the first
// pump pass; when it runs out the request ends with the network error "Request timeout".
// Dropping the last reference aborts a request in flight.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/web/WebTransport.h"

namespace Engine {

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    static std::shared_ptr<WebRequest> Post(const std::string& url, std::vector<std::uint8_t> body,
                                            const std::string& contentType = "application/octet-stream");
    static std::shared_ptr<WebRequest> Post(const std::string& url, const std::string& body,
                                            const std::string& contentType = "text/plain");
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return data_.url; }
    const std::string& Method() const { return data_.method; }
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Seconds; 0 (the default) waits for ever.
    void SetTimeout(int seconds) { timeout_ = seconds < 0 ? 0 : seconds; }
    int Timeout() const { return timeout_; }

    // Starts the request (once; later calls are ignored with a warning).
    WebRequest& Send();
    // Starts the request and, when the transport can answer without frames (file://, an undelayed
    // fake reply), completes it before returning. True when it is done.
    bool SendAndTryComplete();
    bool Sent() const { return sent_; }

    bool IsDone() const override { return done_; }
    // 0..1 of the reply received.
    float Progress() const override;

    bool IsNetworkError() const { return response_.networkError; }
    bool IsHttpError() const { return response_.HttpError(); }
    // No network error, no HTTP error and no error text.
    bool Succeeded() const { return done_ && !IsNetworkError() && !IsHttpError() && response_.error.empty(); }
    long ResponseCode() const { return response_.status; }
    // Empty on success; "HTTP/1.1 404 Not Found" for HTTP errors; the network error text otherwise.
    const std::string& Error() const { return response_.error; }
    std::string Text() const { return std::string(response_.body.begin(), response_.body.end()); }
    const std::vector<std::uint8_t>& Bytes() const { return response_.body; }
    std::optional<std::string> GetResponseHeader(const std::string& name) const {
        return FindHeader(response_.headers, name);
    }
    const WebHeaders& ResponseHeaders() const { return response_.headers; }

    // Ends a request in flight with the network error "Request aborted".
    void Abort();
    // Aborts a request in flight and releases the reply.
    void Dispose();
    bool Disposed() const { return disposed_; }

    // Polls every request in flight once (the request pump calls this each frame).
    static void PumpAll(float unscaledDeltaSeconds);
    static int InFlightCount();

private:
    explicit WebRequest(WebRequestData data) : data_(std::move(data)) {}
    bool Begin();
    void Pump(float dt);
    void Complete(WebResponse r);

    WebRequestData data_;
    int timeout_ = 0;
    bool sent_ = false;
    bool done_ = false;
    bool disposed_ = false;
    double elapsed_ = 0.0;
    std::unique_ptr<WebExchange> exchange_;
    WebResponse response_;
};

}  // namespace Engine
