#!/usr/bin/env bash
# The layers of src/ (ARCHITECTURE.md): a folder includes only from its own layer's folder and the
# layers below it. The one kind of include that may run up is a window opening another (a launch
# button), and each of those is listed below. The shared layers name no particular window in code.
# Usage: layers_test.sh SOURCE_DIR
set -euo pipefail
SRC="$1/src"

# Bottom first; a folder may include from folders before it in this list.
LAYERS=(platform data figures families admin records summaries cheques history app)

# Includes that run up: a window opening another. "file -> included header", paths under src/.
LAUNCHES=(
  "admin/frmLogin.cpp -> records/frmMain.h"
  "admin/frmLogin2.cpp -> records/frmMain.h"
  "records/frmMain_launch.cpp -> summaries/frmFull.h"
  "records/frmMain_launch.cpp -> cheques/frmCheque.h"
  "records/frmMain_launch.cpp -> cheques/frmOthCheque.h"
  "records/frmMain_launch.cpp -> history/frmBackup.h"
  "records/frmMain_launch.cpp -> history/frmFile.h"
  "summaries/frmFull_cheques.cpp -> cheques/PayeeCheques.h"
)

# Folders below the windows: no window named in code (comments may give one as an example).
SHARED=(platform data figures families)

rank() {
  local i
  for i in "${!LAYERS[@]}"; do [ "${LAYERS[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}

failures=()
used=()
cd "$SRC"
for d in */; do
  d="${d%/}"
  [ "$(rank "$d")" -ge 0 ] || failures+=("src/$d is in no layer: add it to LAYERS here and in ARCHITECTURE.md")
done

while IFS= read -r file; do
  from="${file%%/*}"
  from_rank="$(rank "$from")"
  while IFS= read -r inc; do
    [[ "$inc" == */* ]] || continue  # same folder
    to="${inc%%/*}"
    to_rank="$(rank "$to")"
    [ "$to_rank" -ge 0 ] || continue  # not ours (a generated or Qt header)
    [ "$to_rank" -le "$from_rank" ] && continue
    pair="$file -> $inc"
    if printf '%s\n' "${LAUNCHES[@]}" | grep -qxF "$pair"; then
      used+=("$pair")
    else
      failures+=("$pair: $from/ may not include from $to/ (a layer above it)")
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)

for pair in "${LAUNCHES[@]}"; do
  printf '%s\n' "${used[@]}" | grep -qxF "$pair" ||
    failures+=("$pair is listed as a launch but no longer runs up: take it off LAUNCHES")
done

for d in "${SHARED[@]}"; do
  while IFS= read -r hit; do
    failures+=("src/$hit: a shared layer names a particular window")
  done < <(find "$d" \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 grep -nH '' |
           sed 's|//.*$||' | grep -Ev ':[0-9]+:[[:space:]]*#[[:space:]]*include' |
           grep -E ':[0-9]+:.*\bfrm[A-Za-z0-9_]+\b' || true)
done

if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "layers kept: ${#LAYERS[@]} layers, ${#LAUNCHES[@]} launch includes"
