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
    return it == Known().end() ? nullptr : it->second;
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
