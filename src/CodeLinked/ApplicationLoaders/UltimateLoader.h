#pragma once
// The shape of a configuration loader: its current configuration, error and progress callbacks, a
// loading routine and the step that applies a configuration.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace CodeLinked::ApplicationLoaders {

template <class T>
class UltimateLoader : public Engine::Component {
public:
    std::function<void(const std::string&)> OnError;
    std::function<void(float)> OnProgress;

    virtual Engine::Routine Initialize() = 0;

protected:
    virtual void ProcessConfig(T config) = 0;
    T _currentConfig{};
};

}  // namespace CodeLinked::ApplicationLoaders
