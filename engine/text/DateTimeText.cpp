// Text forms of DateTime and TimeSpan: invariant names, separators and digits only.
#include <cstdlib>
#include <limits>
#include <string_view>

#include "engine/text/DateTime.h"

namespace Engine {

namespace {

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Upper bound that Assemble puts on a UTC tick count once a zone offset has been taken off; the
// lower bound there is 0.
constexpr std::int64_t kMaxTicks = 3155378975999999999LL;

// The sign is written before the padding and does not count as a digit, so -5 with minDigits 2
// becomes "-05". A number longer than minDigits is written whole, never cut.
void AppendNumber(std::string& out, std::int64_t v, int minDigits) {
    std::string d = std::to_string(v < 0 ? -v : v);
    if (v < 0) out.push_back('-');
    if (static_cast<int>(d.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - d.size(), '0');
    out += d;
}

// Needs i < f.size(). The result is then at least 1, which is what makes the pattern loops below
// move forward on each turn.
int RunLength(std::string_view f, std::size_t i) {
    std::size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// Seven fraction digits of a tick count within a second.
std::string Fraction7(std::int64_t ticksInSecond) {
    std::string s;
    // The leading zeros carry the value: 50000 ticks are 0.005 s and must read "0050000". Callers
    // shorten this string from the right, so it has to be full width first.
    AppendNumber(s, ticksInSecond, 7);
    return s;
}

// Copies a quoted literal or an escaped character at f[i]; returns false when f[i] is neither.
bool AppendLiteral(std::string_view f, std::size_t& i, std::string& out) {
    // The caller guarantees i < f.size(). On true, i has already been moved past the literal, so
    // callers go straight to the next turn without adding a run length.
    char c = f[i];
    if (c == '\'' || c == '"') {
        std::size_t j = i + 1;
        while (j < f.size() && f[j] != c) {
            // Inside quotes a backslash takes the next character as it is, which lets a literal
            // contain its own quote character.
            if (f[j] == '\\' && j + 1 < f.size()) ++j;
            out.push_back(f[j]);
            ++j;
        }
        // A quote that is never closed takes the rest of the pattern as its literal and leaves i
        // at the end.
        i = j < f.size() ? j + 1 : j;
        return true;
    }
    if (c == '\\') {
        if (i + 1 < f.size()) out.push_back(f[i + 1]);
        // When the backslash is the last character nothing is appended and i ends one past the
        // size, so loops must test i < size rather than i != size.
        i += 2;
        return true;
    }
    return false;
}

// The style is the count of z letters: 1 gives "-5", 2 gives "-05" and 3 gives "-05:30" for an
// offset of minus five and a half hours. Styles 1 and 2 leave the minutes out.
void AppendOffset(std::string& out, std::int64_t offsetTicks, int style) {
    out.push_back(offsetTicks < 0 ? '-' : '+');
    // The sign is already written, so the split works on the magnitude: -5:30 becomes 330 minutes,
    // then 330 / 60 = 5 and 330 % 60 = 30.
    std::int64_t minutes = (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
    AppendNumber(out, minutes / 60, style == 1 ? 1 : 2);
    if (style >= 3) {
        out.push_back(':');
        AppendNumber(out, minutes % 60, 2);
    }
}

// Looks the offset up twice. The inner call uses the local ticks themselves and serves only as an
// estimate for getting close to UTC; the outer call asks again at that corrected point, which
// matters when the offset changes nearby.
std::int64_t LocalOffsetOf(std::int64_t localTicks) {
    ClockSource& src = Clock::Source();
    return src.LocalOffsetTicks(localTicks - src.LocalOffsetTicks(localTicks));
}

// Expands one-letter formats only; longer ones, and single letters not listed, come back unchanged
// and are read as custom patterns. In the unchanged case the view still points into the caller's
// string, which must outlive it.
std::string_view StandardDatePattern(std::string_view f) {
    if (f.size() != 1) return f;
    switch (f[0]) {
        case 'o':
        case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        // The Z here, like GMT under 'R', is a quoted literal. Writing does not shift the time to
        // UTC, and ParseExact matches the letters without setting a zone, so the parsed kind is
        // Unspecified.
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'T': return "HH:mm:ss";
        case 't': return "HH:mm";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 'M':
        case 'm': return "MMMM dd";
        case 'Y':
        case 'y': return "yyyy MMMM";
        default: return f;
    }
}

// ---- parsing helpers ------------------------------------------------------------------------

struct Cursor {
    // A view, not a copy: the parsed text must stay alive as long as the cursor. Position i never
    // passes the end of it.
    std::string_view s;
    std::size_t i = 0;
    bool AtEnd() const { return i >= s.size(); }
    // Returning '\0' at the end lets callers compare the next character without testing for the
    // end first.
    char Peek() const { return AtEnd() ? '\0' : s[i]; }
    bool Match(char c) {
        // The AtEnd test is needed as well, since Peek gives '\0' at the end and Match('\0') would
        // otherwise step past the text.
        if (Peek() != c || AtEnd()) return false;
        ++i;
        return true;
    }
    // Between minDigits and maxDigits decimal digits. Digits past what the value holds are read but
    // leave it at its largest.
    bool Digits(int minDigits, int maxDigits, std::int64_t& value) {
        constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
        value = 0;
        int n = 0;
        // Reads greedily up to maxDigits. Digits already read stay consumed even when there are
        // too few, so callers give up on false instead of trying another form from the same place.
        while (n < maxDigits && !AtEnd() && s[i] >= '0' && s[i] <= '9') {
            const int digit = s[i] - '0';
            // The comparison is the overflow test turned round so that it cannot overflow itself.
            // Once value has reached kMax it stays there, and later range checks reject it.
            value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
            ++i;
            ++n;
        }
        return n >= minDigits;
    }
};

// Compares without regard to ASCII case and moves the cursor only on a match. The index is
// zero-based, so months need 1 added. No name, full or cut to three letters, begins another in its
// table, so the order of trying does not matter.
bool MatchName(Cursor& c, const char* const* names, int count, bool abbreviated, int& index) {
    for (int k = 0; k < count; ++k) {
        std::string_view name(names[k]);
        if (abbreviated) name = name.substr(0, 3);
        // Keeps the indexing below inside the text; a name longer than what is left cannot match,
        // but a shorter one later in the table still may.
        if (c.s.size() - c.i < name.size()) continue;
        bool ok = true;
        for (std::size_t j = 0; j < name.size() && ok; ++j) {
            char a = c.s[c.i + j], b = name[j];
            if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
            ok = a == b;
        }
        if (ok) {
            c.i += name.size();
            index = k;
            return true;
        }
    }
    return false;
}

// "+hh:mm" / "-hh:mm" (style 3), "+hh" (2), "+h" (1); also "+hhmm" for style 3.
bool ParseOffset(Cursor& c, int style, std::int64_t& offsetTicks) {
    int sign = 0;
    if (c.Match('+'))
        sign = 1;
    else if (c.Match('-'))
        sign = -1;
    else
        return false;
    std::int64_t h = 0, m = 0;
    // Style 1 accepts one or two hour digits; the other styles need exactly two.
    if (!c.Digits(style == 1 ? 1 : 2, 2, h)) return false;
    if (style >= 3) {
        // The result is ignored on purpose, which makes the colon optional: "+0530" and "+05:30"
        // read the same.
        c.Match(':');
        if (!c.Digits(2, 2, m)) return false;
    }
    if (h > 14 || m > 59) return false;
    // The sign applies to both parts: "-05:30" is -(5 h + 30 min), not -5 h + 30 min. The output
    // is written only on success.
    offsetTicks = sign * (h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute);
    return true;
}

struct Fields {
    // -1 means the text did not give the field. Assemble needs to tell that from a written 0,
    // which is an error for a month or day.
    std::int64_t year = -1, month = -1, day = -1;
    std::int64_t hour = 0, minute = 0, second = 0, fraction = 0;  // fraction in ticks
    int ampm = -1;                                                // 0 AM, 1 PM
    int dayOfWeek = -1;
    bool hasZone = false;
    // Ticks that local time is ahead of UTC; read only when hasZone is set.
    std::int64_t offset = 0;
};

// Scales the digits to ticks by how many were read: "125" is 125 with count 3, multiplied by 10
// four times to 1250000. The count must include leading zeros, so callers measure it from the
// cursor.
std::int64_t FractionTicks(std::int64_t digits, int count) {
    for (int k = count; k < 7; ++k) digits *= 10;
    return digits;
}

// Builds the date from parsed fields. A zone converts the instant to local time (kind Local);
// without one the fields are taken as written (kind Unspecified).
std::optional<DateTime> Assemble(const Fields& f) {
    std::int64_t year = f.year, month = f.month, day = f.day;
    // A time with no date at all means today. If only some date parts are missing, they become 1
    // instead, so "MMMM dd" alone yields year 1.
    if (year < 0 && month < 0 && day < 0) {
        DateTime today = DateTime::Today();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    }
    if (year < 0) year = 1;
    if (month < 0) month = 1;
    if (day < 0) day = 1;
    // The order matters: DaysInMonth is reached only with a year and month already in range, and
    // the 64-bit values are narrowed to int only after those tests.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(static_cast<int>(year), static_cast<int>(month)))
        return std::nullopt;
    std::int64_t hour = f.hour;
    if (f.ampm >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the PM half day is added: 12 AM is 0, 12 PM is 12
        // and 3 PM is 15. Hours outside 1 to 12 were refused above.
        hour = hour % 12 + (f.ampm == 1 ? 12 : 0);
    }
    if (hour > 23 || f.minute > 59 || f.second > 59) return std::nullopt;
    DateTime date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    // A weekday name never picks the date; it only has to agree with the one the other fields
    // give.
    if (f.dayOfWeek >= 0 && date.DayOfWeek() != f.dayOfWeek) return std::nullopt;
    std::int64_t ticks = date.Ticks() + hour * TimeSpan::TicksPerHour + f.minute * TimeSpan::TicksPerMinute +
                         f.second * TimeSpan::TicksPerSecond + f.fraction;
    if (!f.hasZone) return DateTime(ticks, DateTimeKind::Unspecified);
    // Local time is UTC plus the offset, so the offset is subtracted: 10:00 at +02:00 is 08:00
    // UTC.
    std::int64_t utc = ticks - f.offset;
    // The offset can push a valid date off either end of the range: midnight on 0001-01-01 at
    // +01:00 would be a negative tick count.
    if (utc < 0 || utc > kMaxTicks) return std::nullopt;
    return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace

// ---- DateTime text --------------------------------------------------------------------------

std::string DateTime::ToString() const { return ToString("MM/dd/yyyy HH:mm:ss"); }

std::string DateTime::ToString(const std::string& format) const {
    if (format.empty()) return ToString();
    std::string_view f = StandardDatePattern(format);
    // A leading % makes a one-letter custom pattern possible: "d" is the short date, while "%d" is
    // just the day number. It must come after the expansion above, which looks at the length.
    if (f.size() >= 2 && f[0] == '%') f.remove_prefix(1);
    std::string out;
    // The second remainder keeps the result in 0 to TicksPerSecond - 1 even for a negative tick
    // count, as Fraction7 expects.
    const std::int64_t ticksInSecond =
        ((ticks_ % TimeSpan::TicksPerSecond) + TimeSpan::TicksPerSecond) % TimeSpan::TicksPerSecond;
    std::size_t i = 0;
    while (i < f.size()) {
        // Literals are handled first so that letters inside quotes are not taken for specifiers.
        if (AppendLiteral(f, i, out)) continue;
        const char c = f[i];
        const int n = RunLength(f, i);
        switch (c) {
            case 'y':
                // Up to two letters give the year within the century, so 2005 is "5" or "05".
                // Three or more give the full year, padded to the run length.
                if (n <= 2)
                    AppendNumber(out, Year() % 100, n);
                else
                    AppendNumber(out, Year(), n);
                break;
            case 'M':
                // March is "3", "03", "Mar" or "March" for runs of 1, 2, 3 and 4 or more. Days
                // follow the same scheme below, with the weekday name from three letters on.
                if (n <= 2)
                    AppendNumber(out, Month(), n);
                else
                    out += n == 3 ? std::string(kMonthNames[Month() - 1], 3) : kMonthNames[Month() - 1];
                break;
            case 'd':
                if (n <= 2)
                    AppendNumber(out, Day(), n);
                else
                    out += n == 3 ? std::string(kDayNames[DayOfWeek()], 3) : kDayNames[DayOfWeek()];
                break;
            case 'H': AppendNumber(out, Hour(), n >= 2 ? 2 : 1); break;
            // The 12-hour clock has no 0: hours 0 and 12 both show 12, and 13 shows 1.
            case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, n >= 2 ? 2 : 1); break;
            case 'm': AppendNumber(out, Minute(), n >= 2 ? 2 : 1); break;
            case 's': AppendNumber(out, Second(), n >= 2 ? 2 : 1); break;
            case 'f':
            case 'F': {
                // Extra digits are cut, not rounded, so .9999999 under "ff" is "99" and never
                // carries into the seconds.
                std::string digits = Fraction7(ticksInSecond).substr(0, static_cast<std::size_t>(n > 7 ? 7 : n));
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // When F leaves no digits, the point just written goes too: "ss.FFF" at
                    // exactly 7 seconds gives "07", not "07.".
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const char* ampm = Hour() < 12 ? "AM" : "PM";
                out += n == 1 ? std::string(ampm, 1) : std::string(ampm);
                break;
            }
            case 'K':
                // Unspecified matches neither branch and writes nothing, which lets ParseExact
                // read the text back without a zone.
                if (kind_ == DateTimeKind::Utc)
                    out.push_back('Z');
                else if (kind_ == DateTimeKind::Local)
                    AppendOffset(out, LocalOffsetOf(ticks_), 3);
                // Starts at 1 because the first K of the run is written above.
                for (int k = 1; k < n; ++k) {
                    // Repeated K is one specifier each, as the pattern reads.
                    if (kind_ == DateTimeKind::Utc)
                        out.push_back('Z');
                    else if (kind_ == DateTimeKind::Local)
                        AppendOffset(out, LocalOffsetOf(ticks_), 3);
                }
                break;
            // Unlike K, z writes an offset for every kind: zero for Utc, and the local one for
            // Unspecified as well as Local.
            case 'z': AppendOffset(out, kind_ == DateTimeKind::Utc ? 0 : LocalOffsetOf(ticks_), n > 3 ? 3 : n); break;
            default: out.append(static_cast<std::size_t>(n), c); break;
        }
        i += static_cast<std::size_t>(n);
    }
    return out;
}

// The "o" pattern wants exactly seven fraction digits, but its final K may match nothing. Text
// with a zone comes back as local time, text without one as Unspecified.
std::optional<DateTime> DateTime::ParseRoundTrip(const std::string& text) { return ParseExact(text, "o"); }

std::optional<DateTime> DateTime::ParseExact(const std::string& text, const std::string& format) {
    // There is no default pattern for parsing, in contrast to ToString, where an empty format
    // picks one.
    if (format.empty()) return std::nullopt;
    std::string_view f = StandardDatePattern(format);
    if (f.size() >= 2 && f[0] == '%') f.remove_prefix(1);
    Cursor c{text};
    Fields fields;
    std::size_t i = 0;
    while (i < f.size()) {
        std::string literal;
        // The pattern's literal text is collected into a scratch string, then matched character by
        // character, case included.
        if (AppendLiteral(f, i, literal)) {
            for (char ch : literal)
                if (!c.Match(ch)) return std::nullopt;
            continue;
        }
        const char ch = f[i];
        const int n = RunLength(f, i);
        std::int64_t v = 0;
        int index = 0;
        switch (ch) {
            case 'y':
                if (n <= 2) {
                    if (!c.Digits(n, 2, v)) return std::nullopt;
                    // Two-digit years split at 50: 49 is 2049 and 50 is 1950.
                    fields.year = v < 50 ? 2000 + v : 1900 + v;
                } else {
                    // "yyy" reads four digits, like "yyyy". Longer runs need exactly as many
                    // digits as letters, and Assemble then refuses years above 9999.
                    if (!c.Digits(n < 4 ? 4 : n, n < 4 ? 4 : n, v)) return std::nullopt;
                    fields.year = v;
                }
                break;
            case 'M':
                if (n <= 2) {
                    if (!c.Digits(n, 2, v)) return std::nullopt;
                    fields.month = v;
                } else {
                    if (!MatchName(c, kMonthNames, 12, n == 3, index)) return std::nullopt;
                    fields.month = index + 1;
                }
                break;
            case 'd':
                if (n <= 2) {
                    if (!c.Digits(n, 2, v)) return std::nullopt;
                    fields.day = v;
                } else {
                    if (!MatchName(c, kDayNames, 7, n == 3, index)) return std::nullopt;
                    fields.dayOfWeek = index;
                }
                break;
            case 'H':
            case 'h':
            case 'm':
            case 's':
                // A single letter accepts one or two digits, a longer run exactly two. Values such
                // as 75 pass here and are refused in Assemble.
                if (!c.Digits(n >= 2 ? 2 : 1, 2, v)) return std::nullopt;
                (ch == 'm' ? fields.minute : ch == 's' ? fields.second : fields.hour) = v;
                // An h makes the hour a 12-hour one, taken as AM until a t says otherwise. The
                // test for < 0 keeps a designator that stood earlier in the text.
                if (ch == 'h' && fields.ampm < 0) fields.ampm = 0;
                break;
            case 'f':
            case 'F': {
                const int count = n > 7 ? 7 : n;
                const std::size_t start = c.i;
                // f needs all its digits, while F accepts fewer or none.
                if (!c.Digits(ch == 'f' ? count : 0, count, v)) return std::nullopt;
                // Uses the number of digits actually read, not the run length: "5" under "FFF" is
                // half a second, 5000000 ticks.
                fields.fraction = FractionTicks(v, static_cast<int>(c.i - start));
                break;
            }
            case 't':
                if (c.Match('A'))
                    fields.ampm = 0;
                else if (c.Match('P'))
                    fields.ampm = 1;
                else
                    return std::nullopt;
                if (n >= 2 && !c.Match('M')) return std::nullopt;
                break;
            case 'K':
                // K accepts Z, a signed offset or nothing. In the last case hasZone stays false
                // and the fields are taken as written.
                if (c.Match('Z')) {
                    fields.hasZone = true;
                    fields.offset = 0;
                } else if (c.Peek() == '+' || c.Peek() == '-') {
                    if (!ParseOffset(c, 3, fields.offset)) return std::nullopt;
                    fields.hasZone = true;
                }
                break;
            case 'z':
                if (!ParseOffset(c, n > 3 ? 3 : n, fields.offset)) return std::nullopt;
                fields.hasZone = true;
                break;
            default:
                for (int k = 0; k < n; ++k)
                    if (!c.Match(ch)) return std::nullopt;
                break;
        }
        i += static_cast<std::size_t>(n);
    }
    if (!c.AtEnd()) return std::nullopt;
    if (fields.ampm >= 0 && f.find('h') == std::string_view::npos) {
        // "tt" with a 24-hour "HH": the designator must agree with the hour.
        if (fields.hour > 23 || (fields.hour >= 12) != (fields.ampm == 1)) return std::nullopt;
        // Cleared once checked, because Assemble would otherwise apply the 12-hour rule and refuse
        // a valid hour such as 15.
        fields.ampm = -1;
    }
    return Assemble(fields);
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    std::string_view s = text;
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    Cursor c{s};
    Fields f;
    std::int64_t a = 0, b = 0, y = 0;
    const std::size_t start = c.i;
    bool haveDate = false;
    // The length of the first number and the character after it decide the form: four digits with
    // '-' or '/' start with the year, fewer with '/' start with the month, and fewer with ':' are
    // an hour. Anything else fails.
    if (c.Digits(1, 4, a)) {
        const bool fourDigits = c.i - start == 4;
        if (fourDigits && (c.Peek() == '-' || c.Peek() == '/')) {
            // yyyy-M-d or yyyy/M/d
            const char sep = c.Peek();
            c.Match(sep);
            // Both separators must be the same character, so "2024-1/5" is refused. In this branch
            // y receives the day.
            if (!c.Digits(1, 2, b) || !c.Match(sep) || !c.Digits(1, 2, y)) return std::nullopt;
            f.year = a;
            f.month = b;
            f.day = y;
            haveDate = true;
        } else if (!fourDigits && c.Peek() == '/') {
            // M/d/yyyy
            c.Match('/');
            if (!c.Digits(1, 2, b) || !c.Match('/') || !c.Digits(4, 4, y)) return std::nullopt;
            f.month = a;
            f.day = b;
            f.year = y;
            haveDate = true;
        } else if (!fourDigits && c.Peek() == ':') {
            // Goes back so that the time code below reads the hour again. The date fields stay at
            // -1, which Assemble turns into today.
            c.i = start;  // time only: today's date
        } else {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    if (haveDate) {
        // A date alone is complete; its time fields keep their zeros, meaning midnight.
        if (c.AtEnd()) return Assemble(f);
        if (!c.Match('T')) {
            if (!blank(c.Peek())) return std::nullopt;
            while (blank(c.Peek())) ++c.i;
        }
    }
    // H:mm[:ss[.fraction]] [AM|PM] [Z|+hh:mm]
    if (!c.Digits(1, 2, f.hour) || !c.Match(':') || !c.Digits(2, 2, f.minute)) return std::nullopt;
    if (c.Match(':')) {
        if (!c.Digits(2, 2, f.second)) return std::nullopt;
        if (c.Match('.')) {
            const std::size_t fs = c.i;
            std::int64_t digits = 0;
            if (!c.Digits(1, 7, digits)) return std::nullopt;
            f.fraction = FractionTicks(digits, static_cast<int>(c.i - fs));
            std::int64_t ignored = 0;
            // Takes up to 64 more digits so that finer fractions still parse; they are cut, not
            // rounded.
            c.Digits(0, 64, ignored);  // digits past the tick are dropped
        }
    }
    // Remembers where the last accepted part ended, so that blanks count only when a designator or
    // zone follows them.
    std::size_t beforeBlank = c.i;
    while (blank(c.Peek())) ++c.i;
    if (c.Peek() == 'A' || c.Peek() == 'P') {
        f.ampm = c.Peek() == 'P' ? 1 : 0;
        ++c.i;
        if (!c.Match('M')) return std::nullopt;
        beforeBlank = c.i;
        while (blank(c.Peek())) ++c.i;
    }
    if (c.Match('Z')) {
        f.hasZone = true;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
        if (!ParseOffset(c, 3, f.offset)) {
            return std::nullopt;
        }
        f.hasZone = true;
    } else {
        // Back to before the blanks. The ends were trimmed, so any blank here has unknown text
        // after it, and the check below refuses it.
        c.i = beforeBlank;
    }
    if (!c.AtEnd()) return std::nullopt;
    return Assemble(f);
}

// ---- TimeSpan text --------------------------------------------------------------------------

std::string TimeSpan::ToString() const {
    const bool negative = ticks_ < 0;
    // Negating as unsigned also works for the most negative tick count, whose magnitude does not
    // fit in a signed 64-bit value.
    const std::uint64_t a = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const std::uint64_t tpd = static_cast<std::uint64_t>(TicksPerDay);
    const std::uint64_t days = a / tpd;
    const std::uint64_t rest = a % tpd;
    std::string out;
    if (negative) out.push_back('-');
    // Whole days appear only when there are some: 26 hours is "1.02:00:00" and 2 hours is
    // "02:00:00".
    if (days > 0) {
        out += std::to_string(days);
        out.push_back('.');
    }
    AppendNumber(out, static_cast<std::int64_t>(rest / TicksPerHour), 2);
    out.push_back(':');
    AppendNumber(out, static_cast<std::int64_t>(rest / TicksPerMinute % 60), 2);
    out.push_back(':');
    AppendNumber(out, static_cast<std::int64_t>(rest / TicksPerSecond % 60), 2);
    const std::uint64_t frac = rest % TicksPerSecond;
    // The fraction is all seven digits or absent: 1.5 seconds is "00:00:01.5000000".
    if (frac != 0) {
        out.push_back('.');
        out += Fraction7(static_cast<std::int64_t>(frac));
    }
    return out;
}

std::string TimeSpan::ToString(const std::string& format) const {
    if (format.empty() || format == "c" || format == "t" || format == "T") return ToString();
    const bool negative = ticks_ < 0;
    const std::uint64_t a = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    const auto days = static_cast<std::int64_t>(a / static_cast<std::uint64_t>(TicksPerDay));
    const auto rest = static_cast<std::int64_t>(a % static_cast<std::uint64_t>(TicksPerDay));
    const std::int64_t h = rest / TicksPerHour, m = rest / TicksPerMinute % 60, s = rest / TicksPerSecond % 60;
    const std::int64_t frac = rest % TicksPerSecond;
    // For 1 h 2 min 3.5 s, "g" gives "1:02:03.5" and "G" gives "0:01:02:03.5000000": G always
    // shows the days and the full fraction.
    if (format == "g" || format == "G") {
        std::string out;
        if (negative) out.push_back('-');
        if (format == "G" || days > 0) {
            AppendNumber(out, days, 1);
            out.push_back(':');
        }
        AppendNumber(out, h, format == "G" ? 2 : 1);
        out.push_back(':');
        AppendNumber(out, m, 2);
        out.push_back(':');
        AppendNumber(out, s, 2);
        std::string digits = Fraction7(frac);
        if (format == "g")
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
        if (!digits.empty()) out += "." + digits;
        return out;
    }
    // From here on it is a custom pattern. It works on the magnitude, and no specifier writes the
    // sign.
    std::string_view f = format;
    if (f.size() >= 2 && f[0] == '%') f.remove_prefix(1);
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        if (AppendLiteral(f, i, out)) continue;
        const char c = f[i];
        const int n = RunLength(f, i);
        switch (c) {
            case 'd': AppendNumber(out, days, n); break;
            case 'h': AppendNumber(out, h, n >= 2 ? 2 : 1); break;
            case 'm': AppendNumber(out, m, n >= 2 ? 2 : 1); break;
            case 's': AppendNumber(out, s, n >= 2 ? 2 : 1); break;
            case 'f':
            case 'F': {
                // Cut, not rounded, as for DateTime. F drops trailing zeros but leaves a point
                // before it in place.
                std::string digits = Fraction7(frac).substr(0, static_cast<std::size_t>(n > 7 ? 7 : n));
                if (c == 'F')
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                out += digits;
                break;
            }
            default: out.append(static_cast<std::size_t>(n), c); break;
        }
        i += static_cast<std::size_t>(n);
    }
    return out;
}

std::optional<TimeSpan> TimeSpan::Parse(const std::string& text) {
    std::string_view s = text;
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    Cursor c{s};
    const bool negative = c.Match('-');
    std::int64_t first = 0;
    if (!c.Digits(1, 8, first)) return std::nullopt;
    std::int64_t days = 0, h = 0, m = 0, sec = 0, frac = 0;
    // A number on its own is days, so "5" is five days, not five hours.
    if (c.AtEnd()) {
        days = first;
    } else {
        std::int64_t parts[4] = {first, 0, 0, 0};
        int count = 1;
        bool dayDot = false;
        if (c.Peek() == '.') {
            // "d.hh:mm..." : the first number is days
            c.Match('.');
            dayDot = true;
            days = first;
            if (!c.Digits(1, 2, parts[0])) return std::nullopt;
        } else if (c.i - 0 > (negative ? 3u : 2u)) {
            return std::nullopt;  // hours have at most two digits
        }
        while (count < 4 && c.Match(':')) {
            if (!c.Digits(2, 2, parts[count])) return std::nullopt;
            ++count;
        }
        // At least hours and minutes are required once anything follows the first number.
        if (count < 2) return std::nullopt;
        if (count == 4) {
            // Four parts already begin with the days, so a day before a dot as well would give
            // them twice.
            if (dayDot) return std::nullopt;
            days = parts[0];
            h = parts[1];
            m = parts[2];
            sec = parts[3];
        } else {
            h = parts[0];
            m = parts[1];
            sec = count == 3 ? parts[2] : 0;
        }
        if (c.Match('.')) {
            // A fraction belongs to the seconds, so "1:30.5" is refused.
            if (count == 2) return std::nullopt;
            const std::size_t fs = c.i;
            std::int64_t digits = 0;
            if (!c.Digits(1, 7, digits)) return std::nullopt;
            frac = FractionTicks(digits, static_cast<int>(c.i - fs));
        }
        if (!c.AtEnd()) return std::nullopt;
    }
    // Must come before the sum below: with the days limited here, the unsigned total cannot wrap,
    // and the exact limit can be tested afterwards.
    if (h > 23 || m > 59 || sec > 59 || days > 10675199) return std::nullopt;
    const std::uint64_t total = static_cast<std::uint64_t>(days) * TicksPerDay +
                                static_cast<std::uint64_t>(h) * TicksPerHour +
                                static_cast<std::uint64_t>(m) * TicksPerMinute +
                                static_cast<std::uint64_t>(sec) * TicksPerSecond + static_cast<std::uint64_t>(frac);
    // The negative range reaches one tick further than the positive one.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1u : 0u);
    if (total > limit) return std::nullopt;
    // Subtracting in unsigned arithmetic reaches the most negative value, which negating a signed
    // total could not.
    return TimeSpan(negative ? static_cast<std::int64_t>(0 - total) : static_cast<std::int64_t>(total));
}

}  // namespace Engine
