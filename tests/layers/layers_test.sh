#!/usr/bin/env bash
# The layers of src/ (ARCHITECTURE.md): a folder includes only from its own folder and the layers below
# it. The one kind of include that may run up is a window opening another (a launch button), and each of
# those is listed below. The shared layers name no window of the program in code.
#
# The includes are the compiler's own: every source file of src/ and every generated file of a target
# built from src/ (compile_commands.json of the build), and every header of src/ with the command of the
# nearest source beside it, is preprocessed with -H, which lists each file it opens and who opened it. A
# file is placed in its layer by its real path (links resolved); a file outside src/ passes on what it
# includes to the file of src/ that brought it in.
# Usage: layers_test.sh SOURCE_DIR [BUILD_DIR]   (BUILD_DIR: SOURCE_DIR/build by default, built)
# LAYERS_CACHE=DIR keeps each file's list of includes there, reused while the file, its command and the
# files of the clone it opened are unchanged.
set -euo pipefail
shopt -s nullglob
ROOT="$(cd "$1" && pwd -P)"
SRC="$ROOT/src"
BUILD="${2:-$ROOT/build}"
if [ ! -f "$BUILD/compile_commands.json" ]; then
  echo "FAIL: $BUILD/compile_commands.json is missing: configure and build first (./test.sh)" >&2
  exit 1
fi
BUILD="$(cd "$BUILD" && pwd -P)"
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

WORK="$(mktemp -d)"
trap '[ -n "${LAYERS_KEEP:-}" ] || rm -rf "$WORK"' EXIT

