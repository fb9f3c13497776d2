#pragma once
// Base of a character's behaviour objects: a switch and the owner it was made for. Execute() does
// nothing here.
#include "Game/Character/Humanoid/IBehaviours.h"

namespace Game::Character::Humanoid {

class CharacterBehaviour {
public:
    explicit CharacterBehaviour(IBehaviours* root) : root_(root) {}
    virtual ~CharacterBehaviour() = default;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value) { _isEnabled = value; }
    IBehaviours* Root() const { return root_; }

    virtual void Execute() {}

protected:
    // The owner holds the behaviour, so the two live and die together; a copied owner re-roots its
    // copies.
    void SetRoot(IBehaviours* root) { root_ = root; }

    bool _isEnabled = false;

private:
    IBehaviours* root_ = nullptr;
};

}  // namespace Game::Character::Humanoid
