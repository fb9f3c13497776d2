# Sourced by the check scripts: list_files prints, NUL-separated, the C++ files of the current folder's
# tree: those git tracks (and the untracked ones it does not ignore) in a checkout, every one elsewhere.
list_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard -- '*.h' '*.hpp' '*.inl' '*.cpp' '*.cc'
    else
        find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.cpp' -o -name '*.cc' \) \
            -not -path './build/*' -print0
    fi
}
