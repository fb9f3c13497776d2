#pragma once
// The state persistence driver: connects the model registry with one state serializer.
//
// - Built over a registry and a serializer: every persisted model already registered is loaded,
//   then gets StateUpdated(); from then on each model the registry announces (OnModelCreated) is
//   listed and loaded at once (without StateUpdated).
// - SerializeAll / DeserializeAll walk the listed models in order, each record contract in the
//   order its class declares them. A record type the serializer cannot provide is skipped.
// - A model whose object is gone is never read or written again.
// - Errors of the serializer or of a model are not caught: they end the walk and reach the caller.
// - Release() (also run by the destructor) unsubscribes from the registry; call it (or destroy the
//   driver) while the registry still exists.
//
// The registry is any object with `Models()` (a range of models: shared_ptr or pointers) and an
// Engine::Event `OnModelCreated` carrying one model (shared_ptr, pointer or reference); the
// framework's ModelManager is one. Models are found persisted by a cast to ISerializable; a
// component model is dropped from the list once its object is gone.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Architecture/Providers/State/IDataSerializer.h"
#include "Architecture/Providers/State/ISerializable.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace Architecture::Common {

class SerializerManager {
public:
    template <class Registry>
    SerializerManager(Registry& modelManager, std::shared_ptr<State::Providers::IDataSerializer> serializer);
    ~SerializerManager();
    SerializerManager(const SerializerManager&) = delete;
    SerializerManager& operator=(const SerializerManager&) = delete;

    void SerializeAll();
    void DeserializeAll();
    // Writes / loads the records of one model at once.
    void Serialize(ISerializable& model);
    void Deserialize(ISerializable& model);

    // The serializer when it can provide records of the type, else null.
    State::Providers::IDataSerializer* GetSerializer(const State::Providers::DataType& type) const;
    template <class T>
    State::Providers::IDataSerializer* GetSerializer() const {
        return GetSerializer(State::Providers::DataType::Of<T>());
    }

    // Raised after each record written, with the record and its type.
    Engine::Event<const std::shared_ptr<void>&, const State::Providers::DataType&> OnSerialized;

    // Stops answering the registry's OnModelCreated.
    void Release();
    bool IsReleased() const { return !unsubscribe_; }
    // Listed models (a model announced twice is listed twice).
    std::size_t Count() const { return models_.size(); }

private:
    struct Entry {
        ISerializable* model = nullptr;
        std::weak_ptr<void> life;
        bool tracked = false;  // false: a plain pointer whose life the driver cannot see
        bool Alive() const { return model && (!tracked || !life.expired()); }
    };

    template <class M>
    static Entry MakeEntry(const std::shared_ptr<M>& m) {
        Entry e;
        if constexpr (std::is_polymorphic_v<M>) e.model = dynamic_cast<ISerializable*>(m.get());
        e.life = std::weak_ptr<void>(m);
        e.tracked = true;
        return e;
    }
    template <class M>
    static Entry MakeEntry(std::shared_ptr<M>& m) {
        return MakeEntry(static_cast<const std::shared_ptr<M>&>(m));
    }
    template <class M>
    requires(!std::is_pointer_v<M> && std::is_polymorphic_v<M>) static Entry MakeEntry(M& m) { return MakeEntry(&m); }
    template <class M>
    static Entry MakeEntry(M* m) {
        Entry e;
        if constexpr (std::is_polymorphic_v<M>) {
            e.model = dynamic_cast<ISerializable*>(m);
            if (auto* obj = dynamic_cast<const Engine::Object*>(m)) {
                e.life = obj->LifeToken();
                e.tracked = true;
            }
        }
        return e;
    }

    void Start(std::vector<Entry> existing);
    void ModelCreated(Entry entry);
    std::vector<Entry> Snapshot();

    std::shared_ptr<State::Providers::IDataSerializer> serializer_;
    std::vector<Entry> models_;
    std::function<void()> unsubscribe_;
};

template <class Registry>
SerializerManager::SerializerManager(Registry& modelManager,
                                     std::shared_ptr<State::Providers::IDataSerializer> serializer)
    : serializer_(std::move(serializer)) {
    std::vector<Entry> existing;
    for (const auto& m : modelManager.Models()) {
        Entry e = MakeEntry(m);
        if (e.model) existing.push_back(std::move(e));
    }
    Start(std::move(existing));
    auto token = modelManager.OnModelCreated.Add([this](auto&& model) { ModelCreated(MakeEntry(model)); });
    auto* event = &modelManager.OnModelCreated;
    unsubscribe_ = [event, token] { event->Remove(token); };
}

}  // namespace Architecture::Common
