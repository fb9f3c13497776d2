// Build matrices through the slot: the save signal writes them, a commit makes them durable and the
// load signal of a fresh run (new database connection, no part left in the scene) rebuilds them.
#include <gtest/gtest.h>

#include <regex>

#include "BuildScene.h"
#include "Game/Core/BuildSystem/MatrixData.h"
#include "Game/Core/BuildSystem/MatrixPivot.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "support/VectorExpect.h"

using namespace BuildTests;
using Engine::Vector3Int;
using Patterns::SaveSystems::SaveController;

namespace {

class MatrixPersistence : public BuildScene {
protected:
    MatrixPersistence() {
        Part("TallWall", BuildType::Wall, {}, false, {2.0f, 4.0f, 0.2f}, 2);
        for (const char* kind : {"Foundation", "Floor", "Stairs"})
            templates->Register(std::string("DynamicNavMesh/") + kind, [](Engine::SceneObject&) {});
        PrefabsManager::Instance()->PrefabsList->AddModule(
            Engine::Ref<Engine::SceneObject>(templates->Get("TallWall")));
    }

    MatrixManager* Matrices() const { return MatrixManager::Instance(); }
    // Grid cell and world position are given separately: the dot carries only cells, and the
    // position is set on the copy. The part joins the matrix before Place, in the order of a real
    // placement. The check is an EXPECT because a fatal gtest assertion cannot be used in a
    // function that returns a value.
    BuildObjectComponent* Join(BuildObjectComponent* root, const std::string& name, Engine::Vector3 cells,
                               Engine::Vector3 position = {}) {
        auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get(name));
        copy->GetTransform().SetPosition(position);
        auto* part = copy->GetComponent<BuildObjectComponent>();
        const CarcassDot dot = Dot(part->BuildType, {}, cells);
        EXPECT_TRUE(Matrices()->NewElement(root, part, &dot)) << name << "\n" << log.Dump();
        part->Place(false, false);
        return part;
    }
    BuildRootObject* TurnedRoot(Engine::Vector3 position, float yaw) {
        auto* copy = Patterns::Pool::SmartPool::Instance()->Spawn(templates->Get("CaneFoundation"));
        // The turn has to be set before NewElement, which copies it into the new matrix.
        copy->GetTransform().SetPositionAndRotation(position, Engine::Quaternion::Euler(0, yaw, 0));
        auto* root = copy->GetComponent<BuildRootObject>();
        EXPECT_TRUE(Matrices()->NewElement(nullptr, root, nullptr));
        root->Place(false, false);
        return root;
    }
    // The save signal, then the commit that ends a save.
    void SaveAndCommit() {
        EXPECT_TRUE(SaveController::OnSave().Raise("OnSave", 1).empty()) << log.Dump();
        Db()->CommitTransactions();
    }
    // The next run: no part in the scene, the slot opened afresh (nothing cached), then the load signal.
    void FreshLoad() {
        // The parts are destroyed directly and not through the manager: the removal chain would
        // also delete their rows, and there would be nothing left to load.
        for (auto* part : runtime->FindObjectsOfType<BuildObjectComponent>()) runtime->DestroyImmediate(part->Owner());
        FreshLoadKeeping();
    }
    // The same with the parts in the scene kept.
    void FreshLoadKeeping() {
        // Reopening replaces the connection, so statements and references taken from the old one
        // must not be used afterwards. The log is cleared between reopening and loading, so later
        // checks see only what the load itself reports.
        Game::DataBase::DataBaseManager::Instance()->ReinitializeDatabase(1);
        log.Clear();
        EXPECT_TRUE(SaveController::OnLoad().Raise("OnLoad", 1).empty()) << log.Dump();
    }
    // "id object matrix cell root" of every part row in the file, by id.
    std::vector<std::string> FileParts() {
        // Reads through SQL and not through the table cache, so the result is what the database
        // holds. The order by id makes the list comparable as a whole.
        std::vector<std::string> out;
        auto& s = Db()->Connection()->Prepare(
            "select InstanceId, ObjectId, MatrixId, MatrixPosition, RootInstanceId from MatrixData order by "
            "InstanceId");
        while (s.Step())
            out.push_back(std::to_string(s.Int64(0)) + " " + std::string(s.Text(1)) + " " + std::to_string(s.Int64(2)) +
                          " " + std::string(s.Text(3)) + " " + std::to_string(s.Int64(4)));
        return out;
    }
    // "id size rotation" of every pivot row in the file, by id.
    std::vector<std::string> FilePivots() {
        std::vector<std::string> out;
        auto& s = Db()->Connection()->Prepare("select MatrixId, Size, Rotation from MatrixPivot order by MatrixId");
        while (s.Step())
            out.push_back(std::to_string(s.Int64(0)) + " " + std::string(s.Text(1)) + " " + std::string(s.Text(2)));
        return out;
    }
    // Returns null when no part in the scene has that id, which the tests use to see whether a row
    // was rebuilt.
    BuildObjectComponent* PartWithId(std::int32_t id) const {
        for (auto* part : runtime->FindObjectsOfType<BuildObjectComponent>())
            if (IdOf(part) == id) return part;
        return nullptr;
    }
    // Builds a line exactly as FileParts does, for example "601 CaneWall 600 (1,1,0) 0". The two
    // must change together.
    std::string Row(std::int32_t id, const std::string& object, std::int32_t matrix, const std::string& cell,
                    std::int32_t root) {
        return std::to_string(id) + " " + object + " " + std::to_string(matrix) + " " + cell + " " +
               std::to_string(root);
    }
    // Writes a pivot row past the manager, so a test can store texts that no real matrix would
    // produce.
    void StorePivot(std::int32_t id, const std::string& size, const std::string& rotation = "(0.000, 0.000, 0.000)") {
        auto pivot = std::make_shared<MatrixPivot>();
        pivot->MatrixId = id;
        pivot->Size = size;
        pivot->Rotation = rotation;
        Db()->WriteSingle(pivot, true);
    }
    // The root id is left at its default: a part stored this way names no root.
    void StorePart(std::int32_t id, const std::string& object, std::int32_t matrix, const std::string& cell,
                   const std::string& position = "(0.000, 0.000, 0.000)") {
        auto row = std::make_shared<MatrixData>();
        row->InstanceId = id;
        row->ObjectId = object;
        row->MatrixId = matrix;
        row->MatrixPosition = cell;
        row->Position = position;
        row->Rotation = "(0.000, 0.000, 0.000)";
        Db()->WriteSingle(row, true);
    }
};

