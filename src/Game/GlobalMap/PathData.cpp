/*
 * Derives a trip's timing and geometry from its stored corners and times. Nothing derived is
 * cached, so each call reflects the current Path and clock. Progress turns time into a share of
 * the trip, and EvaluetePosition turns such a share into a point by looking up its segment in
 * PathProgress.
 */
#include "Game/GlobalMap/PathData.h"

#include <algorithm>
#include <cmath>

#include "Systems/TimeManager/TimeManager.h"
#include "engine/types/TypeRegistry.h"

namespace Game::GlobalMap {

using Engine::Vector3;

float PathData::TotalDistance() const {
    float total = 0.0f;
    for (std::size_t i = 1; i < Path.size(); ++i) total += Vector3::Distance(Path[i - 1], Path[i]);
    return total;
}

Engine::TimeSpan PathData::CurrentTime() const { return EndTime - Systems::TimeManager::TimeManager::RuntimeTime(); }

Engine::TimeSpan PathData::TotalTime() const { return EndTime - StartTime; }

float PathData::Progress() const { return ProgressAt(Systems::TimeManager::TimeManager::RuntimeTime()); }

float PathData::ProgressAt(const Engine::DateTime& now) const {
    const double total = TotalTime().TotalSeconds();
    // PathManager::OnFrame finishes a trip on a share greater than 1, so exactly 1 would not end
    // it; nextafter gives the smallest float above 1.
    if (total == 0.0) return now < EndTime ? 0.0f : std::nextafter(1.0f, 2.0f);
    // A 40 s trip with 10 s left gives 1 - 10 / 40 = 0.75. The result is left unclamped because
    // values above 1 signal the end.
    return static_cast<float>(1.0 - (EndTime - now).TotalSeconds() / total);
}

std::vector<float> PathData::PathProgress() const {
    std::vector<float> shares(Path.size(), 0.0f);
    const float total = TotalDistance();
    if (total <= 0.0f) return shares;
    float along = 0.0f;
    // Corners lying 0, 30 and 100 units along the path get the shares 0, 0.3 and 1.
    for (std::size_t i = 1; i < Path.size(); ++i) {
        along += Vector3::Distance(Path[i - 1], Path[i]);
        shares[i] = along / total;
    }
    return shares;
}

Vector3 PathData::EvaluetePosition(float progress) const {
    if (Path.size() < 2) return Vector3();
    if (TotalDistance() <= 0.0f) return Path.front();
    const float p = std::clamp(progress, 0.0f, 1.0f);
    const std::vector<float> q = PathProgress();
    // With shares 0, 0.3, 1 and p = 0.65 the search stops at a = 1, and t = (0.65 - 0.3) / 0.7 =
    // 0.5, halfway along the second segment.
    std::size_t a = 0;
    while (a + 1 < q.size() && q[a + 1] < p) ++a;
    // Rounding may leave the last share just below p: the last segment still answers.
    a = std::min(a, Path.size() - 2);
    const float length = q[a + 1] - q[a];
    // Two equal corners make a segment of length 0; t = 0 avoids dividing by it.
    const float t = length > 0.0f ? std::clamp((p - q[a]) / length, 0.0f, 1.0f) : 0.0f;
    return Path[a] + (Path[a + 1] - Path[a]) * t;
}

std::string PathData::ToString() const {
    std::string points;
    for (const Vector3& point : Path) points += point.ToString();
    return "[PathData] Path Count " + std::to_string(Path.size()) + "; Start Time " + StartTime.ToString() +
           "; End Time " + EndTime.ToString() + " \n " + points;
}

ENGINE_TYPE(PathData, "Game.GlobalMap.PathData")
    .Field("StartTime", &PathData::StartTime)
    .Field("EndTime", &PathData::EndTime)
    .Field("HighSpeed", &PathData::HighSpeed)
    .Field("LowSpeed", &PathData::LowSpeed)
    .Field("IsDrift", &PathData::IsDrift)
    .Field("Path", &PathData::Path)
    .Field("Destination", &PathData::Destination)
    .Property("Speed", &PathData::Speed, &PathData::SetSpeed);

}  // namespace Game::GlobalMap
