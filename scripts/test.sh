#!/usr/bin/env bash
# Installs the packages; checks the libraries keep the layout order
# (scripts/check-layers.sh); compiles every translation unit alone, syntax only,
# with g++ (scripts/check-single-files.sh); builds the client, its tools and
# benchmarks (g++) and runs the tool checks against them; builds every test program under
# AddressSanitizer and UBSan (clang) and runs every test there; then each fuzz
# target briefly; then the tests of the threaded folders under ThreadSanitizer.
# Each test program is compiled once (twice for the threaded folders). Prints the
# time of each stage at the end, also when a stage fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# CORVANE_JOBS caps the parallel jobs on a machine shared with other work.
jobs=${CORVANE_JOBS:-$(nproc)}
fuzz_seconds=${FUZZ_SECONDS:-30}
# The tree options (debug information, unity batches, compiler cache), shared with run.sh.
source scripts/tree-options.sh
# The sanitizer and fuzz trees are removed once their stage has passed, so the
# four trees never take disk space at once; CORVANE_KEEP_TREES=1 keeps them.
drop_tree() {
  if [ "${CORVANE_KEEP_TREES:-0}" != 1 ]; then rm -rf "$1"; fi
}

stage_names=()
stage_seconds=()
stage_name=
stage_start=0
# The tree whose tests the current stage runs (for the digest of failures at the end).
test_tree=
end_stage() {
  if [ -n "$stage_name" ]; then
    stage_names+=("$stage_name")
    stage_seconds+=($((SECONDS - stage_start)))
    stage_name=
  fi
}
# stage NAME: the stage NAME begins (and the one before it ends).
stage() {
  end_stage
  stage_name=$1
  stage_start=$SECONDS
  test_tree=
  echo "== $1 ($(df -h --output=avail . | tail -1 | tr -d ' ') free)"
}
report_stages() {
  local status=$? failed=${stage_name:-}
  end_stage
  echo "== stage times"
  local i
  for i in "${!stage_names[@]}"; do
    printf '%-24s %3d:%02d%s\n' "${stage_names[$i]}" $((stage_seconds[i] / 60)) $((stage_seconds[i] % 60)) \
      "$([ "${stage_names[$i]}" = "$failed" ] && [ "$status" -ne 0 ] && echo "  (failed)")"
  done
  printf '%-24s %3d:%02d\n' "total" $((SECONDS / 60)) $((SECONDS % 60))
  # A failed test stage ends with the last lines of its failed tests' outputs.
  if [ "$status" -ne 0 ] && [ -n "$test_tree" ]; then bash scripts/failed-tests-digest.sh "$test_tree"; fi
}
trap report_stages EXIT

stage "layers"
bash scripts/check-layers.sh
# The trees below compile in unity batches, which hide a file's missing include.
stage "file by file"
bash scripts/check-single-files.sh "$jobs"
stage "build"
configure_plain_tree
cmake --build build -j"$jobs"
stage "tests"
test_tree=build
echo "tool checks of the plain build (the unit tests run in the sanitizer tree)"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 300

# One clang tree serves AddressSanitizer with UBSan and the fuzz targets, so
# the libraries are compiled twice (plain and sanitized), not three times: it
# builds the test executables, the tools the tool checks run and the fuzz
# targets, no benchmarks.
stage "sanitizer build"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCORVANE_FUZZ=ON "${tree_options[@]}"
targets=(corvane_tests)
if compgen -G "tests/fuzz/fuzz_*.cpp" >/dev/null; then targets+=(fuzz_targets); fi
cmake --build build-fuzz -j"$jobs" --target "${targets[@]}"
stage "sanitizer tests"
test_tree=build-fuzz
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-fuzz --output-on-failure -j"$jobs" --timeout 600

if compgen -G "tests/fuzz/fuzz_*.cpp" >/dev/null; then
  stage "fuzz"
  # A sanitized fuzzer grows to about half a gigabyte in its run: at most as many run
  # at once as the cores and the available memory (a gigabyte each) allow, so that
  # the targets together never exhaust the machine's memory.
  avail_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
  fuzz_slots=$(( avail_mb / 1024 ))
  [ "$fuzz_slots" -le "$jobs" ] || fuzz_slots=$jobs
  [ "$fuzz_slots" -ge 1 ] || fuzz_slots=1
  echo "fuzz targets, ${fuzz_seconds}s each, ${fuzz_slots} at a time"
  declare -A fuzz_names=()
  failed=0
  # Waits for one running target and reports it.
  reap_one() {
    local pid status=0
    wait -n -p pid || status=$?
    local name=${fuzz_names[$pid]}
    unset "fuzz_names[$pid]"
    if [ "$status" -eq 0 ]; then echo "fuzz $name: ok"; else echo "fuzz $name: FAILED"; tail -40 "build-fuzz/$name.log"; failed=1; fi
  }
  for target in build-fuzz/tests/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus_seed="tests/fuzz/corpus/${name#fuzz_}"
    work=$(mktemp -d)
    [ -d "$corpus_seed" ] && cp -r "$corpus_seed"/. "$work"/
    while [ "${#fuzz_names[@]}" -ge "$fuzz_slots" ]; do reap_one; done
    "$target" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=0 "$work" \
      >"build-fuzz/$name.log" 2>&1 &
    fuzz_names[$!]=$name
  done
  while [ "${#fuzz_names[@]}" -gt 0 ]; do reap_one; done
  [ "$failed" -eq 0 ] || exit 1
fi
drop_tree build-fuzz

# ThreadSanitizer needs the low address space it maps its shadow into; with a
# randomised layout a process can start where the shadow must go and die with
# "unexpected memory mapping". Without randomisation (setarch -R, where the
# kernel allows it) the layout is fixed, so every run starts or none does; a
# probe program tells which before the long build.
stage "thread sanitizer build"
tsan_run=()
if setarch "$(uname -m)" -R true 2>/dev/null; then tsan_run=(setarch "$(uname -m)" -R); fi
probe_dir=$(mktemp -d)
printf '#include <thread>\nint main() { std::thread t([] {}); t.join(); }\n' >"$probe_dir/probe.cpp"
c++ -std=c++20 -fsanitize=thread -pthread "$probe_dir/probe.cpp" -o "$probe_dir/probe"
if ! ${tsan_run[@]+"${tsan_run[@]}"} "$probe_dir/probe"; then
  echo "thread sanitizer: a probe program does not start here (${tsan_run[*]:-no setarch -R})" >&2
  exit 1
fi
rm -rf "$probe_dir"
cmake -S . -B build-tsan -G Ninja -DCORVANE_TSAN=ON -DCORVANE_BENCH=OFF "${tree_options[@]}"
# Test discovery runs the executables while building, so the build runs the same way.
${tsan_run[@]+"${tsan_run[@]}"} cmake --build build-tsan -j"$jobs" --target corvane_tests
stage "thread sanitizer tests"
test_tree=build-tsan
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
  ${tsan_run[@]+"${tsan_run[@]}"} ctest --test-dir build-tsan --output-on-failure -j"$jobs" --timeout 600
drop_tree build-tsan
end_stage
echo "== all tests passed"
