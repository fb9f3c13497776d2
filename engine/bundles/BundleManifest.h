#pragma once
// The index of all content bundles: per bundle its hash and the names of the bundles it depends on.
//
// Stored as the "manifest" member of the manifest bundle's descriptor:
//   {"bundles":[{"name":"gamecore","hash":"9c1f...","dependencies":["environment"]}, ...]}
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct BundleManifestEntry {
    std::string name;
    std::string hash;
    std::vector<std::string> dependencies;  // direct dependencies, in listed order
};

class BundleManifest {
public:
    BundleManifest() = default;
    explicit BundleManifest(std::vector<BundleManifestEntry> entries) : entries_(std::move(entries)) {}

    // Reads the JSON form above; none (with the reason in `error`) when it is not a manifest.
    static std::optional<BundleManifest> Parse(const std::string& json, std::string* error = nullptr);

    std::vector<std::string> GetAllAssetBundles() const;
    // Direct dependencies; empty for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    // Every bundle reached through dependencies, each once, depth first in listed order; the bundle
    // itself is never included (also not through a cycle).
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
    // Empty for an unknown bundle.
    std::string GetAssetBundleHash(const std::string& bundle) const;
    bool Contains(const std::string& bundle) const { return Find(bundle) != nullptr; }
    const std::vector<BundleManifestEntry>& Entries() const { return entries_; }

private:
    const BundleManifestEntry* Find(const std::string& bundle) const;
    std::vector<BundleManifestEntry> entries_;
};

}  // namespace Engine
