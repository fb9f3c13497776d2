#pragma once
// A build-mode selection: the object it holds (none when nothing is selected) and the event raised
// after each change of it, whose argument says whether the selection can be acted on now.
#include "engine/events/Event.h"

namespace Game::BuildSystem::Replace {

template <class T>
class ISelector {
public:
    virtual ~ISelector() = default;
    virtual T* SelectedObject() const = 0;
    virtual Engine::Event<bool>& OnObjectSelected() = 0;
};

}  // namespace Game::BuildSystem::Replace
