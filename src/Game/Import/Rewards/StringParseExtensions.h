#pragma once
// Number lists in text ("12; 7;;x;-3" with ';' gives 12, 7, -3). The sequences are lazy: the text is
// split (keeping empty pieces, without trimming) when an enumeration starts, and every enumeration
// starts over. Each piece is parsed as an invariant integer of the width (blanks around and a sign
// allowed); a piece that does not parse, or is out of range, is skipped silently. A blank or empty
// text gives nothing. Resetting an enumerator is not supported (NotSupportedException).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Shop {

class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class T>
class ParsedNumbers {
public:
    class Enumerator {
    public:
        Enumerator(const std::string& text, char separator);
        bool MoveNext();
        T Current() const { return current_; }
        [[noreturn]] void Reset() { throw NotSupportedException("Specified method is not supported."); }

    private:
        std::vector<std::string> pieces_;
        std::size_t next_ = 0;
        T current_{};
    };

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = T;
        Iterator() = default;
        explicit Iterator(Enumerator e) : e_(std::move(e)) { Advance(); }
        T operator*() const { return e_->Current(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator==(const Iterator& o) const { return !e_ && !o.e_; }

    private:
        void Advance() {
            if (e_ && !e_->MoveNext()) e_.reset();
        }
        std::optional<Enumerator> e_;
    };

    ParsedNumbers(std::string text, char separator) : text_(std::move(text)), separator_(separator) {}
    Enumerator GetEnumerator() const { return Enumerator(text_, separator_); }
    Iterator begin() const { return Iterator(GetEnumerator()); }
    Iterator end() const { return Iterator(); }
    std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

private:
    std::string text_;
    char separator_;
};

class StringParseExtensions {
public:
    static ParsedNumbers<std::int32_t> ParseToInts(const std::string& text, char separator) {
        return {text, separator};
    }
    static ParsedNumbers<std::int64_t> ParseToLongs(const std::string& text, char separator) {
        return {text, separator};
    }
};

extern template class ParsedNumbers<std::int32_t>;
extern template class ParsedNumbers<std::int64_t>;

}  // namespace Scripts::Shop