TEST_F(MatrixPersistence, TwoMatricesComeBackWithTheirCellsPosesAndRoots) {
    BuildRootObject* a = TurnedRoot({0.0f, 0.0f, 0.0f}, -90.0f);
    BuildObjectComponent* tall = Join(a, "TallWall", {1, 1, 0}, {1.0f, 0.25f, 0.0f});
    BuildObjectComponent* b = Join(a, "CaneFoundation", {2, 0, 0}, {0.0f, 0.0f, -4.0f});
    BuildRootObject* c = TurnedRoot({20.0f, 0.0f, 20.0f}, 0.0f);
    BuildObjectComponent* wall = Join(c, "CaneWall", {-1, 1, 0}, {19.0f, 0.25f, 20.0f});
    // Ids, cells and sizes are kept as plain values, because the parts they are read from are
    // destroyed before loading.
    const std::int32_t aId = IdOf(a), tallId = IdOf(tall), bId = IdOf(b), cId = IdOf(c), wallId = IdOf(wall);
    const auto matrixA = Matrices()->FindMatrixById(aId);
    ASSERT_EQ(matrixA->FindIndexes(tall).size(), 2u);
    const Vector3Int tallCell = matrixA->FindIndex(tall), bCell = matrixA->FindIndex(b);
    const Vector3Int sizeA = matrixA->Size(), sizeC = Matrices()->FindMatrixById(cId)->Size();

    SaveAndCommit();
    EXPECT_TRUE(log.Has("[MatrixManager] -> SaveGameFiles."));
    EXPECT_TRUE(log.Has("[MatrixManager] -> Matrix Count: 2"));
    // The two-cell wall is written once, from its bottom cell; -90 degrees is stored as 270.
    EXPECT_EQ(FilePivots(),
              (std::vector<std::string>{
                  std::to_string(std::min(aId, cId)) + " " + MatrixPivot::SizeText(aId < cId ? sizeA : sizeC) + " " +
                      (aId < cId ? "(0.000, 270.000, 0.000)" : "(0.000, 0.000, 0.000)"),
                  std::to_string(std::max(aId, cId)) + " " + MatrixPivot::SizeText(aId < cId ? sizeC : sizeA) + " " +
                      (aId < cId ? "(0.000, 0.000, 0.000)" : "(0.000, 270.000, 0.000)")}));
    // Matrix c grew at its low x side when the wall joined at -1, so its root is expected in
    // (1,0,0) and the wall in (0,1,0).
    std::vector<std::string> expected = {
        Row(aId, "CaneFoundation", aId, MatrixData::MatrixPositionText(matrixA->FindIndex(a)), 0),
        Row(tallId, "TallWall", aId, MatrixData::MatrixPositionText(tallCell), aId),
        Row(bId, "CaneFoundation", aId, MatrixData::MatrixPositionText(bCell), aId),
        Row(cId, "CaneFoundation", cId, "(1,0,0)", 0), Row(wallId, "CaneWall", cId, "(0,1,0)", cId)};
    // stoi stops at the blank after the id, so the lines are sorted by number. Sorted as text, 10
    // would come before 9.
    std::sort(expected.begin(), expected.end(),
              [](const std::string& x, const std::string& y) { return std::stoi(x) < std::stoi(y); });
    EXPECT_EQ(FileParts(), expected);
    EXPECT_EQ(
        std::get<std::string>(
            Db()->Connection()->ExecuteScalar("select Rotation from MatrixData where InstanceId = ?", {aId}).value),
        "(0.000, 270.000, 0.000)");

    FreshLoad();
    // The manager outlives the fresh load, so two matrices also mean that the loaded ones replaced
    // the earlier ones and were not added to them.
    ASSERT_EQ(Matrices()->MatrixList().size(), 2u);
    const auto loadedA = Matrices()->FindMatrixById(aId), loadedC = Matrices()->FindMatrixById(cId);
    ASSERT_TRUE(loadedA && loadedC);
    EXPECT_EQ(loadedA->Size(), sizeA);
    EXPECT_EQ(loadedC->Size(), sizeC);
    // The turns are compared by what they do to a vector. -90 and 270 degrees are the same turn,
    // but their quaternions have opposite signs and would not compare equal.
    Testing::ExpectNear(loadedA->MatrixRotation * Engine::Vector3(1, 0, 0),
                        Engine::Quaternion::Euler(0, -90, 0) * Engine::Vector3(1, 0, 0), "matrix turn", 1e-4f);
    auto* newTall = PartWithId(tallId);
    auto* newA = dynamic_cast<BuildRootObject*>(PartWithId(aId));
    ASSERT_TRUE(newTall && newA && PartWithId(bId) && PartWithId(cId) && PartWithId(wallId)) << log.Dump();
    // Only the bottom cell is in the file. The second one follows from the height of the part's
    // template.
    EXPECT_EQ(loadedA->FindIndexes(newTall), (std::vector<Vector3Int>{tallCell, tallCell + Vector3Int::Up()}))
        << "the two-cell part fills both cells again";
    EXPECT_EQ(loadedA->FindIndex(PartWithId(bId)), bCell);
    // Parents are restored from the stored root ids, so a part has to find its root among the
    // parts rebuilt in the same load.
    EXPECT_EQ(newTall->GetParent(), newA);
    EXPECT_EQ(PartWithId(bId)->GetParent(), newA);
    EXPECT_EQ(PartWithId(wallId)->GetParent(), PartWithId(cId));
    EXPECT_EQ(newA->GetParent(), nullptr);
    for (auto* part : runtime->FindObjectsOfType<BuildObjectComponent>()) {
        SCOPED_TRACE(part->Owner()->Name());
        // The condition covers both comparisons before the "?": the root c and its wall belong to
        // cId, the other three parts to aId.
        EXPECT_EQ(part->MatrixId(), part == PartWithId(cId) || part == PartWithId(wallId) ? cId : aId);
    }
    Testing::ExpectNear(newTall->GetTransform().Position(), {1.0f, 0.25f, 0.0f}, "pose kept");
    Testing::ExpectNear(newA->GetTransform().EulerAngles(), {0.0f, 270.0f, 0.0f}, "turn kept", 1e-3f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Dump();
}

TEST_F(MatrixPersistence, ARootThatIsGoneIsWrittenAsZeroAndNoParentIsSetOnLoading) {
    BuildRootObject* a = TurnedRoot({}, 0.0f);
    BuildObjectComponent* b = Join(a, "CaneFoundation", {2, 0, 0});
    // Joined to b and not to a: from b's cell (2, 0, 0) the offset (1, 1, 0) leads to (3, 1, 0).
    BuildObjectComponent* wall = Join(b, "CaneWall", {1, 1, 0});
    ASSERT_EQ(wall->GetParent(), b);
    const std::int32_t wallId = IdOf(wall), aId = IdOf(a);
    runtime->DestroyImmediate(b->Owner());  // gone without the removal chain: the wall keeps its cell

    SaveAndCommit();
    const auto rows = FileParts();
    // The first foundation and the wall. The destroyed one gets no row, so the wall cannot name it
    // as its root and is written with 0.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(std::find(rows.begin(), rows.end(), Row(wallId, "CaneWall", aId, "(3,1,0)", 0)), rows.end());

    FreshLoad();
    ASSERT_NE(PartWithId(wallId), nullptr);
    EXPECT_EQ(PartWithId(wallId)->GetParent(), nullptr);
    // The cell does not depend on the root: the wall returns to its place in the grid even without
    // a parent.
    EXPECT_EQ(Matrices()->FindMatrixById(aId)->FindIndex(PartWithId(wallId)), Vector3Int(3, 1, 0));
}

// A part removed by a drop (the removal chain) and one destroyed without it (no chain: only the save
// notices) both stay gone; an emptied matrix keeps its pivot and is reported, not rebuilt.
TEST_F(MatrixPersistence, RemovedPartsStayGoneAndAnEmptiedMatrixIsNotRebuilt) {
    BuildRootObject* a = TurnedRoot({}, 0.0f);
    BuildObjectComponent* b = Join(a, "CaneFoundation", {2, 0, 0});
    BuildObjectComponent* dropped = Join(b, "CaneWall", {1, 1, 0});
    // The offset of -1 makes the grid grow at its low x side and moves a from x = 0 to x = 1.
    BuildObjectComponent* smashed = Join(a, "CaneWall", {-1, 1, 0});
    BuildRootObject* lone = TurnedRoot({30.0f, 0.0f, 0.0f}, 0.0f);
    const std::int32_t aId = IdOf(a), loneId = IdOf(lone);
    // Read after the last join, since the one before has just moved the root's cell.
    const std::string aCell = MatrixData::MatrixPositionText(Matrices()->FindMatrixById(aId)->FindIndex(a));
    SaveAndCommit();
    ASSERT_EQ(FileParts().size(), 5u);

    // A Ref turns false once its object is destroyed, so it can still be tested afterwards, which
    // a plain pointer could not.
    Engine::Ref<Engine::SceneObject> droppedObject = dropped->Owner();
    MatrixManager::RemovePart(b);  // the wall resting on it falls below the grid
    MatrixManager::RemovePart(lone);
    runtime->DestroyImmediate(smashed->Owner());
    // Gives the removal time to finish: the wall that lost its support must be gone before the
    // save looks at the grid.
    Frames(4);
    ASSERT_FALSE(droppedObject) << log.Dump();
    SaveAndCommit();
    // Four of the five rows are gone: the foundation and its wall, the lone root, and the smashed
    // wall whose destruction only this save could notice.
    EXPECT_EQ(FileParts(), (std::vector<std::string>{Row(aId, "CaneFoundation", aId, aCell, 0)}));
    EXPECT_EQ(FilePivots().size(), 2u) << "the emptied matrix keeps its pivot";

    FreshLoad();
    EXPECT_EQ(runtime->FindObjectsOfType<BuildObjectComponent>().size(), 1u);
    ASSERT_EQ(Matrices()->MatrixList().size(), 1u);
    EXPECT_EQ(Matrices()->MatrixList()[0]->Id, aId);
    // A pivot without part rows is reported and passed over, and the matrix after or before it
    // still loads.
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Matrix] No data loaded for " + std::to_string(loneId)));
    EXPECT_EQ(FilePivots().size(), 2u);
}

