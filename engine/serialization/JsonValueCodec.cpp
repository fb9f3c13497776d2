/*
 * Turns described values into a JSON tree and back by walking their ValueType. WriteJson and
 * ReadJson are the two recursive centres: each checks the nesting depth, looks for a converter,
 * then switches on the value's kind, and the record helpers call back into them for members.
 * JsonMembers picks a record's members for both directions, guided by the flavour and settings in
 * the JsonContext. Failures travel up as a ParseStatus, and the reading helpers add member names
 * on the way. A discarded Json node means that nothing was written, and containers leave it out.
 */
#include "engine/serialization/JsonValueCodec.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/serialization/JsonCreation.h"
#include "engine/types/ValueText.h"

namespace Engine::detail {

namespace {

using Status = ParseStatus;

Status Fail(std::string text) { return Status::Failure(std::move(text)); }

std::string TypeLabel(const ValueType& t) {
    if (t.kind == ValueKind::Record || t.kind == ValueKind::Enum)
        if (const TypeInfo* info = TypeRegistry::Find(t.type)) return info->FullName();
    return ValueKindName(t.kind);
}

const TypeInfo* RecordType(const ValueType& t, Status& st) {
    const TypeInfo* info = TypeRegistry::Find(t.type);
    if (!info) st = Fail(std::string("JSON: type ") + t.type.name() + " is not registered");
    return info;
}

// The registered class of the object an abstract record value is.
const TypeInfo* DynamicRecordType(const ValueType& t, const void* v, Status& st) {
    const std::type_info& own = *t.dynamicType(v);
    const TypeInfo* info = TypeRegistry::Find(own);
    if (!info) st = Fail(std::string("JSON: type ") + own.name() + " is not registered");
    return info;
}

// A float stored so that the JSON writer prints its shortest float text ("0.1", not
// "0.10000000149011612").
double FloatForJson(float v) {
    if (!std::isfinite(v)) return static_cast<double>(v);
    auto text = ValueText::FloatText(v);
    auto d = ValueText::ParseDouble(text);
    return d ? *d : static_cast<double>(v);
}

void WriteVector(Json& out, std::initializer_list<std::pair<const char*, float>> parts) {
    out = Json::object();
    for (auto& [k, v] : parts) out[k] = FloatForJson(v);
}

// A number a float holds; beyond the float range it would turn infinite and be written back as
// null, which no reader takes.
bool ReadFloat(const Json& in, float& out) {
    // Example: 1e39 is a finite double but above the float limit of about 3.4e38, so it is
    // refused. `out` is written only on success, which lets callers pass the live field.
    if (!in.is_number()) return false;
    const double d = in.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// True means go on: a missing member is no error. One that is present must be a number, so
// {"x":null} fails even in the utility flavour, because components don't pass through ReadNull.
bool ReadFloatMember(const Json& in, const char* key, float& target, Status& st) {
    auto it = in.find(key);
    if (it == in.end()) return true;
    if (!ReadFloat(*it, target)) {
        st = Fail(std::string("JSON: member \"") + key + "\" is not a number a float holds");
        return false;
    }
    return true;
}

template <class N>
bool ReadInteger(const Json& in, N& out) {
    if (in.is_number_integer()) {
        // The JSON library parses non-negative integers as unsigned, so they are compared as
        // unsigned before narrowing. Fetched as int64, 18446744073709551615 would turn into -1 and
        // pass the range check below.
        if (in.is_number_unsigned()) {
            auto u = in.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<N>::max())) return false;
            out = static_cast<N>(u);
            return true;
        }
        auto n = in.get<std::int64_t>();
        if (n < std::numeric_limits<N>::min() || n > std::numeric_limits<N>::max()) return false;
        out = static_cast<N>(n);
        return true;
    }
    if (in.is_number_float()) {
        // A whole number written with a fraction part ("3.0").
        double d = in.get<double>();
        // The upper bound is minus the minimum because that is exact as a double: 2147483648.0 for
        // 32 bits, 2^63 for 64. The 64-bit maximum would round up to 2^63 and let that value reach
        // an overflowing cast. So 3.0 gives 3, while 3.5 and, for an Int32, 2147483648.0 are
        // refused.
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(std::numeric_limits<N>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<N>::min()))
            return false;
        out = static_cast<N>(d);
        return true;
    }
    return false;
}

