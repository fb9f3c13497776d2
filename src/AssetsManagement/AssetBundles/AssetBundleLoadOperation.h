/*
 * Both operations are polled: AssetBundleManager::OnFrame calls Update once a frame until it
 * returns false, then drops the operation from its list. The download turns a web request into a
 * LoadedAssetBundle or an error text, which the manager files under the bundle's name. The scene
 * load has no request at first; it waits until the manager can hand out the bundle and only then
 * starts the scene.
 */
#pragma once
// The running operations of the bundle manager: a bundle download and a scene load from a bundle.
#include <memory>
#include <string>

#include "AssetsManagement/AssetBundles/LoadedAssetBundle.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/scenes/SceneManager.h"

namespace Patterns::Loaders::AssetBundles {

class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;
    // One step; false once the operation has finished.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;
};

class AssetBundleDownloadOperation : public AssetBundleLoadOperation {
public:
    // `request` must not be null. url_ is declared before request_, so the address is read before
    // the pointer is moved from.
    AssetBundleDownloadOperation(std::string assetBundleName, std::shared_ptr<Engine::BundleRequest> request)
        : assetBundleName(std::move(assetBundleName)), url_(request->Url()), request_(std::move(request)) {}

    bool Update() override;
    bool IsDone() const override { return done_; }
    float Progress() const override { return request_ ? request_->Progress() : 0.0f; }
    // Still valid after Update has released the request, so a failure message can name the
    // address.
    const std::string& GetSourceURL() const { return url_; }

    std::string assetBundleName;
    std::string error;
    std::shared_ptr<LoadedAssetBundle> assetBundle;

private:
    std::string url_;
    std::shared_ptr<Engine::BundleRequest> request_;
    bool done_ = false;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName, bool isAdditive)
        : assetBundleName_(std::move(assetBundleName)), levelName_(std::move(levelName)), isAdditive_(isAdditive) {}

    bool Update() override;
    bool IsDone() const override;
    float Progress() const override;
    const std::string& DownloadingError() const { return downloadingError_; }

private:
    std::string assetBundleName_;
    std::string levelName_;
    bool isAdditive_;
    std::string downloadingError_;
    std::shared_ptr<Engine::SceneOperation> request_;
    bool failed_ = false;
};

}  // namespace Patterns::Loaders::AssetBundles
