/*
 * Turns a template with {index,alignment:spec} placeholders into text. FormatList walks the
 * template once from left to right, copies literal characters, collapses doubled braces, and hands
 * the argument of a placeholder to FormatArg::Render. Render picks a path by the stored type;
 * numbers go to RenderInteger or RenderFloating, which try a letter specifier first and a '0'/'#'
 * pattern after it, with the digits coming from Invariant. A specifier that does not apply travels
 * back as false, and FormatList then drops the partial output and returns an error text instead.
 */
#include "engine/text/Format.h"

#include <charconv>

#include "engine/text/Invariant.h"

namespace Engine {

namespace {

// "D4" -> ('D', 4); "F" -> ('F', -1). False when the format specifier is not a letter and optional digits.
bool StandardSpec(std::string_view spec, char& letter, int& digits) {
    // A pattern such as "0.00" fails here because it does not start with a letter, which is how
    // callers know to try FormatPattern instead.
    if (spec.empty() || !((spec[0] >= 'A' && spec[0] <= 'Z') || (spec[0] >= 'a' && spec[0] <= 'z'))) return false;
    letter = spec[0];
    // -1 means "no count written", so that callers can tell "F" (two decimals by default) from
    // "F0" (none).
    digits = -1;
    if (spec.size() == 1) return true;
    // At most two characters may follow the letter: "F15" passes, "F100" does not.
    if (spec.size() > 3) return false;
    int v = 0;
    auto r = std::from_chars(spec.data() + 1, spec.data() + spec.size(), v);
    // The whole tail has to be consumed, so "D4x" is refused rather than read as D4.
    if (r.ec != std::errc() || r.ptr != spec.data() + spec.size()) return false;
    digits = v;
    return true;
}

// Works on the unsigned bits; 255 with upper set and minDigits 4 gives "FF", then "00FF". A
// minDigits of -1 (no count given) adds no padding, and a longer number is never cut.
std::string Hex(std::uint64_t v, bool upper, int minDigits) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v, 16);
    std::string s(buf, r.ptr);
    if (upper)
        for (char& c : s)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<std::size_t>(minDigits) - s.size(), '0');
    return s;
}

// Sign and magnitude arrive separately so that the most negative 64-bit value needs no special
// case. On false, out is left untouched.
bool RenderInteger(bool negative, std::uint64_t magnitude, std::string_view spec, std::string& out) {
    const std::string digitsText = Invariant::FormatUInt(magnitude);
    if (spec.empty()) {
        out = (negative ? "-" : "") + digitsText;
        return true;
    }
    char letter = 0;
    int n = -1;
    if (StandardSpec(spec, letter, n)) {
        switch (letter) {
            case 'D':
            case 'd': {
                std::string d = digitsText;
                // Zeros go in before the sign is added, so the count covers digits only: -12 under
                // "D4" becomes "-0012".
                if (n > static_cast<int>(d.size())) d.insert(0, static_cast<std::size_t>(n) - d.size(), '0');
                out = (negative ? "-" : "") + d;
                return true;
            }
            case 'X':
            case 'x': {
                // Negative values show their two's-complement bits, as 64-bit.
                std::uint64_t bits = negative ? 0 - magnitude : magnitude;
                // The bits of -1 are sixteen F digits under "X", whatever the width of the integer
                // type the argument came from.
                out = Hex(bits, letter == 'X', n);
                return true;
            }
            case 'G':
            case 'g': out = (negative ? "-" : "") + digitsText; return true;
            // Other letters fall through: F is handled below, and the rest end in false because
            // FormatPattern accepts no letters.
            default: break;
        }
    }
    // The fixed and pattern forms take a double, so the sign is put back here; 5 under "F" gives
    // "5.00".
    const double v = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
    if (StandardSpec(spec, letter, n) && (letter == 'F' || letter == 'f')) {
        out = Invariant::FormatFixed(v, n < 0 ? 2 : n);
        return true;
    }
    if (auto p = Invariant::FormatPattern(v, spec)) {
        out = *p;
        return true;
    }
    return false;
}

// The value is held as a double for both widths; single records that it began as a float.
bool RenderFloating(double v, bool single, std::string_view spec, std::string& out) {
    // A float must be narrowed back before it is printed: 0.1f gives "0.1", while the widened
    // double would show the extra digits of its binary value.
    auto shortest = [&] { return single ? Invariant::FormatFloat(static_cast<float>(v)) : Invariant::FormatDouble(v); };
    if (spec.empty()) {
        out = shortest();
        return true;
    }
    char letter = 0;
    int n = -1;
    if (StandardSpec(spec, letter, n)) {
        switch (letter) {
            case 'R':
            case 'r': out = shortest(); return true;
            case 'G':
            // Both "G" (n is -1) and "G0" mean the shortest form; a positive count selects that
            // many significant digits.
            case 'g': out = n <= 0 ? shortest() : Invariant::FormatGeneral(v, n); return true;
            case 'F':
            case 'f': out = Invariant::FormatFixed(v, n < 0 ? 2 : n); return true;
            // Returning at once loses nothing, since a specifier that begins with a letter can
            // never be a valid pattern.
            default: return false;
        }
    }
    if (auto p = Invariant::FormatPattern(v, spec)) {
        out = *p;
        return true;
    }
    return false;
}

