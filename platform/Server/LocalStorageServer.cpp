/*
 * Answers metadata requests for content folders by looking at the folder on disk, and forwards
 * whatever it does not recognise. Begin narrows the request step by step, and the metadata counter
 * rises only once a folder is found. The reply is computed afresh each time from the folder's size
 * and a hash of its name.
 */
#include "platform/Server/LocalStorageServer.h"

#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/text/Hash.h"
#include "engine/web/FileTransport.h"

namespace Platform {

namespace {
// The search starts at the question mark, so "alt=media" inside the path does not count.
bool AsksForTheFile(const std::string& url) {
    const auto q = url.find('?');
    return q != std::string::npos && url.find("alt=media", q) != std::string::npos;
}

// Bytes of the regular files below the folder.
std::uintmax_t FolderSize(const std::string& folder) {
    std::uintmax_t size = 0;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) size += it->file_size(ec);
    return size;
}
}  // namespace

std::string LocalStorageServer::TokenOf(const std::string& name) {
    static const char* hex = "0123456789abcdef";
    std::uint32_t h = Engine::Fnv1a32(name);
    std::string token(8, '0');
    // Fills the digits from the right, four bits at a time: a hash of 0x1a2b gives "00001a2b",
    // keeping its leading zeros.
    for (int i = 7; i >= 0; --i, h >>= 4) token[static_cast<std::size_t>(i)] = hex[h & 0xF];
    return token;
}

std::unique_ptr<Engine::WebExchange> LocalStorageServer::Begin(const Engine::WebRequestData& request) {
    const std::string base = Engine::Paths::ContentBase();
    const std::string url = WithoutQuery(request.url);
    if (request.method != "GET" || AsksForTheFile(request.url) || url.compare(0, base.size(), base) != 0)
        return Forward(request);
    // Closing slashes go too, so "Bundles/19/gamecore/" and "Bundles/19/gamecore" get the same
    // name and token.
    std::string name = url.substr(base.size());
    while (!name.empty() && name.back() == '/') name.pop_back();
    const std::string folder = Engine::FileTransport::PathOf(Engine::Paths::ContentUrlToFileUrl(url));
    if (name.empty() || name.find("..") != std::string::npos || folder.empty() ||
        !Engine::Files::DirectoryExists(folder))
        return Forward(request);
    ++metadataRequests_;
    // The ordered JSON type keeps the fields in the order written here; the size is sent as text,
    // not as a number.
    nlohmann::ordered_json meta = {{"name", name},
                                   {"bucket", "local"},
                                   {"contentType", "application/octet-stream"},
                                   {"size", std::to_string(FolderSize(folder))},
                                   {"downloadTokens", TokenOf(name)}};
    return Answer(TextReply(200, meta.dump(), "application/json"));
}

}  // namespace Platform
