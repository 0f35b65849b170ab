#!/usr/bin/env bash
# The layers of src/ (ARCHITECTURE.md): a folder includes only from its own folder and the layers below
# it. The one kind of include that may run up is a window opening another (a launch button), and each of
# those is listed below. The shared layers name no window of the program in code.
#
# An include is read as the compiler reads it: "x.h" from the including file's folder first, then from
# src/; <x.h> from src/. A path that reaches no file of src/ is not ours (Qt, the system).
# Usage: layers_test.sh SOURCE_DIR
set -euo pipefail
shopt -s nullglob
ROOT="$(cd "$1" && pwd)"
SRC="$ROOT/src"

# Bottom first. A folder may include from the folders of the lines before its own; folders on one line
# stand side by side and include nothing from each other. The platform's own folders are layers too.
LAYERS=(
  "platform/vb"
  "platform/sys"
  "platform/db platform/forms"
  "platform/report"
  "data"
  "figures"
  "families"
  "admin"
  "records"
  "summaries"
  "cheques"
  "history"
  "app"
)

# Includes that run up: a window opening another. "file -> included file", paths under src/.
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

# Layers below the windows: they name no window in code (a comment may give one as an example).
SHARED=(platform data figures families)

declare -A RANK=() LAUNCH=() USED=()
for i in "${!LAYERS[@]}"; do
  for f in ${LAYERS[$i]}; do RANK[$f]=$i; done
done
for pair in "${LAUNCHES[@]}"; do LAUNCH[$pair]=1; done

failures=()
fail() { failures+=("$1"); }

# The folder whose layer a path under src/ is in: platform/<folder> inside the platform, else the top folder.
unit_of() {
  local p="$1"
  if [[ $p == platform/*/* ]]; then
    p="${p#platform/}"
    UNIT="platform/${p%%/*}"
  elif [[ $p == */* ]]; then
    UNIT="${p%%/*}"
  else
    UNIT="$p"
  fi
}

