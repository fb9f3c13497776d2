#pragma once
// A row that carries a draw weight.

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual float Weight() const = 0;
};
