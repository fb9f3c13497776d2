#pragma once
// Asset collections: assets looked up by object name or by type.
//
// `IAssetsCollection<>` is the marker every collection has; `IAssetsCollection<T>` a collection of T
// (T an engine object: a template object, a sprite, a settings asset, a component). Lookups answer a
// non-owning pointer, or null.
#include <string>
#include <vector>

namespace Architecture::Providers::Assets::Abstracts {

template <class T = void>
class IAssetsCollection;

template <>
class IAssetsCollection<void> {
public:
    virtual ~IAssetsCollection() = default;
};

template <class T>
class IAssetsCollection : public virtual IAssetsCollection<void> {
public:
    virtual T* GetObject(const std::string& assetName) = 0;
    // The entries in list order (empty entries included as null).
    virtual std::vector<T*> Entries() const = 0;

    // The first entry that is a TObject, or null.
    template <class TObject>
    TObject* GetObject() const {
        for (T* e : Entries())
            if (auto* t = dynamic_cast<TObject*>(e)) return t;
        return nullptr;
    }
};

}  // namespace Architecture::Providers::Assets::Abstracts
