#pragma once
#include "Architecture/Providers/State/DataType.h"

namespace Architecture::State::Providers {

class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual bool CanProvide(const DataType& type) const = 0;
};

}  // namespace Architecture::State::Providers
