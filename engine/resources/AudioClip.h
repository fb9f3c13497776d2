#pragma once
// A sound asset as far as the game sees it: a name and a length. Nothing is decoded.
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class AudioClip : public Object {
public:
    AudioClip(std::string name, float lengthSeconds) : Object(std::move(name)), length_(lengthSeconds) {}
    float Length() const { return length_; }

private:
    float length_ = 0.0f;
};

}  // namespace Engine
