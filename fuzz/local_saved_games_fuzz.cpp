// The cloud folder of LocalSavedGames: the input is a file name and its content (split at the first
// NUL byte). A name is refused or a file of exactly that name in the folder; listing and reading the
// folder never fails on what it finds, and an entry reads back as written.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Fuzz.h"
#include "platform/SavedGames/LocalSavedGames.h"
#include "platform/SignIn/ScriptedSignInBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Platform;
    // The process id keeps fuzz processes running side by side from clearing each other's folder.
    static const std::string folder = "/tmp/fuzz_local_saved_games_" + std::to_string(::getpid());
    // The static's initializer runs once per process, so one sign-in backend stays installed for
    // all inputs.
    static const bool signedIn = [] {
        auto signIn = std::make_shared<ScriptedSignInBackend>();
        signIn->AnswerAtOnce = true;
        signIn->Authenticate([](bool) {});
        SignInPlatform::SetCurrent(signIn);
        return true;
    }();
    (void)signedIn;
    const std::string text = Fuzz::Text(data, size);
    // The bytes "a", NUL, "bc" give the name "a" and the content "bc". Without a NUL the whole
    // input is the name and the content is empty; further NULs stay in the content.
    const auto split = text.find('\0');
    const std::string name = text.substr(0, split);
    const std::string content = split == std::string::npos ? std::string() : text.substr(split + 1);

    // Each input starts from an empty folder, so no file of an earlier input can be listed. The
    // error code overloads report failures without throwing.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    const bool plain = LocalSavedGames::NameProblem(name).empty();
    // Only a name that passed the check is joined to the path. The temporary stream closes at the
    // end of this statement, so the content is written before the folder is listed.
    if (plain) std::ofstream(folder + "/" + name, std::ios::binary) << content;

    LocalSavedGames games(folder);
    // Stays empty until the callback runs, so the check after Flush also catches a listing that
    // never answered.
    std::optional<SavedGameStatus> listed;
    games.FetchAllSavedGames(SavedGameSource::NetworkOnly, [&](SavedGameStatus s, std::vector<SavedGameMetadata> all) {
        listed = s;
        if (plain)
            Fuzz::Expect(std::any_of(all.begin(), all.end(), [&](const auto& g) { return g.Name == name; }),
                         "a plain name is not listed");
    });
    std::optional<SavedGameMetadata> opened;
    games.OpenWithAutomaticConflictResolution(name, SavedGameSource::NetworkOnly, SavedGameConflict::LastKnownGood,
                                              [&](SavedGameStatus s, SavedGameMetadata g) {
                                                  // Works in both directions: a plain name must open,
                                                  // and a refused one must not report Success.
                                                  Fuzz::Expect((s == SavedGameStatus::Success) == plain,
                                                               "the open disagrees with the name check");
                                                  opened = g;
                                              });
    // The callbacks write to locals by reference, so their results are looked at only after this
    // call.
    games.Flush();
    Fuzz::Expect(listed == SavedGameStatus::Success, "the folder could not be listed");
    if (plain && opened) {
        std::optional<SavedGameBytes> read;
        games.ReadBinaryData(*opened, [&](SavedGameStatus s, SavedGameBytes b) {
            if (s == SavedGameStatus::Success) read = std::move(b);
        });
        games.Flush();
        // A failed read leaves the optional empty and trips this check as well as changed bytes
        // do.
        Fuzz::Expect(read && std::string(read->begin(), read->end()) == content, "an entry reads back changed");
    }
    std::filesystem::remove_all(folder, ec);
    return 0;
}
