#!/usr/bin/env bash
# Prints, for each test the last ctest run of BUILD_DIR failed, the last lines of its
# output, so that a failure shows its reason at the end of a long log.
#   failed-tests-digest.sh BUILD_DIR [LINES]
set -uo pipefail
build_dir=$1
lines=${2:-8}
failed="$build_dir/Testing/Temporary/LastTestsFailed.log"
log="$build_dir/Testing/Temporary/LastTest.log"
[ -f "$failed" ] && [ -f "$log" ] || exit 0
# Each line of the failed list reads "NUMBER:NAME".
cut -d: -f2- "$failed" | head -n 5 | while IFS= read -r name; do
  echo "== the end of $name's output"
  awk -v test="$name" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inside = ($0 == test); output = 0; next }
    inside && $0 == "Output:" { output = 1; getline; next }
    inside && output && $0 == "<end of output>" { inside = 0; output = 0; next }
    inside && output { print }
  ' "$log" | tail -n "$lines"
done