TEST_F(MatrixPersistence, StoredGridsAreOutsideInputCheckedRowByRow) {
    // The barrel is an entity and can be found as a prefab, but it has no part component. It tests
    // a row that names an existing object of the wrong sort.
    templates->Register("Barrel", [](Engine::SceneObject& o) { o.AddComponent<Patterns::ECS::GameEntity>(); });
    PrefabsManager::Instance()->PrefabsList->AddModule(Engine::Ref<Engine::SceneObject>(templates->Get("Barrel")));
    struct BadPivot {
        std::int32_t id;
        const char* size;
        const char* rotation;
        const char* log;
    };
    // The sizes fail in different ways: a negative side, one side that is too long, sides of 200
    // that make 8,000,000 cells together, and a text that breaks off. The last two rows have a
    // fine size but an infinite angle and a zero id.
    const BadPivot pivots[] = {
        {801, "(-1, 1, 1)", "(0.000, 0.000, 0.000)", "matrix 801 is skipped: its size \"(-1, 1, 1)\" is out of bounds"},
        {802, "(257, 1, 1)", "(0.000, 0.000, 0.000)", "matrix 802 is skipped"},
        {803, "(200, 200, 200)", "(0.000, 0.000, 0.000)", "matrix 803 is skipped"},
        {804, "(2, 1", "(0.000, 0.000, 0.000)", "matrix 804 is skipped"},
        {805, "(1, 1, 1)", "(0.000, Infinity, 0.000)", "matrix 805 is skipped: its rotation is not finite"},
        {0, "(1, 1, 1)", "(0.000, 0.000, 0.000)", "matrix.MatrixId == 0"},
    };
    for (const BadPivot& p : pivots) {
        StorePivot(p.id, p.size, p.rotation);
        // Each bad pivot gets a part row that would fit, 9801 for 801 and so on, so it cannot be
        // skipped merely for having no parts.
        StorePart(p.id + 9000, "CaneFoundation", p.id, "(0,0,0)");
    }
    // The one good pivot. Its x cells are 0 to 2, so x = 3 is the first one outside.
    StorePivot(900, "(3, 1, 1)");
    StorePart(901, "CaneFoundation", 900, "(0,0,0)", "(4.000, 0.000, 4.000)");
    StorePart(902, "CaneFoundation", 900, "(3,0,0)");   // beyond the grid
    StorePart(903, "CaneFoundation", 900, "(1,-1,0)");  // below it
    StorePart(904, "CaneFoundation", 900, "(1,0");      // damaged
    // This row and the next share the free cell (1,0,0) and are refused for other reasons, the
    // pose and the unknown prefab, so they never compete for it.
    StorePart(905, "CaneFoundation", 900, "(1,0,0)", "(0.000, Infinity, 0.000)");
    StorePart(906, "Ghost", 900, "(1,0,0)");
    StorePart(907, "Barrel", 900, "(2,0,0)");
    StorePart(908, "CaneFoundation", 777, "(0,0,0)");  // no pivot
    const auto storedParts = FileParts();
    const auto storedPivots = FilePivots();
    SaveAndCommit();  // no matrix yet: nothing is touched
    EXPECT_EQ(FileParts(), storedParts);
    EXPECT_EQ(FilePivots(), storedPivots);

    FreshLoad();
    ASSERT_EQ(Matrices()->MatrixList().size(), 1u) << log.Dump();
    EXPECT_EQ(Matrices()->MatrixList()[0]->Id, 900);
    const auto parts = runtime->FindObjectsOfType<BuildObjectComponent>();
    // Of the parts stored for matrix 900 just 901 may appear. A bad row costs only itself, not the
    // grid it belongs to.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(IdOf(parts[0]), 901);
    for (const BadPivot& p : pivots) EXPECT_TRUE(log.Has(Engine::LogLevel::Error, p.log)) << p.log;
    for (int id : {902, 903, 904})
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Matrix] [MatrixData] InstanceId " + std::to_string(id)))
            << id << "\n"
            << log.Dump();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Row 905 (CaneFoundation) is skipped: its pose is not finite"));
    EXPECT_TRUE(log.Has("Null prefab: Ghost"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Row 907 (Barrel) is skipped: its template is no construction part"));

    // The next save writes the loaded part; the rows no load used stay as they were.
    SaveAndCommit();
    // The loaded part is written again with the same content, and the refused rows are still
    // there: a save must not delete rows merely because no live part matches them.
    EXPECT_EQ(FileParts(), storedParts);
    EXPECT_EQ(FilePivots().size(), storedPivots.size());
}

TEST_F(MatrixPersistence, LoadingStopsWithoutRowsAndTheConstructorGuardsItsParts) {
    // This root is never saved. Its matrix is known to the manager but has no rows, so the first
    // load finds no pivot at all.
    BuildRootObject* kept = TurnedRoot({40.0f, 0.0f, 0.0f}, 0.0f);
    FreshLoadKeeping();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "[MatrixManager] -> Load: NULL Pivot NOT FOUND"));
    // Now there is a pivot but still no part row, so loading gets one step further before it
    // stops.
    StorePivot(910, "(1, 1, 1)");
    FreshLoadKeeping();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[MatrixManager] -> Load: NULL DATA NOT FOUND"));
    EXPECT_EQ(Matrices()->MatrixList().size(), 1u) << "nothing loaded: the list stays";

    // A stored id a live part already holds: the newcomer gets a fresh id and finds no row of its own.
    StorePart(IdOf(kept), "CaneWall", 910, "(0,0,0)");
    // A part of height 0 is written into its one cell.
    Part("FlatPart", BuildType::Stairs, {}, false, {1.0f, 1.0f, 1.0f}, 0);
    PrefabsManager::Instance()->PrefabsList->AddModule(Engine::Ref<Engine::SceneObject>(templates->Get("FlatPart")));
    StorePivot(911, "(1, 1, 1)");
    StorePart(912, "FlatPart", 911, "(0,0,0)");
    log.Clear();
    // A copy of the table's list, handed to the constructors below in place of the cached one.
    auto rows = *Db()->Table<MatrixData>();
    // The pivots are built in memory and the matrices made directly, so the constructor is tested
    // without the manager's own checks before it. "none" keeps its default id, which the
    // constructor reports as 0.
    MatrixPivot clash, flat, none;
    clash.MatrixId = 910;
    flat.MatrixId = 911;
    for (MatrixPivot* pivot : {&clash, &flat, &none}) pivot->Size = "(1, 1, 1)";
    BuildMatrix clashing(clash, rows, PrefabsManager::Instance());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Null Save Data CaneWall")) << log.Dump();
    // Without a row of its own the part still stands in its cell. Only the id differs from the
    // stored one, as the live root keeps that.
    ASSERT_TRUE(clashing.GetElement({0, 0, 0}));
    EXPECT_NE(IdOf(clashing.GetElement({0, 0, 0}).Get()), IdOf(kept));
    BuildMatrix flatMatrix(flat, rows, PrefabsManager::Instance());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Matrix] Cant write to matrix with size 0 FlatPart"));
    ASSERT_TRUE(flatMatrix.GetElement({0, 0, 0}));
    EXPECT_EQ(IdOf(flatMatrix.GetElement({0, 0, 0}).Get()), 912);
    // Counted after the two matrices above have spawned their parts, so a difference could only
    // come from the matrix without an id.
    const auto before = runtime->FindObjectsOfType<BuildObjectComponent>().size();
    BuildMatrix empty(none, rows, PrefabsManager::Instance());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Matrix] Constructor. 0 matrixID"));
    EXPECT_EQ(runtime->FindObjectsOfType<BuildObjectComponent>().size(), before) << "nothing spawned";
}

