/*
 * Builds a new result that carries extra data, while the success flag and error text pass through
 * unchanged: a failed input stays failed even though it now holds the given data.
 */
#pragma once
// Attaching data to a result.
#include "Services/Core/Callback.h"

namespace Services::Core::CallbackExtensions {

template <class T>
Callback<T> WithParam(const Callback<>& callback, T data) {
    return Callback<T>(callback.IsSuccess(), std::move(data), callback.Error());
}
template <class T1, class T2>
Callback<T1, T2> WithParam(const Callback<T1>& callback, T2 data) {
    // The existing Data is copied and stays first; the new value becomes SecondaryData.
    return Callback<T1, T2>(callback.IsSuccess(), callback.Data(), std::move(data), callback.Error());
}
template <class T1, class T2>
Callback<T1, T2> WithParams(const Callback<>& callback, T1 data, T2 secodnaryData) {
    return Callback<T1, T2>(callback.IsSuccess(), std::move(data), std::move(secodnaryData), callback.Error());
}

}  // namespace Services::Core::CallbackExtensions
