/*
 * Puts a transport ahead of the current one, keeps the displaced one in next_ to pass requests to,
 * and builds replies that are ready at once.
 */
#include "platform/Server/ChainedTransport.h"

namespace Platform {

void ChainedTransport::Install() {
    if (installed_) return;
    // The object must already be owned by a shared_ptr, or shared_from_this() throws and
    // installed_ stays false.
    next_ = Engine::WebTransport::SetCurrent(shared_from_this());
    installed_ = true;
}

void ChainedTransport::Uninstall() {
    if (!installed_) return;
    Engine::WebTransport::SetCurrent(next_);
    installed_ = false;
}

std::unique_ptr<Engine::WebExchange> ChainedTransport::Forward(const Engine::WebRequestData& request) {
    // Before the first Install(), next_ is null and the default transport takes the request.
    if (next_) return next_->Begin(request);
    return Engine::WebTransport::MakeDefault()->Begin(request);
}

std::unique_ptr<Engine::WebExchange> ChainedTransport::Answer(Engine::WebResponse response) {
    return std::make_unique<Engine::ReadyExchange>(std::move(response));
}

Engine::WebResponse ChainedTransport::TextReply(long status, const std::string& text, const std::string& contentType) {
    Engine::WebHeaders headers{{"Content-Type", contentType}};
    return Engine::WebResponse::Reply(status, std::vector<std::uint8_t>(text.begin(), text.end()), std::move(headers));
}

}  // namespace Platform
