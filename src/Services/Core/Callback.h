#pragma once
// Results of service operations that may fail without it being a programming error.
//
//   Callback<>          success flag and error text
//   Callback<T>         ... and Data
//   Callback<T1, T2>    ... and Data, SecondaryData
//
// Immutable values. Error is never null: every way of building a result turns a null error into
// the empty text. Data is meaningful only on success; failures carry default data.
#include <string>
#include <type_traits>
#include <utility>

namespace Services::Core {

template <class... T>
class Callback;

namespace detail {
inline std::string ErrorText(const char* error) { return error ? std::string(error) : std::string(); }
}  // namespace detail

template <>
class Callback<> {
public:
    Callback(bool isSuccess, std::string error) : error_(std::move(error)), isSuccess_(isSuccess) {}
    Callback(bool isSuccess, const char* error) : Callback(isSuccess, detail::ErrorText(error)) {}

    const std::string& Error() const { return error_; }
    bool IsSuccess() const { return isSuccess_; }
    bool IsFailed() const { return !isSuccess_; }
    std::string ToString() const { return isSuccess_ ? "Success" : "Error: " + error_; }

    static Callback Success() { return Callback(true, std::string()); }
    static Callback Failed(std::string error) { return Callback(false, std::move(error)); }
    static Callback Failed(const char* error) { return Callback(false, error); }
    template <class T>
    static Callback Failed(const Callback<T>& callback) {
        return Callback(false, callback.Error());
    }

private:
    std::string error_;
    bool isSuccess_;
};

template <class T>
class Callback<T> {
public:
    Callback(bool isSuccess, T data, std::string error)
        : error_(std::move(error)), isSuccess_(isSuccess), data_(std::move(data)) {}
    Callback(bool isSuccess, T data, const char* error)
        : Callback(isSuccess, std::move(data), detail::ErrorText(error)) {}
    // From a plain result: same flag and error, default data.
    Callback(const Callback<>& plain) : Callback(plain.IsSuccess(), T{}, plain.Error()) {}

    const std::string& Error() const { return error_; }
    bool IsSuccess() const { return isSuccess_; }
    const T& Data() const { return data_; }
    // Hands out Data (also on failure) and answers whether the operation failed.
    bool IsFailed(T& data) const {
        data = data_;
        return !isSuccess_;
    }
    std::string ToString() const { return isSuccess_ ? "Success" : "Error: " + error_; }

    static Callback Failed(std::string error) { return Callback(false, T{}, std::move(error)); }
    static Callback Failed(const char* error) { return Callback(false, T{}, error); }

    // To a plain result: the data is dropped.
    operator Callback<>() const { return Callback<>(isSuccess_, error_); }

private:
    std::string error_;
    bool isSuccess_;
    T data_;
};

template <class T1, class T2>
class Callback<T1, T2> {
public:
    Callback(bool isSuccess, T1 data, T2 secondaryData, std::string error)
        : error_(std::move(error)),
          isSuccess_(isSuccess),
          data_(std::move(data)),
          secondaryData_(std::move(secondaryData)) {}
    Callback(bool isSuccess, T1 data, T2 secondaryData, const char* error)
        : Callback(isSuccess, std::move(data), std::move(secondaryData), detail::ErrorText(error)) {}
    Callback(const Callback<>& plain) : Callback(plain.IsSuccess(), T1{}, T2{}, plain.Error()) {}

    const std::string& Error() const { return error_; }
    bool IsSuccess() const { return isSuccess_; }
    const T1& Data() const { return data_; }
    const T2& SecondaryData() const { return secondaryData_; }
    bool IsFailed(T1& data, T2& secondaryData) const {
        data = data_;
        secondaryData = secondaryData_;
        return !isSuccess_;
    }
    std::string ToString() const { return isSuccess_ ? "Success" : "Error: " + error_; }

    static Callback Failed(std::string error) { return Callback(false, T1{}, T2{}, std::move(error)); }
    static Callback Failed(const char* error) { return Callback(false, T1{}, T2{}, error); }

    operator Callback<>() const { return Callback<>(isSuccess_, error_); }
    // Keeps Data.
    operator Callback<T1>() const { return Callback<T1>(isSuccess_, data_, error_); }
    // Keeps SecondaryData as the new Data.
    template <class U>
    requires(std::is_same_v<U, T2> && !std::is_same_v<U, T1>) operator Callback<U>() const {
        return Callback<U>(isSuccess_, secondaryData_, error_);
    }
    Callback<T2> AsSecondary() const { return Callback<T2>(isSuccess_, secondaryData_, error_); }

private:
    std::string error_;
    bool isSuccess_;
    T1 data_;
    T2 secondaryData_;
};

}  // namespace Services::Core
