#pragma once
// JSON conversion between a text-to-text dictionary (insertion order kept) and the list form
// {"items":[{"key":K,"value":V},...]}.
#include <string>
#include <utility>
#include <vector>

namespace Services::ConcreteServices::CheckVersion {

class SaverLoaderObjectBase {
public:
    struct StringStringDictionary {
        std::string key;
        std::string value;
    };
    struct StringStringDictionaryArray {
        std::vector<StringStringDictionary> items;
    };
    // Keys in insertion order.
    using Dictionary = std::vector<std::pair<std::string, std::string>>;

    // Throws std::invalid_argument for text that is not the list form and for a repeated key. A text
    // without "items" is an empty list.
    static Dictionary FromJson(const std::string& json);
    static std::string ToJson(const Dictionary& dictionary);
    static const std::string* Find(const Dictionary& dictionary, const std::string& key);
};

}  // namespace Services::ConcreteServices::CheckVersion
