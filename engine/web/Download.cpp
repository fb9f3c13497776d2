/*
 * Starts a GET request and passes its completion on to the Download that owns it.
 */
#include "engine/web/Download.h"

namespace Engine {

std::shared_ptr<Download> Download::Start(const std::string& url) {
    auto d = std::shared_ptr<Download>(new Download(WebRequest::Get(url)));
    // A strong pointer in the callback would make a cycle, as the Download owns the request.
    std::weak_ptr<Download> weak = d;
    d->request_->OnCompleted([weak](AsyncOperation&) {
        if (auto self = weak.lock()) self->RaiseCompleted();
    });
    d->request_->SendAndTryComplete();
    return d;
}

}  // namespace Engine
