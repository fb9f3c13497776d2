// Date forms of the serializers. Kept apart so that only code declaring DateTime values links the
// date library.
#include <string>

#include "engine/types/ValueType.h"

namespace Engine::detail {

std::string FormatDate(const DateTime& d, DateForm form) {
    std::string s = d.ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    // Drop a zero fraction: "…:05.1200000" -> "…:05.12", "…:05.0000000" -> "…:05".
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (form == DateForm::Iso && d.Kind() == DateTimeKind::Utc) s += 'Z';
    return s;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    std::string s(text);
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (!s.empty() && s.back() == 'Z') {
        s.pop_back();
        kind = DateTimeKind::Utc;
    }
    std::optional<DateTime> d;
    if (s.find('.') != std::string::npos) {
        // Pad the fraction to seven digits for the exact form.
        auto dot = s.find('.');
        std::string frac = s.substr(dot + 1);
        if (frac.size() <= 7)
            d = DateTime::ParseExact(s.substr(0, dot + 1) + frac + std::string(7 - frac.size(), '0'),
                                     "yyyy-MM-ddTHH:mm:ss.fffffff");
    } else {
        d = DateTime::ParseExact(s, "yyyy-MM-ddTHH:mm:ss");
    }
    if (!d) d = DateTime::Parse(s);
    if (!d) return std::nullopt;
    return DateTime::SpecifyKind(*d, kind);
}

}  // namespace Engine::detail
