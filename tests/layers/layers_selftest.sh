#!/usr/bin/env bash
# The layers check against its own table of include forms: on a scratch copy of the clone (src/, tools/,
# CMakeLists.txt, configured and its generated sources made) it passes as the tree is, and fails, saying
# why, on each change of the table: an include that runs up written in every way the compiler reads one
# (through a macro, a line splice, a link, a header outside src/, an include folder or a source added in
# CMake), a file the command reads before the source (-include), a header copied into the build folder,
# an include between folders side by side, a launch no longer needed, a folder in no layer, a window of
# any name named in a shared layer. An include inside a comment passes.
# Usage: layers_selftest.sh SOURCE_DIR
set -uo pipefail
shopt -s nullglob
ROOT="$(cd "$1" && pwd -P)"
CHECK="$(cd "$(dirname "$0")" && pwd)/layers_test.sh"
SCRATCH="$(mktemp -d)"
SCRATCH="$(cd "$SCRATCH" && pwd -P)"
trap 'rm -rf "$SCRATCH"' EXIT
export LAYERS_CACHE="$SCRATCH/cache"

# op | path in the clone | text | what the check must say ("PASS": the check must pass)
#   add: the text added at the end of the file (made when missing); drop: the lines equal to the text
#   removed; link: the path made a symbolic link to the text; cmake: the text added to CMakeLists.txt
#   (the path is left empty). In a text, \n is a new line and \\ a backslash; @ROOT@ is the copy's own
#   folder, @CASE@ its name.
CASES=(
  'add|src/platform/vb/Value.cpp|#include <records/frmMain.h>|platform/vb/ may not include from records/'
  'add|src/platform/vb/Value.cpp|#include "../../records/frmMain.h"|platform/vb/ may not include from records/'
  'add|src/platform/vb/Value.cpp|#include "../../../src/records/frmMain.h"|platform/vb/ may not include from records/'
  'add|src/platform/vb/Value.cpp|  #  include "records/frmMain.h"|platform/vb/ may not include from records/'
  'add|src/platform/vb/Value.cpp|#define UP "history/frmBackup.h"\n#include UP|platform/vb/ may not include from history/'
  'add|src/platform/vb/Value.cpp|#inc\\\nlude "history/frmBackup.h"|platform/vb/ may not include from history/'
  'add|src/platform/vb/Value.cpp|/* up */ #include "history/frmBackup.h"|platform/vb/ may not include from history/'
  'add|src/platform/vb/Value.cpp|%:include "history/frmBackup.h"|platform/vb/ may not include from history/'
  'add|src/platform/vb/Value.cpp|#import "history/frmBackup.h"|platform/vb/ may not include from history/'
  'add|src/platform/vb/Value.cpp|#include_next <history/frmBackup.h>|platform/vb/ may not include from history/'
  'add|src/platform/vb/Value.cpp|#include "@ROOT@/src/history/frmBackup.h"|platform/vb/ may not include from history/'
  'add|src/platform/vb/Value.cpp|#include "../../../../@CASE@/src/history/frmBackup.h"|platform/vb/ may not include from history/'
  'link|src/platform/vb/up|../../history|'
  'add|src/platform/vb/Value.cpp|#include "up/frmBackup.h"|platform/vb/ may not include from history/'
  'link|src/platform/vb/Up.h|../../history/frmBackup.h|'
  'add|src/platform/vb/Value.cpp|#include "Up.h"|platform/vb/ may not include from history/'
  'add|include/Bridge.h|#pragma once\n#include "history/frmBackup.h"|'
  'add|src/platform/vb/Value.cpp|#include "../../../include/Bridge.h"|platform/vb/ may not include from history/'
  'cmake||set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/vb/Value.cpp PROPERTIES INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/src/history)|'
  'add|src/platform/vb/Value.cpp|#include "frmBackup.h"|platform/vb/ may not include from history/'
  'cmake||set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/vb/Value.cpp PROPERTIES COMPILE_OPTIONS "-include;${CMAKE_SOURCE_DIR}/src/history/frmBackup.h")|reads a file before the source (-include '
  'cmake||set_source_files_properties(${CMAKE_SOURCE_DIR}/src/platform/vb/Value.cpp PROPERTIES COMPILE_OPTIONS --imacros=${CMAKE_SOURCE_DIR}/src/history/frmBackup.h)|reads a file before the source (--imacros='
  'add|src/history/Held.h|#pragma once\nstruct Held {};|'
  'cmake||configure_file(${CMAKE_SOURCE_DIR}/src/history/Held.h ${CMAKE_BINARY_DIR}/copied/Held.h COPYONLY)|'
  'add|src/platform/vb/Value.cpp|#include "../../../build/copied/Held.h"|includes copied/Held.h of the build folder'
  'add|src/history/Ticker.h|#pragma once\n#include <QObject>\nclass Ticker : public QObject {\n    Q_OBJECT\n};|'
  'cmake||target_sources(tarvo_platform PRIVATE ${CMAKE_SOURCE_DIR}/src/history/Ticker.h)|a generated file of tarvo_platform includes src/history/Ticker.h'
  'add|src/platform/vb/Value.cpp|/*\n#include "history/frmBackup.h"\n*/|PASS'
  'add|src/platform/vb/AmountWords.h|#include "platform/forms/Form.h"|platform/vb/ may not include from platform/forms/'
  'add|src/platform/vb/AmountWords.h|#include "../forms/Form.h"|platform/vb/ may not include from platform/forms/'
  'add|src/platform/sys/Files.cpp|#include <platform/db/Connection.h>|platform/sys/ may not include from platform/db/'
  'add|src/platform/db/Connection.cpp|#include "platform/report/Report.h"|platform/db/ may not include from platform/report/'
  'add|src/platform/db/Connection.cpp|#include "../forms/Form.h"|platform/db/ and platform/forms/ stand side by side'
  'add|src/platform/forms/Form.cpp|#include <platform/db/Connection.h>|platform/forms/ and platform/db/ stand side by side'
  'add|src/platform/report/Report.cpp|#include "data/SalaryRecord.h"|platform/report/ may not include from data/'
  'add|src/data/SalaryRecord.cpp|#include <figures/LiveTotals.h>|data/ may not include from figures/'
  'add|src/families/RecordGrid.cpp|#include "../records/frmView.h"|families/ may not include from records/'
  'add|src/summaries/frmFull.cpp|#include "history/frmBackup.h"|summaries/ may not include from history/'
  'add|src/cheques/frmCheque.cpp|#include "../history/frmFile.h"|cheques/ may not include from history/'
  'drop|src/admin/frmLogin.cpp|#include "records/frmMain.h"|admin/frmLogin.cpp -> records/frmMain.h is listed as a launch but no longer runs up'
  'add|src/reports/Slip.h|#pragma once|src/reports is in no layer'
  'add|src/platform/Util.h|#pragma once|src/platform/Util.h is in no layer'
  'add|src/summaries/PaySlip.h|class PaySlip : public forms::Form { FORM(PaySlip) };|'
  'add|src/families/MoneyPass.cpp|static const char* const kSlip = "PaySlip";|a shared layer names the window PaySlip'
  'add|src/cheques/Payout.h|CHEQUE_CLASS(Payout)|'
  'add|src/figures/LiveTotals.cpp|void payout() { forms::form<Payout>(); }|a shared layer names the window Payout'
  'add|src/history/Ledger.h|class Ledger : public records::RecordGrid {};|'
  'add|src/data/SalaryRecord.cpp|using Shown = Ledger;|a shared layer names the window Ledger'
  'add|src/platform/forms/Form.cpp|QString first() { return QStringLiteral("frmMain"); }|a shared layer names the window frmMain'
)

