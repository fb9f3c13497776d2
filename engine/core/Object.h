#pragma once
// Base of every engine object (scene objects and components).
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object;

namespace detail {
// Shared by the object and every Ref to it; target becomes null when the object is destroyed.
struct Anchor {
    Object* target = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: new instance id, new anchor, same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique within a run, never reused.
    std::int64_t GetInstanceID() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    virtual std::string ToString() const;

    // False once the object was destroyed (after its destroy hook ran) or is being torn down.
    bool Alive() const { return anchor_ && anchor_->target != nullptr; }
    // Expires when the object is destroyed; used to bind handlers to the object's life. (Made on
    // the first call: most objects never need one.)
    std::weak_ptr<void> LifeToken() const;

    const std::shared_ptr<detail::Anchor>& AnchorPtr() const { return anchor_; }

protected:
    // Marks the object absent: every Ref to it now tests as empty.
    void Kill();

private:
    std::int64_t id_;
    std::string name_;
    std::shared_ptr<detail::Anchor> anchor_;
    mutable std::shared_ptr<int> life_;
};

// True when the pointer is set and the object it points to still exists.
inline bool Exists(const Object* o) { return o != nullptr && o->Alive(); }

}  // namespace Engine
