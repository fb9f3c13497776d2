#pragma once
// A text or byte asset: the contents of a packaged file, readable as text or as bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::string text) : Object(std::move(name)), data_(std::move(text)) {}
    TextAsset(std::string name, const std::vector<std::uint8_t>& bytes)
        : Object(std::move(name)), data_(bytes.begin(), bytes.end()) {}

    const std::string& Text() const { return data_; }
    std::vector<std::uint8_t> Bytes() const { return {data_.begin(), data_.end()}; }
    std::size_t Size() const { return data_.size(); }

private:
    std::string data_;
};

}  // namespace Engine
