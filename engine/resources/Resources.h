#pragma once
// The registry of built-in assets: content code adds assets under a path ("Name" or "Folder/Name"),
// game code loads them by type and path. A miss answers null.
//
// Assets are held by shared_ptr and keyed by their exact type: settings assets (plain objects), text and
// byte assets, sprites, sprite atlases, audio clips, materials, ...
//
// The most recently constructed registry that still exists is the current one; without any, a
// process-wide registry answers.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/events/Event.h"
#include "engine/resources/SpriteAtlas.h"

namespace Engine {

class Resources {
public:
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    static Resources& Current();

    // Adds or replaces (with a warning) the asset of type T at `path`. An empty path or a null asset
    // is refused with a logged error.
    template <class T>
    bool Add(const std::string& path, std::shared_ptr<T> asset) {
        return AddRaw(typeid(T), path, std::static_pointer_cast<void>(std::move(asset)));
    }
    // The asset of type T at `path`, or null.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) const {
        return std::static_pointer_cast<T>(Find(typeid(T), path));
    }
    template <class T>
    bool Contains(const std::string& path) const {
        return Find(typeid(T), path) != nullptr;
    }
    template <class T>
    bool Remove(const std::string& path) {
        return assets_.erase({std::type_index(typeid(T)), path}) > 0;
    }
    void Clear() { assets_.clear(); }

    // ---- late-bound atlases: someone asks for an atlas by tag, content answers through the callback
    // (at once or later).
    using AtlasCallback = std::function<void(std::shared_ptr<SpriteAtlas>)>;
    Event<const std::string&, const AtlasCallback&> AtlasRequested;
    // Raises AtlasRequested. With no listener the request is lost: a warning says so and it answers false.
    bool RequestAtlas(const std::string& tag, AtlasCallback callback);

private:
    bool AddRaw(std::type_index type, const std::string& path, std::shared_ptr<void> asset);
    std::shared_ptr<void> Find(std::type_index type, const std::string& path) const;

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
    Resources* previous_ = nullptr;
};

}  // namespace Engine
