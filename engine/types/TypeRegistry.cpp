/*
 * Keeps one process-wide store of type descriptions and answers questions about them: lookup by
 * C++ type or by name, ancestry, pointer conversion, fields, enum names and modules. Add puts an
 * entry into the store, and the builder then fills in its links and fields through the returned
 * reference. Links to bases hold only a type_index, so each walk up the ancestry resolves them
 * through TypeRegistry::Find as it goes. The store's mutex is taken per lookup and released before
 * the result is used, so results are plain pointers to entries that are never removed.
 */
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <map>
#include <shared_mutex>
#include <unordered_map>

#include "engine/log/Debug.h"

namespace Engine {

namespace {

// The maps hold raw pointers to entries owned by `all`. Each entry is its own heap object, so
// those pointers survive growth of the vector.
struct Store {
    std::shared_mutex mutex;
    std::vector<std::unique_ptr<TypeInfo>> all;  // registration order
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::map<std::string, TypeInfo*, std::less<>> byFullName;
    std::multimap<std::string, TypeInfo*, std::less<>> byName;
    std::vector<std::unique_ptr<TypeInfo>> rejected;  // duplicates, kept so their builders stay valid
};

// Built on first use, so a registration running during static initialisation finds a constructed
// store whichever source file is initialised first.
Store& TheStore() {
    static Store s;
    return s;
}

// Cuts after the last separator of either kind: "Game.Outer+Inner" gives "Inner", and a name
// without separators is returned whole.
std::string SimpleNameOf(const std::string& full) {
    auto cut = full.find_last_of(".+");
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

// Folds only the letters A to Z; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Depth-first search for a path of base links from `from` to `to`; applies the casts on the way.
bool UpcastPath(const TypeInfo& from, void*& p, std::type_index to, int depth) {
    // `p` is written only on success, so a failed branch leaves the caller's address as it was.
    if (from.Type() == to) return true;
    if (depth > 64) return false;
    for (auto& link : from.bases_) {
        // A base may sit at another address inside the object, so the pointer has to be converted
        // link by link, each cast starting from the type that declared the link.
        void* q = link.upcast(p);
        if (link.type == to) {
            p = q;
            return true;
        }
        if (const TypeInfo* b = TypeRegistry::Find(link.type)) {
            void* r = q;
            if (UpcastPath(*b, r, to, depth + 1)) {
                p = r;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// name_ is declared before fullName_ and so is initialised first, while `fullName` still holds its
// text. Declaring them the other way round would take the simple name from a moved-from string.
TypeInfo::TypeInfo(std::type_index type, std::string fullName, TypeCategory category)
    : name_(SimpleNameOf(fullName)), type_(type), fullName_(std::move(fullName)), category_(category) {}

// Only the first non-interface link counts. If that base is not registered the result is null, and
// field walks stop there.
const TypeInfo* TypeInfo::BaseType() const {
    for (auto& link : bases_)
        if (!link.isInterface) return TypeRegistry::Find(link.type);
    return nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
    std::vector<const TypeInfo*> out;
    for (auto& link : bases_)
        if (link.isInterface)
            if (auto* t = TypeRegistry::Find(link.type)) out.push_back(t);
    return out;
}

// The queue doubles as the visited list, so an interface reached by two routes is reported once.
// It is indexed because push_back may reallocate it. An unregistered link is skipped together with
// whatever lies behind it.
std::vector<const TypeInfo*> TypeInfo::AllInterfaces() const {
    std::vector<const TypeInfo*> out;
    std::vector<const TypeInfo*> queue{this};
    for (std::size_t i = 0; i < queue.size() && i < 4096; ++i) {
        for (auto& link : queue[i]->bases_) {
            const TypeInfo* t = TypeRegistry::Find(link.type);
            if (!t || std::find(queue.begin(), queue.end(), t) != queue.end()) continue;
            queue.push_back(t);
            if (t->IsInterface()) out.push_back(t);
        }
    }
    return out;
}

bool TypeInfo::IsA(std::type_index other) const {
    if (type_ == other) return true;
    // Breadth-first over the registered ancestors; the depth cap guards against a cyclic registration.
    std::vector<const TypeInfo*> queue{this};
    for (std::size_t i = 0; i < queue.size() && i < 4096; ++i) {
        for (auto& link : queue[i]->bases_) {
            // Compared before the lookup, so a directly named base matches even when it is not
            // registered itself.
            if (link.type == other) return true;
            const TypeInfo* t = TypeRegistry::Find(link.type);
            if (t && std::find(queue.begin(), queue.end(), t) == queue.end()) queue.push_back(t);
        }
    }
    return false;
}

// `object` must point to an object as this exact type, since the first cast starts from it.
void* TypeInfo::Upcast(void* object, std::type_index to) const {
    if (!object) return nullptr;
    void* p = object;
    return UpcastPath(*this, p, to, 0) ? p : nullptr;
}

// The chain is gathered own class first. If D adds x to a base holding y, OwnFirst gives x, y and
// BaseFirst gives y, x; order within one class never changes.
std::vector<const FieldInfo*> TypeInfo::Fields(FieldOrder order) const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t && chain.size() < 64; t = t->BaseType()) chain.push_back(t);
    if (order == FieldOrder::BaseFirst) std::reverse(chain.begin(), chain.end());
    std::vector<const FieldInfo*> out;
    for (auto* t : chain)
        for (auto& f : t->fields_) out.push_back(f.get());
    return out;
}

// A field hides one of the same name in a base, although Fields lists both.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    int guard = 0;
    for (const TypeInfo* t = this; t && guard < 64; t = t->BaseType(), ++guard)
        for (auto& f : t->fields_)
            if (f->Name() == name) return f.get();
    return nullptr;
}

bool TypeInfo::SetFieldText(void* object, std::string_view name, std::string_view text, std::string* error) const {
    const FieldInfo* f = FindField(name);
    if (!f) {
        if (error) *error = "Type " + fullName_ + " has no member " + std::string(name);
        return false;
    }
    // The field may belong to a base class, so the object is first converted to the field's owner.
    return f->SetText(Upcast(object, f->Owner()), text, error);
}

std::optional<std::string> TypeInfo::EnumName(std::int64_t value) const {
    for (auto& m : enumMembers_)
        if (m.value == value) return m.name;
    return std::nullopt;
}

// The exact pass runs first: with members "low" and "Low", asking for "Low" finds the second even
// when case is ignored. Numeric text is not parsed.
std::optional<std::int64_t> TypeInfo::EnumParse(std::string_view name, bool ignoreCase) const {
    for (auto& m : enumMembers_)
        if (m.name == name) return m.value;
    if (ignoreCase)
        for (auto& m : enumMembers_)
            if (EqualsIgnoreCase(m.name, name)) return m.value;
    return std::nullopt;
}

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    Store& s = TheStore();
    std::unique_lock lock(s.mutex);
    // Stays valid after the move below, which transfers ownership without relocating the object.
    TypeInfo& ref = *info;
    if (s.byType.count(info->Type())) {
        // A second registration of one class: keep the first, let this builder write into a copy
        // nobody finds.
        Debug::LogError("Type registry: " + info->FullName() + " is registered twice; the first registration holds");
        s.rejected.push_back(std::move(info));
        return ref;
    }
    ref.index_ = static_cast<int>(s.all.size());
    s.byType.emplace(ref.Type(), &ref);
    // emplace does not overwrite, so the earlier type keeps the full name; the later one can still
    // be found by its C++ type.
    if (!s.byFullName.emplace(ref.FullName(), &ref).second)
        Debug::LogError("Type registry: full name " + ref.FullName() + " is used by two types");
    s.byName.emplace(ref.Name(), &ref);
    s.all.push_back(std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Store& s = TheStore();
    std::shared_lock lock(s.mutex);
    auto it = s.byType.find(type);
    return it == s.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) {
    Store& s = TheStore();
    std::shared_lock lock(s.mutex);
    auto it = s.byFullName.find(fullName);
    return it == s.byFullName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) {
    Store& s = TheStore();
    std::shared_lock lock(s.mutex);
    const TypeInfo* best = nullptr;
    auto [lo, hi] = s.byName.equal_range(name);
    for (auto it = lo; it != hi; ++it)
        if (!best || it->second->RegistrationIndex() < best->RegistrationIndex()) best = it->second;
    return best;
}

// A type whose full name is just "Foo" wins over "Game.Foo", even if registered later.
const TypeInfo* TypeRegistry::FindByAnyName(std::string_view name) {
    if (auto* t = FindByFullName(name)) return t;
    return FindByName(name);
}

bool TypeRegistry::IsA(std::type_index type, std::type_index base) {
    if (type == base) return true;
    const TypeInfo* t = Find(type);
    return t && t->IsA(base);
}

std::vector<const TypeInfo*> TypeRegistry::ConcreteTypesAssignableTo(std::type_index base) {
    std::vector<const TypeInfo*> out;
    // All() returns a copy and drops the lock first; IsA calls Find, which locks the same
    // non-recursive mutex.
    for (auto* t : All())
        if (t->IsConcreteClass() && t->IsA(base)) out.push_back(t);
    return out;
}

// The pointer addresses the created class itself; CreateAs is the form that converts it to a base.
std::shared_ptr<void> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* t = FindByAnyName(name);
    return t ? t->Create() : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    Store& s = TheStore();
    std::shared_lock lock(s.mutex);
    std::vector<const TypeInfo*> out;
    out.reserve(s.all.size());
    for (auto& t : s.all) out.push_back(t.get());
    return out;
}

// Cuts at the first dot: "Game.PlayerSpawn.PlayerSpawnData" belongs to "Game".
std::string TypeRegistry::ModuleOf(const TypeInfo& type) {
    const std::string& full = type.FullName();
    const auto dot = full.find('.');
    return dot == std::string::npos ? std::string() : full.substr(0, dot);
}

std::vector<std::string> TypeRegistry::Modules() {
    std::vector<std::string> out;
    for (auto* t : All()) {
        std::string module = ModuleOf(*t);
        if (std::find(out.begin(), out.end(), module) == out.end()) out.push_back(std::move(module));
    }
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::ModuleTypes(std::string_view module) {
    std::vector<const TypeInfo*> out;
    for (auto* t : All())
        if (ModuleOf(*t) == module) out.push_back(t);
    return out;
}

namespace detail {
// Empty pieces are kept because DefineEnum pairs names with values by position. "Safe, Low,"
// yields "Safe", "Low" and an empty name, which finds no third value and is dropped there.
std::vector<std::string> SplitEnumNames(std::string_view names) {
    std::vector<std::string> out;
    std::string cur;
    auto flush = [&] {
        auto b = cur.find_first_not_of(" \t\r\n");
        auto e = cur.find_last_not_of(" \t\r\n");
        out.push_back(b == std::string::npos ? std::string() : cur.substr(b, e - b + 1));
        cur.clear();
    };
    for (char c : names) {
        if (c == ',')
            flush();
        else
            cur += c;
    }
    // The last name has no comma after it to trigger the flush.
    flush();
    return out;
}
}  // namespace detail

}  // namespace Engine