// Quotes the complete template so the faulty text can be found from the output: Format("{1}", 5)
// gives Format error: no argument for {1} in "{1}".
std::string Error(std::string_view reason, std::string_view format) {
    return "Format error: " + std::string(reason) + " in \"" + std::string(format) + "\"";
}

}  // namespace

// Text and Bool ignore the specifier, so "{0:X}" on a string still yields the string; the numeric
// types may refuse one by returning false.
bool FormatArg::Render(std::string_view spec, std::string& out) const {
    switch (type_) {
        case Type::Text: out = text_; return true;
        case Type::Bool: out = Invariant::FormatBool(int_ != 0); return true;
        case Type::Int:
            // Negating after the cast to unsigned is well defined even for the lowest int64, whose
            // magnitude 2^63 has no positive int64 counterpart.
            return RenderInteger(int_ < 0,
                                 int_ < 0 ? 0 - static_cast<std::uint64_t>(int_) : static_cast<std::uint64_t>(int_),
                                 spec, out);
        case Type::UInt: return RenderInteger(false, uint_, spec, out);
        case Type::Float: return RenderFloating(double_, true, spec, out);
        case Type::Double: return RenderFloating(double_, false, spec, out);
        case Type::Date: out = date_.ToString(std::string(spec)); return true;
        case Type::Span: out = span_.ToString(std::string(spec)); return true;
    }
    return false;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A '}' that closes a placeholder is skipped with it further down, so one met here is
        // either half of "}}" or an error.
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            return Error("lone '}' at " + std::to_string(i), format);
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        // Has to be tested before the placeholder search, or "{{" would be read as the start of a
        // placeholder.
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The first '}' ends the placeholder, so a specifier cannot contain one. In "{0}}}" the
        // first brace closes and the other two print as '}'.
        const std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) return Error("unclosed '{' at " + std::to_string(i), format);
        std::string_view body = format.substr(i + 1, close - i - 1);
        std::string_view spec;
        // Split at the first colon, before looking for a comma: later colons ("HH:mm") and any
        // commas then stay inside the specifier. "{0,8:F2}" gives spec "F2" and leaves "0,8".
        if (auto colon = body.find(':'); colon != std::string_view::npos) {
            spec = body.substr(colon + 1);
            body = body.substr(0, colon);
        }
        int alignment = 0;
        if (auto comma = body.find(','); comma != std::string_view::npos) {
            std::string_view a = body.substr(comma + 1);
            while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
            while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
            auto parsed = Invariant::ParseInt32(a);
            // The bound of 1000 either way keeps a template from asking for huge padding; an empty
            // alignment, as in "{0,}", does not parse and is reported too.
            if (!parsed || *parsed > 1000 || *parsed < -1000)
                return Error("bad alignment in {" + std::string(format.substr(i + 1, close - i - 1)) + "}", format);
            alignment = *parsed;
            body = body.substr(0, comma);
        }
        while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
        // Rebuilt from the template because body has been cut down by now; error messages show the
        // placeholder as written.
        const std::string placeholder = "{" + std::string(format.substr(i + 1, close - i - 1)) + "}";
        std::size_t index = 0;
        auto r = std::from_chars(body.data(), body.data() + body.size(), index);
        // Blanks after the index were trimmed, but from_chars skips none in front, so "{0 }" works
        // and "{ 0}" is an error.
        if (body.empty() || r.ec != std::errc() || r.ptr != body.data() + body.size())
            return Error("bad placeholder " + placeholder, format);
        // This check must precede the access to args below, as a span does not check its index.
        if (index >= args.size()) return Error("no argument for " + placeholder, format);
        std::string text;
        if (!args[index].Render(spec, text))
            return Error("unknown format \"" + std::string(spec) + "\" for " + placeholder, format);
        // A minimum width, not a limit: longer text is kept whole. 42 becomes "   42" for
        // alignment 5 and "42   " for -5.
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            if (alignment > 0)
                text.insert(0, width - text.size(), ' ');
            else
                text.append(width - text.size(), ' ');
        }
        // Inserted text is not scanned again, so braces inside an argument's value come out as
        // they are.
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace Engine
