/*
 * Translates between an animator's typed values and text. Initialize comes first, because it
 * computes the id that each read and write passes to the animator; until then the id is 0.
 * GetValueRaw and TextOf lead from the animator to text, SetValue leads back through the parsers.
 * Both directions share the stored text: Value overwrites it with the current state, and IsEqual
 * compares against it.
 */
#include "Game/Character/Animation/AnimatorParameter.h"

#include <cstdint>
#include <typeinfo>

#include "engine/log/Debug.h"
#include "engine/text/Hash.h"
#include "engine/text/Invariant.h"

namespace Game::Character::Animation {

ENGINE_TYPE(AnimatorParameter, "Game.Character.Animation.AnimatorParameter");

void AnimatorParameter::Initialize(Engine::Animator* animator, std::optional<ParameterType> type) {
    _animator = animator;
    _hash = Engine::Animator::StringToHash(_name);
    // Without a type the kind set in the editor stays.
    if (type) _parameterType = *type;
}

// The getter's return type picks the variant's alternative, and TextOf later formats by that
// alternative, not by the kind.
AnimatorParameter::RawValue AnimatorParameter::GetValueRaw() const {
    const Engine::Animator* animator = _animator.Get();
    if (!animator) return {};
    switch (_parameterType) {
        case ParameterType::Bool: return animator->GetBool(_hash);
        case ParameterType::Float: return animator->GetFloat(_hash);
        case ParameterType::Int: return animator->GetInteger(_hash);
        default: return {};
    }
}

std::string AnimatorParameter::TextOf(const RawValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return Engine::Invariant::FormatBool(*b);
    if (const float* f = std::get_if<float>(&value)) return Engine::Invariant::FormatFloat(*f);
    if (const int* i = std::get_if<int>(&value)) return Engine::Invariant::FormatInt(*i);
    return {};
}

std::string AnimatorParameter::Value() {
    _value = TextOf(GetValueRaw());
    return _value;
}

void AnimatorParameter::SetValue(const std::string& value) {
    // Stored before the conversion, so a bad text stays. With kind Int, an animator value of 4 and
    // the text "abc", an error is logged, the animator keeps 4, and IsEqual then compares "4" with
    // "abc": false.
    _value = value;
    Engine::Animator* animator = _animator.Get();
    // Sets the converted value, or logs a text that does not convert.
    auto apply = [&](auto parsed, const char* kind, auto set) {
        // Checked before the animator, so a bad text is logged even when there is no animator to
        // set.
        if (!parsed)
            Engine::Debug::LogError("[AnimatorParameter] " + _name + ": \"" + value + "\" is not " + kind, animator);
        else if (animator)
            set(*animator, *parsed);
    };
    switch (_parameterType) {
        case ParameterType::Bool:
            apply(Engine::Invariant::ParseBool(value), "a truth value",
                  [this](Engine::Animator& a, bool b) { a.SetBool(_hash, b); });
            break;
        case ParameterType::Float:
            apply(Engine::Invariant::ParseFloat(value), "a number",
                  [this](Engine::Animator& a, float f) { a.SetFloat(_hash, f); });
            break;
        case ParameterType::Int:
            apply(Engine::Invariant::ParseInt32(value), "a whole number",
                  [this](Engine::Animator& a, int i) { a.SetInteger(_hash, i); });
            break;
        default: break;
    }
}

// Compares texts, not numbers: an int of 7 gives "7", which differs from a stored "07".
bool AnimatorParameter::IsEqual() const { return _name.empty() || TextOf(GetValueRaw()) == _value; }

bool AnimatorParameter::EqualityComparer::Equals(const AnimatorParameter* x, const AnimatorParameter* y) const {
    if (x == y) return true;
    // The null checks must precede typeid, which throws std::bad_typeid for a dereferenced null
    // pointer.
    if (!x || !y || typeid(*x) != typeid(*y)) return false;
    return x->_animator == y->_animator && x->_hash == y->_hash && x->_name == y->_name && x->_value == y->_value;
}

// Folds just the fields Equals compares, so equal parameters hash alike. Value and SetValue can
// change the text and with it the hash, so do not call them on a key inside a hashed container.
int AnimatorParameter::EqualityComparer::GetHashCode(const AnimatorParameter& p) const {
    const Engine::Animator* animator = p._animator.Get();
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. Without an animator
    // and with id 5, h is 0, then 5, then 1985 xor the name's hash.
    auto h = static_cast<std::uint32_t>(animator ? animator->GetInstanceID() : 0);
    h = (h * 397u) ^ static_cast<std::uint32_t>(p._hash);
    h = (h * 397u) ^ Engine::Fnv1a32(p._name);
    h = (h * 397u) ^ Engine::Fnv1a32(p._value);
    return static_cast<int>(h);
}

}  // namespace Game::Character::Animation
