#pragma once
// How a behaviour object reaches its owner's other behaviours: GetBehaviour<T>() is the owner's
// behaviour of kind T, or null. The owner keeps its behaviours alive; callers that keep one hold a
// weak_ptr.
#include <memory>
#include <typeindex>

namespace Game::Character::Humanoid {

class IBehaviours {
public:
    virtual ~IBehaviours() = default;

    template <class T>
    std::shared_ptr<T> GetBehaviour() {
        return std::static_pointer_cast<T>(FindBehaviour(std::type_index(typeid(T))));
    }

protected:
    // The behaviour whose exact kind is `type`, or null.
    virtual std::shared_ptr<void> FindBehaviour(std::type_index type) = 0;
};

}  // namespace Game::Character::Humanoid
