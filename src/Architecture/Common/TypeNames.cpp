/*
 * Looks a type up in the type registry first and falls back to the C++ ABI's demangler for types
 * that were never registered.
 */
#include "Architecture/Common/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/types/TypeRegistry.h"

namespace Architecture {

namespace {
// The demangler allocates its result with malloc, so it is copied into a string before being
// freed. On failure the raw mangled name is returned, and freeing the null pointer is harmless.
std::string Demangled(std::type_index type) {
    int status = 0;
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && d ? d : type.name();
    std::free(d);
    return full;
}
}  // namespace

std::string FullTypeName(std::type_index type) {
    if (const Engine::TypeInfo* t = Engine::TypeRegistry::Find(type)) return t->FullName();
    return Demangled(type);
}

std::string SimpleTypeName(std::type_index type) {
    if (const Engine::TypeInfo* t = Engine::TypeRegistry::Find(type)) return t->Name();
    std::string full = Demangled(type);
    // The last "::" is searched for only in front of the first '<', so for "A::Box<B::C>" the name
    // is split before Box and not before C.
    auto lt = full.find('<');
    std::string head = lt == std::string::npos ? full : full.substr(0, lt);
    auto pos = head.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

}  // namespace Architecture
