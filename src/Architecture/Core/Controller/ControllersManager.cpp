/*
 * Keeps the list of registered controllers, hands each one the bus, this registry and its model,
 * and runs the start-up phases over lists given by the caller. Controllers from a scene are listed
 * without being owned, while one built by CreateController is kept alive by its own entry. Entries
 * can outlast their object, so lookups and counts pass over those that no longer exist.
 */
#include "Architecture/Core/Controller/ControllersManager.h"

#include <algorithm>

#include "Architecture/Core/Model/ModelManager.h"
#include "engine/core/Object.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Core::Controller {

ControllersManager::ControllersManager(std::shared_ptr<Model::ModelManager> modelManager,
                                       std::shared_ptr<::Architecture::EventManager::EventManager> eventManager)
    : modelManager_(std::move(modelManager)), eventManager_(std::move(eventManager)) {}

// The address alone is not enough, since a new controller may be allocated where a vanished one
// used to be.
bool ControllersManager::Contains(const IController& controller) const {
    return std::any_of(controllers_.begin(), controllers_.end(),
                       [&](const Entry& e) { return e.raw == &controller && e.Exists(); });
}

std::size_t ControllersManager::Count() const {
    return static_cast<std::size_t>(
        std::count_if(controllers_.begin(), controllers_.end(), [](const Entry& e) { return e.Exists(); }));
}

// This also runs from inside the constructor of Controller, before the derived class exists; the
// functions called here are final in that base, so they already work. A missing model is left to
// the controller to judge: Controller accepts it, ControllerMono throws.
void ControllersManager::Hand(IController& controller) {
    controller.SetEventManager(eventManager_.get());
    controller.SetControllersManager(this);
    controller.InjectModel(modelManager_ ? modelManager_->GetOrCreateModel(controller.GetModelType()) : nullptr);
}

// Adding a live controller again changes nothing: it keeps its place and is not handed its model a
// second time.
void ControllersManager::AddController(IController& controller) {
    if (Contains(controller)) return;
    // a vanished entry at the same address is dropped first
    std::erase_if(controllers_, [&](const Entry& e) { return e.raw == &controller; });
    Entry e;
    e.raw = &controller;
    // Engine objects are followed through their life token. A plain controller has none and relies
    // on its destructor to take the entry out through RemoveController.
    if (auto* o = dynamic_cast<Engine::Object*>(&controller)) {
        e.life = o->LifeToken();
        e.tracked = true;
    }
    controllers_.push_back(std::move(e));
    Hand(controller);
}

void ControllersManager::RemoveController(IController& controller) {
    std::erase_if(controllers_, [&](const Entry& e) { return e.raw == &controller; });
}

// Finds a controller by its exact class or by a registered base or interface, and gives null when
// none matches. The scan continues after a hit so that an ambiguous request throws: with two live
// controllers of different classes sharing an interface, asking for the interface throws, while
// asking for one of the classes returns that controller.
IController* ControllersManager::GetController(std::type_index type) const {
    IController* found = nullptr;
    for (const Entry& e : controllers_) {
        if (!e.Exists()) continue;
        std::type_index own = typeid(*e.raw);
        if (own == type || Engine::TypeRegistry::IsA(own, type)) {
            if (found) throw InvalidOperationException(kMoreThanOneText);
            found = e.raw;
        }
    }
    return found;
}

// An unregistered or non-creatable type gives null; a creatable type that is not a controller
// throws.
std::shared_ptr<IController> ControllersManager::CreateController(std::type_index type) {
    const Engine::TypeInfo* t = Engine::TypeRegistry::Find(type);
    if (!t || !t->CanCreate()) return nullptr;
    if (!t->IsA<IController>())
        throw InvalidOperationException("Unable to cast object of type '" + t->FullName() + "' to type 'IController'");
    // A class that does not register itself matches no entry in the loop below, so only the
    // returned pointer keeps it alive.
    std::shared_ptr<IController> created = Engine::TypeRegistry::CreateAs<IController>(*t);
    if (!created) return nullptr;
    // a plain controller registered itself while it was built: the registry now keeps it
    for (Entry& e : controllers_)
        if (e.raw == created.get()) e.owned = created;
    return created;
}

std::vector<std::shared_ptr<IController>> ControllersManager::CreateControllers(
    const std::vector<std::type_index>& types) {
    std::vector<std::shared_ptr<IController>> out;
    // A type that cannot be created leaves a null in its place, so results line up with the
    // requested types: if the second of three fails, the list is {a, null, c}.
    for (auto type : types) out.push_back(CreateController(type));
    return out;
}

// Each phase finishes for the whole list before the next begins. For A and B the order is
// A.Inject, B.Inject, A.Subscribe, B.Subscribe, A.Initialize, B.Initialize, so a message raised in
// Initialize finds all of them subscribed. Null entries are skipped.
void ControllersManager::InitializeControllers(const std::vector<IController*>& controllers) {
    for (IController* c : controllers)
        if (c) Hand(*c);
    for (IController* c : controllers)
        if (c) c->Inject();
    for (IController* c : controllers)
        if (c) c->Subscribe();
    for (IController* c : controllers)
        if (c) c->Initialize();
}

void ControllersManager::InitializeControllers(const std::vector<std::shared_ptr<IController>>& controllers) {
    std::vector<IController*> raw;
    for (auto& c : controllers) raw.push_back(c.get());
    InitializeControllers(raw);
}

// Only unsubscribes: the controllers stay registered, and owned ones stay alive.
void ControllersManager::DisposeControllers(const std::vector<IController*>& controllers) {
    for (IController* c : controllers)
        if (c) c->Unsubscribe();
}

}  // namespace Architecture::Core::Controller

ENGINE_INTERFACE_AS(ArchitectureIController, Architecture::Core::Controller::IController,
                    "Architecture.Core.Controller.IController");
