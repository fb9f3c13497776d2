# Sourced by the tests of the check scripts: runs the check ($check) on a tree and compares.
failures=0

# expect NAME ROOT STATUS TEXT: the check on ROOT exits with STATUS and prints a line containing TEXT.
expect() {
    local name="$1" root="$2" status="$3" expected="$4" output actual
    output="$(bash "$check" "$root" 2>&1)"
    actual=$?
    if [ "$actual" != "$status" ] || ! grep -qF -- "$expected" <<<"$output"; then
        echo "FAILED: $name: expected status $status and the line"
        echo "    $expected"
        echo "  got status $actual and:"
        sed 's/^/    /' <<<"$output"
        failures=$((failures + 1))
    else
        echo "ok: $name"
    fi
}
