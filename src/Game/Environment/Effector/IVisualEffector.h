#pragma once
// An effector that can be switched on and off.
namespace Game::Environment::Effector {

class IVisualEffector {
public:
    virtual ~IVisualEffector() = default;
    virtual void SetActive(bool state) = 0;
};

}  // namespace Game::Environment::Effector
