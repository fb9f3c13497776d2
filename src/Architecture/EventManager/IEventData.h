#pragma once
// Marker of every bus message. Message contracts that extend it derive from it virtually
// (`struct IUIEvent : virtual IEventData`), so a class may implement several contracts.
// A message class is registered with the type registry (with its bases and contracts) so that
// handlers of its bases and contracts receive it.
namespace Architecture::EventManager {

class IEventData {
public:
    virtual ~IEventData() = default;
};

}  // namespace Architecture::EventManager
