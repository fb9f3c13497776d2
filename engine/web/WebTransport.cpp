/*
 * Holds the process-wide transport and, by default, routes each request by its URL scheme to the
 * file or the loopback HTTP transport. The slot is filled on first use and guarded by a mutex;
 * callers get shared ownership, so a transport stays alive for them after being replaced.
 */
#include "engine/web/WebTransport.h"

#include <mutex>

#include "engine/io/Paths.h"
#include "engine/web/FileTransport.h"
#include "engine/web/LoopbackHttpTransport.h"

namespace Engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<WebTransport>& Slot() {
    static std::shared_ptr<WebTransport> t;
    return t;
}
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        // Only the text is lowered, so the prefix must be given in lower case.
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}
}  // namespace

std::shared_ptr<WebTransport> WebTransport::MakeDefault() { return std::make_shared<RoutingTransport>(); }

std::shared_ptr<WebTransport> WebTransport::Current() {
    std::lock_guard lock(g_mutex);
    if (!Slot()) Slot() = MakeDefault();
    return Slot();
}

std::shared_ptr<WebTransport> WebTransport::SetCurrent(std::shared_ptr<WebTransport> transport) {
    std::lock_guard lock(g_mutex);
    // Never returns null, even before first use, so the result can be passed back later to restore
    // the earlier state.
    auto previous = Slot() ? Slot() : MakeDefault();
    Slot() = transport ? std::move(transport) : MakeDefault();
    return previous;
}

RoutingTransport::RoutingTransport()
    : file_(std::make_shared<FileTransport>()), http_(std::make_shared<LoopbackHttpTransport>()) {}

std::unique_ptr<WebExchange> RoutingTransport::Begin(const WebRequestData& request) {
    WebRequestData mapped = request;
    // The mapping comes first because the scheme tests must see the resulting URL; the caller's
    // request stays unchanged.
    mapped.url = Paths::ContentUrlToFileUrl(request.url);
    if (StartsWithNoCase(mapped.url, "file://")) return file_->Begin(mapped);
    if (StartsWithNoCase(mapped.url, "http://")) return http_->Begin(mapped);
    auto colon = mapped.url.find("://");
    std::string scheme = colon == std::string::npos ? std::string() : mapped.url.substr(0, colon);
    return std::make_unique<ReadyExchange>(WebResponse::NetworkFailure(
        std::string(WebErrors::UnsupportedProtocol) +
        (scheme.empty() ? ": no scheme in " + mapped.url : ": " + scheme + " is not served here")));
}

}  // namespace Engine
