#pragma once
// A logic component of `PathManager` with the time controller's energy drain (1 a second of a
// paddling trip). Nothing creates or runs it.
#include <memory>

#include "CommonCode/Patterns/Modularity/LogicComponent.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Game/GlobalMap/PathManager.h"

namespace Game::GlobalMap {

class PathEnergyController : public Patterns::Modularity::LogicComponent<PathManager> {
public:
    std::shared_ptr<SerializedMetric> _energy;

    void UpdateController();
};

}  // namespace Game::GlobalMap
