#pragma once
// A source of balance rows by row type. Rows are handed out as shared pointers to objects of
// exactly the asked type.
#include <memory>
#include <typeindex>
#include <vector>

namespace Architecture::Providers::Balance {

using BalanceRows = std::vector<std::shared_ptr<void>>;

class IBalanceProvider {
public:
    virtual ~IBalanceProvider() = default;
    virtual BalanceRows GetBalance(std::type_index type) = 0;
    virtual bool CanProvide(std::type_index type) const = 0;
};

}  // namespace Architecture::Providers::Balance
