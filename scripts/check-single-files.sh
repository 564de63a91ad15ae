#!/usr/bin/env bash
# Compiles every translation unit of the tree on its own, syntax only, with the
# sanitizer tree's compiler and options: a file that compiles only because an
# earlier file of its unity batch included what it uses fails here. The tree it
# configures (build-single/) writes no objects and is removed at the end.
# Usage: scripts/check-single-files.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
tree=build-single
CC=clang CXX=clang++ cmake -S . -B "$tree" -G Ninja -DCORVANE_FUZZ=ON -DCORVANE_UNITY=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_DEBUG_INFO=lines \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$PWD/scripts/syntax-only.sh" >/dev/null
# Every C++ object but the generated schema code's, which is compiled with a
# precompiled header that a syntax-only tree does not write.
mapfile -t objects < <(ninja -C "$tree" -t targets all |
  sed -n 's/^\(.*\.cpp\.o\): CXX_COMPILER.*/\1/p' | grep -v '^proto/CMakeFiles/proto_schema\.dir/')
echo "check-single-files: ${#objects[@]} translation units, each alone"
# The generated headers come first, as the objects' order-only dependencies.
ninja -C "$tree" -j"$jobs" -k 0 --quiet "${objects[@]}"
rm -rf "$tree"
