#pragma once
#include <string>

#include "Architecture/Providers/State/DataType.h"

namespace Architecture::State::Providers {

class IFileDataHandler {
public:
    virtual ~IFileDataHandler() = default;
    virtual std::string DirectoryPath() const = 0;
    virtual std::string Folder() const = 0;
    virtual std::string Extension() const = 0;
    virtual std::string GetName(const DataType& type) const = 0;
};

}  // namespace Architecture::State::Providers
