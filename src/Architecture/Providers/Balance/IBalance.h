#pragma once
namespace Architecture::Providers::Balance {

// Marker of a balance row type.
class IBalance {
public:
    virtual ~IBalance() = default;
};

}  // namespace Architecture::Providers::Balance
