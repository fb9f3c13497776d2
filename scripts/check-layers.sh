#!/usr/bin/env bash
# Fails when an #include runs against the layers of docs/architecture.md:
#
#   engine/    may include  engine/
#   platform/               engine/ platform/
#   src/                    engine/ platform/ src/
#   content/                engine/ platform/ src/ content/
#   app/                    engine/ platform/ src/ content/ app/
#
# when a folder of src/ includes a folder of a higher rank (the ranks below, the same as the table
# "Ranks inside src/" of docs/architecture.md), when a file of src/ lies in no ranked folder, and when
# folders include each other in a cycle: the folders of engine/, of platform/, and the ranked folders
# of src/ (folders joined into one area count as one).
#
#   bash scripts/check-layers.sh [ROOT]     ROOT: the tree to check (default: this repository)
#
# An include is found as the compiler would: beside the including file, then from ROOT ("engine/...",
# "platform/..."), src/, content/scenes/ and app/session/. Each finding is printed as file:line; an
# include found nowhere is a finding too (headers of the C++ library and the Debian dependencies are
# included with <...> and not checked). Exit status 0 when the tree keeps the layers, 1 otherwise.
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
root="$(cd "$root" && pwd)"
cd "$root"

# The ranks of src/: folder (under src/), rank, and the area it joins when it is not an area of its
# own. A file belongs to the longest folder that holds it; a folder includes only its own rank or lower.
src_ranks='
Architecture                    1
CommonCode                      2
Services                        3
Systems                         4
Dialogue                        4
Shaders                         4
Wrappers                        4
Packages                        4
CodeLinked/Settings             5
CodeLinked/Optimization         5 CodeLinked/Settings
Game                            7
CommonCode/Scriptable/Powerups  7 Game
Wrappers/Analytics/Modules      7
Wrappers/Chat                   7 Game
Systems/QuestSystem             7
Systems/HelperSystem            7
Systems/SoundSystem             7
Systems/DailyBonus              7
Systems/RateUs                  7
Systems/SeamlessWorld           7 Game
Systems/Weather/DayCycle        7 Game
CodeLinked/ApplicationLoaders   8
AssetsManagement                8 CodeLinked/ApplicationLoaders
Packages/Cloud                  8
CommonCode/Tools/Admin          8
CommonCode/Tools/Development    8 CommonCode/Tools/Admin
CommonCode/Tools/Screenshots    8 CommonCode/Tools/Admin
AppRoot                         9
'

