/*
 * Reads and writes both go through `Stat()`, which answers null once a tracked stat's life token
 * has expired.
 */
#include "Game/Creatures/SmartAI/StatDecorator.h"

#include "engine/core/Object.h"

namespace Game::Environment::SmartAI {

StatDecorator::StatDecorator(IStat* stat, float maxValue) : _stat(stat), _maxValue(maxValue) {
    // A stat that is no engine object has no token: it stays untracked, and its owner must keep it
    // alive as long as the decorator is used.
    if (const auto* object = dynamic_cast<const Engine::Object*>(stat)) {
        _life = object->LifeToken();
        _tracked = true;
    }
}

StatDecorator::StatDecorator(IStat* stat, const IStat& maxValue) : StatDecorator(stat, maxValue.Value()) {}

IStat* StatDecorator::Stat() const { return _tracked && _life.expired() ? nullptr : _stat; }

float StatDecorator::Value() const {
    IStat* stat = Stat();
    return stat ? stat->Value() : 0.0f;
}

void StatDecorator::SetValue(float value) {
    if (IStat* stat = Stat()) stat->SetValue(value);
}

}  // namespace Game::Environment::SmartAI
