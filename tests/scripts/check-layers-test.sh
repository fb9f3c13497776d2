#!/usr/bin/env bash
# scripts/check-layers.sh on a small planted tree: a clean tree passes; each planted include against
# the layers or the ranks of src/ fails, named by file:line.
#
#   bash tests/scripts/check-layers-test.sh [path/to/check-layers.sh]
set -uo pipefail

check="${1:-$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One file of each layer, each including only what it may.
plant_clean_tree() {
    local root="$1"
    mkdir -p "$root"/{engine/log,engine/core,platform/Core,src/Game,content/scenes,app/session}
    mkdir -p "$root"/src/{CommonCode/Patterns,CommonCode/Scriptable/Powerups,Systems,Dialogue,AppRoot}
    printf '#pragma once\n' >"$root/engine/log/Debug.h"
    printf '#pragma once\n#include "engine/log/Debug.h"\n' >"$root/engine/core/Object.h"
    printf '#pragma once\n#include "engine/core/Object.h"\n' >"$root/platform/Core/Device.h"
    printf '#pragma once\n#include "platform/Core/Device.h"\n#include "engine/core/Object.h"\n' >"$root/src/Game/Player.h"
    printf '#pragma once\n#include "engine/core/Object.h"\n' >"$root/src/CommonCode/Patterns/Singleton.h"
    printf '#pragma once\n#include "CommonCode/Patterns/Singleton.h"\n' >"$root/src/CommonCode/Scriptable/Powerups/Effect.h"
    printf '#pragma once\n' >"$root/src/Systems/Clock.h"
    printf '#pragma once\n#include "Systems/Clock.h"\n' >"$root/src/Dialogue/Dialog.h"
    printf '#pragma once\n#include "Game/Player.h"\n' >"$root/src/AppRoot/Root.h"
    printf '#pragma once\n#include "Game/Player.h"\n' >"$root/content/scenes/Builder.h"
    printf '#pragma once\n' >"$root/app/session/Options.h"
    printf '#include "Options.h"\n#include "Builder.h"\n#include "Game/Player.h"\n' >"$root/app/session/Main.cpp"
}

source "$(dirname "$0")/check-support.sh"
# case name | file that gets one more include | the include | expected status | expected text
cases=(
    "clean tree||| 0 |check-layers: the includes keep the layers"
    "engine names a game header|engine/core/Object.h|Game/Player.h| 1 |engine/core/Object.h:3: engine/ may not include src/Game/Player.h (layer src/)"
    "engine climbs into src/|engine/core/Object.h|../../src/Game/Player.h| 1 |engine/core/Object.h:3: engine/ may not include src/Game/Player.h (layer src/)"
    "platform names a game header|platform/Core/Device.h|Game/Player.h| 1 |platform/Core/Device.h:3: platform/ may not include src/Game/Player.h (layer src/)"
    "game code names a scene builder|src/Game/Player.h|Builder.h| 1 |src/Game/Player.h:4: src/ may not include content/scenes/Builder.h (layer content/)"
    "content names the app|content/scenes/Builder.h|Options.h| 1 |content/scenes/Builder.h:3: content/ may not include app/session/Options.h (layer app/)"
    "engine folders in a cycle|engine/log/Debug.h|engine/core/Object.h| 1 |engine/log/Debug.h:2: engine/log -> engine/core"
    "an include found nowhere|engine/core/Object.h|nowhere/Gone.h| 1 |engine/core/Object.h:3: \"nowhere/Gone.h\" is found nowhere"
    "common code names game code|src/CommonCode/Patterns/Singleton.h|Game/Player.h| 1 |src/CommonCode/Patterns/Singleton.h:3: src/CommonCode (rank 2) may not include src/Game/Player.h (src/Game, rank 7)"
    "game code names the root|src/Game/Player.h|AppRoot/Root.h| 1 |src/Game/Player.h:4: src/Game (rank 7) may not include src/AppRoot/Root.h (src/AppRoot, rank 9)"
    "game code climbs to the root|src/Game/Player.h|../AppRoot/Root.h| 1 |src/Game/Player.h:4: src/Game (rank 7) may not include src/AppRoot/Root.h"
    "two folders of one rank in a cycle|src/Systems/Clock.h|Dialogue/Dialog.h| 1 |src/Systems/Clock.h:2: src/Systems -> src/Dialogue"
    "the game's effects include the game they join|src/CommonCode/Scriptable/Powerups/Effect.h|Game/Player.h| 0 |check-layers: the includes keep the layers"
    "a game folder without a rank|src/Nowhere/Thing.h|Game/Player.h| 1 |src/Nowhere/Thing.h: src/Nowhere/ has no rank"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name file include status expected <<<"$entry"
    status="${status// /}"
    expected="${expected# }"
    root="$work/$(tr ' ' '_' <<<"$name")"
    plant_clean_tree "$root"
    [ -n "$file" ] && mkdir -p "$(dirname "$root/$file")" && printf '#include "%s"\n' "$include" >>"$root/$file"
    expect "$name" "$root" "$status" "$expected"
done
exit $((failures > 0))
