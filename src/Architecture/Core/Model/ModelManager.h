#pragma once
// The model registry: models in registration order, typed lookup, get-or-create by type, an awaitable
// lookup, and the creation and destruction events. One per run, built by the root; main thread only.
//
// Registration (AddModel): listed once; injected (InjectCoreInternal); a routine on the root then
// waits for every awaitable request handed out so far and runs the deferred step (Injected, i.e.
// Subscribe) at the earliest in the next frame; OnModelCreated on every call; InitializeInternal on
// every call, an exception from it logged.
//
// Plain models are owned by the registry; component models by their scene and leave on destruction.
#include <functional>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Architecture/Core/Model/IModel.h"
#include "Architecture/Core/Model/Model.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace Architecture::Core::Model {

class ModelManager {
public:
    explicit ModelManager(AbstractArchitectureManager& root, std::vector<std::shared_ptr<Model>> models = {});
    ModelManager(const ModelManager&) = delete;
    ModelManager& operator=(const ModelManager&) = delete;

    // Registered models that still exist, in registration order.
    std::vector<IModel*> Models() const;

    // The first registered model that is a T, or null.
    template <class T>
    T* GetModel() const {
        for (const Entry& e : models_)
            if (e.Exists())
                if (auto* t = dynamic_cast<T*>(e.raw)) return t;
        return nullptr;
    }
    // The first registered model whose class is the type, derives from it or implements it.
    IModel* GetModel(std::type_index type) const;

    // GetModel<T>(); when none, a new T registered with AddModel.
    template <class T>
    requires std::is_base_of_v<Model, T> && std::is_default_constructible_v<T> T* GetOrCreateModel() {
        if (T* found = GetModel<T>()) return found;
        auto created = std::make_shared<T>();
        T* raw = created.get();
        AddModel(std::shared_ptr<Model>(std::move(created)));
        return raw;
    }
    // GetModel(type); when none and the type is a plain model class, a new one registered with
    // AddModel; otherwise null (component models are never created here).
    IModel* GetOrCreateModel(std::type_index type);
    // GetModel<T>(); when none, a new instance of `type` (which must be a T).
    template <class T>
    T* GetOrCreateModel(std::type_index type) {
        if (T* found = GetModel<T>()) return found;
        std::shared_ptr<Model> created = CreatePlain(type);
        if (!created || !dynamic_cast<T*>(created.get())) return nullptr;
        T* raw = dynamic_cast<T*>(created.get());
        AddModel(std::move(created));
        return raw;
    }

    // Completed with the first model whose class is exactly T (at once when a T is registered).
    template <class T>
    Engine::Task<IModel*> GetModelAsync() {
        return GetModelAsync(typeid(T), GetModel<T>());
    }

    void AddModel(std::shared_ptr<Model> model);
    void AddModel(IModel& componentModel);
    void DestroyModel(IModel& model);

    Engine::Event<IModel&> OnModelCreated;
    Engine::Event<IModel&> OnModelDestroyed;

    AbstractArchitectureManager& Architecture() const { return *root_; }

    // How a plain model class is built when the type registry does not know it (controllers record
    // their model type here).
    static void RegisterFactory(std::type_index type, std::function<std::shared_ptr<Model>()> factory);
    template <class T>
    static void RegisterFactory() {
        if constexpr (std::is_base_of_v<Model, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            RegisterFactory(typeid(T), [] { return std::shared_ptr<Model>(std::make_shared<T>()); });
    }

private:
    struct Entry {
        IModel* raw = nullptr;
        std::shared_ptr<Model> owned;
        std::weak_ptr<void> life;  // component models: expires when destroyed
        bool tracked = false;
        bool Exists() const { return !tracked || !life.expired(); }
    };
    void Register(Entry entry);
    std::shared_ptr<Model> CreatePlain(std::type_index type) const;
    Engine::Task<IModel*> GetModelAsync(std::type_index type, IModel* existing);

    AbstractArchitectureManager* root_;
    std::vector<Entry> models_;
    std::vector<Engine::Task<IModel*>> tasks_;
    std::unordered_map<std::type_index, Engine::TaskCompletionSource<IModel*>> pending_;
};

}  // namespace Architecture::Core::Model
