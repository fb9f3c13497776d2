// Dates, time spans and the SQL date text: any text parses or is refused; the round-trip forms
// read back as the value written.
#include "Fuzz.h"
#include "engine/sql/DateText.h"
#include "engine/text/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    if (auto d = Engine::DateTime::Parse(text)) {
        const std::string o = d->ToString("o");
        Fuzz::Expect(Engine::DateTime::ParseExact(o, "o").has_value(), "a date's round-trip form does not read");
    }
    for (const char* format : {"o", "yyyy-MM-dd HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "dddd, dd MMMM yyyy HH:mm:ss.fff tt"})
        Engine::DateTime::ParseExact(text, format);
    if (auto span = Engine::TimeSpan::Parse(text))
        Fuzz::Expect(Engine::TimeSpan::Parse(span->ToString()) == span, "a time span does not read back");
    for (auto form : {Engine::Sql::DateTextForm::Column, Engine::Sql::DateTextForm::General})
        if (auto d = Engine::Sql::ParseDateText(text, form))
            Fuzz::Expect(Engine::Sql::ParseDateText(Engine::Sql::FormatDateText(*d, form), form) == d,
                         "an SQL date text does not read back");
    return 0;
}
