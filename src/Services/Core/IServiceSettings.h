#pragma once
// Implemented by a service's settings class to name the service whose entry carries it.
namespace Services::Core {

template <class T>
class IServiceSettings {
public:
    using Service = T;
    virtual ~IServiceSettings() = default;
};

namespace detail {
template <class X>
X* ServiceOfSettings(const IServiceSettings<X>*);
}  // namespace detail

}  // namespace Services::Core