Status WriteDefault(Json& out, const ValueType& t, const JsonContext& ctx, int depth);

// A map key as the text of its JSON member.
std::string MapKeyText(const ValueType& key, const void* k) {
    // The default branch casts to std::string unchecked, so a further key kind needs a case here
    // and in the Map case of ReadJson. The integer key 7 becomes the member "7".
    switch (key.kind) {
        case ValueKind::Int32: return std::to_string(*static_cast<const std::int32_t*>(k));
        case ValueKind::Int64: return std::to_string(*static_cast<const std::int64_t*>(k));
        default: return *static_cast<const std::string*>(k);
    }
}

// Context handed through the untyped pointer of `each`, since the callback captures nothing; it
// lives on the stack for that call. MapWriter does the same for maps and also carries the first
// failure.
struct SetWriter {
    Json* out;
    const ValueType* element;
};

struct MapWriter {
    Json* out;
    const ValueType* type;
    const JsonContext* ctx;
    int depth;
    Status st;
};

Status WriteMap(Json& out, const ValueType& t, const void* v, const JsonContext& ctx, int depth) {
    out = Json::object();
    MapWriter w{&out, &t, &ctx, depth, {}};
    t.each(v, &w, [](void* c, const void* k, const void* value) {
        auto& mw = *static_cast<MapWriter*>(c);
        // The callback has no way to stop the walk, so entries after a failure are skipped here;
        // otherwise a later success would overwrite the error.
        if (!mw.st) return;
        Json item;
        mw.st = WriteJson(item, *mw.type->element, value, *mw.ctx, mw.depth + 1);
        if (mw.st && !item.is_discarded()) (*mw.out)[MapKeyText(*mw.type->key, k)] = std::move(item);
    });
    return w.st;
}

// `obj` must be the address of an object of the class `info` describes, because each field's owner
// is reached from it by Upcast. A member whose converter wrote nothing gets no key at all, not a
// null.
Status WriteRecord(Json& out, const TypeInfo& info, const void* obj, const JsonContext& ctx, int depth) {
    out = Json::object();
    Status st;
    for (const JsonMember& m : JsonMembers(info, ctx)) {
        const FieldInfo* f = m.field;
        const void* owner = info.Upcast(obj, f->Owner());
        if (m.shouldSerialize && !m.shouldSerialize(owner)) continue;
        Json member;
        f->Read(owner, [&](const void* v) { st = WriteJson(member, f->Type(), v, ctx, depth + 1); });
        if (!st) return st;
        if (!member.is_discarded()) out[f->Name()] = std::move(member);
    }
    return st;
}

// The first match in list order wins, so a narrow converter must stand before a broad one that
// accepts the same type. Null entries are skipped, as are converters that don't handle the wanted
// direction.
const JsonConverter* ConverterFor(const ValueType& t, const JsonContext& ctx, bool writing) {
    if (!ctx.settings) return nullptr;
    for (const auto& c : ctx.settings->Converters)
        if (c && (writing ? c->CanWrite() : c->CanRead()) && c->CanConvert(t)) return c.get();
    return nullptr;
}

// An engine object no converter took: the record of the object it refers to, or null.
Status WriteEngineObject(Json& out, const ValueType& t, const void* v, const JsonContext& ctx, int depth) {
    // Null is written without settings, for an empty reference and for an unregistered class.
    // JsonMembers drops a member that is itself an engine object when there are no settings, but
    // the elements of a list of them still arrive here.
    const void* object = ctx.settings && t.objectGet ? t.objectGet(v) : nullptr;
    const TypeInfo* info = object && t.objectType ? TypeRegistry::Find(*t.objectType) : nullptr;
    if (!info) {
        out = nullptr;
        return {};
    }
    // Visited objects aren't tracked, so references that lead back to the same object recurse
    // until the depth limit fails the write, unless a converter or resolver cuts the loop.
    return WriteRecord(out, *info, object, ctx, depth);
}

