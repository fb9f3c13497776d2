#include "engine/serialization/XmlSerializer.h"

#include <cmath>
#include <sstream>

#include <pugixml.hpp>

#include "engine/log/Debug.h"
#include "engine/types/ValueText.h"

namespace Engine {

namespace {

using Status = ParseStatus;
constexpr int kMaxDepth = 64;
constexpr const char* kXsi = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXsd = "http://www.w3.org/2001/XMLSchema";

Status Fail(std::string text) { return Status::Failure(std::move(text)); }

std::string ItemName(const ValueType& t) {
    switch (t.kind) {
        case ValueKind::Bool: return "boolean";
        case ValueKind::Int32: return "int";
        case ValueKind::Int64: return "long";
        case ValueKind::Float: return "float";
        case ValueKind::Double: return "double";
        case ValueKind::Text: return "string";
        case ValueKind::DateTime: return "dateTime";
        case ValueKind::Vector2: return "Vector2";
        case ValueKind::Vector3: return "Vector3";
        case ValueKind::Quaternion: return "Quaternion";
        case ValueKind::Enum:
        case ValueKind::Record:
            if (const TypeInfo* info = TypeRegistry::Find(t.type)) return info->Name();
            return "Unregistered";
        case ValueKind::List: {
            std::string item = ItemName(*t.element);
            if (!item.empty() && item[0] >= 'a' && item[0] <= 'z') item[0] = static_cast<char>(item[0] - 'a' + 'A');
            return "ArrayOf" + item;
        }
        case ValueKind::Optional: return ItemName(*t.element);
        case ValueKind::EngineObject: return "Object";
        case ValueKind::Map:
        case ValueKind::Set:
        case ValueKind::Any: return "Value";
    }
    return "Value";
}

std::string XmlFloat(double v, bool single) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    return single ? ValueText::FloatText(static_cast<float>(v)) : ValueText::DoubleText(v);
}

std::vector<const FieldInfo*> XmlFields(const TypeInfo& type) {
    std::vector<const FieldInfo*> out;
    for (const FieldInfo* f : type.Fields(FieldOrder::BaseFirst))
        if (f->IsPublic() && f->CanRead() && (f->IsField() || f->CanWrite()) && f->Kind() != ValueKind::EngineObject &&
            !f->Attributes().Has<XmlIgnoreAttribute>())
            out.push_back(f);
    return out;
}

bool IsNil(const pugi::xml_node& n) {
    auto a = n.attribute("xsi:nil");
    return a && std::string_view(a.value()) == "true";
}

// ---- writing ----

Status WriteValue(pugi::xml_node e, const ValueType& t, const void* v, int depth);

void SetText(pugi::xml_node e, const std::string& s) {
    if (!s.empty()) e.append_child(pugi::node_pcdata).set_value(s.c_str());
}

void WriteParts(pugi::xml_node e, std::initializer_list<std::pair<const char*, float>> parts) {
    for (auto& [k, v] : parts) SetText(e.append_child(k), XmlFloat(v, true));
}

Status WriteValue(pugi::xml_node e, const ValueType& t, const void* v, int depth) {
    if (depth > kMaxDepth) return Fail("XML: values nest too deeply");
    switch (t.kind) {
        case ValueKind::Bool: SetText(e, *static_cast<const bool*>(v) ? "true" : "false"); return {};
        case ValueKind::Int32: SetText(e, std::to_string(*static_cast<const std::int32_t*>(v))); return {};
        case ValueKind::Int64: SetText(e, std::to_string(*static_cast<const std::int64_t*>(v))); return {};
        case ValueKind::Float: SetText(e, XmlFloat(*static_cast<const float*>(v), true)); return {};
        case ValueKind::Double: SetText(e, XmlFloat(*static_cast<const double*>(v), false)); return {};
        case ValueKind::Text: SetText(e, *static_cast<const std::string*>(v)); return {};
        case ValueKind::Enum: {
            std::int64_t n = t.enumGet(v);
            const TypeInfo* info = TypeRegistry::Find(t.type);
            auto name = info ? info->EnumName(n) : std::nullopt;
            SetText(e, name ? *name : std::to_string(n));
            return {};
        }
        case ValueKind::DateTime: SetText(e, t.dateFormat(v, DateForm::Xml)); return {};
        case ValueKind::Vector2: {
            auto& p = *static_cast<const Vector2*>(v);
            WriteParts(e, {{"x", p.x}, {"y", p.y}});
            return {};
        }
        case ValueKind::Vector3: {
            auto& p = *static_cast<const Vector3*>(v);
            WriteParts(e, {{"x", p.x}, {"y", p.y}, {"z", p.z}});
            return {};
        }
        case ValueKind::Quaternion: {
            auto& q = *static_cast<const Quaternion*>(v);
            WriteParts(e, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
            return {};
        }
        case ValueKind::Record: {
            const TypeInfo* info = TypeRegistry::Find(t.type);
            if (!info) return Fail(std::string("XML: type ") + t.type.name() + " is not registered");
            Status st;
            for (const FieldInfo* f : XmlFields(*info)) {
                f->Read(info->Upcast(v, f->Owner()), [&](const void* fv) {
                    // Absent members are left out.
                    if (f->Kind() == ValueKind::Optional && !f->Type().has(fv)) return;
                    st = WriteValue(e.append_child(f->Name().c_str()), f->Type(), fv, depth + 1);
                });
                if (!st) return st;
            }
            return st;
        }
        case ValueKind::List: {
            std::string item = ItemName(*t.element);
            std::size_t n = t.size(v);
            for (std::size_t i = 0; i < n; ++i) {
                pugi::xml_node c = e.append_child(item.c_str());
                const void* iv = t.at(v, i);
                if (t.element->kind == ValueKind::Optional && !t.element->has(iv)) {
                    c.append_attribute("xsi:nil") = "true";
                    continue;
                }
                if (auto st = WriteValue(c, *t.element, iv, depth + 1); !st) return st;
            }
            return {};
        }
        case ValueKind::Optional:
            if (!t.has(v)) {
                e.append_attribute("xsi:nil") = "true";
                return {};
            }
            return WriteValue(e, *t.element, t.get(v), depth + 1);
        case ValueKind::EngineObject: return {};
        case ValueKind::Map:
        case ValueKind::Set:
        case ValueKind::Any: return Fail(std::string("XML: ") + ValueKindName(t.kind) + " values are not supported");
    }
    return {};
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

pugi::xml_node StartDocument(pugi::xml_document& doc, const ValueType& t) {
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-16";
    return doc.append_child(XmlSerializer::RootName(t).c_str());
}

std::string Finish(const pugi::xml_document& doc) {
    StringWriter w;
    doc.save(w, "  ", pugi::format_indent, pugi::encoding_utf8);
    while (!w.out.empty() && w.out.back() == '\n') w.out.pop_back();
    return w.out;
}

// ---- reading ----

Status ReadValue(const pugi::xml_node& e, const ValueType& t, void* v, int depth);

Status BadText(const pugi::xml_node& e, const char* what) {
    return Fail(std::string("XML: '") + e.text().get() + "' in <" + e.name() + "> is not " + what);
}

Status ReadParts(const pugi::xml_node& e, std::initializer_list<std::pair<const char*, float*>> parts) {
    for (auto& [k, target] : parts) {
        pugi::xml_node c = e.child(k);
        if (!c) continue;
        if (auto st = ReadValue(c, ValueTypeOf<float>(), target, 0); !st) return st;
    }
    return {};
}

std::optional<double> ParseXmlNumber(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    if (s == "INF") return HUGE_VAL;
    if (s == "-INF") return -HUGE_VAL;
    if (s == "NaN") return std::nan("");
    if (s == "inf" || s == "-inf" || s == "nan" || s == "Infinity" || s == "-Infinity") return std::nullopt;
    return ValueText::ParseDouble(s);
}

// "true"/"false" as the invariant rules read them, or 1/0.
Status ReadBool(const pugi::xml_node& e, bool& out) {
    std::string_view text = e.text().get();
    auto b = ValueText::ParseBool(text);
    if (!b) {
        auto n = ValueText::ParseInt32(text);
        if (n && (*n == 0 || *n == 1)) b = *n == 1;
    }
    if (!b) return BadText(e, "true or false");
    out = *b;
    return {};
}

// A member name (surrounding white space ignored), or the number of a value that has no member name.
Status ReadEnum(const pugi::xml_node& e, const ValueType& t, void* v) {
    const TypeInfo* info = TypeRegistry::Find(t.type);
    std::string s(e.text().get());
    auto b = s.find_first_not_of(" \t\r\n");
    auto last = s.find_last_not_of(" \t\r\n");
    s = b == std::string::npos ? std::string() : s.substr(b, last - b + 1);
    auto n = info ? info->EnumParse(s) : std::nullopt;
    if (!n) n = ValueText::ParseInt64(s);
    if (!n) return Fail("XML: '" + s + "' is not a member of " + (info ? info->FullName() : std::string("the enum")));
    t.enumSet(v, *n);
    return {};
}

// A record's fields from the child elements of the same names; unknown elements are ignored.
Status ReadRecord(const pugi::xml_node& e, const ValueType& t, void* v, int depth) {
    const TypeInfo* info = TypeRegistry::Find(t.type);
    if (!info) return Fail(std::string("XML: type ") + t.type.name() + " is not registered");
    auto fields = XmlFields(*info);
    Status st;
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const FieldInfo* f = nullptr;
        for (auto* candidate : fields)
            if (candidate->Name() == c.name()) f = candidate;
        if (!f) continue;
        f->Write(info->Upcast(v, f->Owner()), [&](void* fv) { st = ReadValue(c, f->Type(), fv, depth + 1); });
        if (!st) return st;
    }
    return st;
}

Status ReadValue(const pugi::xml_node& e, const ValueType& t, void* v, int depth) {
    if (depth > kMaxDepth) return Fail("XML: values nest too deeply");
    std::string_view text = e.text().get();
    switch (t.kind) {
        case ValueKind::Bool: return ReadBool(e, *static_cast<bool*>(v));
        case ValueKind::Int32: {
            auto n = ValueText::ParseInt32(text);
            if (!n) return BadText(e, "a 32-bit integer");
            *static_cast<std::int32_t*>(v) = *n;
            return {};
        }
        case ValueKind::Int64: {
            auto n = ValueText::ParseInt64(text);
            if (!n) return BadText(e, "a 64-bit integer");
            *static_cast<std::int64_t*>(v) = *n;
            return {};
        }
        case ValueKind::Float: {
            auto n = ParseXmlNumber(text);
            if (!n) return BadText(e, "a number");
            *static_cast<float*>(v) = static_cast<float>(*n);
            return {};
        }
        case ValueKind::Double: {
            auto n = ParseXmlNumber(text);
            if (!n) return BadText(e, "a number");
            *static_cast<double*>(v) = *n;
            return {};
        }
        case ValueKind::Text: *static_cast<std::string*>(v) = std::string(text); return {};
        case ValueKind::Enum: return ReadEnum(e, t, v);
        case ValueKind::DateTime:
            if (!t.dateParse(v, text)) return BadText(e, "a date and time");
            return {};
        case ValueKind::Vector2: {
            auto& p = *static_cast<Vector2*>(v);
            return ReadParts(e, {{"x", &p.x}, {"y", &p.y}});
        }
        case ValueKind::Vector3: {
            auto& p = *static_cast<Vector3*>(v);
            return ReadParts(e, {{"x", &p.x}, {"y", &p.y}, {"z", &p.z}});
        }
        case ValueKind::Quaternion: {
            auto& q = *static_cast<Quaternion*>(v);
            return ReadParts(e, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}});
        }
        case ValueKind::Record: return ReadRecord(e, t, v, depth);
        case ValueKind::List: {
            std::string item = ItemName(*t.element);
            t.clear(v);
            for (pugi::xml_node c = e.child(item.c_str()); c; c = c.next_sibling(item.c_str()))
                if (auto st = ReadValue(c, *t.element, t.append(v), depth + 1); !st) return st;
            return {};
        }
        case ValueKind::Optional: {
            if (IsNil(e)) {
                t.reset(v);
                return {};
            }
            bool had = t.has(v);
            void* inner = t.emplace(v);
            if (!inner) return Fail("XML: cannot create a value of " + ItemName(*t.element));
            auto st = ReadValue(e, *t.element, inner, depth + 1);
            if (!st && !had) t.reset(v);
            return st;
        }
        case ValueKind::EngineObject: return {};
        case ValueKind::Map:
        case ValueKind::Set:
        case ValueKind::Any: return Fail(std::string("XML: ") + ValueKindName(t.kind) + " values are not supported");
    }
    return {};
}

}  // namespace

