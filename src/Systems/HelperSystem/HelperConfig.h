#pragma once
// The hint engine's configuration: the presentation rows read from the hint file and the two fixed
// rule lists, in the order the controller walks them. Built once by the controller.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Systems/HelperSystem/AbstractHelperAction.h"
#include "Systems/HelperSystem/AbstractHelperCondition.h"
#include "Systems/HelperSystem/Data/HelperMessageData.h"
#include "engine/input/InputActionReference.h"

namespace HelperSystem {

class HelperConfig {
public:
    static inline const std::string CONFIG_FILE_NAME = "/helperConfig.xml";
    static inline const std::string CONFIG_RESOURCE_PATH = "Configurations/helperConfig";
    static inline const std::string GAME_SCENE_NAME = "GameScene";

    using Row = std::shared_ptr<Data::HelperMessageData>;
    using ConditionList = std::vector<std::unique_ptr<AbstractHelperCondition>>;
    using ActionList = std::vector<std::unique_ptr<AbstractHelperAction>>;

    std::vector<Row> MessageData;

    // Loads the rows, keeps the look action, then builds the action list (every action reporting
    // through onComplete) and the condition list.
    void Initialize(AbstractHelperAction::Callback onComplete, Engine::InputActionReference look);
    // The first row of the message; none logs a warning and gives null.
    Row GetConfiguration(Data::MessageType messageType) const;

    const ConditionList& Conditions() const { return _conditions; }
    const ActionList& Actions() const { return _actions; }
    const Engine::InputActionReference& LookInputAction() const { return _lookInputAction; }

    // The rows of a hint file: none (logged with the path and the reason) when it is missing,
    // unreadable or malformed.
    static std::optional<std::vector<Data::HelperMessageData>> ReadFile(const std::string& path);

private:
    void LoadConfig();
    void SetConditions();
    void SetActions(const AbstractHelperAction::Callback& onComplete);

    ConditionList _conditions;
    ActionList _actions;
    Engine::InputActionReference _lookInputAction;
};

}  // namespace HelperSystem
