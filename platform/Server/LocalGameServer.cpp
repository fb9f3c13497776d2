#include "platform/Server/LocalGameServer.h"

#include "engine/io/Files.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"

namespace Platform {

namespace {
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

Engine::WebResponse Text(long status, const std::string& text, const std::string& type) {
    Engine::WebHeaders headers{{"Content-Type", type}};
    return Engine::WebResponse::Reply(status, std::vector<std::uint8_t>(text.begin(), text.end()), std::move(headers));
}
}  // namespace

LocalGameServer::LocalGameServer(std::string timeUrl, std::string versionsUrl, std::string versionsFile)
    : timeUrl_(WithoutQuery(timeUrl)),
      versionsUrl_(WithoutQuery(versionsUrl)),
      versionsFile_(std::move(versionsFile)) {}

LocalGameServer::~LocalGameServer() {
    if (installed_) Engine::WebTransport::SetCurrent(next_);
}

void LocalGameServer::Install() {
    if (installed_) return;
    next_ = Engine::WebTransport::SetCurrent(shared_from_this());
    installed_ = true;
}

void LocalGameServer::Uninstall() {
    if (!installed_) return;
    Engine::WebTransport::SetCurrent(next_);
    installed_ = false;
}

std::unique_ptr<Engine::WebExchange> LocalGameServer::Begin(const Engine::WebRequestData& request) {
    const std::string url = WithoutQuery(request.url);
    if (url == timeUrl_) {
        ++timeRequests_;
        return std::make_unique<Engine::ReadyExchange>(
            Text(200, "\"" + Engine::DateTime::UtcNow().ToString("o") + "\"", "application/json"));
    }
    if (url == versionsUrl_) {
        ++versionRequests_;
        auto body = Engine::Files::ReadAllText(versionsFile_);
        if (!body) {
            Engine::Debug::LogError("[LocalGameServer] Cannot read the version list " + versionsFile_);
            return std::make_unique<Engine::ReadyExchange>(Text(404, "", "text/plain"));
        }
        return std::make_unique<Engine::ReadyExchange>(Text(200, *body, "application/json"));
    }
    if (next_) return next_->Begin(request);
    return Engine::WebTransport::MakeDefault()->Begin(request);
}

}  // namespace Platform
