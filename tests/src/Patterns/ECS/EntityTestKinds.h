#pragma once
// Data components, a trace of the entity events and small systems shared by the entity-layer tests.
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"

namespace EntityTests {

class Health : public Patterns::ECS::AbstractComponent {};
class Armour : public Patterns::ECS::AbstractComponent {};
class HeavyArmour : public Armour {};

// Every raise of the four class-wide entity events, as "Event:Class" (or "Created:<object>"), while it lives.
class EventTrace {
public:
    EventTrace() {
        using Patterns::ECS::AbstractComponent;
        using Patterns::ECS::GameEntity;
        GameEntity::OnCreated().Add(life_, [this](GameEntity* e) { lines.push_back("Created:" + e->Owner()->Name()); });
        GameEntity::OnComponentAdded().Add(life_, [this](AbstractComponent* c) { Note("Added", c); });
        GameEntity::OnComponentRemoved().Add(life_, [this](AbstractComponent* c) { Note("Removed", c); });
        GameEntity::OnComponentDestroy().Add(life_, [this](AbstractComponent* c) { Note("Destroy", c); });
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

private:
    void Note(const char* event, Patterns::ECS::AbstractComponent* c) {
        lines.push_back(std::string(event) + ":" + c->Type().name);
    }
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace EntityTests
