#include "Architecture/Providers/State/DataType.h"

#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "Architecture/Common/TypeNames.h"

namespace Architecture::State::Providers {

namespace {
std::mutex& KnownMutex() {
    static std::mutex m;
    return m;
}
std::unordered_map<std::type_index, const DataType*>& Known() {
    static std::unordered_map<std::type_index, const DataType*> map;
    return map;
}
}  // namespace

const DataType& DataType::Remember(const DataType& type) {
    std::lock_guard lock(KnownMutex());
    Known().emplace(type.type_, &type);
    return type;
}

const DataType* DataType::Find(std::type_index type) {
    std::lock_guard lock(KnownMutex());
    auto it = Known().find(type);
    if (it != Known().end()) return it->second;
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    if (!info || !info->IsConcreteClass() || !info->CanCreate()) return nullptr;
    // A registered record met only through a base class: described from the registry.
    struct Made {
        Engine::ValueType value;
        std::unique_ptr<DataType> data;
    };
    static std::vector<std::unique_ptr<Made>> made;
    auto m = std::make_unique<Made>(Made{Engine::ValueType{Engine::ValueKind::Record, type}, nullptr});
    m->data.reset(new DataType(
        type, &m->value, [info] { return info->Create(); }, nullptr));
    const DataType* result = m->data.get();
    made.push_back(std::move(m));
    Known().emplace(type, result);
    return result;
}

std::string DataType::FullName() const {
    if (const Engine::TypeInfo* info = Info()) return info->FullName();
    switch (value_->kind) {
        case Engine::ValueKind::List: return (element_ ? element_->FullName() : std::string("?")) + "[]";
        case Engine::ValueKind::Record:
            throw std::logic_error("Record type is not registered: " + Architecture::FullTypeName(type_));
        default: return Architecture::FullTypeName(type_);
    }
}

}  // namespace Architecture::State::Providers
