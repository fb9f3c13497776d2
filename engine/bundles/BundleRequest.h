#pragma once
// Fetching a content bundle by address: the bundle folder's descriptor is requested through the web
// layer (address + "/bundle.json", any query kept after it), so file://, the content base and the
// test transport all serve bundles.
//
// Cached forms (by a version number, or by the manifest's hash of the bundle) keep the bundle of a
// successful fetch in a process-wide cache under (address without query, version or hash); a later
// request for the same key is answered from the cache without a fetch. The plain form never uses it.
//
// Outcomes: an error text (the web error), or no error and a bundle, or no error and no bundle (the
// reply was not a bundle descriptor; BundleError tells why).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bundles/ContentBundle.h"
#include "engine/core/AsyncOperation.h"
#include "engine/web/WebRequest.h"

namespace Engine {

class BundleRequest : public AsyncOperation {
public:
    static std::shared_ptr<BundleRequest> Get(const std::string& url);
    static std::shared_ptr<BundleRequest> Get(const std::string& url, std::uint32_t version);
    static std::shared_ptr<BundleRequest> Get(const std::string& url, const std::string& hash);

    // The address of the descriptor for a bundle address.
    static std::string DescriptorUrl(const std::string& bundleUrl);
    static void ClearCache();
    static int CachedCount();

    const std::string& Url() const { return url_; }
    bool IsDone() const override;
    float Progress() const override;
    bool FromCache() const { return static_cast<bool>(cached_); }
    // Empty unless the fetch failed.
    std::string Error() const;
    // The bundle, or none (see above).
    std::shared_ptr<ContentBundle> Bundle() const;
    // Why a reply without error gave no bundle.
    const std::string& BundleError() const { return bundleError_; }
    void Dispose();

private:
    BundleRequest(std::string url, std::string cacheKey) : url_(std::move(url)), cacheKey_(std::move(cacheKey)) {}
    static std::shared_ptr<BundleRequest> Make(const std::string& url, std::string cacheKey);
    void Finish();

    std::string url_;
    std::string cacheKey_;  // empty: not cached
    std::shared_ptr<WebRequest> request_;
    std::shared_ptr<ContentBundle> cached_;
    std::shared_ptr<ContentBundle> bundle_;
    std::string bundleError_;
    bool done_ = false;
};

}  // namespace Engine
