#!/usr/bin/env bash
# scripts/check-layers.sh on a scratch tree of three libraries: it passes on the
# tree as made, and fails, naming the place, on an upward include, on DEPS that
# name a library the table forbids or the library does not include, on DEPS
# missing one it includes, and on a table whose row uses a library above it.
#
#   check_layers_test.sh SOURCE_DIR
set -uo pipefail
check=$1/scripts/check-layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

make_tree() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree"/{low,mid/parts,top,tests/low}
  cd "$scratch/tree" || exit 1
  cat >README.md <<'EOF'
# scratch

## Layout

| library | may use | what it holds |
| --- | --- | --- |
| `low/` | none | the bottom |
| `mid/` | `low` | the middle |
| `top/` | `low`, `mid` | the top |
| `tests/<folder>/` | anything | tests |

## Next
EOF
  echo 'corvane_library(low DEPS fmt::fmt)' >low/CMakeLists.txt
  printf 'corvane_library(mid\n  DEPS low Threads::Threads)\n' >mid/CMakeLists.txt
  echo 'corvane_library(top DEPS low mid)' >top/CMakeLists.txt
  printf '#pragma once\n#include <string>\n' >low/Low.h
  printf '#include "mid/parts/Part.h"\n#include "low/Low.h"\n#include "fmt/format.h"\n' >mid/parts/Part.cpp
  printf '#pragma once\n#include "low/Low.h"\n' >mid/parts/Part.h
  printf '#include "mid/parts/Part.h"\n#include "low/Low.h"\n' >top/Top.cpp
  printf '#include "top/Top.h"\n' >tests/low/Low_test.cpp
}

failures=0
expect() {  # expect pass|fail PATTERN DESCRIPTION
  local want=$1 pattern=$2 what=$3 out status
  out=$(bash "$check" "$scratch/tree" 2>&1); status=$?
  if [ "$want" = pass ] && [ $status -ne 0 ]; then
    echo "FAIL: $what: exit $status"; echo "$out"; failures=$((failures + 1))
  elif [ "$want" = fail ] && { [ $status -ne 1 ] || ! grep -qE "$pattern" <<<"$out"; }; then
    echo "FAIL: $what: exit $status, expected 1 and /$pattern/"; echo "$out"; failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

make_tree
expect pass '' "the tree as made"

make_tree
printf '#pragma once\n#include <vector>\n\n#include "top/Top.h"\n' >mid/parts/Part.h
expect fail '^check-layers: mid/parts/Part.h:4: mid may not include "top/Top.h"' "an include of a library above"

make_tree
printf '#include "low/Low.h"\n  #  include "mid/parts/Part.h"\n' >low/Low.cpp
expect fail '^check-layers: low/Low.cpp:2: low may not include "mid/parts/Part.h"' "an indented include"

make_tree
echo 'corvane_library(mid DEPS low top)' >mid/CMakeLists.txt
expect fail 'mid/CMakeLists.txt: mid links top' "DEPS naming a library above"

make_tree
echo 'corvane_library(top DEPS low PRIVATE_DEPS fmt::fmt)' >top/CMakeLists.txt
expect fail 'top/CMakeLists.txt: top includes mid but its DEPS do not name it' "DEPS missing a library it includes"

make_tree
printf '#include "mid/parts/Part.h"\n' >top/Top.cpp
expect fail 'top/CMakeLists.txt: top links low but includes nothing of it' "DEPS naming a library it does not include"

make_tree
sed -i 's/| `low\/` | none |/| `low\/` | `top` |/' README.md
expect fail 'low may use top, which is not listed below it' "a row using a library above it"

[ $failures -eq 0 ] || exit 1
