#pragma once
// Writes the rows a matrix save collected into the current slot's game database, inside its open
// transaction (begun when none is open; the save's end commits it):
// - a "MatrixData" table without the "RootInstanceId" column is dropped and made again first (its
//   old rows go; opening a slot adds the column, so only a table changed since then gets here);
// - the part rows, then the pivots, each replacing the stored row of its key; other stored rows stay.
// `DeleteRows(ids)` deletes the part rows of those keys. Without a game database both log an error and
// write nothing; a database error reaches the caller (the save then does not count as saved).
#include <cstdint>
#include <memory>
#include <vector>

namespace Game::BuildSystem {

class MatrixData;
class MatrixPivot;

class MatrixSaveModule {
public:
    using Rows = std::vector<std::shared_ptr<MatrixData>>;
    using Pivots = std::vector<std::shared_ptr<MatrixPivot>>;

    static void Save(const Rows& rows, const Pivots& pivots);
    static void DeleteRows(const std::vector<std::int32_t>& instanceIds);
};

}  // namespace Game::BuildSystem
