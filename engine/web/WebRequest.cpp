/*
 * Takes a request from creation to a single completion. Begin hands the data to the current
 * transport, lists the request as in flight and makes sure a pump exists; PumpAll then polls it
 * each frame. A reply, a time-out, an abort and a dispose all end in Complete, which acts only
 * once. The list and the request state have no lock, so these calls belong on the main thread.
 */
#include "engine/web/WebRequest.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/web/WebRequestPump.h"

namespace Engine {

namespace {
// Weak references, so being listed does not keep a request alive once its owner drops it.
std::vector<std::weak_ptr<WebRequest>>& InFlight() {
    static std::vector<std::weak_ptr<WebRequest>> list;
    return list;
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    WebRequestData d;
    d.method = "GET";
    d.url = url;
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(d)));
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, std::vector<std::uint8_t> body,
                                             const std::string& contentType) {
    WebRequestData d;
    d.method = "POST";
    d.url = url;
    d.body = std::move(body);
    d.headers.emplace_back("Content-Type", contentType);
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(d)));
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::string& body,
                                             const std::string& contentType) {
    return Post(url, std::vector<std::uint8_t>(body.begin(), body.end()), contentType);
}

WebRequest::~WebRequest() {
    // Dropping a request in flight cancels it without raising its completion.
    if (exchange_) exchange_->Abort();
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_) {
        Debug::LogWarning("Request header " + name + " set after the request was sent: " + data_.url);
        return;
    }
    // Names match exactly, case included; a match is overwritten instead of added twice.
    for (auto& [k, v] : data_.headers)
        if (k == name) {
            v = value;
            return;
        }
    data_.headers.emplace_back(name, value);
}

bool WebRequest::Begin() {
    if (disposed_) {
        Debug::LogWarning("Send on a disposed request: " + data_.url);
        return false;
    }
    if (sent_) {
        Debug::LogWarning("Request sent twice: " + data_.url);
        return false;
    }
    sent_ = true;
    exchange_ = WebTransport::Current()->Begin(data_);
    // A transport that returns null becomes a normal network failure, so a sent request has an
    // exchange until it completes.
    if (!exchange_) exchange_ = std::make_unique<ReadyExchange>(WebResponse::NetworkFailure(WebErrors::CannotConnect));
    InFlight().push_back(weak_from_this());
    WebRequestPump::Ensure();
    return true;
}

WebRequest& WebRequest::Send() {
    Begin();
    return *this;
}

bool WebRequest::SendAndTryComplete() {
    if (Begin() && exchange_->Finished()) Complete(exchange_->TakeResponse());
    return done_;
}

float WebRequest::Progress() const {
    if (done_) return 1.0f;
    return exchange_ ? std::clamp(exchange_->Progress(), 0.0f, 1.0f) : 0.0f;
}

void WebRequest::Pump(float dt) {
    if (done_ || !exchange_) return;
    exchange_->OnFrame();
    if (exchange_->Finished()) {
        Complete(exchange_->TakeResponse());
        return;
    }
    // Reached only when no reply is ready, so a reply wins over a time-out in the same pass. With
    // a time-out of 1 and frames of 0.25 s, the fourth pass ends the request.
    elapsed_ += dt;
    if (timeout_ > 0 && elapsed_ >= timeout_) {
        exchange_->Abort();
        Complete(WebResponse::NetworkFailure(WebErrors::Timeout));
    }
}

void WebRequest::Complete(WebResponse r) {
    if (done_) return;
    response_ = std::move(r);
    // State is final and the exchange gone before the handlers run, so they can read the reply at
    // once.
    done_ = true;
    exchange_.reset();  // joins a worker that has finished or was aborted
    RaiseCompleted();
}

void WebRequest::Abort() {
    if (done_ || !sent_) return;
    if (exchange_) exchange_->Abort();
    Complete(WebResponse::NetworkFailure(WebErrors::Aborted));
}

void WebRequest::Dispose() {
    if (disposed_) return;
    // Runs before disposed_ is set, so completion handlers see an aborted request, not a disposed
    // one. Status and error text outlive the clearing below.
    Abort();
    disposed_ = true;
    response_.body.clear();
    response_.body.shrink_to_fit();
    response_.headers.clear();
}

void WebRequest::PumpAll(float dt) {
    auto& list = InFlight();
    // Works on a copy, because a completion handler may start another request and grow the list
    // during the loop. Such a request is first polled in the next pass.
    auto snapshot = list;
    for (auto& w : snapshot)
        if (auto r = w.lock()) r->Pump(dt);
    std::erase_if(list, [](const std::weak_ptr<WebRequest>& w) {
        auto r = w.lock();
        return !r || r->done_;
    });
}

int WebRequest::InFlightCount() {
    int n = 0;
    for (auto& w : InFlight())
        if (auto r = w.lock(); r && !r->done_) ++n;
    return n;
}

}  // namespace Engine
