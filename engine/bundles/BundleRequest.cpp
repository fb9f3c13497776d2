/*
 * Fetches a bundle's descriptor and turns the reply into a bundle, or answers at once from a
 * mutex-guarded cache shared by the process. The Get forms differ in the cache key they pass to
 * Make, which either finishes the request from the cache or sends a web request whose completion
 * runs Finish. Requests with the same key can share one bundle object, so a change such as Unload
 * shows for all its holders.
 */
#include "engine/bundles/BundleRequest.h"

#include <map>
#include <mutex>

namespace Engine {

namespace {
std::mutex& CacheMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::shared_ptr<ContentBundle>>& Cache() {
    static std::map<std::string, std::shared_ptr<ContentBundle>> c;
    return c;
}
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }
}  // namespace

std::string BundleRequest::DescriptorUrl(const std::string& bundleUrl) {
    const auto q = bundleUrl.find('?');
    std::string path = bundleUrl.substr(0, q);
    // Splitting off the query lets the file name go before it: "core?x=1" becomes
    // "core/bundle.json?x=1".
    const std::string query = q == std::string::npos ? std::string{} : bundleUrl.substr(q);
    if (path.empty() || path.back() != '/') path += '/';
    return path + ContentBundle::DescriptorFile + query;
}

void BundleRequest::ClearCache() {
    std::lock_guard lock(CacheMutex());
    Cache().clear();
}

int BundleRequest::CachedCount() {
    std::lock_guard lock(CacheMutex());
    return static_cast<int>(Cache().size());
}

std::shared_ptr<BundleRequest> BundleRequest::Get(const std::string& url) { return Make(url, {}); }

std::shared_ptr<BundleRequest> BundleRequest::Get(const std::string& url, std::uint32_t version) {
    // The "#v" and "#h" marks keep the two kinds of key apart: version 3 ends in "#v3", hash "3"
    // in "#h3".
    return Make(url, WithoutQuery(url) + "#v" + std::to_string(version));
}

std::shared_ptr<BundleRequest> BundleRequest::Get(const std::string& url, const std::string& hash) {
    return Make(url, WithoutQuery(url) + "#h" + hash);
}

std::shared_ptr<BundleRequest> BundleRequest::Make(const std::string& url, std::string cacheKey) {
    auto r = std::shared_ptr<BundleRequest>(new BundleRequest(url, std::move(cacheKey)));
    if (!r->cacheKey_.empty()) {
        std::lock_guard lock(CacheMutex());
        auto it = Cache().find(r->cacheKey_);
        if (it != Cache().end()) {
            r->cached_ = it->second;
            r->bundle_ = it->second;
            r->done_ = true;
            r->RaiseCompleted();
            return r;
        }
    }
    r->request_ = WebRequest::Get(DescriptorUrl(url));
    // The callback is stored in the web request that this object owns, so a strong pointer here
    // would form a cycle. If the caller drops its last reference before completion, Finish is not
    // run.
    std::weak_ptr<BundleRequest> weak = r;
    r->request_->OnCompleted([weak](AsyncOperation&) {
        if (auto self = weak.lock()) self->Finish();
    });
    r->request_->SendAndTryComplete();
    return r;
}

void BundleRequest::Finish() {
    if (done_) return;
    if (request_->Succeeded()) {
        bundle_ = ContentBundle::Parse(request_->Text(), url_, &bundleError_);
        // A reply that did not parse is not cached, so a later request with the same key fetches
        // again.
        if (bundle_ && !cacheKey_.empty()) {
            std::lock_guard lock(CacheMutex());
            Cache()[cacheKey_] = bundle_;
        }
    }
    done_ = true;
    RaiseCompleted();
}

bool BundleRequest::IsDone() const { return done_; }

float BundleRequest::Progress() const {
    if (done_) return 1.0f;
    return request_ ? request_->Progress() : 0.0f;
}

std::string BundleRequest::Error() const {
    // A cache hit is done but has no web request, hence the null test.
    if (!done_ || !request_ || request_->Succeeded()) return {};
    return request_->Error().empty() ? std::string("Request failed") : request_->Error();
}

std::shared_ptr<ContentBundle> BundleRequest::Bundle() const { return bundle_; }

void BundleRequest::Dispose() {
    if (request_) request_->Dispose();
}

}  // namespace Engine
