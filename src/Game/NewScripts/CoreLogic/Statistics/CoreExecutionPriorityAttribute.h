#pragma once
// A class attribute carrying an execution priority. Building one fails with NotImplementedException,
// so a class that declares it cannot be made through its attribute; nothing reads it.
namespace Game::NewScripts::CoreLogic {

class CoreExecutionPriorityAttribute {
public:
    explicit CoreExecutionPriorityAttribute(int priority);

    int Priority() const { return priority_; }

private:
    int priority_ = 0;
};

}  // namespace Game::NewScripts::CoreLogic
