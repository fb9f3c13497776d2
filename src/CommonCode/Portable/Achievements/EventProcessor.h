#pragma once
// Accumulates a number from editor-wired calls. `OnProcessed` is raised with the new value whenever
// `Data` changes; setting an equal value raises nothing.
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Patterns::Portable::Achievements {

class EventProcessor : public Engine::Component {
public:
    float Data() const { return _data; }
    void SetData(float value);

    // Data := Data + value.
    void Agregate(float value) { SetData(_data + value); }
    void Agregate(int value) { Agregate(static_cast<float>(value)); }
    // Data := the larger of Data and value.
    void Max(float value) { SetData(value > _data ? value : _data); }
    void Max(int value) { Max(static_cast<float>(value)); }
    void Clear() { SetData(0.0f); }

    // The scene value (builders set it before the object runs).
    float _data = 0.0f;
    Engine::ResponseList<float> OnProcessed;
};

}  // namespace Patterns::Portable::Achievements
