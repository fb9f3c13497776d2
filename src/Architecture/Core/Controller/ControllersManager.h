#pragma once
// The controller registry: registered controllers (each at most once), typed lookup of exactly one,
// creation by type and the four initialization passes over a batch. Main thread only.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Architecture/Common/Exceptions.h"
#include "Architecture/Common/TypeNames.h"
#include "Architecture/Core/ArchitectureFwd.h"
#include "Architecture/Core/Controller/IController.h"
#include "engine/log/Debug.h"

namespace Architecture::Core::Controller {

class ControllersManager {
public:
    static constexpr const char* kMissingText = "Controller Missing ";

    ControllersManager(std::shared_ptr<Model::ModelManager> modelManager,
                       std::shared_ptr<::Architecture::EventManager::EventManager> eventManager);
    ControllersManager(const ControllersManager&) = delete;
    ControllersManager& operator=(const ControllersManager&) = delete;

    // Registers the controller and hands it the bus, the registry and its model (found, or created for
    // a plain model class). A controller already registered is left alone.
    void AddController(IController& controller);
    void RemoveController(IController& controller);

    // The single registered controller that is a T. None: an error "Controller Missing " + T's simple
    // name is logged and null returned. Two or more: InvalidOperationException.
    template <class T>
    T* GetController() const {
        T* found = nullptr;
        for (const Entry& e : controllers_) {
            if (!e.Exists()) continue;
            if (auto* t = dynamic_cast<T*>(e.raw)) {
                if (found) throw InvalidOperationException(kMoreThanOneText);
                found = t;
            }
        }
        if (!found) Engine::Debug::LogError(kMissingText + SimpleTypeName(typeid(T)));
        return found;
    }
    // The same for a run-time type, without the log.
    IController* GetController(std::type_index type) const;
    template <class T>
    std::vector<T*> GetControllers() const {
        std::vector<T*> out;
        for (const Entry& e : controllers_)
            if (e.Exists())
                if (auto* t = dynamic_cast<T*>(e.raw)) out.push_back(t);
        return out;
    }

    // A new controller of the type through its parameterless constructor (the registry keeps it);
    // null when the type cannot be built; InvalidOperationException when it is not a controller.
    std::shared_ptr<IController> CreateController(std::type_index type);
    std::vector<std::shared_ptr<IController>> CreateControllers(const std::vector<std::type_index>& types);
    template <class T>
    std::shared_ptr<T> CreateController() {
        return std::dynamic_pointer_cast<T>(CreateController(typeid(T)));
    }

    // Four passes over the batch, each over all of it: bus, registry and model; Inject; Subscribe;
    // Initialize.
    void InitializeControllers(const std::vector<IController*>& controllers);
    void InitializeControllers(const std::vector<std::shared_ptr<IController>>& controllers);
    void DisposeControllers(const std::vector<IController*>& controllers);

    bool Contains(const IController& controller) const;
    std::size_t Count() const;

private:
    static constexpr const char* kMoreThanOneText = "Sequence contains more than one matching element";
    struct Entry {
        IController* raw = nullptr;
        std::shared_ptr<IController> owned;
        std::weak_ptr<void> life;  // component controllers: expires when destroyed
        bool tracked = false;
        bool Exists() const { return !tracked || !life.expired(); }
    };
    void Hand(IController& controller);

    std::shared_ptr<Model::ModelManager> modelManager_;
    std::shared_ptr<::Architecture::EventManager::EventManager> eventManager_;
    std::vector<Entry> controllers_;
};

}  // namespace Architecture::Core::Controller
