#!/usr/bin/env bash
# Compiles every translation unit of the tree on its own, syntax only, with g++, the
# plain tree's compiler (the sanitizer trees build with clang, so each compiler sees
# every file): a file that compiles only because an earlier file of its unity batch
# included what it uses fails here, as does one that only g++ refuses. The fuzz
# targets, which only a clang tree builds, take the compile command of a test fixture
# (the same include folders and definitions) with their own file. The tree it
# configures (build-single/) builds nothing but the generated schema headers and is
# removed at the end.
# Usage: scripts/check-single-files.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
tree=build-single
CC=gcc CXX=g++ cmake -S . -B "$tree" -G Ninja -DCORVANE_UNITY=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_DEBUG_INFO=lines >/dev/null
mapfile -t headers < <(ninja -C "$tree" -t targets all | sed -n 's/^\(.*\.pb\.h\): .*/\1/p')
# The schema compiler's notes (an import a schema keeps as specified) are the build
# stage's to show; here its output shows only when it fails.
if ! generated=$(ninja -C "$tree" --quiet "${headers[@]}" 2>&1); then
  printf '%s\n' "$generated" >&2
  exit 1
fi
# Every compile but the schema library's, whose files share a precompiled header.
mapfile -t commands < <(jq -r '.[] | select(.command | contains("cmake_pch") | not) | .command' \
  "$tree/compile_commands.json")
fixture=$(jq -r 'map(select(.file | test("/tests/support/[^/]*[.]cpp$"))) | first | .command' \
  "$tree/compile_commands.json")
for src in tests/fuzz/fuzz_*.cpp; do
  [ -e "$src" ] && commands+=("${fixture% -c *} -c $PWD/$src")
done
echo "check-single-files: ${#commands[@]} translation units, each alone"
cd "$tree"
if ! printf '%s\n' "${commands[@]}" |
  xargs -d '\n' -n 1 -P "$jobs" sh -c 'eval "$1 -fsyntax-only" || { echo "FAILED: ${1##* }" >&2; exit 1; }' _; then
  echo "check-single-files: the files marked FAILED do not compile on their own" >&2
  exit 1
fi
cd ..
rm -rf "$tree"
