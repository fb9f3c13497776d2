#pragma once
// Anything that names a shop item by its ShopId (the grant rows of a shop item are found by it).
#include <cstdint>

class IShopIdentify {
public:
    virtual ~IShopIdentify() = default;
    virtual std::int32_t GetShopId() const = 0;
};
