#include "Architecture/Core/Model/ModelManager.h"

#include <exception>
#include <mutex>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Core::Model {

namespace {
std::unordered_map<std::type_index, std::function<std::shared_ptr<Model>()>>& Factories() {
    static std::unordered_map<std::type_index, std::function<std::shared_ptr<Model>()>> f;
    return f;
}

bool IsInstanceOf(const IModel& model, std::type_index type) {
    std::type_index own = typeid(model);
    return own == type || Engine::TypeRegistry::IsA(own, type);
}

// The deferred step: waits for every awaitable request handed out before the registration, then runs
// Injected and waits one frame.
Engine::Routine DeferredInjected(std::vector<Engine::Task<IModel*>> snapshot, IModel* model, std::weak_ptr<void> life,
                                 std::shared_ptr<Model> keep) {
    // a named wait: g++ 12 mishandles capturing temporaries inside co_await expressions
    Engine::WaitUntil allDone{[snapshot] {
        for (const auto& t : snapshot)
            if (!t.IsDone()) return false;
        return true;
    }};
    co_await allDone;
    if (!life.expired()) model->Injected();
    (void)keep;
    co_await Engine::NextFrame{};
}
}  // namespace

ModelManager::ModelManager(AbstractArchitectureManager& root, std::vector<std::shared_ptr<Model>> models)
    : root_(&root) {
    for (auto& m : models)
        if (m) models_.push_back(Entry{m.get(), m, {}, false});
}

void ModelManager::RegisterFactory(std::type_index type, std::function<std::shared_ptr<Model>()> factory) {
    Factories()[type] = std::move(factory);
}

std::vector<IModel*> ModelManager::Models() const {
    std::vector<IModel*> out;
    for (const Entry& e : models_)
        if (e.Exists()) out.push_back(e.raw);
    return out;
}

IModel* ModelManager::GetModel(std::type_index type) const {
    for (const Entry& e : models_)
        if (e.Exists() && IsInstanceOf(*e.raw, type)) return e.raw;
    return nullptr;
}

std::shared_ptr<Model> ModelManager::CreatePlain(std::type_index type) const {
    if (auto it = Factories().find(type); it != Factories().end()) return it->second();
    if (const Engine::TypeInfo* t = Engine::TypeRegistry::Find(type)) return Engine::TypeRegistry::CreateAs<Model>(*t);
    return nullptr;
}

IModel* ModelManager::GetOrCreateModel(std::type_index type) {
    if (IModel* found = GetModel(type)) return found;
    std::shared_ptr<Model> created = CreatePlain(type);
    if (!created) return nullptr;
    IModel* raw = created.get();
    AddModel(std::move(created));
    return raw;
}

void ModelManager::AddModel(std::shared_ptr<Model> model) {
    if (!model) {
        Engine::Debug::LogError("[ModelManager] AddModel: no model");
        return;
    }
    Entry e;
    e.raw = model.get();
    e.owned = std::move(model);
    Register(std::move(e));
}

void ModelManager::AddModel(IModel& componentModel) {
    Entry e;
    e.raw = &componentModel;
    if (auto* o = dynamic_cast<Engine::Object*>(&componentModel)) {
        e.life = o->LifeToken();
        e.tracked = true;
    }
    Register(std::move(e));
}

void ModelManager::Register(Entry entry) {
    IModel* model = entry.raw;
    bool listed = false;
    for (const Entry& e : models_)
        if (e.raw == model && e.Exists()) listed = true;
    if (!listed) {
        std::weak_ptr<void> life = entry.tracked ? entry.life : std::weak_ptr<void>(entry.owned);
        std::shared_ptr<Model> keep = entry.owned;
        models_.push_back(std::move(entry));
        model->InjectCoreInternal(*root_);
        Engine::StartRoutine(root_, DeferredInjected(tasks_, model, std::move(life), std::move(keep)));
        auto it = pending_.find(typeid(*model));
        if (it != pending_.end()) {
            it->second.TrySetResult(model);
            pending_.erase(it);
        }
    }
    OnModelCreated.Raise(*model);
    try {
        model->InitializeInternal();
    } catch (const std::exception& ex) {
        Engine::Debug::LogException(ex);
    } catch (...) {
        Engine::Debug::LogException("a model's initialization threw", "unknown exception");
    }
}

void ModelManager::DestroyModel(IModel& model) {
    for (auto it = models_.begin(); it != models_.end(); ++it)
        if (it->raw == &model) {
            models_.erase(it);
            break;
        }
    OnModelDestroyed.Raise(model);
}

Engine::Task<IModel*> ModelManager::GetModelAsync(std::type_index type, IModel* existing) {
    auto it = pending_.find(type);
    if (it == pending_.end()) it = pending_.emplace(type, Engine::TaskCompletionSource<IModel*>()).first;
    Engine::Task<IModel*> task = it->second.GetTask();
    tasks_.push_back(task);
    if (existing) {
        it->second.TrySetResult(existing);
        pending_.erase(std::type_index(typeid(*existing)));
    }
    return task;
}

}  // namespace Architecture::Core::Model
