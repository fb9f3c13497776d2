/*
 * Serves file URLs from disk: the URL is reduced to an absolute path, and the outcome, good or
 * bad, is returned as an exchange that already holds its response.
 */
#include "engine/web/FileTransport.h"

#include <cerrno>

#include "engine/io/Files.h"

namespace Engine {

std::string FileTransport::PathOf(const std::string& url) {
    if (url.size() < 7) return {};
    for (size_t i = 0; i < 7; ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != "file://"[i]) return {};
    std::string rest = url.substr(7);
    // Drops 9 of the 10 matched characters to keep the slash: "localhost/a.txt" becomes "/a.txt".
    if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(9);
    if (auto q = rest.find('?'); q != std::string::npos) rest.resize(q);
    // Another host name leaves no leading slash, so it gives an empty path, which Begin reports as
    // malformed.
    if (rest.empty() || rest[0] != '/') return {};
    return rest;
}

std::unique_ptr<WebExchange> FileTransport::Begin(const WebRequestData& request) {
    const std::string path = PathOf(request.url);
    if (path.empty())
        return std::make_unique<ReadyExchange>(
            WebResponse::NetworkFailure(std::string(WebErrors::MalformedUrl) + ": " + request.url));
    if (request.method != "GET") return std::make_unique<ReadyExchange>(WebResponse::Reply(405));
    if (Files::DirectoryExists(path)) return std::make_unique<ReadyExchange>(WebResponse::Reply(403));
    if (!Files::Exists(path)) return std::make_unique<ReadyExchange>(WebResponse::Reply(404));
    auto bytes = Files::ReadAllBytes(path);
    // The file exists but could not be read, hence 403 and not 404.
    if (!bytes) return std::make_unique<ReadyExchange>(WebResponse::Reply(403));
    WebHeaders headers{{"Content-Length", std::to_string(bytes->size())}};
    return std::make_unique<ReadyExchange>(WebResponse::Reply(200, std::move(*bytes), std::move(headers)));
}

}  // namespace Engine
