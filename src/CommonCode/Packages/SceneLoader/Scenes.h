/*
 * Compile-time names of scenes, one constant for each, so that callers share a single spelling.
 * The text is what counts, and it often differs from the identifier: CONTENT_MANAGER holds
 * "FirstScene" and BUILD_MENU holds "UseManager". The values are plain C strings, so compare them
 * by content, since == would compare pointers.
 */
#pragma once
// The names of the game's scenes.
namespace Packages::SceneLoader {

struct Scenes {
    static constexpr const char* DEFAULT_SCENE = "DefaultScene";
    static constexpr const char* CONTENT_MANAGER = "FirstScene";
    static constexpr const char* LOADING_SCENE = "SceneLoader";
    static constexpr const char* MAIN_MENU = "MenuScene";
    static constexpr const char* GAME_SCENE = "GameScene";
    static constexpr const char* ADMIN_SCENE = "AdminScene";
    static constexpr const char* COLORPICKER_SCENE = "ColorPicker";
    static constexpr const char* BANNER_SCENE = "Banner";
    static constexpr const char* RATE_US = "RateUsWindow";
    static constexpr const char* BUILD_MENU = "UseManager";
    static constexpr const char* GLOBAL_MAP = "GlobalMap";
    static constexpr const char* WEATHER = "Weather";
    static constexpr const char* CUTSCENE = "NewGameCutscene";
    static constexpr const char* HELPER_INTERFACE = "HelperInterface";
    static constexpr const char* ERROR_DIALOG = "ErrorScene";
    static constexpr const char* DAILY_BONUS = "DailyBonus";
};

}  // namespace Packages::SceneLoader
