#pragma once
// A small typed bag of class or field attributes: any copyable struct, looked up by its type.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine {

class AttributeBag {
public:
    template <class A>
    void Add(A attribute) {
        items_.emplace_back(std::type_index(typeid(A)), std::make_shared<const A>(std::move(attribute)));
    }
    // The first attribute of type A, or null.
    template <class A>
    const A* Find() const {
        for (auto& [type, value] : items_)
            if (type == typeid(A)) return static_cast<const A*>(value.get());
        return nullptr;
    }
    template <class A>
    std::vector<const A*> FindAll() const {
        std::vector<const A*> out;
        for (auto& [type, value] : items_)
            if (type == typeid(A)) out.push_back(static_cast<const A*>(value.get()));
        return out;
    }
    template <class A>
    bool Has() const {
        return Find<A>() != nullptr;
    }
    bool Empty() const { return items_.empty(); }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> items_;
};

// Field markers read by the serializers.
struct SerializeFieldAttribute {};  // a non-public field the engine JSON utility writes
struct NonSerializedAttribute {};   // a public field the engine JSON utility skips
struct JsonPropertyAttribute {};    // a non-public member the full JSON serializer writes
struct JsonIgnoreAttribute {};      // a public member the full JSON serializer skips
struct XmlIgnoreAttribute {};       // a public member the XML serializer skips

}  // namespace Engine
