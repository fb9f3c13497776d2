/*
 * Moves records between the contracts of the listed models and the serializer, one record type at
 * a time. Start and ModelCreated bring models in and load them; the bulk walks run over a copy
 * from Snapshot and end in the same per-model Serialize and Deserialize.
 */
#include "Architecture/Providers/SerializerManager.h"

#include "engine/log/Debug.h"

namespace Architecture::Common {

using State::Providers::DataType;
using State::Providers::IDataSerializer;
using State::Providers::RecordContract;

SerializerManager::~SerializerManager() { Release(); }

void SerializerManager::Release() {
    // The callback is moved out and the member cleared before the call, so a repeated or nested
    // Release finds nothing to run. The explicit null is needed because a moved-from std::function
    // has an unspecified state.
    if (auto unsubscribe = std::move(unsubscribe_)) {
        unsubscribe_ = nullptr;
        unsubscribe();
    }
}

void SerializerManager::Start(std::vector<Entry> existing) {
    models_ = std::move(existing);
    for (const Entry& e : Snapshot()) {
        if (!e.Alive()) continue;
        Deserialize(*e.model);
        e.model->StateUpdated();
    }
}

void SerializerManager::ModelCreated(Entry entry) {
    // The model is null when the announced object is not an ISerializable, since the cast in
    // MakeEntry then fails.
    if (!entry.model) return;
    models_.push_back(entry);
    Deserialize(*entry.model);
}

// Drops dead entries, then returns a copy, so a model created during a walk can be appended to
// models_ without invalidating the loop. That walk does not visit it. Callers test Alive again
// because an earlier step may have destroyed a later model.
std::vector<SerializerManager::Entry> SerializerManager::Snapshot() {
    std::erase_if(models_, [](const Entry& e) { return !e.Alive(); });
    return models_;
}

IDataSerializer* SerializerManager::GetSerializer(const DataType& type) const {
    return serializer_ && serializer_->CanProvide(type) ? serializer_.get() : nullptr;
}

void SerializerManager::Deserialize(ISerializable& model) {
    for (RecordContract* contract : model.RecordContracts()) {
        const DataType& type = contract->RecordType();
        IDataSerializer* serializer = GetSerializer(type);
        if (!serializer) continue;
        std::shared_ptr<void> record = serializer->Deserialize(type);
        // When the serializer has no record, the contract still receives a newly created one.
        if (!record) record = type.Create();
        contract->InjectRecord(std::move(record));
    }
}

void SerializerManager::Serialize(ISerializable& model) {
    for (RecordContract* contract : model.RecordContracts()) {
        const DataType& type = contract->RecordType();
        IDataSerializer* serializer = GetSerializer(type);
        if (!serializer) continue;
        std::shared_ptr<void> record = contract->ReadRecord();
        // Without a record, nothing is written and OnSerialized is not raised for this type; the
        // model's remaining contracts still get their turn.
        if (!record) {
            Engine::Debug::LogException("cant inject: " + type.FullName(), "Exception");
            continue;
        }
        serializer->Serialize(record, type);
        OnSerialized.Raise(record, type);
    }
}

void SerializerManager::SerializeAll() {
    for (const Entry& e : Snapshot())
        if (e.Alive()) Serialize(*e.model);
}

void SerializerManager::DeserializeAll() {
    for (const Entry& e : Snapshot())
        if (e.Alive()) Deserialize(*e.model);
}

}  // namespace Architecture::Common
