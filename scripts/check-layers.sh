#!/usr/bin/env bash
# Fails when an #include runs against the layers of docs/architecture.md:
#
#   engine/    may include  engine/
#   platform/               engine/ platform/
#   src/                    engine/ platform/ src/
#   content/                engine/ platform/ src/ content/
#   app/                    engine/ platform/ src/ content/ app/
#
# and when the folders of engine/ (or of platform/) include each other in a cycle.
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

declare -A rank=([engine]=1 [platform]=2 [src]=3 [content]=4 [app]=5)

# Folds "a/./b/../c" into "a/c" in $norm (paths stay relative to ROOT; one that climbs out keeps "..").
normalize() {
    local part out=()
    local IFS=/
    for part in $1; do
        case "$part" in
            "" | .) ;;
            ..) if [ ${#out[@]} -gt 0 ] && [ "${out[-1]}" != ".." ]; then unset 'out[-1]'; else out+=(..); fi ;;
            *) out+=("$part") ;;
        esac
    done
    norm="${out[*]}"
}

# The ROOT-relative path an include of `name` from `file` opens, in $target (empty: none).
resolve() {
    local file="$1" name="$2" candidate
    target=""
    for candidate in "${file%/*}/$name" "$name" "src/$name" "content/scenes/$name" "app/session/$name"; do
        if [ -f "$candidate" ]; then
            normalize "$candidate"
            target="$norm"
            return
        fi
    done
}

layers=(engine platform src content app)
present=()
for top in "${layers[@]}"; do [ -d "$top" ] && present+=("$top"); done
[ ${#present[@]} -gt 0 ] || { echo "check-layers: no layer folders under $root" >&2; exit 1; }

failures=0
edges="$(mktemp)"
trap 'rm -f "$edges"' EXIT

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)"'
while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    [[ "${rest#*:}" =~ $include_re ]] || continue
    name="${BASH_REMATCH[1]}"
    from="${file%%/*}"
    resolve "$file" "$name"
    if [ -z "$target" ]; then
        echo "$file:$line: \"$name\" is found nowhere on the layers' include paths"
        failures=$((failures + 1))
        continue
    fi
    to="${target%%/*}"
    if [ "${rank[$to]:-99}" -gt "${rank[$from]}" ]; then
        echo "$file:$line: $from/ may not include $target (layer $to/)"
        failures=$((failures + 1))
        continue
    fi
    # Folder edges inside engine/ and platform/, for the cycle check.
    if [ "$from" = "$to" ] && { [ "$from" = engine ] || [ "$from" = platform ]; }; then
        a="${file#*/}"
        b="${target#*/}"
        a="${a%%/*}"
        b="${b%%/*}"
        [ "$a" != "$b" ] && [ -d "$from/$a" ] && [ -d "$from/$b" ] && echo "$from/$a $from/$b $file:$line" >>"$edges"
    fi
done < <(find "${present[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' \) -print0 |
    sort -z | xargs -0 -r grep -n -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true)

# tsort names the folders of each loop it finds, one loop after another; each loop is reported with
# the includes that run between its folders.
report_loop() {
    local members=" $* " a b where
    echo "folders include each other in a cycle (make one of them the lower): $*"
    while read -r a b where; do
        [[ "$members" == *" $a "* && "$members" == *" $b "* ]] && echo "  $where: $a -> $b"
    done <"$edges"
    failures=$((failures + 1))
}
if [ -s "$edges" ] && ! loops="$(cut -d' ' -f1,2 "$edges" | sort -u | tsort 2>&1 >/dev/null)"; then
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

if [ "$failures" -gt 0 ]; then
    echo "check-layers: $failures finding(s) against the layers (see docs/architecture.md, Layers)"
    exit 1
fi
echo "check-layers: the includes keep the layers"
