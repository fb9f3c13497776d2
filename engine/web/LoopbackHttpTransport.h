#pragma once
// http:// to this machine only: a small HTTP/1.1 client on POSIX sockets. Hosts other than
// "localhost", 127.0.0.0/8 and [::1] are refused with a network error before any lookup or
// connection. Each exchange runs on its own worker thread; the main thread collects the reply when
// the request pump polls it, and aborting wakes the worker at once (joined when the exchange ends).
//
// The client sends "Connection: close", reads a Content-Length, chunked or read-to-close body and
// does not follow redirects. Replies are limited to 64 KiB of headers and 256 MiB of body.
#include <optional>
#include <string>

#include "engine/web/WebTransport.h"

namespace Engine {

struct HttpUrl {
    std::string host;  // without brackets
    int port = 80;
    std::string target;  // path and query, at least "/"
};

class LoopbackHttpTransport : public WebTransport {
public:
    std::unique_ptr<WebExchange> Begin(const WebRequestData& request) override;

    // Parses "http://host[:port][/path][?query]" (a fragment is dropped). Empty with `error` set when
    // the URL is not one.
    static std::optional<HttpUrl> ParseUrl(const std::string& url, std::string& error);
    static bool IsLoopbackHost(const std::string& host);
};

}  // namespace Engine
