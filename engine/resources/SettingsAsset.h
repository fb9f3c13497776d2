#pragma once
// Base of settings assets: plain objects that content code creates (usually adding them to the
// resources registry), shared by every scene that refers to them and outliving those scenes.
//
// `Clone()` is the asset copy: a new asset (a new instance id, the name + "(Clone)") whose settings are
// duplicated memberwise by the class's copy constructor. Plain data is duplicated; handles to other
// assets (`std::shared_ptr`) and to scene objects (`Ref`) are kept and point at the same targets; an
// `Engine::Event` member starts with no handlers. A class whose run-time state must not travel with a
// copy (a running position, a current state) resets it in its copy constructor and says so.
//
// Every concrete kind names itself once in its class body with `ENGINE_SETTINGS_ASSET(Class)`. A kind
// that forgets it while a base has it would be copied as that base: `Clone()` reports this as an error
// and answers none instead of a cut-down copy.
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

class SettingsAsset : public Object {
public:
    using Object::Object;

    // The copy described above, or none (logged) when the class does not name itself.
    std::shared_ptr<SettingsAsset> Clone() const;
    // Typed form; none for none.
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
        return source ? std::dynamic_pointer_cast<T>(source->Clone()) : nullptr;
    }

    // The bare copy of the dynamic class (ENGINE_SETTINGS_ASSET); call Clone() instead.
    virtual std::shared_ptr<SettingsAsset> CloneAsset() const = 0;
};

}  // namespace Engine

// Inside the class body of every concrete settings asset.
#define ENGINE_SETTINGS_ASSET(Class) \
    std::shared_ptr<::Engine::SettingsAsset> CloneAsset() const override { return std::make_shared<Class>(*this); }
