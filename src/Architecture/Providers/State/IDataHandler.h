#pragma once
// One state record of type TData of a persisted model. A model may derive from several, one per
// record type; each is stored under its own key (SerializationKeyOf).
//
//   class SettingsModel : public ModelMono, public IDataHandler<SettingsData> {
//   public:
//       std::shared_ptr<SettingsData> Data(DataTag<SettingsData> = {}) const override { return data_; }
//       void InjectData(std::shared_ptr<SettingsData> data) override { data_ = std::move(data); }
//       void StateUpdated() override {}
//   };
//
// The tag keeps the reads of two record types apart in one class (each `Data` overload overrides
// its own contract); with one record type a plain `Data()` call picks it.
#include <memory>
#include <utility>
#include <vector>

#include "Architecture/Core/Model/IModel.h"
#include "Architecture/Providers/State/ISerializable.h"
#include "Architecture/Providers/State/RecordContract.h"

namespace Architecture::State::Providers {

template <class TData>
struct DataTag {};

// IDataHandler<TData> is the record contract; the two-parameter form below is another contract.
template <class TData, class... TCollectionForm>
class IDataHandler : public virtual Common::ISerializable, public RecordContract {
    static_assert(sizeof...(TCollectionForm) == 0, "the record contract takes one record type");

public:
    // The model's current record; none means the contract has no readable record (the driver logs
    // "cant inject: " and the type's full name, and skips it).
    virtual std::shared_ptr<TData> Data(DataTag<TData> = {}) const = 0;
    // Hands the model a loaded or new record.
    virtual void InjectData(std::shared_ptr<TData> data) = 0;

    const DataType& RecordType() const final { return DataType::Of<TData>(); }
    std::shared_ptr<void> ReadRecord() const final { return std::static_pointer_cast<void>(Data(DataTag<TData>{})); }
    void InjectRecord(std::shared_ptr<void> record) final {
        InjectData(std::static_pointer_cast<TData>(std::move(record)));
    }

protected:
    IDataHandler() { records_.push_back(static_cast<RecordContract*>(this)); }
    IDataHandler(const IDataHandler&) : Common::ISerializable(), RecordContract() {
        records_.push_back(static_cast<RecordContract*>(this));
    }
    IDataHandler& operator=(const IDataHandler&) { return *this; }
    ~IDataHandler() override = default;
};

// A model holding a collection of TData handed in as a TCollection. The driver ignores it and
// nothing implements it.
template <class TCollection, class TData>
class IDataHandler<TCollection, TData> : public Core::Model::IModel {
public:
    virtual const std::vector<TData>& Data() const = 0;
    virtual void InjectData(TCollection data) = 0;
};

// A model whose collection of TData others may change. The driver ignores it and nothing implements it.
template <class TData>
class ICollectionDataHandler : public Core::Model::IModel {
public:
    virtual std::vector<TData>& Collection() = 0;
};

// A record contract the driver treats as the IDataHandler<TData> it extends.
template <class TData>
class IStateHandler : public IDataHandler<TData> {};

// Marker of a record a service persists through the services manager; the driver does not use it.
class IDynamicData {
public:
    virtual ~IDynamicData() = default;
};

// An attribute without members; nothing applies or reads it.
struct InjectDataAttribute {};

}  // namespace Architecture::State::Providers
