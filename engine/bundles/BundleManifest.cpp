/*
 * Turns manifest JSON into a list of bundle entries and answers dependency and hash questions from
 * it. Parse builds the whole list or gives nothing, and the lookups then go through Find, a linear
 * search by exact name. The queries return copies, so callers may keep them after the manifest is
 * gone.
 */
#include "engine/bundles/BundleManifest.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

namespace Engine {

std::optional<BundleManifest> BundleManifest::Parse(const std::string& json, std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<BundleManifest> {
        if (error) *error = why;
        return std::nullopt;
    };
    // With exceptions switched off, bad text comes back as a discarded value, which the next line
    // tests.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return fail("not JSON");
    if (!doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array()) return fail("no \"bundles\" array");
    std::vector<BundleManifestEntry> entries;
    for (const auto& b : doc["bundles"]) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) return fail("a bundle without a name");
        BundleManifestEntry e;
        e.name = b["name"].get<std::string>();
        // A missing or non-string hash is tolerated and leaves the field empty, unlike a bad name
        // or dependency list, which rejects the whole manifest.
        if (b.contains("hash") && b["hash"].is_string()) e.hash = b["hash"].get<std::string>();
        if (b.contains("dependencies")) {
            if (!b["dependencies"].is_array()) return fail("dependencies of " + e.name + " are not a list");
            for (const auto& d : b["dependencies"]) {
                if (!d.is_string()) return fail("a dependency of " + e.name + " is not a name");
                e.dependencies.push_back(d.get<std::string>());
            }
        }
        entries.push_back(std::move(e));
    }
    return BundleManifest(std::move(entries));
}

const BundleManifestEntry* BundleManifest::Find(const std::string& bundle) const {
    // With duplicate names the first entry wins. The pointer refers into entries_, so it lives no
    // longer than this manifest.
    for (const auto& e : entries_)
        if (e.name == bundle) return &e;
    return nullptr;
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& e : entries_) names.push_back(e.name);
    return names;
}

std::vector<std::string> BundleManifest::GetDirectDependencies(const std::string& bundle) const {
    const auto* e = Find(bundle);
    return e ? e->dependencies : std::vector<std::string>{};
}

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> out;
    std::function<void(const std::string&)> walk = [&](const std::string& name) {
        for (const auto& d : GetDirectDependencies(name)) {
            if (d == bundle || std::find(out.begin(), out.end(), d) != out.end()) continue;
            // Recording the name before descending is what ends cycles. For A to B and C, and B to
            // C and A, the walk from A adds B, then C, skips A, and skips C the second time.
            out.push_back(d);
            walk(d);
        }
    };
    walk(bundle);
    return out;
}

std::string BundleManifest::GetAssetBundleHash(const std::string& bundle) const {
    const auto* e = Find(bundle);
    return e ? e->hash : std::string{};
}

}  // namespace Engine
