/*
 * Builds a bundle record from its JSON descriptor and answers which assets and scenes it lists.
 * Parse checks the fields in turn and drops the half-built bundle at the first bad one, so callers
 * get a complete record or null. An embedded manifest is parsed by BundleManifest and then shared
 * with the load requests handed out.
 */
#include "engine/bundles/ContentBundle.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace Engine {

namespace {
bool SameNoCase(const std::string& a, const std::string& b) {
    // The size test must come first, since equal reads as many characters from b as a has. Taking
    // unsigned char keeps tolower defined for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool ReadNames(const nlohmann::json& doc, const char* key, std::vector<std::string>& out) {
    // A missing list counts as empty and is no error.
    if (!doc.contains(key)) return true;
    if (!doc[key].is_array()) return false;
    for (const auto& n : doc[key]) {
        if (!n.is_string()) return false;
        out.push_back(n.get<std::string>());
    }
    return true;
}
}  // namespace

std::shared_ptr<ContentBundle> ContentBundle::Parse(const std::string& json, const std::string& url,
                                                    std::string* error) {
    auto fail = [error](const std::string& why) -> std::shared_ptr<ContentBundle> {
        if (error) *error = why;
        return nullptr;
    };
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("the descriptor is not a JSON object");
    if (!doc.contains("name") || !doc["name"].is_string() || doc["name"].get<std::string>().empty())
        return fail("the descriptor has no bundle name");
    auto b = std::make_shared<ContentBundle>();
    b->name_ = doc["name"].get<std::string>();
    b->url_ = url;
    if (!ReadNames(doc, "assets", b->assets_)) return fail("\"assets\" is not a list of names");
    if (!ReadNames(doc, "scenes", b->scenes_)) return fail("\"scenes\" is not a list of names");
    if (doc.contains("manifest")) {
        std::string why;
        // The manifest parser takes text, so the nested value is written back to JSON first.
        auto m = BundleManifest::Parse(doc["manifest"].dump(), &why);
        if (!m) return fail("bad manifest: " + why);
        b->manifest_ = std::make_shared<const BundleManifest>(std::move(*m));
        // Listing the manifest as an asset lets Contains find it even when the descriptor's
        // "assets" leaves it out.
        b->assets_.push_back(ManifestAssetName);
    }
    return b;
}

bool ContentBundle::Contains(const std::string& assetName) const {
    return std::any_of(assets_.begin(), assets_.end(), [&](const std::string& a) { return SameNoCase(a, assetName); });
}

bool ContentBundle::HasScene(const std::string& sceneName) const {
    // Scene names must match in case, unlike asset names.
    return std::find(scenes_.begin(), scenes_.end(), sceneName) != scenes_.end();
}

std::shared_ptr<BundleAssetRequest> ContentBundle::LoadManifestAsync(const std::string& assetName) const {
    const bool asked = manifest_ && SameNoCase(assetName, ManifestAssetName);
    // The request itself is not null; a wrong name or a bundle without a manifest shows as a null
    // Manifest().
    return std::make_shared<BundleAssetRequest>(asked ? manifest_ : nullptr);
}

}  // namespace Engine
