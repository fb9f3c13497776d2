#pragma once
// A named animator parameter that is read and written as text (set in the editor: the animator, the
// name, the kind and a value text). Initialize() computes the animator's id of the name.
//
// - GetValueRaw(): the animator's current value as a bool (kind 3: bools and triggers), a float (2) or
//   an int (1); none for any other kind or without an animator.
// - Value(): refreshes the stored text from GetValueRaw() and returns it ("True"/"False", shortest
//   float text, decimal int; empty for none). SetValueText() stores a text only.
// - SetValue(text): stores the text, converts it to the kind's value and sets the animator parameter.
//   A text that does not convert logs an error and leaves the animator as it is.
// - IsEqual(): true for an empty name; else the text of the current value equals the stored text.
// - EqualityComparer: equal when the same object, or both exist with the same class, animator, id,
//   name and value text; the hash folds the animator's instance id (0 when none), the id, the
//   name's and the text's hashes as h = (h x 397) xor next.
#include <optional>
#include <string>
#include <variant>

#include "Game/Character/Animation/ParameterType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace Game::Character::Animation {

class AnimatorParameter {
public:
    using RawValue = std::variant<std::monostate, bool, float, int>;

    virtual ~AnimatorParameter() = default;

    void Initialize(Engine::Animator* animator, std::optional<ParameterType> type = std::nullopt);

    const std::string& Name() const { return _name; }
    bool IsEnabled() const { return !_name.empty(); }
    int Hash() const { return _hash; }
    ParameterType Type() const { return _parameterType; }

    RawValue GetValueRaw() const;
    std::string Value();
    void SetValueText(std::string value) { _value = std::move(value); }
    void SetValue(const std::string& value);
    bool IsEqual() const;

    static std::string TextOf(const RawValue& value);

    struct EqualityComparer {
        bool Equals(const AnimatorParameter* x, const AnimatorParameter* y) const;
        int GetHashCode(const AnimatorParameter& p) const;
        bool operator()(const AnimatorParameter& x, const AnimatorParameter& y) const { return Equals(&x, &y); }
        std::size_t operator()(const AnimatorParameter& p) const {
            return static_cast<std::size_t>(static_cast<unsigned>(GetHashCode(p)));
        }
    };

    // Editor-set.
    Engine::Ref<Engine::Animator> _animator;
    std::string _name;
    ParameterType _parameterType{};
    std::string _value;

private:
    int _hash = 0;
};

}  // namespace Game::Character::Animation