# NORM: the path with "." and ".." taken out (".." left at the front when it climbs above the start).
normalise() {
  if [[ $1 != *//* && /$1/ != */./* && /$1/ != */../* ]]; then
    NORM="$1"
    return
  fi
  local IFS=/ part
  local -a parts out=()
  set -f
  parts=($1)
  set +f
  for part in "${parts[@]}"; do
    case "$part" in
      '' | .) ;;
      ..) if ((${#out[@]})) && [[ ${out[-1]} != .. ]]; then unset 'out[-1]'; else out+=(..); fi ;;
      *) out+=("$part") ;;
    esac
  done
  NORM="${out[*]}"
}

# HIT: the file of src/ that an include names (a path under src/), or empty when it names none.
resolve() {
  local file="$1" kind="$2" inc="$3" dir
  HIT=""
  if [[ $kind == '"' ]]; then
    dir="${file%/*}"
    [[ $dir == "$file" ]] && dir=""
    normalise "src/$dir/$inc"
    if [[ $NORM == src/* && -f "$ROOT/$NORM" ]]; then
      HIT="${NORM#src/}"
      return
    fi
  fi
  normalise "src/$inc"
  [[ $NORM == src/* && -f "$ROOT/$NORM" ]] && HIT="${NORM#src/}"
  return 0
}

cd "$SRC"
for layer in "${!RANK[@]}"; do
  [ -d "$layer" ] || fail "src/$layer is listed in LAYERS but does not exist"
done
for d in */ platform/*/; do
  d="${d%/}"
  [ "$d" = platform ] && continue
  [ -n "${RANK[$d]+x}" ] || fail "src/$d is in no layer: add it to LAYERS here and in ARCHITECTURE.md"
done

mapfile -t SOURCES < <(find . -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
                         -o -name '*.inl' -o -name '*.inc' \) | sed 's|^\./||' | sort)
for file in "${SOURCES[@]}"; do
  unit_of "$file"
  [ -n "${RANK[$UNIT]+x}" ] || fail "src/$file is in no layer: its folder is not in LAYERS"
done

include_re='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS= read -r hit; do
  [[ $hit =~ $include_re ]] || continue
  file="${BASH_REMATCH[1]}" line="${BASH_REMATCH[2]}" kind="${BASH_REMATCH[3]}" inc="${BASH_REMATCH[4]}"
  resolve "$file" "$kind" "$inc"
  [ -n "$HIT" ] || continue
  unit_of "$file"; from="$UNIT"
  unit_of "$HIT"; to="$UNIT"
  [ "$from" = "$to" ] && continue
  [ -n "${RANK[$from]+x}" ] && [ -n "${RANK[$to]+x}" ] || continue  # said above
  ((RANK[$to] < RANK[$from])) && continue
  pair="$file -> $HIT"
  where="src/$file:$line: $kind$inc${kind/</>}"
  if ((RANK[$to] == RANK[$from])); then
    fail "$where: $from/ and $to/ stand side by side; neither includes from the other"
  elif [ -n "${LAUNCH[$pair]+x}" ]; then
    USED[$pair]=1
  else
    fail "$where: $from/ may not include from $to/ (a layer above it)"
  fi
done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "${SOURCES[@]}" /dev/null || true)

for pair in "${LAUNCHES[@]}"; do
  [ -n "${USED[$pair]+x}" ] || fail "$pair is listed as a launch but no longer runs up: take it off LAUNCHES"
done

# The windows: the classes declared with FORM or CHEQUE_CLASS, and the classes derived from forms::Form,
# from a family base (FORM_FAMILY) or from another window. Comments and macro definitions are left out.
code() { sed -e 's|//.*$||' -e '/^[[:space:]]*#[[:space:]]*define/d' -e '/\\$/d' "$@"; }
mapfile -t declared < <(code "${SOURCES[@]}" |
  sed -nE 's/.*\b(FORM|CHEQUE_CLASS|FORM_FAMILY)\(([A-Za-z_][A-Za-z0-9_]*)\).*/\1 \2/p' | sort -u)
declare -A WINDOW=() BASE=([Form]=1)
for d in "${declared[@]}"; do
  case "$d" in
    FORM_FAMILY\ *) BASE[${d#* }]=1 ;;
    *) WINDOW[${d#* }]=1 ;;
  esac
done
mapfile -t derived < <(code "${SOURCES[@]}" |
  sed -nE 's/.*\bclass[[:space:]]+([A-Za-z_][A-Za-z0-9_]*)[^;{]*:[[:space:]]*public[[:space:]]+([A-Za-z_:]*::)?([A-Za-z_][A-Za-z0-9_]*).*/\1 \3/p')
for _ in 1 2 3; do
  for d in "${derived[@]}"; do
    cls="${d% *}" base="${d#* }"
    [ -n "${BASE[$base]+x}" ] || [ -n "${WINDOW[$base]+x}" ] || continue
    [ -n "${BASE[$cls]+x}" ] || WINDOW[$cls]=1
  done
done
[ ${#WINDOW[@]} -gt 0 ] || fail "no window class found in src/"
names="$(printf '%s|' "${!WINDOW[@]}")"
names="${names%|}"

for d in "${SHARED[@]}"; do
  mapfile -t files < <(printf '%s\n' "${SOURCES[@]}" | grep "^$d/" || true)
  [ ${#files[@]} -gt 0 ] || continue
  while IFS= read -r hit; do
    fail "src/$hit: a shared layer names the window $(grep -oE "\b($names)\b" <<<"${hit#*:*:}" | head -1)"
  done < <(grep -nH '' "${files[@]}" | sed 's|//.*$||' | grep -Ev '^[^:]+:[0-9]+:[[:space:]]*#[[:space:]]*include' |
           grep -E "^[^:]+:[0-9]+:.*\b($names)\b" || true)
done

if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAIL: %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "layers kept: ${#LAYERS[@]} layers, ${#LAUNCHES[@]} launch includes, ${#WINDOW[@]} windows"
