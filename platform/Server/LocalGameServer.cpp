/*
 * Answers a few known addresses from the device clock and from files, and passes the rest down the
 * chain. Begin compares the address, cut at its query, first with the time address, then with the
 * version list, then with the served folder, so an exact match wins over the folder. Each of these
 * branches raises its own counter before it knows whether the answer succeeds.
 */
#include "platform/Server/LocalGameServer.h"

#include "engine/io/Files.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"

namespace Platform {

LocalGameServer::LocalGameServer(std::string timeUrl, std::string versionsUrl, std::string versionsFile)
    : timeUrl_(WithoutQuery(timeUrl)),
      versionsUrl_(WithoutQuery(versionsUrl)),
      versionsFile_(std::move(versionsFile)) {}

std::unique_ptr<Engine::WebExchange> LocalGameServer::Begin(const Engine::WebRequestData& request) {
    const std::string url = WithoutQuery(request.url);
    if (url == timeUrl_) {
        ++timeRequests_;
        // The added quotes make the body a valid JSON string rather than bare text.
        return Answer(TextReply(200, "\"" + Engine::DateTime::UtcNow().ToString("o") + "\"", "application/json"));
    }
    if (url == versionsUrl_) {
        ++versionRequests_;
        auto body = Engine::Files::ReadAllText(versionsFile_);
        if (!body) {
            Engine::Debug::LogError("[LocalGameServer] Cannot read the version list " + versionsFile_);
            return Answer(TextReply(404, "", "text/plain"));
        }
        return Answer(TextReply(200, *body, "application/json"));
    }
    // rfind with position 0 tests only for a prefix. An empty base would match every address, so
    // it means that no folder is served.
    if (!folderUrl_.empty() && url.rfind(folderUrl_, 0) == 0) {
        ++fileRequests_;
        const std::string relative = url.substr(folderUrl_.size());
        if (relative.empty() || relative.find("..") != std::string::npos || relative.find('\\') != std::string::npos) {
            Engine::Debug::LogWarning("[LocalGameServer] Refused path " + url);
            return Answer(TextReply(404, "", "text/plain"));
        }
        auto body = Engine::Files::ReadAllBytes(folder_ + "/" + relative);
        if (!body) {
            Engine::Debug::LogError("[LocalGameServer] No file for " + url);
            return Answer(TextReply(404, "", "text/plain"));
        }
        Engine::WebResponse reply;
        reply.status = 200;
        reply.body = std::move(*body);
        reply.headers.push_back({"Content-Type", "application/octet-stream"});
        return Answer(std::move(reply));
    }
    return Forward(request);
}

void LocalGameServer::ServeFolder(std::string baseUrl, std::string folder) {
    folderUrl_ = std::move(baseUrl);
    // The closing slash keeps a base ending in "data" from also matching "database/x", and leaves
    // the relative path without a leading slash.
    if (!folderUrl_.empty() && folderUrl_.back() != '/') folderUrl_.push_back('/');
    folder_ = std::move(folder);
}

}  // namespace Platform
