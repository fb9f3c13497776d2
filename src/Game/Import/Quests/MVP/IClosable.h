#pragma once
// A shown view that can be closed (the pointer tip handed back to a QuestPlayerTip).
namespace Game::Import::Quests::MVP {

class IClosable {
public:
    virtual ~IClosable() = default;
    virtual void Close() = 0;
};

}  // namespace Game::Import::Quests::MVP