# The copy of the clone every case starts from, configured, with the generated sources the check reads.
BASE="$SCRATCH/base"
mkdir -p "$BASE"
cp -r "$ROOT/src" "$ROOT/tools" "$ROOT/CMakeLists.txt" "$BASE/"
# Configures the copy in $1 and makes its generated sources as the build would, without building what
# the build makes first (the tests and benchmarks left out).
configure() {
  local info
  cmake -S "$1" -B "$1/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVO_TESTS=OFF -DTARVO_BENCH=OFF \
    -DTARVO_WARNINGS=OFF >"$1/configure.log" 2>&1 || return 1
  for info in "$1"/build/CMakeFiles/*_autogen.dir/AutogenInfo.json; do
    cmake -E cmake_autogen "$info" Release >>"$1/configure.log" 2>&1 || return 1
  done
  for info in "$1"/build/CMakeFiles/*_autogen.dir/AutoRcc_*_Info.json; do
    cmake -E cmake_autorcc "$info" Release >>"$1/configure.log" 2>&1 || return 1
  done
}
if ! configure "$BASE"; then
  echo "the scratch copy cannot be configured:"$'\n'"$(tail -20 "$BASE/configure.log")" >&2
  exit 1
fi

# A copy of the base under $SCRATCH/$1 with the changes given after it applied; configured again when
# CMakeLists.txt changes, else the base's build folder taken along.
prepare() {
  local dir="$SCRATCH/$1" p op file text cmake=""
  shift
  mkdir -p "$dir"
  cp -r "$BASE/src" "$BASE/tools" "$BASE/CMakeLists.txt" "$dir/"
  for p in "$@"; do
    IFS='|' read -r op file text <<<"$p"
    text="${text//@ROOT@/$dir}"
    text="${text//@CASE@/${dir##*/}}"
    case "$op" in
      add) mkdir -p "$(dirname "$dir/$file")"; printf '\n%b\n' "$text" >>"$dir/$file" ;;
      drop) grep -vxF "$text" "$dir/$file" >"$dir/$file.new"; mv "$dir/$file.new" "$dir/$file" ;;
      link) mkdir -p "$(dirname "$dir/$file")"; ln -s "$text" "$dir/$file" ;;
      cmake) printf '\n%s\n' "$text" >>"$dir/CMakeLists.txt"; cmake=1 ;;
    esac
  done
  if [ -n "$cmake" ]; then
    configure "$dir" || echo "FAIL: the copy cannot be configured: $(tail -5 "$dir/configure.log")" >"$dir/prepare.out"
  else
    cp -r "$BASE/build" "$dir/build"
    sed -i "s|$BASE/|$dir/|g" "$dir/build/compile_commands.json"
  fi
}

