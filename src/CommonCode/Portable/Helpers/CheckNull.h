#pragma once
// Reports whether an object is missing: `IsNull` raises true for none or a destroyed object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns::Portable::Helpers {

class CheckNull : public Engine::Component {
public:
    void IsNull(const Engine::Ref<Engine::Object>& obj) const { OnInvoke.Invoke(!obj); }
    void IsNotNull(const Engine::Ref<Engine::Object>& obj) const { OnInvoke.Invoke(static_cast<bool>(obj)); }

    Engine::ResponseList<bool> OnInvoke;
};

ENGINE_TYPE(CheckNull, "Patterns.Portable.Helpers.CheckNull");

}  // namespace Patterns::Portable::Helpers
