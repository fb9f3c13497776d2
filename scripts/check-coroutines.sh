#!/usr/bin/env bash
# Fails when a lambda that captures by value is written inside a `co_await` expression.
#
#   bash scripts/check-coroutines.sh [ROOT]     ROOT: the tree to check (default: this repository)
#
# g++ 12 destroys the captures of a lambda temporary in a co_await expression twice: a captured handle,
# shared pointer or string is released one time too many and frees what others still hold (seen as a
# use-after-free far from the cause). Name the lambda, or the awaited routine or task, before the await:
#     auto task = Engine::RunOnWorker([self] { ... });
#     co_await task;
# Captures of `this` and by reference are let through (nothing is destroyed). Comments and string
# literals are skipped; the check reads C++ sources only and takes about a second.
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
source "$(dirname "${BASH_SOURCE[0]}")/list-sources.sh"
cd "$root"


found="$(list_files | xargs -0 -r perl -e '
    for my $file (@ARGV) {
        open(my $in, "<", $file) or next;
        local $/;
        my $text = <$in>;
        close $in;
        next unless $text =~ /\bco_await\b/;
        # Blank out comments and literals, keeping the line breaks so line numbers stay true.
        $text =~ s{(//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'"'"'(?:\\.|[^'"'"'\\\n])*'"'"')}{
            my $t = $1; $t =~ s/[^\n]/ /g; $t }gse;
        while ($text =~ /\bco_await\b/g) {
            my $start = pos($text);
            my $depth = 0;
            my $i = $start;
            my $n = length $text;
            # The awaited expression ends at the first ";" (or unmatched closer) outside brackets.
            for (; $i < $n; ++$i) {
                my $c = substr($text, $i, 1);
                if ($c eq "(" || $c eq "{" || $c eq "[") { ++$depth; }
                elsif ($c eq ")" || $c eq "}" || $c eq "]") { last if $depth == 0; --$depth; }
                elsif ($c eq ";" && $depth == 0) { last; }
            }
            my $expr = substr($text, $start, $i - $start);
            # A lambda introducer: "[...]" then "(", "{", "mutable" or "->", not after a name, ")" or "]"
            # (that is a subscript).
            while ($expr =~ /\[([^\[\]]*)\]\s*(?=\(|\{|mutable\b|->)/g) {
                my $captures = $1;
                my $before = substr($expr, 0, $-[0]) =~ s/\s+$//r;
                next if $before =~ /[\w\)\]]$/;
                my @bad = grep { $_ ne "" && $_ ne "this" && $_ ne "&" && !/^&\s*\w+$/ }
                          map { s/^\s+|\s+$//gr } split(/,/, $captures);
                next unless @bad;
                my $line = 1 + (substr($text, 0, $start) =~ tr/\n//);
                (my $name = $file) =~ s{^\./}{};
                print "$name:$line: [$captures]\n";
            }
        }
    }
' | sort -u || true)"

if [ -n "$found" ]; then
    echo "check-coroutines: a lambda capturing by value is written inside a co_await expression (g++ 12"
    echo "destroys its captures twice); name the lambda or the awaited task before the co_await:"
    sed 's/^/  /' <<<"$found"
    exit 1
fi
echo "check-coroutines: no co_await expression holds a lambda that captures by value"
