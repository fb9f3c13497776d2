#pragma once
// The accept/cancel panel of a placement: the construction's name, and the two buttons that accept or
// cancel the running placement.
#include <string>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::UI {

class BuildingAdminUIController : public Architecture::Core::View::UIController {
public:
    Engine::Ref<Engine::Text> currentObjectID;  // scene data
    int _currentOjbectId = 0;

    const std::string& CurrentConstructionName() const { return _currentConstructionName; }
    void SetCurrentConstructionName(const std::string& name);
    void Accept();
    void Cansel();

private:
    std::string _currentConstructionName;
};

}  // namespace Game::UI
