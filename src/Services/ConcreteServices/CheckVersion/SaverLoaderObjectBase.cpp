/*
 * Converts between the JSON list form and an ordered vector of pairs. Parse errors and wrong
 * shapes in the input both surface as std::invalid_argument, so a caller of FromJson need not know
 * the JSON library's exceptions. Find serves lookups and also detects repeated keys during
 * parsing.
 */
#include "Services/ConcreteServices/CheckVersion/SaverLoaderObjectBase.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Services::ConcreteServices::CheckVersion {

SaverLoaderObjectBase::Dictionary SaverLoaderObjectBase::FromJson(const std::string& json) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        throw std::invalid_argument(std::string("Version list is not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::invalid_argument("Version list is not a JSON object");
    Dictionary out;
    auto items = doc.find("items");
    if (items == doc.end() || items->is_null()) return out;
    if (!items->is_array()) throw std::invalid_argument("Version list member \"items\" is not an array");
    for (const auto& item : *items) {
        if (!item.is_object()) throw std::invalid_argument("Version list item is not an object");
        // A missing or null member reads as an empty text, so an item {} becomes a pair of two
        // empty texts, and a second {} is rejected as a repeated key.
        auto text = [&item](const char* name) {
            auto it = item.find(name);
            if (it == item.end() || it->is_null()) return std::string();
            if (!it->is_string())
                throw std::invalid_argument(std::string("Version list item member \"") + name + "\" is not a text");
            return it->get<std::string>();
        };
        std::string key = text("key");
        if (Find(out, key))
            throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
        out.emplace_back(std::move(key), text("value"));
    }
    return out;
}

std::string SaverLoaderObjectBase::ToJson(const Dictionary& dictionary) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [key, value] : dictionary) items.push_back({{"key", key}, {"value", value}});
    return nlohmann::json{{"items", items}}.dump();
}

// Searches linearly. The result points into the dictionary, so it is valid only while that
// dictionary lives unchanged; null means the key is absent.
const std::string* SaverLoaderObjectBase::Find(const Dictionary& dictionary, const std::string& key) {
    for (const auto& [k, v] : dictionary)
        if (k == key) return &v;
    return nullptr;
}

}  // namespace Services::ConcreteServices::CheckVersion