// An older slot's table lacks "RootInstanceId": opening the slot adds the column and keeps the rows
// (their roots read 0); a table that lacks it when a save comes is made again before the rows go in.
TEST_F(MatrixPersistence, AnOlderTableWithoutTheRootColumn) {
    // The slot's connection of the moment: a fresh load opens another.
    const auto sql = [this](const std::string& statement) { Db()->Connection()->Execute(statement); };
    // The older table is derived from the current create statement, so it follows later changes to
    // the other columns without a second copy here.
    const std::string current = std::get<std::string>(
        Db()->Connection()->ExecuteScalar("select sql from sqlite_master where name = 'MatrixData'").value);
    // Cuts from the quoted column name through the next comma and the blanks after it.
    const std::string older = std::regex_replace(current, std::regex(R"("RootInstanceId"[^,]*,\s*)"), "");
    // Guards the pattern: if it matched nothing, the test would run on the current table and prove
    // nothing.
    ASSERT_NE(older, current);
    // The cache goes first, because the table is replaced by plain SQL and cached rows would no
    // longer match it. The two rows are a foundation and a wall of matrix 600, written without a
    // root id.
    const auto makeOlder = [&] {
        Db()->DeleteCache<MatrixData>();
        sql("drop table MatrixData");
        sql(older);
        sql("insert into MatrixData (MatrixId, MatrixPosition, InstanceId, ObjectId, Rotation, Position) values "
            "(600, '(0,0,0)', 600, 'CaneFoundation', '(0.000, 0.000, 0.000)', '(8.000, 0.000, 0.000)'), "
            "(600, '(1,1,0)', 601, 'CaneWall', '(0.000, 0.000, 0.000)', '(9.000, 0.250, 0.000)')");
    };
    makeOlder();
    // The size (2, 2, 1) just reaches the wall's cell (1,1,0).
    StorePivot(600, "(2, 2, 1)");
    // Committed before the slot is reopened, so that the new connection finds the older table and
    // its rows.
    Db()->CommitTransactions();

    FreshLoad();  // the slot opens: the column is added
    ASSERT_EQ(Matrices()->MatrixList().size(), 1u) << log.Dump();
    ASSERT_TRUE(PartWithId(600) && PartWithId(601));
    EXPECT_EQ(PartWithId(601)->GetParent(), nullptr) << "the old row names no root";
    // The query behind this names the root column, so it could not even run if opening the slot
    // had not added it.
    EXPECT_EQ(FileParts(), (std::vector<std::string>{Row(600, "CaneFoundation", 600, "(0,0,0)", 0),
                                                     Row(601, "CaneWall", 600, "(1,1,0)", 0)}));

    // The column is taken away again while the slot stays open, so this time the save meets the
    // older table, not the opening. The parts 600 and 601 are still in the scene from the load.
    makeOlder();
    // Row 650 has neither a pivot nor a live part, so no save writes it again. It shows whether
    // the old content outlives the table being remade.
    sql("insert into MatrixData (MatrixId, MatrixPosition, InstanceId, ObjectId) values "
        "(650, '(0,0,0)', 650, 'CaneFoundation')");
    SaveAndCommit();
    EXPECT_EQ(FileParts(), (std::vector<std::string>{Row(600, "CaneFoundation", 600, "(0,0,0)", 0),
                                                     Row(601, "CaneWall", 600, "(1,1,0)", 0)}))
        << "the table was made again: the old rows went (650), this save's rows are in";
}

}  // namespace
