#pragma once
// Fixes the text culture of the process at start: every number and date turned into text or read
// back uses the invariant rules.
#include "engine/core/Component.h"

namespace CodeLinked::ApplicationLoaders {

class ProjectSettings : public Engine::Component {
public:
    void OnCreate() override;
};

}  // namespace CodeLinked::ApplicationLoaders
