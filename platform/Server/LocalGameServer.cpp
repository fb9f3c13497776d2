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
    return Forward(request);
}

}  // namespace Platform
