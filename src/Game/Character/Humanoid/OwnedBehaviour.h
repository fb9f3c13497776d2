#pragma once
// A behaviour object its owner shares out by weak_ptr but copies by value: copying the owner (a
// template's copy) gives the copy its own behaviour, copied inside the clone, so its handles follow
// the copy's objects.
#include <memory>

namespace Game::Character::Humanoid {

template <class T>
class OwnedBehaviour {
public:
    OwnedBehaviour() : value_(std::make_shared<T>()) {}
    OwnedBehaviour(const OwnedBehaviour& other) : value_(std::make_shared<T>(*other.value_)) {}
    OwnedBehaviour& operator=(const OwnedBehaviour& other) {
        *value_ = *other.value_;
        return *this;
    }

    T* operator->() const { return value_.get(); }
    T& operator*() const { return *value_; }
    const std::shared_ptr<T>& Shared() const { return value_; }

private:
    std::shared_ptr<T> value_;
};

}  // namespace Game::Character::Humanoid
