#pragma once
// A system's live index from entity to its data component of class T (at most one T per entity).
//
// It follows the entity's component events from its construction on, for every entity of every loaded
// scene: `OnComponentAdded` records a T (replacing an earlier T of that entity) when there is no
// filter or the filter accepts it; `OnComponentRemoved` and `OnComponentDestroy` of a T drop the
// entity's entry, whichever T it held. It knows nothing of components announced before it was
// constructed, so a system constructs its collections once, as members.
//
// Its handlers are bound to the collection's own life: once the collection is gone (its system's scene
// was unloaded) they are skipped, never called.
//
// Walking (`for (T* c : collection)`, or `Collection()`) gives the recorded components that still
// exist, in the order of a dictionary's entries: a new entity's entry takes the place freed last, else
// goes to the end. A change during a walk is safe; an entry added during it may or may not be visited.
// A system whose walk adds, removes or destroys components of T and must see each entity exactly once
// walks `Collection().ToVector()`.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CommonCode/Patterns/ECS/AbstractComponent.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Patterns::ECS {

template <class T>
class ComponentCollection {
    static_assert(std::is_base_of_v<AbstractComponent, T>, "collections hold entity data components");

    struct Slot {
        std::int64_t entity = 0;  // the entity's instance id
        Engine::Ref<T> component;
        bool used = false;
    };

public:
    using Filter = std::function<bool(T*)>;

    class Sentinel {};
    class Iterator {
    public:
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const ComponentCollection* owner, std::size_t index) : owner_(owner), index_(index) { Skip(); }
        T* operator*() const { return owner_->_collection[index_].component.Get(); }
        Iterator& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, Sentinel) { return it.AtEnd(); }

    private:
        bool AtEnd() const { return index_ >= owner_->_collection.size(); }
        void Skip() {
            while (index_ < owner_->_collection.size() && !owner_->Holds(index_)) ++index_;
        }
        const ComponentCollection* owner_ = nullptr;
        std::size_t index_ = 0;
    };

    // The live, read-only view of the recorded components.
    class View {
    public:
        explicit View(const ComponentCollection* owner) : owner_(owner) {}
        Iterator begin() const { return owner_->begin(); }
        Sentinel end() const { return {}; }
        // How many entities carry a T (a walk over the entries).
        std::size_t Count() const {
            std::size_t n = 0;
            for (std::size_t i = 0; i < owner_->_collection.size(); ++i) n += owner_->Holds(i) ? 1 : 0;
            return n;
        }
        // A copy to walk while the collection changes.
        std::vector<T*> ToVector() const {
            std::vector<T*> out;
            for (T* c : *this) out.push_back(c);
            return out;
        }

    private:
        const ComponentCollection* owner_;
    };

    explicit ComponentCollection(Filter filter = nullptr) : _filter(std::move(filter)) { Subscribe(); }
    // A copy (of a copied system) keeps the entries and follows the events on its own.
    ComponentCollection(const ComponentCollection& other)
        : _filter(other._filter), _collection(other._collection), index_(other.index_), free_(other.free_) {
        Subscribe();
    }
    ComponentCollection& operator=(const ComponentCollection&) = delete;
    ~ComponentCollection() {
        GameEntity::OnComponentAdded().Remove(added_);
        GameEntity::OnComponentRemoved().Remove(removed_);
        GameEntity::OnComponentDestroy().Remove(destroyed_);
    }

    void AddComponent(AbstractComponent* component) {
        auto* t = dynamic_cast<T*>(component);
        if (!t || (_filter && !_filter(t))) return;
        GameEntity* entity = t->Entity();
        if (!entity) return;
        const std::int64_t key = entity->GetInstanceID();
        if (auto it = index_.find(key); it != index_.end()) {
            _collection[it->second].component = t;
            return;
        }
        std::size_t slot = _collection.size();
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            _collection.emplace_back();
        }
        _collection[slot] = Slot{key, t, true};
        index_.emplace(key, slot);
    }

    void RemoveComponent(AbstractComponent* component) {
        auto* t = dynamic_cast<T*>(component);
        if (!t) return;
        GameEntity* entity = t->Entity();
        if (!entity) return;
        auto it = index_.find(entity->GetInstanceID());
        if (it == index_.end()) return;
        _collection[it->second] = Slot{};
        free_.push_back(it->second);
        index_.erase(it);
    }

    // The T recorded for the entity, else none.
    T* GetComponent(const GameEntity* entity) const {
        if (!entity) return nullptr;
        auto it = index_.find(entity->GetInstanceID());
        return it == index_.end() ? nullptr : _collection[it->second].component.Get();
    }

    View Collection() const { return View(this); }
    Iterator begin() const { return Iterator(this, 0); }
    Sentinel end() const { return {}; }

private:
    bool Holds(std::size_t i) const { return _collection[i].used && _collection[i].component; }

    void Subscribe() {
        life_ = std::make_shared<int>(0);
        added_ = GameEntity::OnComponentAdded().Add(life_, [this](AbstractComponent* c) { AddComponent(c); });
        removed_ = GameEntity::OnComponentRemoved().Add(life_, [this](AbstractComponent* c) { RemoveComponent(c); });
        destroyed_ = GameEntity::OnComponentDestroy().Add(life_, [this](AbstractComponent* c) { RemoveComponent(c); });
    }

    Filter _filter;
    std::vector<Slot> _collection;
    std::unordered_map<std::int64_t, std::size_t> index_;
    std::vector<std::size_t> free_;
    std::shared_ptr<int> life_;
    Engine::EventToken added_, removed_, destroyed_;
};

}  // namespace Patterns::ECS
