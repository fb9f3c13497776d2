#pragma once
// A start-up operation placed in the first scene: the sequencer calls Initialize() once, which starts
// the work and returns at once, then polls IsDone() once per frame.
#include "Architecture/Common/IOperation.h"
#include "engine/core/Component.h"

namespace CodeLinked::ApplicationLoaders {

class InitOperation : public Engine::Component, public IOperation {
public:
    bool IsDone() const override = 0;
    virtual void Initialize() = 0;
};

}  // namespace CodeLinked::ApplicationLoaders
