#!/usr/bin/env bash
# Checks the libraries against the layout table of the README: each row names a
# library (its top folder) and the libraries it may use, bottom to top. Fails,
# naming file and line, on
#   - a row that may use a library not listed above it (the order has a cycle),
#   - an #include "folder/..." in a library of a top folder it may not use,
#   - a library whose CMake DEPS and PRIVATE_DEPS name a library it may not use or
#     does not include, or do not name one it includes (DEPS say what is used).
# Rows whose "may use" cell does not start with a library name or "none" (tests,
# tools, benchmarks) are not libraries and are not checked.
#
#   scripts/check-layers.sh [ROOT]      (default: the repository holding this script)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}
cd "$root"
readme=README.md
[ -f "$readme" ] || { echo "check-layers: no $readme in $root" >&2; exit 2; }

# "name|may use list" per library row, in table order. A row looks like
#   | `core/` | `platform` | what it holds |
rows=$(awk -F'|' '
  /^## / { inLayout = ($0 ~ /^## Layout/) ; next }
  inLayout && /^\|/ {
    name = $2; uses = $3
    if (name !~ /^ *`[a-z_]+\/` *$/) next
    gsub(/[ `\/]/, "", name)
    if (uses ~ /^ *none *$/) { print name "|"; next }
    if (uses !~ /^ *`[a-z_]+`/) next
    list = ""
    n = split(uses, parts, "`")
    for (i = 2; i <= n; i += 2) list = list " " parts[i]
    print name "|" list
  }' "$readme")
[ -n "$rows" ] || { echo "check-layers: $readme has no layout table with a \"may use\" column" >&2; exit 2; }

failed=0
fail() { echo "check-layers: $*"; failed=1; }

declare -A mayUse below
names=()
while IFS='|' read -r name uses; do
  names+=("$name")
  for used in $uses; do
    [ -n "${below[$used]:-}" ] || fail "$readme: $name may use $used, which is not listed below it"
  done
  mayUse[$name]=" $uses "
  below[$name]=1
done <<<"$rows"

is_library() { [ -n "${mayUse[$1]:-}" ]; }

for lib in "${names[@]}"; do
  [ -d "$lib" ] || continue
  allowed=${mayUse[$lib]}
  # Includes of a top folder of the tree that the library may not use.
  declare -A included=()
  while IFS=: read -r file line target; do
    [ -n "$file" ] || continue
    folder=${target%%/*}
    [ "$folder" = "$lib" ] && continue
    [ -d "$folder" ] || continue
    included[$folder]=1
    case "$allowed" in *" $folder "*) continue ;; esac
    fail "$file:$line: $lib may not include \"$target\" (it may use: $(echo $allowed))"
  done < <(grep -rnoE --include='*.h' --include='*.cpp' --include='*.cc' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/[^"]*"' "$lib" |
           sed -E 's/^([^:]*):([0-9]+):.*"([^"]*)"$/\1:\2:\3/')

  # The libraries named in DEPS and PRIVATE_DEPS of corvane_library(...).
  cmake_file=$lib/CMakeLists.txt
  grep -q 'corvane_library(' "$cmake_file" 2>/dev/null || continue
  deps=$(awk '
    /corvane_library\(/ { on = 1 }
    on { text = text " " $0 }
    on && /\)/ { on = 0 }
    END {
      sub(/^.*corvane_library\(/, "", text); sub(/\).*$/, "", text)
      n = split(text, words, /[ \t]+/); keep = 0
      for (i = 1; i <= n; i++) {
        if (words[i] == "DEPS" || words[i] == "PRIVATE_DEPS") { keep = 1; continue }
        if (keep && words[i] != "") print words[i]
      }
    }' "$cmake_file")
  declare -A linked=()
  for dep in $deps; do
    is_library "$dep" || continue
    linked[$dep]=1
    case "$allowed" in *" $dep "*) ;; *) fail "$cmake_file: $lib links $dep, which it may not use" ;; esac
    [ -n "${included[$dep]:-}" ] || fail "$cmake_file: $lib links $dep but includes nothing of it"
  done
  for used in "${!included[@]}"; do
    is_library "$used" || continue
    [ -n "${linked[$used]:-}" ] || fail "$cmake_file: $lib includes $used but its DEPS do not name it"
  done
  unset linked included
done

if [ "$failed" -ne 0 ]; then
  echo "check-layers: the order is the layout table of $readme; put a class where its readers may reach it" >&2
  exit 1
fi
echo "check-layers: ${#names[@]} libraries in order"
