#pragma once
// The sky and time-of-day stand-in: a scene component whose detail levels the graphics settings
// choose. Nothing is drawn. A scene holds at most one; Instance() is the first active one in the
// loaded scenes, or null when no scene has a sky.
#include "engine/core/Component.h"

namespace Engine {

class SkyTimeOfDay : public Component {
public:
    static constexpr int MinQuality = 0;
    static constexpr int MaxQuality = 2;

    static SkyTimeOfDay* Instance();

    // 0 (lowest) to 2; a value outside is refused with an error and changes nothing.
    int CloudQuality() const { return cloudQuality_; }
    void SetCloudQuality(int quality);
    int MeshQuality() const { return meshQuality_; }
    void SetMeshQuality(int quality);

private:
    int cloudQuality_ = MaxQuality;
    int meshQuality_ = MaxQuality;
};

}  // namespace Engine
