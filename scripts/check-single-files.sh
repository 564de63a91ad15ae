#!/usr/bin/env bash
# Compiles every translation unit of the tree on its own, syntax only, with the
# sanitizer tree's compiler and options: a file that compiles only because an
# earlier file of its unity batch included what it uses fails here. The tree it
# configures (build-single/) builds nothing but the generated schema headers and
# is removed at the end.
# Usage: scripts/check-single-files.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
tree=build-single
CC=clang CXX=clang++ cmake -S . -B "$tree" -G Ninja -DCORVANE_FUZZ=ON -DCORVANE_UNITY=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_DEBUG_INFO=lines >/dev/null
mapfile -t headers < <(ninja -C "$tree" -t targets all | sed -n 's/^\(.*\.pb\.h\): .*/\1/p')
ninja -C "$tree" --quiet "${headers[@]}"
# Every compile but the schema library's, whose files share a precompiled header.
mapfile -t commands < <(jq -r '.[] | select(.command | contains("cmake_pch") | not) | .command' \
  "$tree/compile_commands.json")
echo "check-single-files: ${#commands[@]} translation units, each alone"
cd "$tree"
if ! printf '%s\n' "${commands[@]}" |
  xargs -d '\n' -n 1 -P "$jobs" sh -c 'eval "$1 -fsyntax-only" || { echo "FAILED: ${1##* }" >&2; exit 1; }' _; then
  echo "check-single-files: the files marked FAILED do not compile on their own" >&2
  exit 1
fi
cd ..
rm -rf "$tree"
