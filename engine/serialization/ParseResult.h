#pragma once
// The outcome of reading serialized text: a value, or a clear error text. Never throws.
#include <optional>
#include <string>
#include <utility>

namespace Engine {

class ParseStatus {
public:
    static ParseStatus Success() { return ParseStatus(); }
    static ParseStatus Failure(std::string error) {
        ParseStatus s;
        s.ok_ = false;
        s.error_ = std::move(error);
        return s;
    }
    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& Error() const { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

template <class T>
class ParseResult {
public:
    static ParseResult Success(T value) {
        ParseResult r;
        r.value_.emplace(std::move(value));
        return r;
    }
    static ParseResult Failure(std::string error) {
        ParseResult r;
        r.error_ = std::move(error);
        return r;
    }
    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only valid when Ok().
    const T& Value() const { return *value_; }
    T& Value() { return *value_; }
    T TakeValue() { return std::move(*value_); }
    const std::string& Error() const { return error_; }

private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace Engine