# The compile commands: one line per file, "file<TAB>folder<TAB>target<TAB>command" (JSON unescaped).
awk '
  function value(line) {
    sub(/^[[:space:]]*"[a-z]+":[[:space:]]*"/, "", line); sub(/",?[[:space:]]*$/, "", line)
    gsub(/\\\\/, "\001", line); gsub(/\\"/, "\"", line); gsub(/\001/, "\\", line)
    return line
  }
  /^[[:space:]]*"directory":/ { dir = value($0) }
  /^[[:space:]]*"command":/ { cmd = value($0) }
  /^[[:space:]]*"file":/ { file = value($0) }
  /^[[:space:]]*}/ {
    target = cmd; if (!sub(/.* -o ([^ ]*\/)?CMakeFiles\//, "", target)) target = ""; sub(/\.dir\/.*/, "", target)
    if (file !~ /^\//) file = dir "/" file
    print file "\t" dir "\t" target "\t" cmd; dir = cmd = file = ""
  }' "$BUILD/compile_commands.json" >"$WORK/commands"

# The roots to preprocess, "file<TAB>folder<TAB>target<TAB>command": the sources of src/, the generated
# sources of the targets those belong to, and each header of src/ with a command of a source nearest it.
declare -A TARGET_OF_DIR=() CMD_OF_DIR=() DIR_OF_DIR=() SRC_TARGET=() TOP=()
while IFS=$'\t' read -r file dir target cmd; do
  [[ $file == "$SRC"/* ]] || continue
  SRC_TARGET[$target]=1
  d="${file%/*}"
  [ -n "${CMD_OF_DIR[$d]+x}" ] || { CMD_OF_DIR[$d]="${cmd% -o *}"; DIR_OF_DIR[$d]="$dir"; TARGET_OF_DIR[$d]="$target"; }
  unit_of "${file#"$SRC"/}"
  if [ -n "${RANK[$UNIT]+x}" ] && { [ -z "${TOP[$target]+x}" ] || ((RANK[$UNIT] > TOP[$target])); }; then
    TOP[$target]=${RANK[$UNIT]}
  fi
done <"$WORK/commands"
[ ${#SRC_TARGET[@]} -gt 0 ] || fail "$BUILD/compile_commands.json compiles no file of src/"
: >"$WORK/roots"
while IFS=$'\t' read -r file dir target cmd; do
  [ -n "$target" ] && [ -n "${SRC_TARGET[$target]+x}" ] || continue
  if [ ! -f "$file" ]; then
    fail "$file is missing: build first (./test.sh)"
    continue
  fi
  # A file the command reads before the source (-include, -imacros) is no include -H lists.
  if [[ " $cmd" =~ [[:space:]](--?(include|imacros)([[:space:]=]+[^[:space:]]+|[^-[:space:]=][^[:space:]]*)) ]]; then
    fail "the command of $file reads a file before the source (${BASH_REMATCH[1]}), which the compiler does not list as an include: include it in the code instead"
  fi
  printf '%s\t%s\t%s\t%s\n' "$file" "$dir" "$target" "${cmd% -o *}" >>"$WORK/roots"
done <"$WORK/commands"
for file in "${SOURCES[@]}"; do
  case "$file" in *.cpp | *.cc) continue ;; esac
  d="$SRC/$file"
  d="${d%/*}"
  while [ -z "${CMD_OF_DIR[$d]+x}" ] && [ "$d" != "$SRC" ]; do d="${d%/*}"; done
  if [ -z "${CMD_OF_DIR[$d]+x}" ]; then
    fail "src/$file: no source of src/ near it is compiled, so nothing says how to read its includes"
    continue
  fi
  printf '%s\t%s\t%s\t%s\n' "$SRC/$file" "${DIR_OF_DIR[$d]}" "${TARGET_OF_DIR[$d]}" "${CMD_OF_DIR[$d]} -x c++-header" >>"$WORK/roots"
done

# Each root's -H list: from the cache when kept and still true, else from the compiler, one job per root
# (out/N, its exit status in out/N.rc). The index says where each list is: "N<TAB>file<TAB>target<TAB>list".
mkdir -p "$WORK/jobs" "$WORK/out"
C="${LAYERS_CACHE:-}"
declare -A KEY=() CMDHASH=() HIT=()
if [ -n "$C" ]; then
  mkdir -p "$C"
  # A key: the command, the file's path (both with the clone's folder left out) and the file's contents.
  cut -f1 "$WORK/roots" | tr '\n' '\0' | xargs -0 sha1sum -- | cut -c1-40 >"$WORK/content"
  n=0
  while IFS=$'\t' read -r file dir target cmd && read -r sum <&3; do
    norm="${cmd//"$ROOT"/@R}|${dir//"$ROOT"/@R}"
    [ -n "${CMDHASH[$norm]+x}" ] || CMDHASH[$norm]="$(printf '%s' "$norm" | sha1sum | cut -c1-12)"
    rel="${file#"$ROOT"/}"
    KEY[$n]="${CMDHASH[$norm]}-$sum-${rel//\//%}"
    [ -f "$C/${KEY[$n]}" ] && printf '%s\n' "$n" >>"$WORK/cached"
    n=$((n + 1))
  done <"$WORK/roots" 3<"$WORK/content"
  # An entry: "= SUM  PATH" for the file and each file of the clone it opened, then its -H list. It is
  # copied before it is read (another run may replace it meanwhile), and holds while those files do.
  if [ -f "$WORK/cached" ]; then
    mkdir -p "$WORK/cache"
    while read -r i; do printf '%s\0' "$C/${KEY[$i]}"; done <"$WORK/cached" | xargs -0 cp -t "$WORK/cache" 2>/dev/null || true
    while read -r i; do printf '%s\t%s\n' "$i" "$WORK/cache/${KEY[$i]}"; done <"$WORK/cached" |
      awk -F'\t' -v r="$ROOT" '{
          while ((getline line <$2) > 0 && line ~ /^= /)
            if (substr(line, 43, 4) == "  @R") print $1 " " substr(line, 3, 40) "  " r substr(line, 47)
          close($2)
        }' >"$WORK/was"
    cut -d' ' -f4- "$WORK/was" | sort -u | tr '\n' '\0' | xargs -0 -r sha1sum -- 2>/dev/null >"$WORK/now" || true
    while read -r i; do HIT[$i]=1; done < <(awk '
      FILENAME == ARGV[1] { now[substr($0, 43)] = substr($0, 1, 40); next }
      { i = $1; path = substr($0, length(i) + 44); seen[i] = 1; if (now[path] != $2) bad[i] = 1 }
      END { for (i in seen) if (!(i in bad)) print i }' "$WORK/now" "$WORK/was")
  fi
fi
n=0
while IFS=$'\t' read -r file dir target cmd; do
  out="$WORK/out/$n"
  if [ -n "${HIT[$n]+x}" ]; then
    printf '%s\t%s\t%s\t%s\n' "$n" "$file" "$target" "$WORK/cache/${KEY[$n]}" >>"$WORK/index"
    n=$((n + 1))
    continue
  fi
  {
    printf 'cd %q || exit 0\n' "$dir"
    printf '%s -w -E -H -o /dev/null %q 2>%q; echo $? >%q\n' "$cmd" "$file" "$out" "$out.rc"
    if [ -n "$C" ]; then
      printf 'R=%q K=%q OUT=%q F=%q\n' "$ROOT" "$C/${KEY[$n]}" "$out" "$file"
      cat <<'JOB'
if [ "$(cat "$OUT.rc")" = 0 ]; then
  { { echo "$F"; sed -n 's/^\.\+ //p' "$OUT" | grep "^$R/"; } | sort -u | tr '\n' '\0' | xargs -0 sha1sum -- |
      sed "s|^|= |; s|  $R/|  @R/|"; sed "s|$R/|@R/|g" "$OUT"; } >"$K.$$"
  mv "$K.$$" "$K"
fi
JOB
    fi
  } >"$WORK/jobs/$n.sh"
  printf '%s\t%s\t%s\t%s\n' "$n" "$file" "$target" "$out" >>"$WORK/index"
  n=$((n + 1))
done <"$WORK/roots"
jobs=("$WORK"/jobs/*.sh)
[ ${#jobs[@]} -eq 0 ] || printf '%s\0' "${jobs[@]}" | xargs -0 -n 1 -P "$(nproc)" bash

for ((i = 0; i < n; i++)); do
  [ -z "${HIT[$i]+x}" ] || continue
  if [ "$(cat "$WORK/out/$i.rc" 2>/dev/null)" != 0 ]; then
    fail "$(sed -n "$((i + 1))s/^[^\t]*\t\([^\t]*\).*/\1/p" "$WORK/index"): the compiler cannot read its includes:
$(grep -v '^\.' "$WORK/out/$i" 2>/dev/null | head -5)"
  fi
done
awk -F'\t' -v r="$ROOT" '{
    while ((getline line <$4) > 0) if (line ~ /^\.+ /) { gsub(/@R/, r, line); print $1 "\t" line }
    close($4)
  }' "$WORK/index" >"$WORK/lists"

# Every path the compiler opened, with its real path.
{ cut -f2 "$WORK/index"; cut -f2 "$WORK/lists" | sed 's/^\.\+ //'; } | sort -u >"$WORK/opened"
tr '\n' '\0' <"$WORK/opened" | xargs -0 -r realpath -m -- >"$WORK/real"
paste "$WORK/opened" "$WORK/real" >"$WORK/paths"

# The edges: "from<TAB>to<TAB>opened as", from a file of src/ (or @target for a generated file's own
# includes) to a file of src/, of the clone outside src/ and the build ("!" before it), or of the build
# folder other than what AutoMoc and AutoRcc made for the root's own target ("?" before it).
awk -F'\t' -v src="$SRC/" -v build="$BUILD/" -v root="$ROOT/" '
  BEGIN { i = "none" }
  function cls(p, t,   r, b) {
    r = real[p]
    if (index(r, src) == 1) return substr(r, length(src) + 1)
    if (index(r, build) == 1) {
      b = substr(r, length(build) + 1)
      return (index(b, t "_autogen/") == 1 || index(b, "/" t "_autogen/") > 0) ? "" : "?" b
    }
    if (index(r, root ".git/") == 1) return ""
    if (index(r, root) == 1) return "!" substr(r, length(root) + 1)
    return ""
  }
  FILENAME == ARGV[1] { real[$1] = $2; next }
  FILENAME == ARGV[2] { rootfile[$1] = $2; target[$1] = $3; next }
  {
    if ($1 "" != i "") { i = $1 ""; c = cls(rootfile[i], target[i]); anc[0] = (c != "" && c !~ /^[!?]/) ? c : "@" target[i] }
    d = match($2, /[^.]/) - 1; p = substr($2, d + 2)
    c = cls(p, target[i])
    if (c != "") print anc[d - 1] "\t" c "\t" p
    anc[d] = (c != "" && c !~ /^[!?]/) ? c : anc[d - 1]
  }' "$WORK/paths" "$WORK/index" "$WORK/lists" | sort -u >"$WORK/edges"

while IFS=$'\t' read -r from to opened; do
  shown="src/$to"
  [[ $opened == "$SRC/$to" ]] || shown="$shown (opened as $opened)"
  if [[ $to == \?* ]]; then
    who="src/$from"
    [[ $from != @* ]] || who="a generated file of ${from#@}"
    fail "$who includes ${to#?} of the build folder (opened as $opened), which AutoMoc and AutoRcc did not make for its target: a header copied there would pass by the layers"
    continue
  fi
  if [[ $from == @* ]]; then
    target="${from#@}"
    [[ $to == !* ]] && { fail "a generated file of $target includes ${to#!}, a file of the clone outside src/ (in no layer)"; continue; }
    unit_of "$to"
    [ -n "${RANK[$UNIT]+x}" ] || continue
    if [ -z "${TOP[$target]+x}" ] || ((RANK[$UNIT] > TOP[$target])); then
      fail "a generated file of $target includes $shown: $UNIT/ is above every layer $target is built from"
    fi
    continue
  fi
  if [[ $to == !* ]]; then
    fail "src/$from includes ${to#!} (opened as $opened), a file of the clone outside src/ (in no layer)"
    continue
  fi
  unit_of "$from"; from_unit="$UNIT"
  unit_of "$to"; to_unit="$UNIT"
  [ "$from_unit" = "$to_unit" ] && continue
  [ -n "${RANK[$from_unit]+x}" ] && [ -n "${RANK[$to_unit]+x}" ] || continue  # said above
  ((RANK[$to_unit] < RANK[$from_unit])) && continue
  pair="$from -> $to"
  where="src/$from includes $shown"
  if ((RANK[$to_unit] == RANK[$from_unit])); then
    fail "$where: $from_unit/ and $to_unit/ stand side by side; neither includes from the other"
  elif [ -n "${LAUNCH[$pair]+x}" ]; then
    USED[$pair]=1
  else
    fail "$where: $from_unit/ may not include from $to_unit/ (a layer above it)"
  fi
done <"$WORK/edges"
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