layers=(engine platform src content app)
present=()
for top in "${layers[@]}"; do [ -d "$top" ] && present+=("$top"); done
[ ${#present[@]} -gt 0 ] || { echo "check-layers: no layer folders under $root" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

find "${present[@]}" -type f -print | sort >"$work/files"
grep -E '\.(h|hpp|inl|cpp)$' "$work/files" | tr '\n' '\0' |
    xargs -0 -r grep -n -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' >"$work/includes" || true
printf '%s\n' "$src_ranks" >"$work/ranks"

# One pass over the includes: the layer and rank findings go to stdout, the folder edges (from, to,
# file:line) to $work/edges.
status=0
awk -v edges="$work/edges" '
function normalize(path,    n, parts, out, k, i) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == ".." && k > 0 && out[k] != "..") { k--; continue }
        out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
}
function resolve(file, name,    dir, c, candidate) {
    dir = file
    sub(/\/[^\/]*$/, "", dir)
    for (c = 1; c <= 5; c++) {
        if (c == 1) candidate = dir "/" name
        else if (c == 2) candidate = name
        else if (c == 3) candidate = "src/" name
        else if (c == 4) candidate = "content/scenes/" name
        else candidate = "app/session/" name
        candidate = normalize(candidate)
        if (candidate in exists) return candidate
    }
    return ""
}
function top(path) { return substr(path, 1, index(path "/", "/") - 1) }
# The ranked folder of a file under src/ ("" when none holds it).
function area(path,    rest, best, f) {
    rest = substr(path, 5)
    best = ""
    for (f in rank)
        if ((rest == f || index(rest, f "/") == 1) && length(f) > length(best)) best = f
    return best
}
function finding(text) { print text; failures++ }
BEGIN { layer["engine"] = 1; layer["platform"] = 2; layer["src"] = 3; layer["content"] = 4; layer["app"] = 5 }
FILENAME ~ /ranks$/ { if (NF >= 2) { rank[$1] = $2; joins[$1] = NF >= 3 ? $3 : $1 }; next }
FILENAME ~ /files$/ {
    exists[$0] = 1
    if ($0 ~ /^src\// && $0 ~ /\.(h|hpp|inl|cpp)$/ && area($0) == "") {
        folder = $0
        sub(/^src\//, "", folder)
        folder = top(folder)
        if (!(folder in unranked)) {
            unranked[folder] = 1
            finding($0 ": src/" folder "/ has no rank (see docs/architecture.md, Ranks inside src/)")
        }
    }
    next
}
{
    # file:line:text, the text an include line.
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    text = substr(rest, length(line) + 2)
    if (!match(text, /"[^"]*"/)) next
    name = substr(text, RSTART + 1, RLENGTH - 2)
    target = resolve(file, name)
    where = file ":" line
    if (target == "") { finding(where ": \"" name "\" is found nowhere on the layers\x27 include paths"); next }
    from = top(file)
    to = top(target)
    if (!(to in layer) || layer[to] > layer[from]) {
        finding(where ": " from "/ may not include " target " (layer " to "/)")
        next
    }
    if (from != to) next
    if (from == "src") {
        a = area(file); b = area(target)
        if (a == "" || b == "") next
        if (rank[b] > rank[a]) {
            finding(where ": src/" a " (rank " rank[a] ") may not include " target " (src/" b ", rank " rank[b] ")")
        }
        a = "src/" joins[a]; b = "src/" joins[b]
    } else if (from == "engine" || from == "platform") {
        a = substr(file, length(from) + 2); b = substr(target, length(from) + 2)
        if (index(a, "/") == 0 || index(b, "/") == 0) next
        a = from "/" top(a); b = from "/" top(b)
    } else next
    if (a != b) print a, b, where > edges
}
END { exit failures > 0 }
' "$work/ranks" "$work/files" "$work/includes" >"$work/findings" || status=1
failures="$(wc -l <"$work/findings")"
cat "$work/findings"
touch "$work/edges"

# tsort names the folders of each loop it finds, one loop after another; each loop is reported with
# the includes that run between its folders (the first three of each arrow).
report_loop() {
    echo "folders include each other in a cycle (make one of them the lower): $*"
    awk -v members=" $* " 'index(members, " " $1 " ") && index(members, " " $2 " ") {
        arrow = $1 " -> " $2
        if (++count[arrow] <= 3) print "  " $3 ": " arrow
    }
    END { for (arrow in count) if (count[arrow] > 3) print "  ... and " count[arrow] - 3 " more " arrow }' "$work/edges"
    failures=$((failures + 1))
}
if [ -s "$work/edges" ] && ! loops="$(cut -d' ' -f1,2 "$work/edges" | sort -u | tsort 2>&1 >/dev/null)"; then
    loop=()
    while IFS= read -r entry; do
        if [[ "$entry" == *"input contains a loop"* ]]; then
            [ ${#loop[@]} -gt 0 ] && report_loop "${loop[@]}"
            loop=()
        else
            loop+=("${entry#tsort: }")
        fi
    done <<<"$loops"
    [ ${#loop[@]} -gt 0 ] && report_loop "${loop[@]}"
fi

if [ "$failures" -gt 0 ] || [ "$status" -ne 0 ]; then
    echo "check-layers: $failures finding(s) against the layers (see docs/architecture.md, Layers)"
    exit 1
fi
echo "check-layers: the includes keep the layers"
