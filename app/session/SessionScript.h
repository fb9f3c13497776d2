#pragma once
// A session script: one player action a line; blank lines and lines starting with "#" are skipped.
// Lines end with "\n", "\r\n" or "\r"; a UTF-8 byte-order mark at the start is skipped. A script
// file holds at most MaxBytes; an error shows control bytes of the line as \xNN.
//
//   click PATH              click the UI object at the path ("Canvas/Menu/Play")
//   choose incognito        play without signing in, when the start-up asks
//   choose sign-in          press the sign-in panel's platform button, when the start-up asks
//   choose slot N           pick save slot N (1..4) and connect
//   accept privacy          accept the privacy policy, when the start-up asks
//   wait DURATION           let game time pass: "2s", "500ms", "2m", "1.5s"
//   wait until scene NAME   until the scene is loaded
//   wait until player       until the player has been created (after a new game's intro)
//   move X Y DURATION       push the move stick (X right, Y forward, each -1..1) for a duration, running
//   look DX DY              turn the player's look: DX degrees of yaw (right), DY of pitch (the look's x angle)
//   press KEY               press and release a key of the keyboard ("Escape", "Enter", "A", "F1")
//   save                    save the slot being played (waits until one is)
//   quit                    leave the game (the slot being played is saved)
//   gather NAME             walk to the nearest object of that name and use its gather option through the
//                           interaction button
//   use NAME                walk to the nearest workbench of that name and open it (its menu's "Use")
//   craft ITEM [xN]         start the recipe of that item (N times, 1..10) by hand, or at the open workbench
//   wait until crafted      until the running craft is done
//   wait until island NAME  until the island streaming has reported that island loaded in this run
//   wait until islands loaded  until no island is left to load
//   advance clock DURATION  move the device clock forward by the duration without frames, as when the
//                           game is closed that long ("8h", "30m"); refused with --realtime
//   take crafted            take the finished craft of the open workbench
//   equip ITEM              equip the first inventory stack of that item
//   eat ITEM                eat or drink one of the first inventory stack of that consumable
//   build ITEM at X Z [rotate N]  build the item (the build menu's stack of it, else its recipe) with the
//                           build camera aimed down at the point, turned N steps, and accept
//   destroy NAME at X Z     destroy the placed part of that name nearest the point, through the build
//                           hub's destroy controller, and wait until it is gone
//   open MENU               click the HUD menu's button of that name ("Inventory", "Craft", "Build"),
//                           back on the HUD first when another screen is up
//   dump FILE               write the inventory, the equipment, the placed parts and the quests as
//                           text (once a slot is being played)
//   capture FILE            draw the frame at the screen's size and write it as a PNG
//   dump screens FILE       write the graphics drawn on the screen-space canvases and their buttons
//   double click PATH, hold PATH DURATION, drag PATH onto PATH, toggle PATH on|off, slide PATH VALUE,
//   type PATH = TEXT        operate the UI object at the path through the UI driver (paths may hold blanks)
//   expect PATH = TEXT      the text shown at the path must be TEXT ("\n" for a line break)
//   expect PATH shown|hidden  the object at the path must be active in the hierarchy, or not
//   interact NAME [OPTION]  walk to the nearest object of that name until it is the target, press the
//                           interaction button; a use menu is answered with the stick towards OPTION (the
//                           rest of the line; without it only a one-segment menu), then release and wait
//                           until the use completes
//   plant ITEM in NAME      interact NAME Plant, then the item-transfer panel's fill button once (the plot
//                           takes one ITEM); fails when the panel does not open or the plot refuses
//   wait until hint NAME    until the hint window shows the message NAME ("TutorialPhase1", "RunButton")
//   close hint              click the "Close" button of the hint on screen
//   tab NAME                press the player canvas's tab of that name (Inventory, Craft, Chat)
//   close                   press the player canvas's close button (the player canvas must be the root
//                           screen)
//   sleep in NAME           interact NAME Sleep, then the sleep dialog's action button; waits until the
//                           sleep has ended (the "Sleep" option active again)
//   read NAME               interact NAME Read, then the sign dialog's "Go" button
//   board NAME              interact NAME Use (a boat's helm), then wait until the map screen is the
//                           top-level screen; fails when the map scene does not load within the wait
//   select on map NAME      with the map shown, tap (the map's point and press actions) where the map
//                           camera sees NAME's map collider, or click its pointer when it has no active
//                           collider; fails when NAME is not on the map
//   wait until quest ID STATE  until the quest of that id is in that state ("New", "InProgress",
//                           "Complete", "RewardApplied")
//   take reward ID          with the journal open: that quest's view's info button, then "TakeReward";
//                           fails when the journal lists no such quest or the button is not usable
//   fish NAME               with a fishing rod equipped: face the nearest object of that name with a
//                           drop module, cast, press pull in the first pull window; done when the
//                           fishing has finished
//   sail to NAME [drift]    with the map shown: select on map NAME, then the island panel's paddle button
//                           (or its drift button); waits until the trip has started; fails with "not enough
//                           energy (needs N, has M)" when the refill dialog opens instead
//   wait until arrived      until the trip reports its arrival; fails when the trip ends without it
//   wait until rolled       until the open lootbox roulette's roll has finished (refused without one)
//   restore cloud           press "Ok" on the start-up's "GAME PROGRESS" panel (the cloud copies of
//                           missing slots are written); fails when the start-up passes without it
//   skip cloud              press "Cancel" on that panel (the device stays as it was)
//   developer quest LABEL ID  with --developer: set the quest test panel's quest to ID and run its command
//                           of that label ("Check quest", "Check giver success", ...); fails on the
//                           command's error
//   attack NAME [xN]        walk to the nearest living creature of that name until it is within the held
//                           weapon's reach, face it and swing with the attack action, waiting for each
//                           swing: N swings (1..50) unless it dies first, without a count until it is
//                           dead (fails when it still lives after 50, or is not reached within 120 s)
//   watch ad PLACEMENT      ask the ads service for an ad of that placement and wait for its answer
//                           (as long as the request may take); the answers count in the summary
//   play intro              on a new slot: wait until hint TutorialPhase2, look 90 0, wait until hint
//                           TutorialPhase1, walk ahead until hint TutorialPhase3, interact IntroChest; nothing
//                           when the slot's intro is done (the spawned player comes instead)
//   chat TEXT               with the chat panel shown: type TEXT into its input and press send
//   wait until chat TEXT    until the chat panel's shown history holds TEXT (bounded by 60 s of real time:
//                           the answers come through a socket)
//   friend NAME             press the add button of the chat tab of that name
//   buy NAME                buy the shop item of that ShopName through the shop (coins, a rewarded ad or
//                           the store) and wait until it is granted; fails when no item has the name, when
//                           it cannot be bought ("refused (none left)", "refused (cooling down)"), when the
//                           coins lack ("40 coins of 60"), or when the ad or the store grants nothing
//   tame NAME               interact NAME Tame, the item-transfer panel's fill button, then until the
//                           creature is tamed (fails with the panel's tip when no feed is in the inventory)
//   summon ITEM             the inventory's "Summon" on the item's first stack, then until the pet stands
//                           (fails with the tip when there is no place for it)
//   select recipe ITEM      click the recipe of that result in the open crafting panel's list (refused when
//                           it is not listed)
//   start craft             press the check panel's "Craft" (refused with the refusal text shown)
//   take daily bonus        with the "DailyBonus" scene loaded and a reward waiting: its "Take", until the
//                           reward is taken, then "Close" until the scene is unloaded; nothing when the
//                           scene is not loaded (nothing waits)
//   shop tab NAME           click the shop's tab of that name (the shop shown; refused when the tab is
//                           missing or hidden)
//   open box NAME           the confirmation's "Open" of the bought box (refused while it is disabled)
//   rate us yes|no|later    press the answer of the rate-us prompt; nothing when it is not shown
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