std::string XmlSerializer::RootName(const ValueType& type) { return ItemName(type); }

std::string XmlSerializer::Serialize(const ValueType& type, const void* value) {
    if (type.kind == ValueKind::Optional && !type.has(value)) return NullDocument(type);
    pugi::xml_document doc;
    pugi::xml_node root = StartDocument(doc, type);
    root.append_attribute("xmlns:xsi") = kXsi;
    root.append_attribute("xmlns:xsd") = kXsd;
    const ValueType* t = &type;
    const void* v = value;
    if (t->kind == ValueKind::Optional) {
        v = t->get(v);
        t = t->element;
    }
    if (auto st = WriteValue(root, *t, v, 0); !st) {
        Debug::LogError(st.Error());
        return {};
    }
    return Finish(doc);
}

std::string XmlSerializer::NullDocument(const ValueType& type) {
    pugi::xml_document doc;
    pugi::xml_node root = StartDocument(doc, type);
    root.append_attribute("xmlns:xsi") = kXsi;
    root.append_attribute("xsi:nil") = "true";
    return Finish(doc);
}

ParseStatus XmlSerializer::Populate(std::string_view text, const ValueType& type, void* value) {
    if (text.size() > kMaxTextBytes)
        return Fail("XML: the text is longer than " + std::to_string(kMaxTextBytes) + " bytes");
    pugi::xml_document doc;
    // No DOCTYPE processing; only the predefined entities and character references are expanded.
    const unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_doctype;
    pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!r) return Fail(std::string("XML parse error: ") + r.description() + " at offset " + std::to_string(r.offset));
    pugi::xml_node root = doc.document_element();
    if (!root) return Fail("XML parse error: no root element");
    std::string expected = RootName(type);
    if (expected != root.name())
        return Fail("XML: <" + std::string(root.name()) + "> was not expected; the root should be <" + expected + ">");
    if (IsNil(root)) {
        if (type.kind == ValueKind::Optional) type.reset(value);
        return {};
    }
    return ReadValue(root, type, value, 0);
}

}  // namespace Engine
