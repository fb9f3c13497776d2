/*
 * Ties the phases of a list of scene controllers to this component's own hooks. The list is
 * resolved again at each hook, so controllers destroyed in the meantime drop out.
 * _controllersManager also marks a successful creation: when no root was found it stays null, and
 * enabling, starting and disabling do nothing.
 */
#include "Architecture/Core/Controller/ControllerInitHelper.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/Controller/IController.h"
#include "engine/log/Debug.h"

namespace Architecture::Core::Controller {

// Empty references and components that are not controllers fail the cast and are skipped. The
// pointers are meant for one pass and should not be stored.
std::vector<IController*> ControllerInitHelper::LiveControllers() const {
    std::vector<IController*> out;
    for (const auto& entry : _controllers)
        if (auto* c = dynamic_cast<IController*>(entry.Get())) out.push_back(c);
    return out;
}

void ControllerInitHelper::OnCreate() {
    AbstractArchitectureManager* root = AbstractArchitectureManager::Instance();
    if (!root || !root->ControllersManager()) {
        Engine::Debug::LogError("[ControllerInitHelper] No architecture root", this);
        return;
    }
    _controllersManager = root->ControllersManager();
    registry_ = root->ControllersManagerPtr();
    for (const auto& entry : _controllers) {
        if (auto* c = dynamic_cast<IController*>(entry.Get())) {
            _controllersManager->AddController(*c);
        } else {
            Engine::Component* e = entry.Get();
            Engine::Debug::Log(
                "[Architecture] Game object " + (e ? e->ToString() : std::string()) + " doesn't have controller", e);
        }
    }
    // Injection is a separate pass after registration, so an Inject may look up a controller that
    // stands further down the list.
    for (IController* c : LiveControllers()) c->Inject();
}

void ControllerInitHelper::OnEnable() {
    if (!_controllersManager) return;
    for (IController* c : LiveControllers()) c->Subscribe();
}

void ControllerInitHelper::OnStart() {
    if (!_controllersManager) return;
    for (IController* c : LiveControllers()) c->Initialize();
}

void ControllerInitHelper::OnDisable() {
    if (!_controllersManager) return;
    for (IController* c : LiveControllers()) c->Unsubscribe();
}

// Goes through the weak handle and not the raw pointer, because the root and its registry may
// already have been destroyed, for instance at shutdown. In that case there is nothing left to
// remove from.
void ControllerInitHelper::OnDestroyed() {
    auto registry = registry_.lock();
    if (!registry) return;
    for (IController* c : LiveControllers()) registry->RemoveController(*c);
}

}  // namespace Architecture::Core::Controller
