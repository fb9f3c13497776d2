#pragma once
// One binding of a hint message to game controls, and the placement a bound control had before it
// was bound (HelperUIBinder).
#include <string>
#include <utility>
#include <vector>

#include "Systems/HelperSystem/Data/MessageType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace UI::Helper {

// A control's placement before binding: parent, sibling index, local scale, anchored position (z 0).
class BinderCache {
public:
    BinderCache(Engine::Transform* parent, int siblingId, const Engine::Vector3& scale,
                const Engine::Vector3& anchoredPosition)
        : objectParent_(parent), siblingId_(siblingId), scale_(scale), anchoredPosition_(anchoredPosition) {}

    Engine::Transform* ObjectParent() const { return objectParent_.Get(); }
    int SiblingID() const { return siblingId_; }
    const Engine::Vector3& Scale() const { return scale_; }
    const Engine::Vector3& AnchoredPosition() const { return anchoredPosition_; }

private:
    Engine::Ref<Engine::Transform> objectParent_;
    int siblingId_ = 0;
    Engine::Vector3 scale_;
    Engine::Vector3 anchoredPosition_;
};

struct BinderData {
    // A control and its first cached placement. The handle reads empty once the control is destroyed.
    struct CachedEntry {
        Engine::Ref<Engine::SceneObject> object;
        BinderCache cache;
    };

    std::string name;
    bool IsDynamic = false;
    bool CanCloseHelperWindow = false;
    HelperSystem::Data::MessageType MessageType = HelperSystem::Data::MessageType::NONE;
    // The bound controls; the first one carries the highlight.
    std::vector<Engine::Ref<Engine::SceneObject>> Objects;
    // Created on first use; one entry per control, in the order first cached.
    std::vector<CachedEntry> CachedData;
    // The click triggers the binder added.
    std::vector<Engine::Ref<Engine::Component>> AddedComponents;

    BinderData() = default;
    // A binding found at run time.
    BinderData(HelperSystem::Data::MessageType messageType, std::vector<Engine::Ref<Engine::SceneObject>> objects,
               bool CloseOnClick)
        : IsDynamic(true), CanCloseHelperWindow(CloseOnClick), MessageType(messageType), Objects(std::move(objects)) {}

    // The cached placement of a live control, or none.
    const BinderCache* CacheOf(const Engine::SceneObject* object) const {
        if (!object) return nullptr;
        for (const CachedEntry& e : CachedData)
            if (e.object.Get() == object) return &e.cache;
        return nullptr;
    }
};

}  // namespace UI::Helper
