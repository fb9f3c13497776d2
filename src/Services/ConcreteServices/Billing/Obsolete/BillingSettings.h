#pragma once
// The older purchase settings asset; nothing reads it any more.
#include <string>
#include <vector>

#include "Services/ConcreteServices/Billing/Obsolete/IBillingProduct.h"

namespace Services::ConcreteServices::Billing::Obsolete {

class BillingSettings {
public:
    class Product : public IBillingProduct {
    public:
        std::string productId = "default.product.id";
        std::string title;
        std::string description;
        bool isActive = true;
        std::string presetedPrice;

        std::string ProductId() const override { return productId; }
        std::string Title() const { return title; }
        std::string Description() const { return description; }
    };

    std::vector<Product> products;
    std::string applicationId;

    // The editor action: makes a default product and keeps nothing.
    void AddProduct() { [[maybe_unused]] Product product; }
};

}  // namespace Services::ConcreteServices::Billing::Obsolete
