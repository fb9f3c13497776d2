#pragma once
// A module whose owner may be any behaviour component: the class by which hosts collect the modules
// of a scene object (`ComponentsManager::Initialize`). It adds nothing to `MonoModule`.
//
// Its `Entity()` lookup (when no owner is stored) takes the first component on its object that is not
// the transform. The kinds below it bring their own typed `Entity()`.
#include "CommonCode/Patterns/Modularity/MonoModule.h"

namespace Patterns::Modularity {

// Instantiated once, in SerializableMonoModule.cpp.
extern template class MonoModule<Engine::Component>;

class SerializableMonoModule : public MonoModule<Engine::Component> {};

}  // namespace Patterns::Modularity
