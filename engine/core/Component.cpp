#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (owner_ && Runtime::HasCurrent()) Runtime::Current().SetComponentEnabled(this, value);
}

std::string Component::ToString() const {
    return (owner_ ? owner_->Name() : std::string()) + " (" + (type_ ? type_->name : std::string("Component")) + ")";
}

namespace detail {
std::string TypeDisplayName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && d ? d : t.name();
    std::free(d);
    // drop namespaces and template arguments' namespaces for a readable simple name
    auto lt = full.find('<');
    std::string head = lt == std::string::npos ? full : full.substr(0, lt);
    auto pos = head.rfind("::");
    if (pos != std::string::npos) full = full.substr(pos + 2);
    return full;
}
}  // namespace detail

}  // namespace Engine
