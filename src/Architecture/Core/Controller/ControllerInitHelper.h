#pragma once
// A controller start list (class order -52): registers and injects its listed controllers when it is
// created, subscribes them when enabled, initializes them on its first frame, unsubscribes them when
// disabled and removes them from the registry when destroyed. Entries are walked in list order.
#include <memory>
#include <vector>

#include "Architecture/Providers/ExecutionOrderConstants.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Architecture::Core::Controller {

class ControllersManager;
class IController;

class ControllerInitHelper : public Engine::Component {
public:
    static constexpr int ExecutionOrder = Providers::ExecutionOrderConstants::ControllerMonoInit;

    // Set by the scene builder; an entry that is no controller (or empty) is logged and skipped.
    std::vector<Engine::Ref<Engine::Component>> _controllers;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    std::vector<IController*> LiveControllers() const;

    ControllersManager* _controllersManager = nullptr;
    std::weak_ptr<ControllersManager> registry_;
};

}  // namespace Architecture::Core::Controller
