/*
 * Wraps the class's own CloneAsset with a type check and the new name.
 */
#include "engine/resources/SettingsAsset.h"

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/log/Debug.h"

namespace Engine {

std::shared_ptr<SettingsAsset> SettingsAsset::Clone() const {
    std::shared_ptr<SettingsAsset> copy = CloneAsset();
    const SettingsAsset* raw = copy.get();
    // typeid on the dereferenced pointer compares run-time classes, so an inherited CloneAsset
    // that builds the base is caught here and its copy discarded.
    if (!raw || typeid(*raw) != typeid(*this)) {
        Debug::LogError("[SettingsAsset] " + detail::TypeDisplayName(typeid(*this)) +
                            " cannot be cloned: the class does not name itself with ENGINE_SETTINGS_ASSET",
                        this);
        return nullptr;
    }
    copy->SetName(Name() + "(Clone)");
    return copy;
}

}  // namespace Engine
