/*
 * Builds replies from an HTTP status and looks up what a reply or its headers say. Reply takes its
 * error text from HttpStatusLine, which takes its phrase from HttpReasonPhrase, so a new status
 * needs an entry in that one switch only. FindHeader works apart from these on any header list. No
 * state is kept between calls.
 */
#include "engine/web/WebTypes.h"

#include <cctype>

namespace Engine {

WebResponse WebResponse::Reply(long status, std::vector<std::uint8_t> body, WebHeaders headers) {
    WebResponse r;
    r.status = status;
    r.body = std::move(body);
    r.headers = std::move(headers);
    // networkError stays false, so a 404 makes HttpError() true with the text "HTTP/1.1 404 Not
    // Found", while a 304 leaves the text empty.
    if (status >= 400) r.error = HttpStatusLine(status);
    return r;
}

std::string HttpReasonPhrase(long status) {
    switch (status) {
        case 100: return "Continue";
        case 101: return "Switching Protocols";
        case 200: return "OK";
        case 201: return "Created";
        case 202: return "Accepted";
        case 204: return "No Content";
        case 206: return "Partial Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 303: return "See Other";
        case 304: return "Not Modified";
        case 307: return "Temporary Redirect";
        case 308: return "Permanent Redirect";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 402: return "Payment Required";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 406: return "Not Acceptable";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "Length Required";
        case 412: return "Precondition Failed";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 415: return "Unsupported Media Type";
        case 416: return "Range Not Satisfiable";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        case 505: return "HTTP Version Not Supported";
        default: return {};
    }
}

std::string HttpStatusLine(long status) {
    std::string phrase = HttpReasonPhrase(status);
    // A status outside the table still gets a full line: 418 gives "HTTP/1.1 418 Unknown Error".
    if (phrase.empty()) phrase = "Unknown Error";
    return "HTTP/1.1 " + std::to_string(status) + " " + phrase;
}

std::optional<std::string> FindHeader(const WebHeaders& headers, const std::string& name) {
    auto same = [](const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        // std::tolower is undefined for negative values other than EOF, hence the casts for bytes
        // above 127 where char is signed.
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    // The first match in list order wins when a name repeats, and a header with an empty value
    // still counts as found.
    for (const auto& [k, v] : headers)
        if (same(k, name)) return v;
    return std::nullopt;
}

}  // namespace Engine
