#!/usr/bin/env bash
# The layers check against its own table of include forms: on a scratch copy of src/ it passes as the
# tree is, and fails, saying why, on each change of the table (an include that runs up written in every
# way the compiler reads one, an include between folders side by side, a launch no longer needed, a
# folder in no layer, a window of any name named in a shared layer).
# Usage: layers_selftest.sh SOURCE_DIR
set -uo pipefail
ROOT="$(cd "$1" && pwd)"
CHECK="$(dirname "$0")/layers_test.sh"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

# op | file under src/ | text | what the check must say
#   add: a line added at the end of the file (made when missing); drop: the lines equal to the text removed
CASES=(
  'add|platform/vb/Value.cpp|#include <records/frmMain.h>|platform/vb/ may not include from records/'
  'add|platform/vb/Value.cpp|#include "../../records/frmMain.h"|platform/vb/ may not include from records/'
  'add|platform/vb/Value.cpp|#include "../../../src/records/frmMain.h"|platform/vb/ may not include from records/'
  'add|platform/vb/Value.cpp|  #  include "records/frmMain.h"|platform/vb/ may not include from records/'
  'add|platform/vb/Value.h|#include "platform/forms/Form.h"|platform/vb/ may not include from platform/forms/'
  'add|platform/vb/Value.h|#include "../forms/Form.h"|platform/vb/ may not include from platform/forms/'
  'add|platform/sys/Files.cpp|#include <platform/db/Connection.h>|platform/sys/ may not include from platform/db/'
  'add|platform/db/Connection.cpp|#include "platform/report/Report.h"|platform/db/ may not include from platform/report/'
  'add|platform/db/Connection.cpp|#include "../forms/Form.h"|platform/db/ and platform/forms/ stand side by side'
  'add|platform/forms/Form.cpp|#include <platform/db/Connection.h>|platform/forms/ and platform/db/ stand side by side'
  'add|platform/report/Report.cpp|#include "data/SalaryRecord.h"|platform/report/ may not include from data/'
  'add|data/SalaryRecord.cpp|#include <figures/LiveTotals.h>|data/ may not include from figures/'
  'add|families/RecordGrid.cpp|#include "../records/frmView.h"|families/ may not include from records/'
  'add|summaries/frmFull.cpp|#include "history/frmBackup.h"|summaries/ may not include from history/'
  'add|cheques/frmCheque.cpp|#include "../history/frmFile.h"|cheques/ may not include from history/'
  'drop|admin/frmLogin.cpp|#include "records/frmMain.h"|admin/frmLogin.cpp -> records/frmMain.h is listed as a launch but no longer runs up'
  'add|reports/Slip.h|#pragma once|src/reports is in no layer'
  'add|platform/Util.h|#pragma once|src/platform/Util.h is in no layer'
  'add|summaries/PaySlip.h|class PaySlip : public forms::Form { FORM(PaySlip) };|'
  'add|families/MoneyPass.cpp|static const char* const kSlip = "PaySlip";|a shared layer names the window PaySlip'
  'add|cheques/Payout.h|CHEQUE_CLASS(Payout)|'
  'add|figures/LiveTotals.cpp|void payout() { forms::form<Payout>(); }|a shared layer names the window Payout'
  'add|history/Ledger.h|class Ledger : public records::RecordGrid {};|'
  'add|data/SalaryRecord.cpp|using Shown = Ledger;|a shared layer names the window Ledger'
  'add|platform/forms/Form.cpp|QString first() { return QStringLiteral("frmMain"); }|a shared layer names the window frmMain'
)

# A scratch copy of src/ under $SCRATCH/$1 with the changes given after it applied.
prepare() {
  local dir="$SCRATCH/$1" p op file text
  shift
  mkdir -p "$dir"
  cp -r "$ROOT/src" "$dir/src"
  for p in "$@"; do
    IFS='|' read -r op file text <<<"$p"
    file="$dir/src/$file"
    mkdir -p "$(dirname "$file")"
    case "$op" in
      add) printf '\n%s\n' "$text" >>"$file" ;;
      drop) grep -vxF "$text" "$file" >"$file.new"; mv "$file.new" "$file" ;;
    esac
  done
}

# Each case runs on a copy of its own, all at once; a case without a message is part of the next one
# (a window declared, then named).
run() {
  local n="$1"
  shift
  prepare "$n" "$@"
  bash "$CHECK" "$SCRATCH/$n" >"$SCRATCH/$n.out" 2>&1
  echo $? >"$SCRATCH/$n.rc"
}

run tree &
declare -a said=() what=()
pending=()
n=0
for c in "${CASES[@]}"; do
  IFS='|' read -r op file text message <<<"$c"
  pending+=("$op|$file|$text")
  [ -n "$message" ] || continue
  said[n]="$message"
  what[n]="$op $file: $text"
  run "$n" "${pending[@]}" &
  pending=()
  n=$((n + 1))
done
wait

failed=0
if [ "$(cat "$SCRATCH/tree.rc")" != 0 ]; then
  echo "the check fails on the tree as it is:"$'\n'"$(cat "$SCRATCH/tree.out")" >&2
  failed=1
fi
for ((i = 0; i < n; i++)); do
  if [ "$(cat "$SCRATCH/$i.rc")" = 0 ]; then
    echo "passed over: ${what[i]}" >&2
    failed=1
  elif ! grep -qF -- "${said[i]}" "$SCRATCH/$i.out"; then
    echo "failed without saying \"${said[i]}\" for ${what[i]}:"$'\n'"$(cat "$SCRATCH/$i.out")" >&2
    failed=1
  fi
done

[ $failed -eq 0 ] && echo "layers check: $n changes of the table, each caught"
exit $failed