// Supplies the value for an absent optional in the utility flavour. Optional layers are peeled off
// first, so an empty optional of an optional Int32 gives 0.
Status WriteDefault(Json& out, const ValueType& t, const JsonContext& ctx, int depth) {
    switch (t.kind) {
        case ValueKind::Bool: out = false; return {};
        case ValueKind::Int32:
        case ValueKind::Int64:
        case ValueKind::Enum: out = 0; return {};
        case ValueKind::Float:
        case ValueKind::Double: out = 0.0; return {};
        case ValueKind::Text: out = ""; return {};
        case ValueKind::List: out = Json::array(); return {};
        case ValueKind::Optional: return WriteDefault(out, *t.element, ctx, depth);
        case ValueKind::Vector2: WriteVector(out, {{"x", 0.0f}, {"y", 0.0f}}); return {};
        case ValueKind::Vector3: WriteVector(out, {{"x", 0.0f}, {"y", 0.0f}, {"z", 0.0f}}); return {};
        case ValueKind::Quaternion: WriteVector(out, {{"x", 0.0f}, {"y", 0.0f}, {"z", 0.0f}, {"w", 0.0f}}); return {};
        case ValueKind::Record: {
            Status st;
            const TypeInfo* info = RecordType(t, st);
            if (!info) return st;
            // A fresh instance is written so that values set on creation appear in the text. A
            // type that yields no instance falls back to {}.
            auto fresh = info->Create();
            if (!fresh) {
                out = Json::object();
                return {};
            }
            return WriteRecord(out, *info, fresh.get(), ctx, depth);
        }
        case ValueKind::DateTime: out = "0001-01-01T00:00:00"; return {};
        case ValueKind::EngineObject: out = nullptr; return {};
        case ValueKind::Map: out = Json::object(); return {};
        case ValueKind::Set: out = Json::array(); return {};
        case ValueKind::Any: out = nullptr; return {};
    }
    return {};
}

}  // namespace

ParseStatus ParseJson(std::string_view text, Json& out) {
    try {
        out = Json::parse(text.begin(), text.end());
        return {};
    } catch (const std::exception& e) {
        return Fail(std::string("JSON parse error: ") + e.what());
    }
}

std::string DumpJson(const Json& doc, int indent) {
    try {
        // The replace handler swaps invalid UTF-8 for the replacement character; the library's
        // strict default would throw, and the catch below would answer an empty text for the whole
        // document.
        return doc.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        return {};
    }
}

// Serves writing and reading alike, so a member left out here is neither written nor filled. As
// CanRead is required, a member that can only be written isn't filled from JSON either.
std::vector<JsonMember> JsonMembers(const TypeInfo& type, const JsonContext& ctx) {
    static const JsonContractResolver defaultResolver;
    const JsonContractResolver* resolver = nullptr;
    // `resolver` stays null only when there are no settings; settings without a resolver use the
    // default one. The difference matters below, since a null resolver is what drops engine-object
    // members.
    if (ctx.settings)
        resolver = ctx.settings->ContractResolver ? ctx.settings->ContractResolver.get() : &defaultResolver;
    std::vector<JsonMember> out;
    auto order = ctx.flavour == JsonFlavour::Utility ? FieldOrder::BaseFirst : FieldOrder::OwnFirst;
    for (const FieldInfo* f : type.Fields(order)) {
        if ((f->Kind() == ValueKind::EngineObject && !resolver) || !f->CanRead()) continue;
        const AttributeBag& a = f->Attributes();
        // Exclusion beats inclusion: NonSerialized wins over SerializeField, and JsonIgnore over
        // JsonProperty and public access. In the utility flavour no attribute can let a property
        // in.
        bool take;
        if (ctx.flavour == JsonFlavour::Utility)
            take =
                f->IsField() && (f->IsPublic() || a.Has<SerializeFieldAttribute>()) && !a.Has<NonSerializedAttribute>();
        else
            take = (f->IsPublic() || a.Has<JsonPropertyAttribute>()) && !a.Has<JsonIgnoreAttribute>();
        if (!take) continue;
        if (!resolver) {
            out.push_back({f, {}});
            continue;
        }
        JsonProperty p = resolver->CreateProperty(*f);
        // `Ignored` removes the member in both directions, whereas `ShouldSerialize` is consulted
        // only by WriteRecord.
        if (!p.Ignored) out.push_back({f, std::move(p.ShouldSerialize)});
    }
    return out;
}

