#pragma once
// One state record of a persisted model, seen without its record type: what the persistence
// driver reads, writes and injects. Every IDataHandler<TData> is one; they list themselves on their
// model (ISerializable::RecordContracts) in the order the model's class declares them.
#include <memory>

#include "Architecture/Providers/State/DataType.h"

namespace Architecture::State::Providers {

class RecordContract {
public:
    virtual const DataType& RecordType() const = 0;
    // The model's current record, or none when it has no readable record.
    virtual std::shared_ptr<void> ReadRecord() const = 0;
    // `record` is a value of RecordType().
    virtual void InjectRecord(std::shared_ptr<void> record) = 0;

protected:
    RecordContract() = default;
    RecordContract(const RecordContract&) = default;
    RecordContract& operator=(const RecordContract&) = default;
    virtual ~RecordContract() = default;
};

}  // namespace Architecture::State::Providers