# Each case runs on a copy of its own, all at once; a case without a message is part of the next one
# (a window declared, then named). The copies are made while the check runs on the tree as it is, alone:
# that run fills the cache the cases read.
check() {
  local n="$1"
  if [ -f "$SCRATCH/$n/prepare.out" ]; then
    cp "$SCRATCH/$n/prepare.out" "$SCRATCH/$n.out"
    echo 1 >"$SCRATCH/$n.rc"
    return
  fi
  bash "$CHECK" "$SCRATCH/$n" >"$SCRATCH/$n.out" 2>&1
  echo $? >"$SCRATCH/$n.rc"
}

{
  bash "$CHECK" "$BASE" >"$SCRATCH/tree.out" 2>&1
  echo $? >"$SCRATCH/tree.rc"
} &
declare -a said=() what=()
pending=()
n=0
for c in "${CASES[@]}"; do
  IFS='|' read -r op file text message <<<"$c"
  pending+=("$op|$file|$text")
  [ -n "$message" ] || continue
  said[n]="$message"
  what[n]="$op $file: $text"
  prepare "$n" "${pending[@]}" &
  pending=()
  n=$((n + 1))
done
wait
for ((i = 0; i < n; i++)); do check "$i" & done
wait

failed=0
if [ "$(cat "$SCRATCH/tree.rc")" != 0 ]; then
  echo "the check fails on the tree as it is:"$'\n'"$(cat "$SCRATCH/tree.out")" >&2
  failed=1
fi
for ((i = 0; i < n; i++)); do
  if [ "${said[i]}" = PASS ]; then
    if [ "$(cat "$SCRATCH/$i.rc")" != 0 ]; then
      echo "failed on ${what[i]}, which must pass:"$'\n'"$(cat "$SCRATCH/$i.out")" >&2
      failed=1
    fi
  elif [ "$(cat "$SCRATCH/$i.rc")" = 0 ]; then
    echo "passed over: ${what[i]}" >&2
    failed=1
  elif ! grep -qF -- "${said[i]}" "$SCRATCH/$i.out"; then
    echo "failed without saying \"${said[i]}\" for ${what[i]}:"$'\n'"$(cat "$SCRATCH/$i.out")" >&2
    failed=1
  fi
done

[ $failed -eq 0 ] && echo "layers check: $n changes of the table, each caught"
exit $failed