ParseStatus WriteJson(Json& out, const ValueType& t, const void* v, const JsonContext& ctx, int depth) {
    // Depth also grows for an optional's content, though that adds no level to the text: a record
    // at depth 0 has its optional member at 1 and the record inside it at 2.
    if (depth > kMaxJsonDepth) return Fail("JSON: values nest too deeply");
    if (const JsonConverter* converter = ConverterFor(t, ctx, true)) {
        const std::string raw = converter->WriteJson(t, v);
        if (raw.empty()) {
            // The discarded marker differs from null: WriteRecord, WriteMap and the list case omit
            // such a value, so a list of three can become an array of two.
            out = Json(Json::value_t::discarded);
            return {};
        }
        // The converter's text is parsed into the tree, not pasted, so its own spacing is lost in
        // the final dump and text that isn't JSON is caught here.
        if (auto st = ParseJson(raw, out); !st) return Fail("JSON: a converter wrote no JSON for " + TypeLabel(t));
        return {};
    }
    switch (t.kind) {
        case ValueKind::Bool: out = *static_cast<const bool*>(v); return {};
        case ValueKind::Int32: out = *static_cast<const std::int32_t*>(v); return {};
        case ValueKind::Int64: out = *static_cast<const std::int64_t*>(v); return {};
        case ValueKind::Float: out = FloatForJson(*static_cast<const float*>(v)); return {};
        case ValueKind::Double: out = *static_cast<const double*>(v); return {};
        case ValueKind::Text: out = *static_cast<const std::string*>(v); return {};
        case ValueKind::Enum: {
            const std::int64_t n = t.enumGet(v);
            if (ctx.settings && ctx.settings->EnumsAsNames)
                if (const TypeInfo* info = TypeRegistry::Find(t.type))
                    if (auto name = info->EnumName(n)) {
                        out = *name;
                        return {};
                    }
            out = n;
            return {};
        }
        case ValueKind::DateTime: out = t.dateFormat(v, DateForm::Iso); return {};
        case ValueKind::Vector2: {
            auto& p = *static_cast<const Vector2*>(v);
            WriteVector(out, {{"x", p.x}, {"y", p.y}});
            return {};
        }
        case ValueKind::Vector3: {
            auto& p = *static_cast<const Vector3*>(v);
            WriteVector(out, {{"x", p.x}, {"y", p.y}, {"z", p.z}});
            return {};
        }
        case ValueKind::Quaternion: {
            auto& q = *static_cast<const Quaternion*>(v);
            WriteVector(out, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
            return {};
        }
        case ValueKind::Record: {
            Status st;
            // With `dynamicType` the object's own class supplies the members and `mostDerived` the
            // matching address, which may differ from the base's. The two must be used together,
            // or Upcast would start from the wrong place.
            const TypeInfo* info = t.dynamicType ? DynamicRecordType(t, v, st) : RecordType(t, st);
            if (!info) return st;
            return WriteRecord(out, *info, t.dynamicType ? t.mostDerived(v) : v, ctx, depth);
        }
        case ValueKind::List: {
            out = Json::array();
            std::size_t n = t.size(v);
            for (std::size_t i = 0; i < n; ++i) {
                Json item;
                if (auto st = WriteJson(item, *t.element, t.at(v, i), ctx, depth + 1); !st) return st;
                if (!item.is_discarded()) out.push_back(std::move(item));
            }
            return {};
        }
        case ValueKind::Optional:
            if (t.has(v)) return WriteJson(out, *t.element, t.get(v), ctx, depth + 1);
            // The engine utility never writes null: an absent value is written as its default.
            if (ctx.flavour == JsonFlavour::Utility) return WriteDefault(out, *t.element, ctx, depth + 1);
            out = nullptr;
            return {};
        case ValueKind::EngineObject: return WriteEngineObject(out, t, v, ctx, depth);
        case ValueKind::Map: return WriteMap(out, t, v, ctx, depth);
        case ValueKind::Set: {
            out = Json::array();
            SetWriter w{&out, t.element};
            // Elements are written directly, not through WriteJson, so a converter can take the
            // whole set but isn't asked about its elements.
            t.each(v, &w, [](void* c, const void* k, const void*) {
                auto& sw = *static_cast<SetWriter*>(c);
                if (sw.element->kind == ValueKind::Int32)
                    sw.out->push_back(*static_cast<const std::int32_t*>(k));
                else
                    sw.out->push_back(*static_cast<const std::int64_t*>(k));
            });
            return {};
        }
        case ValueKind::Any: {
            const auto& a = *static_cast<const AnyValue*>(v);
            switch (a.GetKind()) {
                case AnyValue::Kind::None: out = nullptr; break;
                case AnyValue::Kind::Integer: out = a.IntegerValue(); break;
                case AnyValue::Kind::Number: out = a.NumberValue(); break;
                case AnyValue::Kind::Text: out = a.TextValue(); break;
            }
            return {};
        }
    }
    return {};
}

namespace {

// A JSON null: an optional is emptied, a text cleared, records, lists and engine objects keep their
// values; any other value takes null only in the engine utility's flavour (and keeps its value).
Status ReadNull(const ValueType& t, void* v, JsonFlavour flavour) {
    // In the full flavour {"n":null} fails for an Int32 member, while the utility leaves that
    // member as it was.
    switch (t.kind) {
        case ValueKind::Optional: t.reset(v); return {};
        case ValueKind::Text: static_cast<std::string*>(v)->clear(); return {};
        case ValueKind::Any: *static_cast<AnyValue*>(v) = AnyValue(); return {};
        case ValueKind::Record:
        case ValueKind::List:
        case ValueKind::Map:
        case ValueKind::Set:
        case ValueKind::EngineObject: return {};  // keeps its default
        default:
            if (flavour == JsonFlavour::Utility) return {};
            return Fail("JSON: null for the non-nullable " + TypeLabel(t));
    }
}

// A vector or quaternion from the members "x", "y", "z", "w" it has (a missing one keeps its value).
Status ReadVectorMembers(const Json& in, const ValueType& t, void* v) {
    // Each && chain stops at the first bad component, so `st` keeps that failure; components read
    // before it stay changed.
    Status st;
    if (t.kind == ValueKind::Vector2) {
        auto& p = *static_cast<Vector2*>(v);
        ReadFloatMember(in, "x", p.x, st) && ReadFloatMember(in, "y", p.y, st);
    } else if (t.kind == ValueKind::Vector3) {
        auto& p = *static_cast<Vector3*>(v);
        ReadFloatMember(in, "x", p.x, st) && ReadFloatMember(in, "y", p.y, st) && ReadFloatMember(in, "z", p.z, st);
    } else {
        auto& q = *static_cast<Quaternion*>(v);
        ReadFloatMember(in, "x", q.x, st) && ReadFloatMember(in, "y", q.y, st) && ReadFloatMember(in, "z", q.z, st) &&
            ReadFloatMember(in, "w", q.w, st);
    }
    return st;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: std::tolower has undefined behaviour for a negative char, which
               // a UTF-8 byte outside ASCII can be.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The member a constructor parameter takes: the exact name, else the first differing only in case.
Json::const_iterator ParameterMember(const Json& in, const std::string& name) {
    auto it = in.find(name);
    if (it != in.end()) return it;
    for (it = in.begin(); it != in.end(); ++it)
        if (SameIgnoringCase(it.key(), name)) return it;
    return in.end();
}

// Builds the record with its constructor; the member names the parameters took go to `taken`.
Status ConstructRecord(const Json& in, const TypeInfo& info, const JsonConstructorAttribute& creator, void* v,
                       const JsonContext& ctx, int depth, std::vector<std::string>& taken) {
    // An index beyond the names or types, or a parameter with no matching member, answers success
    // without touching the slot, so a missing parameter is no error.
    Status st = creator.Construct(v, [&](std::size_t i, void* slot) -> Status {
        if (i >= creator.Names.size() || i >= creator.Types.size()) return {};
        auto it = ParameterMember(in, creator.Names[i]);
        if (it == in.end()) return {};
        // The document's spelling is stored, because ReadRecordInto compares it with document
        // keys: parameter "id" fed by "Id" records "Id", and a field named "Id" is then skipped.
        taken.push_back(it.key());
        Status read = ReadJson(*it, *creator.Types[i], slot, ctx, depth + 1);
        if (!read) return Fail(read.Error() + " (parameter \"" + creator.Names[i] + "\" of " + info.FullName() + ")");
        return read;
    });
    return st;
}

// A record's fields from the members of the same names; missing members keep their defaults. A
// record with a JSON constructor is built by it first; its fields then take the members it left.
Status ReadRecordInto(const Json& in, const TypeInfo& info, void* v, const JsonContext& ctx, int depth) {
    // The constructor must run before the field loop: it builds the object at `v`, and `taken` has
    // to be complete before the loop tests it.
    std::vector<std::string> taken;
    if (const auto* creator = info.GetAttribute<JsonConstructorAttribute>())
        if (Status built = ConstructRecord(in, info, *creator, v, ctx, depth, taken); !built) return built;
    Status st;
    for (const JsonMember& m : JsonMembers(info, ctx)) {
        const FieldInfo* f = m.field;
        auto it = in.find(f->Name());
        if (it == in.end() || !f->CanWrite()) continue;
        if (std::find(taken.begin(), taken.end(), it.key()) != taken.end()) continue;
        f->Write(info.Upcast(v, f->Owner()), [&](void* p) { st = ReadJson(*it, f->Type(), p, ctx, depth + 1); });
        // Each level adds its own suffix, so the text reads from the inside out: for a bad `b`
        // inside `a`, the note for `b` comes before the one for `a`.
        if (!st) return Fail(st.Error() + " (member \"" + f->Name() + "\" of " + info.FullName() + ")");
    }
    return st;
}

Status ReadRecordMembers(const Json& in, const ValueType& t, void* v, const JsonContext& ctx, int depth) {
    Status st;
    if (t.dynamicType) {
        const TypeInfo* info = DynamicRecordType(t, v, st);
        if (!info) return st;
        // An existing object is filled in place as the class it already is; the document cannot
        // change that class. The const_cast only undoes the const of the returned address, as `v`
        // itself is writable.
        return ReadRecordInto(in, *info, const_cast<void*>(t.mostDerived(v)), ctx, depth);
    }
    const TypeInfo* info = RecordType(t, st);
    if (!info) return st;
    return ReadRecordInto(in, *info, v, ctx, depth);
}

// A new object for an empty std::shared_ptr of an abstract record: the concrete class its
// registration names, read from the document.
Status ReadConcrete(const Json& in, const ValueType& t, void* v, const JsonContext& ctx, int depth) {
    const TypeInfo* declared = TypeRegistry::Find(t.element->type);
    const auto* named = declared ? declared->GetAttribute<JsonConcreteTypeAttribute>() : nullptr;
    const std::string label = declared ? declared->FullName() : std::string(t.element->type.name());
    if (!named) return Fail("JSON: no concrete type is registered for " + label);
    const TypeInfo* concrete = TypeRegistry::FindByFullName(named->FullName);
    if (!concrete || !concrete->CanCreate() || !concrete->IsA(t.element->type))
        return Fail("JSON: " + named->FullName + " cannot be made as " + label);
    if (!in.is_object()) return Fail("JSON: expected an object for " + label + ", found " + in.type_name());
    std::shared_ptr<void> made = concrete->Create();
    // `made` is the owner while the object is being filled, so a failed read returns before
    // `adopt` and leaves `v` as it was.
    if (Status st = ReadRecordInto(in, *concrete, made.get(), ctx, depth); !st) return st;
    // Taken before the move, which leaves `made` empty; `element` is the address of the object's
    // part of the declared type.
    void* element = concrete->Upcast(made.get(), t.element->type);
    t.adopt(v, std::move(made), element);
    return {};
}

}  // namespace

ParseStatus ReadJson(const Json& in, const ValueType& t, void* v, const JsonContext& ctx, int depth) {
    if (depth > kMaxJsonDepth) return Fail("JSON: values nest too deeply");
    // Nulls skip the converters and go to ReadNull. Other values are dumped again, so a converter
    // gets normalised text and not a slice of the source.
    if (!in.is_null())
        if (const JsonConverter* converter = ConverterFor(t, ctx, false))
            return converter->ReadJson(DumpJson(in), t, v);
    auto mismatch = [&](const char* expected) {
        return Fail("JSON: expected " + std::string(expected) + " for " + TypeLabel(t) + ", found " + in.type_name());
    };
    if (in.is_null()) return ReadNull(t, v, ctx.flavour);
    switch (t.kind) {
        case ValueKind::Bool:
            if (!in.is_boolean()) return mismatch("true or false");
            *static_cast<bool*>(v) = in.get<bool>();
            return {};
        case ValueKind::Int32:
            if (!ReadInteger(in, *static_cast<std::int32_t*>(v))) return mismatch("a 32-bit integer");
            return {};
        case ValueKind::Int64:
            if (!ReadInteger(in, *static_cast<std::int64_t*>(v))) return mismatch("a 64-bit integer");
            return {};
        case ValueKind::Float:
            if (!ReadFloat(in, *static_cast<float*>(v))) return mismatch("a number a float holds");
            return {};
        case ValueKind::Double:
            if (!in.is_number()) return mismatch("a number");
            *static_cast<double*>(v) = in.get<double>();
            return {};
        case ValueKind::Text:
            if (!in.is_string()) return mismatch("a text");
            *static_cast<std::string*>(v) = in.get<std::string>();
            return {};
        case ValueKind::Enum: {
            std::int64_t n = 0;
            // Numbers aren't checked against the members, so 99 is stored even if no member has
            // that number.
            if (ReadInteger(in, n)) {
                t.enumSet(v, n);
                return {};
            }
            if (in.is_string()) {
                const TypeInfo* e = TypeRegistry::Find(t.type);
                auto parsed = e ? e->EnumParse(in.get_ref<const std::string&>()) : std::nullopt;
                if (!parsed) return Fail("JSON: \"" + in.get<std::string>() + "\" is not a member of " + TypeLabel(t));
                t.enumSet(v, *parsed);
                return {};
            }
            return mismatch("an enum number or member name");
        }
        case ValueKind::DateTime:
            if (!in.is_string()) return mismatch("a date text");
            if (!t.dateParse(v, in.get_ref<const std::string&>()))
                return Fail("JSON: \"" + in.get<std::string>() + "\" is not a date and time");
            return {};
        case ValueKind::Vector2:
        case ValueKind::Vector3:
        case ValueKind::Quaternion: {
            if (!in.is_object()) return mismatch("an object");
            return ReadVectorMembers(in, t, v);
        }
        case ValueKind::Record: {
            if (!in.is_object()) return mismatch("an object");
            return ReadRecordMembers(in, t, v, ctx, depth);
        }
        case ValueKind::List: {
            if (!in.is_array()) return mismatch("an array");
            // Reading replaces the list, so a round trip gives back exactly what was written.
            if (!ctx.settings || !ctx.settings->AppendToLists) t.clear(v);
            // Each element is appended before it is read, so when the third fails, the list keeps
            // the first two and a third that may be partly filled.
            for (const auto& item : in)
                if (auto st = ReadJson(item, *t.element, t.append(v), ctx, depth + 1); !st) return st;
            return {};
        }
        case ValueKind::Optional: {
            // Remembered for the clean-up: after a failed read an optional that was empty is
            // emptied again, while one that had a value isn't reset and may hold a partly read
            // one.
            bool had = t.has(v);
            void* inner = t.emplace(v);
            if (!inner && t.adopt && t.element->dynamicType) return ReadConcrete(in, t, v, ctx, depth + 1);
            if (!inner) return Fail("JSON: cannot create a value of " + TypeLabel(*t.element));
            auto st = ReadJson(in, *t.element, inner, ctx, depth + 1);
            if (!st && !had) t.reset(v);
            return st;
        }
        // Success without a look at `in`: once no converter took it, JSON of any shape is accepted
        // and the reference stays as it is.
        case ValueKind::EngineObject: return {};
        case ValueKind::Map: {
            if (!in.is_object()) return mismatch("an object");
            // The map isn't cleared, and AppendToLists has no influence: reading {"b":2} into a
            // map with keys a and b leaves a alone. Integer keys are parsed from the member name,
            // so "7" fills key 7 and "x" fails.
            for (auto it = in.begin(); it != in.end(); ++it) {
                void* slot = nullptr;
                const std::string& name = it.key();
                if (t.key->kind == ValueKind::Text) {
                    slot = t.slot(v, &name);
                } else if (t.key->kind == ValueKind::Int32) {
                    auto k = ValueText::ParseInt32(name);
                    if (!k) return Fail("JSON: map key \"" + name + "\" is not a 32-bit integer");
                    slot = t.slot(v, &*k);
                } else {
                    auto k = ValueText::ParseInt64(name);
                    if (!k) return Fail("JSON: map key \"" + name + "\" is not a 64-bit integer");
                    slot = t.slot(v, &*k);
                }
                if (auto st = ReadJson(it.value(), *t.element, slot, ctx, depth + 1); !st)
                    return Fail(st.Error() + " (map entry \"" + name + "\")");
            }
            return {};
        }
        case ValueKind::Set: {
            if (!in.is_array()) return mismatch("an array");
            if (!ctx.settings || !ctx.settings->AppendToLists) t.clear(v);
            // Elements go straight to ReadInteger, so 3.0 counts as 3 and a null element is an
            // error in both flavours.
            for (const auto& item : in) {
                if (t.element->kind == ValueKind::Int32) {
                    std::int32_t n = 0;
                    if (!ReadInteger(item, n)) return mismatch("an array of 32-bit integers");
                    t.insert(v, &n);
                } else {
                    std::int64_t n = 0;
                    if (!ReadInteger(item, n)) return mismatch("an array of 64-bit integers");
                    t.insert(v, &n);
                }
            }
            return {};
        }
        case ValueKind::Any: {
            auto& a = *static_cast<AnyValue*>(v);
            // Integers are split off so that 5 becomes an Integer and 5.5 a Number. They must fit
            // int64: 9223372036854775808 is refused, not turned into a double. Booleans, arrays
            // and objects are refused too.
            if (in.is_number_integer()) {
                std::int64_t n = 0;
                if (!ReadInteger(in, n)) return mismatch("a number or a text");
                a = AnyValue::Integer(n);
            } else if (in.is_number()) {
                a = AnyValue::Number(in.get<double>());
            } else if (in.is_string()) {
                a = AnyValue::Text(in.get<std::string>());
            } else {
                return mismatch("a number or a text");
            }
            return {};
        }
    }
    return {};
}

}  // namespace Engine::detail