namespace AppHost {

struct SessionVerb;  // SessionVerbs.h: the table of verbs, how each is read and played

struct SessionStep {
    enum class Kind {
        Click,
        ChooseIncognito,
        ChooseSlot,
        AcceptPrivacy,
        Wait,
        WaitUntilScene,
        WaitUntilPlayer,
        Move,
        Look,
        Press,
        Save,
        Quit,
        Gather,
        Use,
        Craft,
        WaitUntilCrafted,
        TakeCrafted,
        Equip,
        Dump,
        Build,
        Destroy,
        Eat,
        Interact,
        WaitUntilIsland,
        WaitUntilIslandsLoaded,
        AdvanceClock,
        Open,
        Plant,
        WaitUntilHint,
        CloseHint,
        Capture,
        DumpScreens,
        DoubleClick,
        Hold,
        Drag,
        Toggle,
        Slide,
        Type,
        ExpectText,
        ExpectShown,
        ExpectHidden,
        Sleep,
        Read,
        ChooseSignIn,
        Board,
        SelectOnMap,
        WaitUntilQuest,
        TakeReward,
        Fish,
        SailTo,
        WaitUntilArrived,
        RestoreCloud,
        SkipCloud,
        DeveloperQuest,
        Attack,
        WatchAd,
        PlayIntro,
        Chat,
        WaitUntilChat,
        Friend,
        Buy,
        Tab,
        ClosePlayerCanvas,
        TameCreature,
        SummonPet,
        SelectItem,
        UseItem,
        SplitItem,
        DestroyItem,
        SelectRecipe,
        StartCraft,
        WaitUntilRolled,
        TakeDailyBonus,
        ShopTab,
        OpenBox,
        RateUs
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;      // the line as written, trimmed
    std::string argument;  // path, scene, key, object or item name, file
    std::string item;      // plant: the item put in; sail to: "drift" or empty
    std::string second;    // drag: the target's path; type, expect: the text
    double seconds = 0.0;  // wait, move
    float x = 0.0f;        // move: stick right; look: degrees to the right; build, destroy: X
    float y = 0.0f;        // move: stick forward; look: degrees of pitch (the look's x angle); build, destroy: Z
    int slot = 0;          // choose slot
    int count = 1;  // craft: times; build: rotation steps; wait until quest, take reward, developer quest: the quest id
    const SessionVerb* verb = nullptr;  // the row of the verb table that read the line
};

struct SessionScript {
    static constexpr std::size_t MaxBytes = 16 * 1024 * 1024;

    std::string source;  // file name, or "default session"
    std::vector<SessionStep> steps;

    // Throws ScriptError naming the first bad line.
    static SessionScript Parse(const std::string& text, const std::string& source);
};

class ScriptError : public std::exception {
public:
    ScriptError(std::string source, int line, std::string message);
    const char* what() const noexcept override { return text_.c_str(); }
    int Line() const { return line_; }

private:
    int line_;
    std::string text_;
};

}  // namespace AppHost
