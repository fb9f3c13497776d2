#pragma once
// A pool keyed by its template's name: copies carry exactly that name.
#include <string>

#include "CommonCode/Patterns/Pool/Pool.h"

namespace Patterns::Pool {

template <class T>
class ObjectPool : public Pool<T> {
public:
    explicit ObjectPool(T* template_) : Pool<T>(template_), name_(template_ ? template_->Name() : std::string{}) {}

    const std::string& Name() const { return name_; }

    // Any engine object of the pool's name.
    bool IsAvailable(const Engine::Object* other, IPool::KindTest) const override {
        return Engine::Exists(other) && other->Name() == name_;
    }

protected:
    std::string TemplateName() const override { return name_; }
    void Setup(T* copy) override { copy->SetName(name_); }

    std::string name_;
};

}  // namespace Patterns::Pool
