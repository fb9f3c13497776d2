#pragma once
// A model whose state records the persistence driver loads and writes. Its records are the
// IDataHandler<TData> contracts its class derives from, in declaration order.
#include <vector>

#include "Architecture/Providers/State/RecordContract.h"

namespace Architecture::State::Providers {
template <class TData, class... TCollectionForm>
class IDataHandler;
}

namespace Architecture::Common {

class ISerializable {
public:
    virtual ~ISerializable() = default;
    // Called after the records were injected when the driver is built.
    virtual void StateUpdated() = 0;

    // The model's record contracts, in the order its class declares them.
    const std::vector<State::Providers::RecordContract*>& RecordContracts() const { return records_; }

protected:
    ISerializable() = default;
    // A copy lists its own contracts (each IDataHandler copy adds itself again).
    ISerializable(const ISerializable&) {}
    ISerializable& operator=(const ISerializable&) { return *this; }

private:
    template <class TData, class... TCollectionForm>
    friend class State::Providers::IDataHandler;
    std::vector<State::Providers::RecordContract*> records_;
};

}  // namespace Architecture::Common

#include "engine/types/TypeRegistry.h"
ENGINE_INTERFACE_AS(ArchitectureCommonISerializable, Architecture::Common::ISerializable,
                    "Architecture.Common.ISerializable");
