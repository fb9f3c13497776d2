/*
 * Supplies the records, models and registry that the save tests run through the serializers and
 * the driver. Each ENGINE_TYPE line ties a struct to a name and its listed fields, which show up
 * in the tests as storage keys and JSON member names. Models hold their records by shared pointer
 * and trade them through Data and InjectData, while TestRegistry keeps the models and raises an
 * event for those added through AddModel.
 */
#pragma once
// Records and models shared by the save tests.
#include <memory>
#include <string>
#include <vector>

#include "Architecture/Providers/State/IDataHandler.h"
#include "Architecture/Providers/State/SerializationKeyAttribute.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/types/TypeRegistry.h"

namespace SaveTests {

using Architecture::State::Providers::DataTag;
using Architecture::State::Providers::IDataHandler;

struct SpawnData {
    int Count = 0;
    float Speed = 0.0f;
    std::string Name;
    Engine::Vector3 Position;
    Engine::SceneObject* Object = nullptr;  // an engine object: never stored
};
// Field order is part of the expected text: tests compare stored JSON that starts with Count, then
// Speed, Name and Position. Reordering or renaming fields breaks those comparisons.
ENGINE_TYPE(SpawnData, "Game.PlayerSpawn.SpawnData")
    .Field("Count", &SpawnData::Count)
    .Field("Speed", &SpawnData::Speed)
    .Field("Name", &SpawnData::Name)
    .Field("Position", &SpawnData::Position)
    .Field("Object", &SpawnData::Object);

struct ClockData {
    double Hours = 0.0;
};
ENGINE_TYPE(ClockData, "Game.Clock.ClockData").Field("Hours", &ClockData::Hours);

struct EmptyData {};
ENGINE_TYPE(EmptyData, "Game.EmptyData");

struct KeyedBase {
    virtual ~KeyedBase() = default;
    int Value = 0;
};
// The attribute replaces the full name as the storage key, so the JSON preference record lands
// under CustomKey.
ENGINE_TYPE(KeyedBase, "Game.KeyedBase")
    .Attribute(Architecture::State::Providers::SerializationKeyAttribute{"CustomKey"})
    .Field("Value", &KeyedBase::Value);

struct KeyedDerived : KeyedBase {
    int Extra = 0;
};
// The attribute of the base is not inherited, and the derived fields are written ahead of the base
// ones, as in {"Extra":9,"Value":7}.
ENGINE_TYPE(KeyedDerived, "Game.KeyedDerived").Base<KeyedBase>().Field("Extra", &KeyedDerived::Extra);

struct Outer {
    struct Inner {
        int X = 0;
    };
};
ENGINE_TYPE_AS(Outer_Inner, Outer::Inner, "Game.Outer+Inner").Field("X", &Outer::Inner::X);

// The registry side of the driver's contract, as the framework's model registry offers it.
struct TestModel {
    virtual ~TestModel() = default;
};

struct TestRegistry {
    std::vector<std::shared_ptr<TestModel>> models;
    Engine::Event<std::shared_ptr<TestModel>> OnModelCreated;
    const std::vector<std::shared_ptr<TestModel>>& Models() const { return models; }
    // The model is listed before the event is raised, so a listener already finds it in Models().
    // Pushing into models directly raises nothing, which is how tests set up models that exist
    // before the driver.
    void AddModel(std::shared_ptr<TestModel> m) {
        models.push_back(m);
        OnModelCreated.Raise(m);
    }
};

// A model with two records, declared spawn first.
struct TwoRecordModel : TestModel, IDataHandler<SpawnData>, IDataHandler<ClockData> {
    // Both records stay null until something injects them.
    std::shared_ptr<SpawnData> spawn;
    std::shared_ptr<ClockData> clock;
    std::vector<std::string> calls;
    int stateUpdated = 0;

    std::shared_ptr<SpawnData> Data(DataTag<SpawnData> = {}) const override { return spawn; }
    std::shared_ptr<ClockData> Data(DataTag<ClockData> = {}) const override { return clock; }
    void InjectData(std::shared_ptr<SpawnData> d) override {
        calls.push_back("spawn");
        spawn = std::move(d);
    }
    void InjectData(std::shared_ptr<ClockData> d) override {
        calls.push_back("clock");
        clock = std::move(d);
    }
    void StateUpdated() override {
        calls.push_back("updated");
        ++stateUpdated;
    }
};

struct SpawnModel : TestModel, IDataHandler<SpawnData> {
    std::shared_ptr<SpawnData> data;
    int injected = 0;
    int stateUpdated = 0;
    std::shared_ptr<SpawnData> Data(DataTag<SpawnData> = {}) const override { return data; }
    void InjectData(std::shared_ptr<SpawnData> d) override {
        ++injected;
        data = std::move(d);
    }
    void StateUpdated() override { ++stateUpdated; }
};

struct PlainModel : TestModel {};

}  // namespace SaveTests
