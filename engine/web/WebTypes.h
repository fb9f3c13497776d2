#pragma once
// What a web request asks for and what comes back, shared by the request objects and the transports.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequestData {
    std::string method = "GET";
    std::string url;
    WebHeaders headers;
    std::vector<std::uint8_t> body;
};

struct WebResponse {
    bool networkError = false;  // nothing usable came back (refused, unreachable, time-out, bad reply)
    long status = 0;            // HTTP status, 0 when none came back
    std::string error;          // empty on success
    std::vector<std::uint8_t> body;
    WebHeaders headers;

    bool HttpError() const { return !networkError && status >= 400; }

    static WebResponse NetworkFailure(std::string text) {
        WebResponse r;
        r.networkError = true;
        r.error = std::move(text);
        return r;
    }
    // A reply with a status: a status of 400 and above also sets the error text.
    static WebResponse Reply(long status, std::vector<std::uint8_t> body = {}, WebHeaders headers = {});
};

// Network error texts.
namespace WebErrors {
inline constexpr const char* CannotConnect = "Cannot connect to destination host";
inline constexpr const char* CannotResolve = "Cannot resolve destination host";
inline constexpr const char* Timeout = "Request timeout";
inline constexpr const char* Aborted = "Request aborted";
inline constexpr const char* UnsupportedProtocol = "Unsupported protocol";
inline constexpr const char* MalformedUrl = "Malformed URL";
inline constexpr const char* BadReply = "Received no data or malformed reply";
}  // namespace WebErrors

// The standard reason phrase of a status ("Forbidden"), or empty when unknown.
std::string HttpReasonPhrase(long status);
// "HTTP/1.1 403 Forbidden" (the error text of an HTTP error).
std::string HttpStatusLine(long status);
// Case-insensitive header lookup.
std::optional<std::string> FindHeader(const WebHeaders& headers, const std::string& name);

}  // namespace Engine
