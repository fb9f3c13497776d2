#pragma once
// file:// URLs: reads the whole file at once. A missing file answers like a 404; a folder or an
// unreadable file like a 403. The path is taken as written (no percent-decoding), optionally after
// "localhost"; a query ("?...") is not part of the path.
#include "engine/web/WebTransport.h"

namespace Engine {

class FileTransport : public WebTransport {
public:
    std::unique_ptr<WebExchange> Begin(const WebRequestData& request) override;
    // The local path of a file:// URL, or empty when the URL is not one.
    static std::string PathOf(const std::string& url);
};

}  // namespace Engine
