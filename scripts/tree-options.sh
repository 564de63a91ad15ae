# shellcheck shell=bash
# Sourced by run.sh, test.sh and soak.sh: the options every build tree of the
# scripts is configured with, so that run.sh and test.sh configure the plain
# tree build/ alike and whichever runs second reuses the objects of the first.
# Line tables only, unless the caller asks for full debug information;
# unity batches, which halve a cold build, unless CORVANE_UNITY=OFF.
tree_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_DEBUG_INFO="${CORVANE_DEBUG_INFO:-lines}"
  -DCORVANE_UNITY="${CORVANE_UNITY:-ON}")

# A compiler cache when one is installed; the caller's CCACHE_* settings hold.
if command -v ccache >/dev/null 2>&1; then
  tree_options+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
fi

# configure_plain_tree [cmake options...]: the g++ tree build/ with the client,
# its tools and benchmarks; the unit tests are built in the sanitizer tree.
configure_plain_tree() {
  cmake -S . -B build -G Ninja -DCORVANE_UNIT_TESTS=OFF "${tree_options[@]}" "$@"
}
