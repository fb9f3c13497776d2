#pragma once
// One boat trip: the corners of its navigation path, its start and end on the game clock
// (`TimeManager::RuntimeTime`) and its speed; saved whole as XML under "PATH_MANAGER".
//
// - Stored members, in the record's element order: `StartTime`, `EndTime`, `HighSpeed`, `LowSpeed`,
//   `IsDrift`, `Path`, `Destination` (the island's first design row), `Speed` (units per second).
// - `TotalDistance()`: the sum of the straight distances between consecutive points.
// - `CurrentTime()`: `EndTime` − now (negative after the end); `TotalTime()`: `EndTime` − `StartTime`.
// - `Progress()`: 1 − CurrentTime / TotalTime: 0 at the start, 1 at `EndTime`, above 1 afterwards. A
//   trip of no duration is 0 before `EndTime` and just above 1 from it (never 0 / 0), so it ends on
//   the next frame without a non-finite position.
// - `PathProgress()`: per point, its distance along the path / `TotalDistance` (all 0 for a path of
//   no length).
// - `EvaluetePosition(p)`: the point at the share p (clamped to 0..1) of the path's length; the zero
//   point with fewer than 2 points, the first point for a path of no length.
// - `ToString()`: "[PathData] Path Count {0}; Start Time {1}; End Time {2} \n {3}" (the points one
//   after another).
#include <string>
#include <vector>

#include "Game/GlobalMap/IslandData.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"

namespace Game::GlobalMap {

class PathData {
public:
    Engine::DateTime StartTime;
    Engine::DateTime EndTime;
    float HighSpeed = 0.0f;
    float LowSpeed = 0.0f;
    bool IsDrift = false;
    std::vector<Engine::Vector3> Path;
    IslandData Destination;

    float Speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }

    float TotalDistance() const;
    Engine::TimeSpan CurrentTime() const;
    Engine::TimeSpan TotalTime() const;
    float Progress() const;
    // The same at a given time of the game clock.
    float ProgressAt(const Engine::DateTime& now) const;
    std::vector<float> PathProgress() const;
    Engine::Vector3 EvaluetePosition(float progress) const;
    std::string ToString() const;

private:
    float _speed = 0.0f;
};

}  // namespace Game::GlobalMap
