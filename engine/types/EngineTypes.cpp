// The engine's own classes in the type registry, full names in the "Engine" module: its value types
// with their components (so records holding them can be written and read), and the object and asset
// classes that serializer settings name (the JSON settings of saved state leave their members out).
// They are registered here, in one place, because the registry's header already includes the core
// headers and those cannot include it back.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/math/VectorInt.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/types/TypeRegistry.h"

namespace Engine {

ENGINE_TYPE(Vector2, "Engine.Vector2").Field("x", &Vector2::x).Field("y", &Vector2::y);
ENGINE_TYPE(Vector3, "Engine.Vector3").Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
ENGINE_TYPE(Vector4, "Engine.Vector4")
    .Field("x", &Vector4::x)
    .Field("y", &Vector4::y)
    .Field("z", &Vector4::z)
    .Field("w", &Vector4::w);
ENGINE_TYPE(Quaternion, "Engine.Quaternion")
    .Field("x", &Quaternion::x)
    .Field("y", &Quaternion::y)
    .Field("z", &Quaternion::z)
    .Field("w", &Quaternion::w);
ENGINE_TYPE(Color, "Engine.Color")
    .Field("r", &Color::r)
    .Field("g", &Color::g)
    .Field("b", &Color::b)
    .Field("a", &Color::a);
ENGINE_TYPE(Rect, "Engine.Rect")
    .Field("x", &Rect::x)
    .Field("y", &Rect::y)
    .Field("width", &Rect::width)
    .Field("height", &Rect::height);
ENGINE_TYPE(Bounds, "Engine.Bounds").Field("center", &Bounds::center).Field("extents", &Bounds::extents);
ENGINE_TYPE(Vector2Int, "Engine.Vector2Int").Field("x", &Vector2Int::x).Field("y", &Vector2Int::y);
ENGINE_TYPE(Vector3Int, "Engine.Vector3Int")
    .Field("x", &Vector3Int::x)
    .Field("y", &Vector3Int::y)
    .Field("z", &Vector3Int::z);

ENGINE_TYPE(Object, "Engine.Object").Property("name", &Object::Name, &Object::SetName);
ENGINE_TYPE(SceneObject, "Engine.SceneObject").Base<Object>();
ENGINE_TYPE(Component, "Engine.Component").Base<Object>();
ENGINE_TYPE(Transform, "Engine.Transform").Base<Component>();
ENGINE_TYPE(Rigidbody, "Engine.Rigidbody").Base<Component>();
ENGINE_TYPE(Renderer, "Engine.Renderer").Base<Component>();
ENGINE_TYPE(MeshRenderer, "Engine.MeshRenderer").Base<Renderer>();
ENGINE_TYPE(ParticleSystem, "Engine.ParticleSystem").Base<Component>();
ENGINE_TYPE(Texture, "Engine.Texture").Base<Object>();
ENGINE_TYPE(Sprite, "Engine.Sprite").Base<Object>();
ENGINE_TYPE(Material, "Engine.Material");
ENGINE_TYPE(AudioClip, "Engine.AudioClip").Field("name", &AudioClip::name).Field("length", &AudioClip::length);

}  // namespace Engine

ENGINE_ENUM_AS(EngineFramePhase, Engine::FramePhase, "Engine.FramePhase", PhysicsSimulate, AfterPhysicsStep, Routines,
               Animation, EndOfFrame);
