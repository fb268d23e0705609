#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the given .cpp files, or over the whole game, its tools and its tests. That
# takes minutes, so ./check leaves it out. JOBS limits the number of cores. It needs clang-tidy 19, which Debian 12
# has as a package of its own: apt-get install clang-tidy-19
#
#   tools/tidy.sh [FILE...]
set -euo pipefail
source "$(dirname "$0")/setup.sh"

tidy=clang-tidy-19 # The older ones do not know enough C++20.
command -v $tidy >/dev/null || { echo "This needs the package $tidy: apt-get install $tidy" >&2; exit 1; }

files=("$@")
[ $# -gt 0 ] || mapfile -t files < <(find "$root/src" "$root/tools" "$root/tests" -name '*.cpp' | sort)
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null)

# clang cannot read the header that g++ has precompiled. Going without it also shows up a missing include.
commands=$root/build/tidy
mkdir -p "$commands"
sed -E 's/ -include [^ ]*cmake_pch\.hxx//' "$root/build/compile_commands.json" >"$commands/compile_commands.json"

# Most of a file's time would otherwise go on library templates that nothing uses.
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${JOBS:-$(nproc)}" $tidy --quiet -p "$commands" \
    --extra-arg=-fdelayed-template-parsing --extra-arg=-w --extra-arg=-fno-caret-diagnostics
