#pragma once
// The application-wide object pool: copies of a template are handed out and returned by the
// template's name (two templates of one name share a pool), at once or after a delay of game time.
#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Patterns/Singletons/AutoMonoSingleton.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "CommonCode/Patterns/Pool/AssetPoolManager.h"
#include "CommonCode/Patterns/Pool/SceneObjectPool.h"

namespace Patterns::Pool {

// Instance(): found in the loaded scenes, else created as "~SmartPool"; always kept across scene loads.
class SmartPool : public Patterns::Portable::Singletons::AutoMonoSingleton<SmartPool> {
public:
    bool DontDestroy() const override { return true; }
    void SetDontDestroy(bool) override {}

    // Pending timed returns, by the object's instance id.
    std::map<std::int64_t, Engine::RoutineHandle> DespawnBuffer;

    Engine::SceneObject* Spawn(Engine::SceneObject* template_);
    Engine::SceneObject* Spawn(Engine::SceneObject* template_, Engine::Transform* parent);
    Engine::SceneObject* Spawn(Engine::SceneObject* template_, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation);
    Engine::SceneObject* Spawn(Engine::SceneObject* template_, Engine::Transform* parent,
                               const Engine::Vector3& localScale);
    Engine::SceneObject* Spawn(Engine::SceneObject* template_, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation, Engine::Transform* parent,
                               const Engine::Vector3& localScale);
    // The template loaded from the built-in templates by path (Engine::Templates), then as the forms
    // above. A path with no template: "[SmartPool] No Object On Path: " + path (an exception line for
    // the first form, an error line for the second); the five-value form logs "[SmartPool] -> Trying
    // spawn NULL " + path and then its template form reports the missing template too.
    Engine::SceneObject* Spawn(const std::string& resourcesPath);
    Engine::SceneObject* Spawn(const std::string& resourcesPath, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation);
    Engine::SceneObject* Spawn(const std::string& resourcePath, const Engine::Vector3& position,
                               const Engine::Quaternion& rotation, Engine::Transform* parent,
                               const Engine::Vector3& localScale);
    // The template's object is pooled; the copy's M is handed out. A copy without an M (another
    // template of the same name was pooled first) is logged and given back, and none is handed out.
    template <class M>
    requires std::derived_from<M, Engine::Component> M* Spawn(M* template_) {
        if (!Engine::Exists(template_)) {
            LogNullSpawn();
            return nullptr;
        }
        Engine::SceneObject* copy = SpawnCopy(template_->Owner());
        if (!copy) return nullptr;
        if (M* m = copy->template GetComponent<M>()) return m;
        GiveBackWrongKind(ResolvePool(copy), copy, "[SmartPool] ");
        return nullptr;
    }
    // A copy that lacks the spawned kind goes back to its pool: "<who><name> has no component of the
    // spawned kind". Shared with the spawners.
    static void GiveBackWrongKind(IPool* pool, Engine::SceneObject* copy, const std::string& who);

    // Back to the pool of the object's name (a pool is made when none has it); a pending timed
    // return is cancelled.
    void Despawn(Engine::SceneObject* target);
    // After `time` seconds of game time; a second request while one is pending: "!ContainsKey".
    void Despawn(Engine::SceneObject* target, float time);
    template <class M>
    void Despawn(M* component) {
        Despawn(Engine::Exists(component) ? component->Owner() : nullptr);
    }
    // Destroys a handed-out copy instead of returning it.
    void Dispose(Engine::SceneObject* target);
    void DespawnAll();
    // The pooled direct children of root.
    void DespawnAll(Engine::Transform* root);
    void DespawnAll(const std::vector<Engine::SceneObject*>& list);
    // The first handed-out copy of the template's pool; no pool is made.
    Engine::SceneObject* GetSpawned(Engine::SceneObject* template_);
    void DeletePool(Engine::SceneObject* template_);

    AssetPoolManager& PoolManager();

private:
    static Engine::SceneObject* LoadTemplate(const std::string& path);
    SceneObjectPool* FindPool(const Engine::SceneObject* obj);
    SceneObjectPool* ResolvePool(Engine::SceneObject* obj);
    Engine::SceneObject* SpawnCopy(Engine::SceneObject* template_);
    void CancelTimed(const Engine::SceneObject* obj);
    void LogNullSpawn();
    static Engine::Routine TimedDespawn(SmartPool* pool, Engine::Ref<Engine::SceneObject> target, float time);

    std::unique_ptr<AssetPoolManager> _poolManager;
};

}  // namespace Patterns::Pool
