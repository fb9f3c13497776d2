/*
 * Implements the parts of a component that are independent of its class: arena storage, copying,
 * enabling, execution-order sorting and readable type names. Storage requests are passed to the
 * component arena, and enable changes are passed to the current runtime if there is one.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/ComponentArena.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Engine {

// Names only the base and enabled_; owner, type, sequence number, lifecycle flags and hook slots
// start at their defaults, so a clone never claims its source's place in the runtime's lists.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

void* Component::operator new(std::size_t size) { return ComponentArena::New(size); }

// The virtual destructor makes size that of the most derived class, which the arena needs to tell
// pool blocks from large heap blocks.
void Component::operator delete(void* p, std::size_t size) noexcept { ComponentArena::Delete(p, size); }

namespace detail {
void* ClassPool([[maybe_unused]] std::size_t size) {
#ifdef ISLES_ARENA_ON_HEAP
    return nullptr;
#else
    return ComponentArena::Shared().NewPool(size);
#endif
}
void* AllocateInClassPool(void* pool) {
    return ComponentArena::Shared().Allocate(static_cast<ComponentArena::Pool*>(pool));
}
void FreeClassBlock(void* p, std::size_t size) noexcept { ComponentArena::Shared().Free(p, size); }
}  // namespace detail

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the runtime is told, so that code it runs in response already reads the new
    // value.
    enabled_ = value;
    if (Runtime::HasCurrent()) Runtime::Current().StructureChanged(*this);
    if (owner_ && Runtime::HasCurrent()) Runtime::Current().SetComponentEnabled(this, value);
}

std::string Component::ToString() const {
    return (owner_ ? owner_->Name() : std::string()) + " (" + (type_ ? type_->name : std::string("Component")) + ")";
}

void SortByExecutionOrder(std::vector<Component*>& list) {
    if (list.size() < 2) return;
    struct Keyed {
        int order;
        std::int64_t seq;
        Component* c;
        bool operator<(const Keyed& o) const { return order != o.order ? order < o.order : seq < o.seq; }
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    bool sorted = true;
    for (Component* c : list) {
        keyed.push_back({c->Order(), c->CreationSeq(), c});
        // Comparing each key with the one before it is enough to spot a list already in order,
        // which is then left untouched.
        if (keyed.size() > 1 && keyed.back() < keyed[keyed.size() - 2]) sorted = false;
    }
    if (sorted) return;
    std::sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].c;
}

namespace detail {
std::string TypeDisplayName(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && d ? d : t.name();
    std::free(d);
    // drop namespaces and template arguments' namespaces for a readable simple name
    auto lt = full.find('<');
    // Only the part before the template arguments is searched for "::". "Game::Box<Game::Item>"
    // gives the head "Game::Box" and the result "Box<Game::Item>"; searching the full name would
    // cut inside the arguments and leave "Item>".
    std::string head = lt == std::string::npos ? full : full.substr(0, lt);
    auto pos = head.rfind("::");
    if (pos != std::string::npos) full = full.substr(pos + 2);
    return full;
}
}  // namespace detail

}  // namespace Engine
