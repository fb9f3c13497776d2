#include "engine/core/Object.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>

#include "engine/core/ComponentArena.h"

namespace Engine {

namespace {
std::atomic<std::int64_t> g_nextId{1};

// Every object and component makes and frees an anchor: from the arena, as they are
// (ComponentArena.h).
template <class T>
struct ArenaAllocator {
    using value_type = T;
    ArenaAllocator() = default;
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(ComponentArena::New(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ComponentArena::Delete(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const ArenaAllocator<U>&) const {
        return true;
    }
};
}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : id_(g_nextId.fetch_add(1)),
      name_(std::move(name)),
      anchor_(std::allocate_shared<detail::Anchor>(ArenaAllocator<detail::Anchor>())) {
    anchor_->target = this;
}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() { Kill(); }

std::weak_ptr<void> Object::LifeToken() const {
    // handlers may be added from any thread: two first calls must not both make one
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (!life_ && Alive()) life_ = std::make_shared<int>(0);
    return life_;
}

void Object::Kill() {
    if (anchor_) anchor_->target = nullptr;
    life_.reset();
}

std::string Object::ToString() const { return name_; }

}  // namespace Engine
