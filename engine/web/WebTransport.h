#pragma once
// Transports carry a request to its destination. The current transport is process-wide and
// replaceable: the default routes by scheme (content base and file:// to the file transport, http://
// to the loopback client, anything else refused); tests install a FakeTransport.
#include <memory>

#include "engine/web/WebTypes.h"

namespace Engine {

// One exchange in flight. Every member is called on the main thread.
class WebExchange {
public:
    virtual ~WebExchange() = default;
    // Called once per frame by the request pump before Finished().
    virtual void OnFrame() {}
    virtual bool Finished() = 0;
    // The reply, once Finished() is true (called once).
    virtual WebResponse TakeResponse() = 0;
    // 0..1 of the reply body received so far.
    virtual float Progress() const { return 0.0f; }
    // Stops the exchange; nothing more is received. Must be safe at any time.
    virtual void Abort() {}
};

// An exchange that is finished from the start.
class ReadyExchange : public WebExchange {
public:
    explicit ReadyExchange(WebResponse r) : response_(std::move(r)) {}
    bool Finished() override { return true; }
    WebResponse TakeResponse() override { return std::move(response_); }
    float Progress() const override { return 1.0f; }

private:
    WebResponse response_;
};

class WebTransport {
public:
    virtual ~WebTransport() = default;
    virtual std::unique_ptr<WebExchange> Begin(const WebRequestData& request) = 0;

    static std::shared_ptr<WebTransport> Current();
    // Replaces the current transport (null restores the default); returns the previous one.
    static std::shared_ptr<WebTransport> SetCurrent(std::shared_ptr<WebTransport> transport);
    static std::shared_ptr<WebTransport> MakeDefault();
};

// The default transport: the content base maps onto the packaged-assets folder; "file://" goes to
// the file transport, "http://" to the loopback client; every other scheme is refused.
class RoutingTransport : public WebTransport {
public:
    RoutingTransport();
    std::unique_ptr<WebExchange> Begin(const WebRequestData& request) override;

private:
    std::shared_ptr<WebTransport> file_;
    std::shared_ptr<WebTransport> http_;
};

}  // namespace Engine
