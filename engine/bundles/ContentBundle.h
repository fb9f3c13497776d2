#pragma once
// A content bundle: a folder of the packaged assets (or of any address served by the web layer) whose
// descriptor file "bundle.json" names the bundle, the assets and scenes it carries, and, for the
// manifest bundle, the manifest of all bundles:
//   {"name":"gamecore","assets":["CampfireProps"],"scenes":["GameScene"],"manifest":{...}}
// Loaded through BundleRequest; a loaded bundle stays loaded until Unload.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/BundleManifest.h"
#include "engine/core/AsyncOperation.h"

namespace Engine {

class ContentBundle;

// Loading one asset of a bundle. The stand-in answers at once; callers still poll IsDone.
class BundleAssetRequest : public AsyncOperation {
public:
    explicit BundleAssetRequest(std::shared_ptr<const BundleManifest> manifest) : manifest_(std::move(manifest)) {}
    bool IsDone() const override { return true; }
    float Progress() const override { return 1.0f; }
    // The manifest when the asset asked for was the bundle's manifest, else none.
    std::shared_ptr<const BundleManifest> Manifest() const { return manifest_; }

private:
    std::shared_ptr<const BundleManifest> manifest_;
};

class ContentBundle {
public:
    static constexpr const char* DescriptorFile = "bundle.json";
    // The asset name under which a manifest bundle carries its manifest.
    static constexpr const char* ManifestAssetName = "assetbundlemanifest";

    // Reads a descriptor; none (with the reason in `error`) when the text is not one.
    static std::shared_ptr<ContentBundle> Parse(const std::string& json, const std::string& url,
                                                std::string* error = nullptr);

    const std::string& Name() const { return name_; }
    const std::string& Url() const { return url_; }
    const std::vector<std::string>& AssetNames() const { return assets_; }
    const std::vector<std::string>& SceneNames() const { return scenes_; }
    bool Contains(const std::string& assetName) const;
    bool HasScene(const std::string& sceneName) const;
    // The manifest asset (name compared without case, like asset names) when this bundle has one.
    std::shared_ptr<BundleAssetRequest> LoadManifestAsync(const std::string& assetName) const;
    void Unload() { unloaded_ = true; }
    bool Unloaded() const { return unloaded_; }

private:
    std::string name_;
    std::string url_;
    std::vector<std::string> assets_;
    std::vector<std::string> scenes_;
    std::shared_ptr<const BundleManifest> manifest_;
    bool unloaded_ = false;
};

}  // namespace Engine
