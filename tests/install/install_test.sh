#!/usr/bin/env bash
# Installing into the program folder: the database there is made once and never touched again, and
# the database with teachers of an old-style build folder moves into it once; while it cannot, the
# install stops and makes nothing.
# Usage: install_test.sh SOURCE_DIR BUILD_DIR. Works in a temporary folder only (HOME included).
source "$1/scripts/common.sh"
source "$ROOT/scripts/install.sh"
BUILD="$2"
TMP="$(mktemp -d)"
BUILD_LOCK="$TMP/build.lock"
HOLDER=""
PROGRAM_PID=""
trap '[ -z "$HOLDER" ] || kill "$HOLDER" 2>/dev/null; [ -z "$PROGRAM_PID" ] || kill "$PROGRAM_PID" 2>/dev/null; rm -rf "$TMP"' EXIT
export HOME="$TMP/user"
unset TARVO_HOME

fail() { echo "FAIL: $*" >&2; exit 1; }
teachers() { "$BUILD/mkdb" --teachers "$1"; }
# A database as the clerk leaves it: the delivered one with teachers (2, or as many as given).
clerk_database() {
  { cat "$ROOT/src/data/salary.sql"
    for i in $(seq "${2:-2}"); do echo "INSERT INTO SP (TeaNo, Name) VALUES ($i, 'Teacher $i');"; done; } >"$TMP/clerk.sql"
  "$BUILD/mkdb" "$1" "$TMP/clerk.sql" >/dev/null
}
old_build() {  # an old-style build folder; with a database made from the given SQL when one is named
  mkdir -p "$TMP/$1/mdb"
  case "${2:-}" in
    clerk) clerk_database "$TMP/$1/mdb/salary.mdb" ;;
    clerk3) clerk_database "$TMP/$1/mdb/salary.mdb" 3 ;;
    delivered) "$BUILD/mkdb" "$TMP/$1/mdb/salary.mdb" "$ROOT/src/data/salary.sql" >/dev/null ;;
  esac
  echo "$TMP/$1"
}
# Holds a database as another program writing to it does, until release_database.
# Held by another program: EXCLUSIVE keeps readers out too, IMMEDIATE (a write under way) only writers.
hold_database() {
  rm -f "$TMP/hold.in" "$TMP/hold.out"
  mkfifo "$TMP/hold.in"
  sqlite3 "$1" <"$TMP/hold.in" >"$TMP/hold.out" 2>&1 &
  HOLDER=$!
  exec 6>"$TMP/hold.in"
  echo "BEGIN ${2:-EXCLUSIVE}; SELECT 'held';" >&6
  for _ in $(seq 100); do grep -q held "$TMP/hold.out" && return 0; sleep 0.1; done
  fail "the database was not held: $(cat "$TMP/hold.out")"
}
release_database() {
  echo "COMMIT;" >&6
  exec 6>&-
  wait "$HOLDER"
  HOLDER=""
}
# Starts the program of a folder ($1) headless, as a clerk leaves it open, until it holds its database's lock.
start_program() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen exec ./tarvo) >"$TMP/program.out" 2>&1 &
  PROGRAM_PID=$!
  for _ in $(seq 100); do
    [ "$(lock_holder "$1/mdb/salary.lock")" = "$PROGRAM_PID (tarvo)" ] && return 0
    sleep 0.1
  done
  return 1
}
stop_program() {
  kill "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null || true
  PROGRAM_PID=""
}
clerk_database "$TMP/clerk.mdb"

# The program folder: ~/Tarvo, or TARVO_HOME when it is an absolute path.
[ "$(program_folder)" = "$HOME/Tarvo" ] || fail "default program folder is $(program_folder)"
[ "$(TARVO_HOME="$TMP/a/../elsewhere/" program_folder)" = "$TMP/elsewhere" ] || fail "absolute TARVO_HOME"
for home in elsewhere ./elsewhere "~/Tarvo" "~"; do
  out="$(cd "$TMP" && TARVO_HOME="$home" program_folder 2>&1)" && fail "TARVO_HOME=$home was taken: $out"
  [[ "$out" == *"TARVO_HOME=$home is not an absolute path"*"starting with \"/\""* ]] ||
    fail "TARVO_HOME=$home: the refusal does not say how to write it: $out"
done
for home in "$ROOT" "$ROOT/build/program"; do
  out="$(TARVO_HOME="$home" program_folder 2>&1)" && fail "TARVO_HOME=$home inside the source was taken: $out"
  [[ "$out" == *"is inside the source folder $ROOT"* ]] || fail "TARVO_HOME=$home: the refusal does not say why: $out"
done
[[ "$(cd "$TMP" && TARVO_HOME="~/Tarvo" program_folder 2>&1)" == *"TARVO_HOME=$HOME/Tarvo ./run.sh"* ]] ||
  fail "the example for ~/Tarvo is not the home folder's"

# Every refusal suggests a folder that is accepted when used as it says, from where it was refused.
# Each row: what, the clone's folder, the folder run.sh is started in, TARVO_HOME ("-": not set).
mkdir -p "$TMP/user/Tarvo" "$TMP/real/clone" "$TMP/real/work"
ln -s "$TMP/real" "$TMP/via"
suggestions=(
  "relative, started in the clone|$ROOT|$ROOT|relhome"
  "relative, started elsewhere|$ROOT|$TMP|elsewhere"
  "quoted ~|$ROOT|$TMP|~/Tarvo"
  "inside the clone|$ROOT|$TMP|$ROOT/build/program"
  "default, the clone made into ~/Tarvo|$TMP/user/Tarvo|$TMP|-"
  "default, the clone is the home folder|$TMP/user|$TMP|-"
  "relative, in a clone made into ~/Tarvo|$TMP/user/Tarvo|$TMP/user/Tarvo|data"
  "inside the clone reached through a link|$TMP/via/clone|$TMP|$TMP/real/clone/data"
  "inside the clone, it reached without the link|$TMP/real/clone|$TMP|$TMP/via/clone/data"
)
for row in "${suggestions[@]}"; do
  IFS='|' read -r name clone start home <<<"$row"
  out="$(cd "$start" && ROOT="$clone" && { [ "$home" = - ] && unset TARVO_HOME || export TARVO_HOME="$home"; } &&
         program_folder 2>&1)" && fail "$name: TARVO_HOME=$home was taken: $out"
  suggested="$(grep -o 'TARVO_HOME=[^ ]* ./run.sh' <<<"$out" | head -1 | sed 's/^TARVO_HOME=//; s/ .\/run.sh$//')"
  [ -n "$suggested" ] || fail "$name: no folder suggested: $out"
  taken="$(cd "$start" && ROOT="$clone" TARVO_HOME="$suggested" program_folder 2>&1)" ||
    fail "$name: the suggested TARVO_HOME=$suggested is refused: $taken"
done

# First install: the executable and the delivered database, nothing moved.
export TARVO_HOME="$TMP/program"
out="$(install_program "$(program_folder)" "$(old_build none)")" || fail "first install: $out"
[ -x "$TARVO_HOME/tarvo" ] || fail "no executable installed"
[ "$(teachers "$TARVO_HOME/mdb/salary.mdb")" = 0 ] || fail "the delivered database has teachers"
[[ "$out" != *Moved* ]] || fail "moved without a build database: $out"

# The clerk's work in between; a second install renews the executable and keeps the database.
cp "$TMP/clerk.mdb" "$TARVO_HOME/mdb/salary.mdb"
echo "an older program" >"$TARVO_HOME/tarvo"
out="$(install_program "$TARVO_HOME" "$(old_build none)")" || fail "second install: $out"
[ -x "$TARVO_HOME/tarvo" ] && ! grep -q "an older program" "$TARVO_HOME/tarvo" || fail "the executable was not installed again"
cmp "$TARVO_HOME/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "the second install changed the database"

# An old build folder with teachers beside a program folder that has its database: both left alone.
build_dir="$(old_build other clerk)"
cp "$build_dir/mdb/salary.mdb" "$TMP/other.mdb"
for run in first next; do
  out="$(install_program "$TARVO_HOME" "$build_dir" 2>&1)" || fail "install beside an old build, $run run: $out"
  [[ "$out" == *"Two databases hold teachers: $TARVO_HOME/mdb/salary.mdb (2 teachers)"*"$build_dir/mdb/salary.mdb (2 teachers)"*"rm $build_dir/mdb/salary.mdb"* ]] ||
    fail "install beside an old build with teachers, $run run: not said: $out"
done
cmp "$build_dir/mdb/salary.mdb" "$TMP/other.mdb" || fail "the build database was touched"
cmp "$TARVO_HOME/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "the program database was touched"

# Every command the install says, followed as the clerk would (the first of each message, which keeps the
# teachers), as often as it is said and in any order, keeps every teacher in a file a message named: two
# old clones (20 and 30 teachers) against one program folder whose database holds teachers, or none.
# Each row: the program folder's database, the teachers of the files that hold some at the end.
advice=(
  "clerk|2 20 30"
  "delivered|20 30"
)
n=0
for row in "${advice[@]}"; do
  IFS='|' read -r program held <<<"$row"
  n=$((n + 1))
  export TARVO_HOME="$TMP/advised$n"
  mkdir -p "$TARVO_HOME/mdb"
  case "$program" in
    clerk) clerk_database "$TARVO_HOME/mdb/salary.mdb" ;;
    delivered) "$BUILD/mkdb" "$TARVO_HOME/mdb/salary.mdb" "$ROOT/src/data/salary.sql" >/dev/null
               sqlite3 "$TARVO_HOME/mdb/salary.mdb" "UPDATE Bank SET sn = 'Typed School'" ;;
  esac
  clones=("$(old_build "advised$n-a")" "$(old_build "advised$n-b")")
  clerk_database "${clones[0]}/mdb/salary.mdb" 20
  clerk_database "${clones[1]}/mdb/salary.mdb" 30
  : >"$TMP/advised.out"
  for round in 1 2 3 4; do
    commands=()
    for clone in "${clones[@]}"; do
      out="$(install_program "$TARVO_HOME" "$clone" 2>&1)" || true
      echo "$out" >>"$TMP/advised.out"
      command="$(grep -m1 '^    ' <<<"$out" | sed 's/^    //')" || continue
      commands+=("$command")
    done
    [ ${#commands[@]} -gt 0 ] || break
    [ "$round" -lt 4 ] || fail "advice $n: still said after three rounds: $(cat "$TMP/advised.out")"
    for command in "${commands[@]}"; do bash -c "$command" >>"$TMP/advised.out" 2>&1 || true; done
  done
  got="$(for db in "$TARVO_HOME"/mdb/*.mdb "${clones[0]}/mdb/salary.mdb" "${clones[1]}/mdb/salary.mdb"; do
           [ -f "$db" ] && [ "$(teachers "$db")" -gt 0 ] || continue
           grep -qF "$db" "$TMP/advised.out" || fail "advice $n: $db holds teachers but no message named it"
           teachers "$db"
         done | sort -n | xargs)"
  [ "$got" = "$held" ] || fail "advice $n: teachers $got, not $held: $(cat "$TMP/advised.out")"
  # An empty database set aside keeps what was typed there (the school's details).
  [ "$program" != delivered ] ||
    [ "$(cat "$TARVO_HOME"/mdb/*.mdb | grep -ac 'Typed School')" -gt 0 ] ||
    fail "advice $n: the program folder's empty database was deleted with its school details: $(ls "$TARVO_HOME/mdb")"
done

# An old build folder with only the delivered database: not moved; the program folder gets its own.
export TARVO_HOME="$TMP/program2"
build_dir="$(old_build empty delivered)"
out="$(install_program "$TARVO_HOME" "$build_dir")" || fail "install after an empty build: $out"
[[ "$out" != *Moved* ]] || fail "moved a database without teachers: $out"
[ -f "$build_dir/mdb/salary.mdb" ] || fail "the empty build database was moved"
[ "$(teachers "$TARVO_HOME/mdb/salary.mdb")" = 0 ] || fail "no delivered database in the program folder"

# The first install after an old-style build folder with teachers moves its database, once.
export TARVO_HOME="$TMP/program3"
build_dir="$(old_build old clerk)"
out="$(install_program "$TARVO_HOME" "$build_dir")" || fail "install after an old build: $out"
[[ "$out" == *"Moved your database (2 teachers) from $build_dir/mdb/salary.mdb to $TARVO_HOME/mdb/salary.mdb"* ]] ||
  fail "the move was not said: $out"
cmp "$TARVO_HOME/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "the moved database differs"
[ "$(teachers "$build_dir/mdb/salary.mdb")" = 0 ] || fail "the build folder has no new empty database"
[ ! -e "$build_dir/mdb/salary.lock" ] && [ "$(ls -A "$TARVO_HOME/mdb")" = salary.mdb ] || fail "files left behind"
out="$(install_program "$TARVO_HOME" "$build_dir")" || fail "install after the move: $out"
[[ "$out" != *Moved* ]] || fail "moved twice: $out"
cmp "$TARVO_HOME/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "the install after the move changed the database"

# A build database held by a running copy of the program is not moved.
export TARVO_HOME="$TMP/program4"
build_dir="$(old_build running clerk)"
exec 8>>"$build_dir/mdb/salary.lock"
flock 8
out="$(install_program "$TARVO_HOME" "$build_dir" 2>&1)" && fail "moved a database in use: $out"
[[ "$out" == *"in use by a running Tarvo"* ]] || fail "the refusal was not said: $out"
cmp "$build_dir/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "the database in use was touched"
[ ! -e "$TARVO_HOME/mdb/salary.mdb" ] || fail "a database was made in place of the one in use"
exec 8>&-

# The command the install gives to keep a database (mkdb --move) refuses one that a Tarvo left open still
# has, naming it, and moves nothing; once that program has ended it moves it, and given again it says it
# is no longer there. Each row: what the install says, the program folder's database, which database the
# Tarvo left open works on (the old build folder's with its own program, or the program folder's), and
# what the command says when given again.
open_moves=(
  "Two databases hold teachers|clerk|old|is no longer there: it has been moved already (\$KEPT is there). Nothing was moved."
  "holds no teachers, but|delivered|new|is not there (moved or deleted already?)."
)
for n in "${!open_moves[@]}"; do
  IFS='|' read -r advice program running again <<<"${open_moves[$n]}"
  export TARVO_HOME="$TMP/open$n"
  out="$(install_program "$TARVO_HOME" "$(old_build "open$n-none")" 2>&1)" || fail "open $n: first install: $out"
  [ "$program" = delivered ] || cp "$TMP/clerk.mdb" "$TARVO_HOME/mdb/salary.mdb"
  build_dir="$(old_build "open$n-old" clerk3)"
  case "$running" in
    old) db="$build_dir/mdb/salary.mdb"
         cp "$BUILD/tarvo" "$build_dir/tarvo" ;;
    new) db="$TARVO_HOME/mdb/salary.mdb" ;;
  esac
  cp "$db" "$TMP/open.mdb"
  start_program "$(dirname "$(dirname "$db")")" || fail "open $n: the program did not start: $(cat "$TMP/program.out")"
  out="$(install_program "$TARVO_HOME" "$build_dir" 2>&1)" || true
  [[ "$out" == *"$advice"*"close"* ]] || fail "open $n: the advice does not say to close the program first: $out"
  command="$(grep -m1 '^    ' <<<"$out" | sed 's/^    //')" || fail "open $n: no command given: $out"
  kept="${command##* }"
  for step in running ended again; do
    rc=0
    said="$(bash -c "$command" 2>&1)" || rc=$?
    case "$step" in
      running)
        [ "$rc" = 4 ] && [[ "$said" == *"mkdb: $db: a running Tarvo has this database open (it holds ${db%.mdb}.lock). Close the program that uses it first"*"Nothing was moved."* ]] ||
          fail "open $n: moved while a Tarvo has it open (status $rc): $said"
        cmp "$db" "$TMP/open.mdb" || fail "open $n: the database a Tarvo has open changed"
        [ ! -e "$kept" ] || fail "open $n: $kept made while a Tarvo has the database open"
        stop_program ;;
      ended)
        [ "$rc" = 0 ] || fail "open $n: not moved once the program ended: $said"
        [ ! -e "$db" ] && cmp "$kept" "$TMP/open.mdb" || fail "open $n: the database was not moved whole to $kept"
        [ ! -e "${db%.mdb}.lock" ] || fail "open $n: the lock file was left" ;;
      again)
        [ "$rc" = 1 ] && [[ "$said" == "mkdb: $db: ${again//\$KEPT/$kept}" ]] ||
          fail "open $n: given again, it does not say \"${again//\$KEPT/$kept}\" (status $rc): $said"
        cmp "$kept" "$TMP/open.mdb" || fail "open $n: the moved database changed when the command was given again" ;;
    esac
  done
done

# A program folder reached through a symbolic link to nothing (into a drive that is not connected) is
# refused as run.sh finds it, naming the link and where it leads, and nothing is made there; through a
# link to a folder it is installed as any other.
# Each row: what, HOME, TARVO_HOME ("-": not set), the link made, where it leads, what is said ("": installed).
mkdir -p "$TMP/media/usb" "$TMP/drive/Tarvo"
links=(
  "TARVO_HOME a link to nothing|$HOME|$TMP/usb-link|$TMP/usb-link|$TMP/media/usb/Tarvo|$TMP/usb-link is a symbolic link to $TMP/media/usb/Tarvo, which does not exist;"
  "a folder on its way a link to nothing|$HOME|$TMP/gone/school/Tarvo|$TMP/gone|$TMP/media/disk|$TMP/gone is a symbolic link to $TMP/media/disk, which does not exist, so $TMP/gone/school/Tarvo cannot be reached"
  "~/Tarvo a link to nothing|$TMP/linked-home|-|$TMP/linked-home/Tarvo|$TMP/media/usb/Tarvo|$TMP/linked-home/Tarvo is a symbolic link to $TMP/media/usb/Tarvo, which does not exist;"
  "TARVO_HOME a link to a folder|$HOME|$TMP/drive-link|$TMP/drive-link|$TMP/drive/Tarvo|"
)
n=0
for row in "${links[@]}"; do
  IFS='|' read -r name home tarvo_home link target said <<<"$row"
  n=$((n + 1))
  mkdir -p "$(dirname "$link")"
  ln -s "$target" "$link"
  rc=0
  out="$(export HOME="$home"; { [ "$tarvo_home" = - ] && unset TARVO_HOME || export TARVO_HOME="$tarvo_home"; }
         { folder="$(program_folder)" && install_program "$folder" "$(old_build "old-link$n")"; } 2>&1)" || rc=$?
  if [ -z "$said" ]; then
    [ "$rc" = 0 ] && [ -x "$target/tarvo" ] && [ -f "$target/mdb/salary.mdb" ] || fail "$name: not installed: $out"
    continue
  fi
  [ "$rc" != 0 ] || fail "$name: installed: $out"
  [[ "$out" == *"$said"*"connect it"* ]] || fail "$name: the message does not say \"$said\": $out"
  [ ! -e "$target" ] || fail "$name: made through the link: $(find "$target")"
done
[ "$(ls -A "$TMP/media/usb")" = "" ] || fail "made on the drive's empty mount point: $(ls -A "$TMP/media/usb")"

# A build database whose teachers cannot be moved, or a database path the install must not replace:
# the install stops with a message, at the next run again, and writes nothing in the program folder.
# Each row: name, the build folder's database (none, the clerk's, the clerk's held by another program,
# damaged), what is at the program folder's database path, and what the message says.
damaged() { head -c 8192 /dev/urandom >"$1"; }
refusals=(
  "held|clerk hold||another program holds it locked (database is locked)"
  "held for writing|clerk write||holds your 2 teachers, but another program holds it locked (database is locked)"
  "damaged|damaged||cannot be read as a database (file is not a database)"
  "dangling link|none|link-missing|is a symbolic link (to $TMP/unmounted/salary.mdb)"
  "link to a database|none|link-file|is a symbolic link (to $TMP/clerk.mdb)"
  "folder|none|folder|is not a plain file"
  "mdb folder a dangling link|none|mdb-link-missing|mdb is a symbolic link to $TMP/unmounted-mdb, which does not exist"
  "empty program database|clerk|delivered|holds no teachers, but"
)
n=0
for row in "${refusals[@]}"; do
  IFS='|' read -r name old new said <<<"$row"
  n=$((n + 1))
  export TARVO_HOME="$TMP/refused$n"
  build_dir="$(old_build "old-refused$n")"
  old_db="$build_dir/mdb/salary.mdb"
  case "$old" in
    clerk*) clerk_database "$old_db" ;;
    damaged) damaged "$old_db" ;;
  esac
  old_state="$(md5sum 2>/dev/null <"$old_db" || echo none)"
  mkdir -p "$TARVO_HOME/mdb"
  new_db="$TARVO_HOME/mdb/salary.mdb"
  case "$new" in
    link-missing) ln -s "$TMP/unmounted/salary.mdb" "$new_db" ;;
    link-file) ln -s "$TMP/clerk.mdb" "$new_db" ;;
    folder) mkdir "$new_db" ;;
    mdb-link-missing) rmdir "$TARVO_HOME/mdb"
                      ln -s "$TMP/unmounted-mdb" "$TARVO_HOME/mdb"
                      new_db="$TARVO_HOME/mdb" ;;
    delivered) "$BUILD/mkdb" "$new_db" "$ROOT/src/data/salary.sql" >/dev/null ;;
  esac
  before="$(cd "$TARVO_HOME" && find . -printf '%p %y %l %s\n' | sort)"
  case "$old" in
    *hold) hold_database "$old_db" ;;
    *write) hold_database "$old_db" IMMEDIATE ;;
  esac
  for run in first next; do
    # A held database is waited for as the program waits, here a shorter time.
    out="$(TARVO_MKDB_WAIT_MS=500 install_program "$TARVO_HOME" "$build_dir" 2>&1)" && fail "$name, $run run: installed: $out"
    [[ "$out" == *"$said"* ]] || fail "$name, $run run: the message does not say \"$said\": $out"
    [[ -n "$new" || "$out" == *"$old_db"* ]] || fail "$name, $run run: the message does not name $old_db: $out"
    [[ -z "$new" || "$out" == *"$new_db"* ]] || fail "$name, $run run: the message does not name $new_db: $out"
    [[ "$out" != *terminate* ]] || fail "$name, $run run: a crash: $out"
    [ "$(cd "$TARVO_HOME" && find . -printf '%p %y %l %s\n' | sort)" = "$before" ] ||
      fail "$name, $run run: the program folder was written: $(ls -laR "$TARVO_HOME")"
  done
  [[ "$old" != *hold && "$old" != *write ]] || release_database
  [ "$(md5sum 2>/dev/null <"$old_db" || echo none)" = "$old_state" ] || fail "$name: the build database was changed"
done
[ ! -e "$TMP/unmounted" ] && [ ! -e "$TMP/unmounted-mdb" ] || fail "a database was made through the link"

# The held database of the table, once let go, moves at the next run.
export TARVO_HOME="$TMP/refused1"
out="$(install_program "$TARVO_HOME" "$TMP/old-refused1" 2>&1)" || fail "install once let go: $out"
[[ "$out" == *"Moved your database (2 teachers)"* ]] || fail "not moved once let go: $out"

# A build database held for a moment by another program is waited for, then moved.
export TARVO_HOME="$TMP/waited"
build_dir="$(old_build old-waited clerk)"
hold_database "$build_dir/mdb/salary.mdb"
install_program "$TARVO_HOME" "$build_dir" >"$TMP/waited.out" 2>&1 6>&- &
installer=$!
sleep 1
release_database
wait "$installer" || fail "install after a short hold: $(cat "$TMP/waited.out")"
grep -q "Moved your database (2 teachers)" "$TMP/waited.out" || fail "not moved after a short hold: $(cat "$TMP/waited.out")"
cmp "$TARVO_HOME/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "the database moved after a short hold differs"

# Two installs at once: the second waits for the first, saying so, and neither blames the other.
export TARVO_HOME="$TMP/twice"
build_dir="$(old_build old-twice clerk)"
exec 7>>"$BUILD_LOCK"
flock 7  # as a build of run.sh that is still running
install_program "$TARVO_HOME" "$build_dir" >"$TMP/one.out" 2>&1 7>&- &
one=$!
install_program "$TARVO_HOME" "$build_dir" >"$TMP/two.out" 2>&1 7>&- &
two=$!
for _ in $(seq 100); do
  grep -q "waiting for it" "$TMP/one.out" && grep -q "waiting for it" "$TMP/two.out" && break
  sleep 0.1
done
grep -q "waiting for it" "$TMP/one.out" && grep -q "waiting for it" "$TMP/two.out" ||
  fail "the installs did not wait for the build: $(cat "$TMP/one.out" "$TMP/two.out")"
exec 7>&-
wait "$one" || fail "the first of two installs: $(cat "$TMP/one.out")"
wait "$two" || fail "the second of two installs: $(cat "$TMP/two.out")"
[ "$(cat "$TMP/one.out" "$TMP/two.out" | grep -c "Moved your database (2 teachers)")" = 1 ] ||
  fail "two installs did not move the database once: $(cat "$TMP/one.out" "$TMP/two.out")"
cmp "$TARVO_HOME/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "the database of two installs differs"

# A build that another ./run.sh holds, stopped (Ctrl+Z): the waiting install names it, and goes on once
# it has finished.
export TARVO_HOME="$TMP/stopped"
( exec 7>>"$BUILD_LOCK"; flock 7; touch "$TMP/holder.locked"; while [ ! -e "$TMP/holder.done" ]; do sleep 0.1; done ) &
holder=$!
for _ in $(seq 100); do [ -e "$TMP/holder.locked" ] && break; sleep 0.1; done
kill -STOP "$holder"
install_program "$TARVO_HOME" "$(old_build old-stopped)" >"$TMP/stopped.out" 2>&1 &
installer=$!
for _ in $(seq 100); do grep -qs "stopped: process $holder (" "$TMP/stopped.out" && break; sleep 0.1; done
kill -CONT "$holder"
touch "$TMP/holder.done"
wait "$holder"
wait "$installer" || fail "install after a stopped holder: $(cat "$TMP/stopped.out")"
grep -q "stopped: process $holder (.*install_test.sh" "$TMP/stopped.out" || fail "the stopped holder was not named: $(cat "$TMP/stopped.out")"
grep -q "It has finished; going on." "$TMP/stopped.out" || fail "the wait did not end: $(cat "$TMP/stopped.out")"

# A move killed at a moment (as a power cut would stop it) leaves the teachers in the build folder's
# database, or in both with a message at the run that was stopped and at every later one, or in the
# program folder's alone once the old file was removed. "Two databases" is said only while both hold
# teachers. Each row: the moment, what the stopped run says, what the next run says, what every later
# run says.
kills=(
  "made|Could not move|Moved your database (2 teachers)|"
  "placed|Two databases hold teachers|Two databases hold teachers: \$TARVO_HOME/mdb/salary.mdb (2 teachers)|Two databases hold teachers"
  "removed|was stopped after it was complete (mkdb was stopped by signal 9: killed at \"removed\" as TARVO_MKDB_KILL_AT asked): \$TARVO_HOME/mdb/salary.mdb holds your 2 teachers.||"
)
for row in "${kills[@]}"; do
  IFS='|' read -r moment stopped said later <<<"$row"
  export TARVO_HOME="$TMP/killed-$moment"
  stopped="${stopped//\$TARVO_HOME/$TARVO_HOME}"
  said="${said//\$TARVO_HOME/$TARVO_HOME}"
  build_dir="$(old_build "old-killed-$moment" clerk)"
  for run in stopped next later; do
    if [ "$run" = stopped ]; then
      out="$(TARVO_MKDB_KILL_AT="$moment" install_program "$TARVO_HOME" "$build_dir" 2>&1)" &&
        fail "killed at $moment: the install went on: $out"
      [[ "$out" == *"mkdb was stopped by signal 9: killed at \"$moment\""*"Nothing was installed"* ]] ||
        fail "killed at $moment: not said: $out"
      [ "$moment" = removed ] || cmp "$build_dir/mdb/salary.mdb" "$TMP/clerk.mdb" ||
        fail "killed at $moment: the build database changed"
      said_now="$stopped"
    else
      out="$(install_program "$TARVO_HOME" "$build_dir" 2>&1)" || fail "killed at $moment, $run run: $out"
      said_now="$said"
      said="$later"
    fi
    [[ "$out" == *"$said_now"* ]] || fail "killed at $moment, $run run: does not say \"$said_now\": $out"
    [[ "$out" != *"Two databases"* ]] || [ "$(teachers "$build_dir/mdb/salary.mdb" 2>/dev/null)" = 2 ] ||
      fail "killed at $moment, $run run: \"Two databases\" said while the build folder's holds none: $out"
  done
  cmp "$TARVO_HOME/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "killed at $moment: the program database differs"
  [ -z "$(ls -A "$TARVO_HOME/mdb" | grep -v '^salary.mdb$')" ] || fail "killed at $moment: left: $(ls -A "$TARVO_HOME/mdb")"
done

# Two clones installing into one program folder at once, the one's new file made before the other's,
# and put in place first: every teacher stays whole in one place, and what each says is true.
# Each row: the clone that goes first, the second (an old clone with 2 or 3 teachers, or a fresh one),
# the teachers each database holds after (program folder, first clone's, second's), what each says.
together=(
  "clerk|clerk3|2 0 3|Moved your database (2 teachers)|Two databases hold teachers"
  "clerk|none|2 0 -|Moved your database (2 teachers)|"
  "none|clerk3|0 - 3||holds no teachers, but"
)
n=0
for row in "${together[@]}"; do
  IFS='|' read -r first second held first_says second_says <<<"$row"
  n=$((n + 1))
  export TARVO_HOME="$TMP/together$n"
  one_dir="$(old_build "together$n-one" "$first")"
  two_dir="$(old_build "together$n-two" "$second")"
  TARVO_MKDB_PAUSE_AT="made:$TMP/go$n-one" install_program "$TARVO_HOME" "$one_dir" >"$TMP/one.out" 2>&1 &
  one=$!
  for _ in $(seq 100); do [ -e "$TMP/go$n-one.waiting" ] && break; sleep 0.1; done
  BUILD_LOCK="$TMP/other-clone.lock" TARVO_MKDB_PAUSE_AT="made:$TMP/go$n-two" \
    install_program "$TARVO_HOME" "$two_dir" >"$TMP/two.out" 2>&1 &
  two=$!
  for _ in $(seq 100); do [ -e "$TMP/go$n-two.waiting" ] && break; sleep 0.1; done
  [ -e "$TMP/go$n-one.waiting" ] && [ -e "$TMP/go$n-two.waiting" ] ||
    fail "together $n: the two did not both make their file: $(cat "$TMP/one.out" "$TMP/two.out")"
  touch "$TMP/go$n-one"
  wait "$one" || fail "together $n: the first install: $(cat "$TMP/one.out")"
  touch "$TMP/go$n-two"
  wait "$two" || true
  got="$(for db in "$TARVO_HOME" "$one_dir" "$two_dir"; do
           [ -f "$db/mdb/salary.mdb" ] && teachers "$db/mdb/salary.mdb" || echo -; done | xargs)"
  [ "$got" = "$held" ] || fail "together $n: teachers $got, not $held: $(cat "$TMP/one.out" "$TMP/two.out")"
  [ -z "$first_says" ] || grep -q "$first_says" "$TMP/one.out" || fail "together $n: the first does not say \"$first_says\": $(cat "$TMP/one.out")"
  [ -z "$second_says" ] || grep -q "$second_says" "$TMP/two.out" ||
    fail "together $n: the second does not say \"$second_says\": $(cat "$TMP/two.out")"
  ! grep -q "Moved" "$TMP/two.out" || fail "together $n: the second says it moved: $(cat "$TMP/two.out")"
done

# A move that fails (here a file size limit stops the copy) leaves nothing in the program folder.
export TARVO_HOME="$TMP/unwritten/program"
build_dir="$(old_build old-unwritten clerk)"
out="$( (trap '' XFSZ; ulimit -f 1; install_program "$TARVO_HOME" "$build_dir") 2>&1)" && fail "a failed copy installed: $out"
[[ "$out" == *"Could not move $build_dir/mdb/salary.mdb to $TARVO_HOME/mdb/salary.mdb ("*"File too large)"* ]] ||
  fail "the failed copy was not said: $out"
[ ! -e "$TMP/unwritten" ] || fail "a failed move left: $(find "$TMP/unwritten")"
cmp "$build_dir/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "a failed move changed the build database"

# An install on a disk without room: the new program is written beside the earlier one and renamed onto
# it only once whole, so the earlier program stays byte for byte and still starts, the database is
# untouched, nothing is left beside them, and one plain line says what failed and the room it needs. The
# disk is a small tmpfs in a mount namespace of its own; where that cannot be mounted (not root), a file
# size limit stops the copy instead. Each row: what, the disk's room (P: the program's size in whole
# pages), the program folder before (empty, or an earlier, smaller program, the new one without its
# debugging symbols, with the clerk's database), what is
# said ($NEED and $FREE: the room needed and free there, in MB), what the folder holds after (as before,
# or the new program alone), whether the file size limit can stand in for the small disk.
PROGRAM_SIZE="$(stat -c %s "$BUILD/tarvo")"
PAGE="$(getconf PAGESIZE)"
small=(
  "an update|P * 3 / 4|earlier|Could not install the new program in \$TARVO_HOME: No space left on device. It needs \$NEED MB free there; \$FREE MB are free. The program there is unchanged.|as before|limit"
  "a first install|P / 2|empty|Could not install the new program in \$TARVO_HOME: No space left on device. It needs \$NEED MB free there; \$FREE MB are free. No program was installed.|as before|limit"
  "a first install with room for the program alone|P + 2 * PAGE|empty|Could not make the database \$TARVO_HOME/mdb/salary.mdb: database or disk is full. No database was made; start ./run.sh again once that is mended.|the new program|"
)
# What a folder holds: each file and folder with its mode, and each file's hash.
folder_state() {
  (cd "$1" && find . -mindepth 1 -printf '%p %y %m\n' | sort && find . -type f -exec md5sum {} + | sort -k2)
}
# Runs in a mount namespace of its own: the program folder on a disk of $2 bytes (a tmpfs when $1 is
# "tmpfs", else a file size limit of half the program), as the row has it ($3), then the install; what it
# said and left goes into $TMP/small.*.
install_on_small_disk() {
  local how="$1" room="$2" before="$3" started=no
  [ "$how" != tmpfs ] || mount -t tmpfs -o size="$room" tarvo-small "$TARVO_HOME" || how="file size limit"
  if [ "$before" = earlier ]; then
    mkdir -p "$TARVO_HOME/mdb"
    cp "$TMP/clerk.mdb" "$TARVO_HOME/mdb/salary.mdb"
    strip -o "$TARVO_HOME/tarvo" "$BUILD/tarvo"
  fi
  folder_state "$TARVO_HOME" >"$TMP/small.before"
  if [ "$how" = tmpfs ]; then
    install_program "$TARVO_HOME" "$TMP/none-small" >"$TMP/small.out" 2>&1
  else
    (trap '' XFSZ; ulimit -f $((PROGRAM_SIZE / 2048)); install_program "$TARVO_HOME" "$TMP/none-small") >"$TMP/small.out" 2>&1
  fi
  echo $? >"$TMP/small.rc"
  folder_state "$TARVO_HOME" >"$TMP/small.after"
  echo $(($(df -B1 --output=avail "$TARVO_HOME" | tail -1) / 1000000)) >"$TMP/small.free"
  if [ "$before" = earlier ] && start_program "$TARVO_HOME"; then
    started=yes
    stop_program
  fi
  echo "$started" >"$TMP/small.started"
  echo "$how" >"$TMP/small.how"
}
how="file size limit"
namespace=()
if unshare -m true 2>/dev/null; then
  how=tmpfs
  namespace=(unshare -m)
fi
P=$(((PROGRAM_SIZE + PAGE - 1) / PAGE * PAGE))
old_build none-small >/dev/null
for n in "${!small[@]}"; do
  IFS='|' read -r name room before said after limit <<<"${small[$n]}"
  export TARVO_HOME="$TMP/small$n"
  mkdir -p "$TARVO_HOME"
  if [ "$how" != tmpfs ] && [ -z "$limit" ]; then
    echo "small disk, $name: skipped (needs a tmpfs in a mount namespace of its own)"
    continue
  fi
  "${namespace[@]}" env ROOT="$ROOT" BUILD="$BUILD" TMP="$TMP" BUILD_LOCK="$BUILD_LOCK" PROGRAM_SIZE="$PROGRAM_SIZE" \
    bash -c "$(declare -f); install_on_small_disk \"\$@\"" _ "$how" $((room)) "$before"
  ran="$(cat "$TMP/small.how")"
  echo "small disk, $name: $ran"
  out="$(cat "$TMP/small.out")"
  [ "$(cat "$TMP/small.rc")" != 0 ] || fail "$name on a small disk ($ran): installed: $out"
  [ "$ran" = tmpfs ] || said="${said/No space left on device. It needs \$NEED MB free there; \$FREE MB are free./File too large.}"
  said="${said//\$TARVO_HOME/$TARVO_HOME}"
  said="${said//\$NEED/$(((PROGRAM_SIZE + 999999) / 1000000))}"
  said="${said//\$FREE/$(cat "$TMP/small.free")}"
  [ "$out" = "$said" ] || fail "$name on a small disk ($ran): does not say \"$said\" alone: $out"
  case "$after" in
    "as before") cp "$TMP/small.before" "$TMP/small.expected" ;;
    "the new program") { echo "./tarvo f 755"; echo "$(md5sum <"$BUILD/tarvo" | cut -d' ' -f1)  ./tarvo"; } >"$TMP/small.expected" ;;
  esac
  diff "$TMP/small.expected" "$TMP/small.after" >/dev/null ||
    fail "$name on a small disk ($ran): the program folder holds, before and after:
$(cat "$TMP/small.before")
--
$(cat "$TMP/small.after")"
  [ "$before" != earlier ] || [ "$(cat "$TMP/small.started")" = yes ] ||
    fail "$name on a small disk ($ran): the earlier program does not start: $(cat "$TMP/program.out")"
done

# A build folder's database that the clerk cannot move, as another user left it: a folder that cannot
# be written is said as such, with its owner, and no shell noise; a database that cannot be removed from
# its folder (another user's, in a folder with the sticky bit) is left as it was, and the copy and the
# folders made for it are taken back. Root writes anywhere, so as root these run as nobody, on a copy of
# the scripts and mkdb that nobody can read.
# Each row: what, the build mdb folder's mode, its database's mode, what is said.
unmovable=(
  "a folder that cannot be written|555|644|holds your 2 teachers, but \$OLD_MDB cannot be written by nobody (it belongs to root), so they could not be moved to \$NEW_DB. Nothing was installed."
  "a database that cannot be removed|1777|666|Could not move \$OLD_DB to \$NEW_DB (Operation not permitted); it is left where it was."
)
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
  echo "skipped: a build folder of another user (needs root and setpriv)"
else
  other="$TMP/other"
  mkdir -p "$other/scripts" "$other/build"
  cp "$ROOT"/scripts/*.sh "$other/scripts/"
  cp "$BUILD/mkdb" "$other/build/"
  chown -R 65534:65534 "$other"
  chmod 755 "$TMP"
  n=0
  for row in "${unmovable[@]}"; do
    IFS='|' read -r name folder_mode db_mode said <<<"$row"
    n=$((n + 1))
    old_mdb="$other/old$n/mdb"
    mkdir -p "$old_mdb"
    clerk_database "$old_mdb/salary.mdb"
    chmod "$db_mode" "$old_mdb/salary.mdb"
    chmod "$folder_mode" "$old_mdb"
    program="$other/program$n"
    said="${said//\$OLD_MDB/$old_mdb}"
    said="${said//\$OLD_DB/$old_mdb/salary.mdb}"
    said="${said//\$NEW_DB/$program/mdb/salary.mdb}"
    out="$(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$other" BUILD_LOCK="$other/build.lock" \
             bash -c 'source "$1/scripts/common.sh" && source "$ROOT/scripts/install.sh" && install_program "$2" "$3"' \
             _ "$other" "$program" "$other/old$n" 2>&1)" && fail "$name: installed: $out"
    [[ "$out" == *"$said"* ]] || fail "$name: the message does not say \"$said\": $out"
    [[ "$out" != *"line "* && "$out" != *"flock:"* ]] || fail "$name: shell noise: $out"
    [ ! -e "$program" ] || fail "$name: left: $(find "$program")"
    cmp "$old_mdb/salary.mdb" "$TMP/clerk.mdb" || fail "$name: the build database changed"
  done
fi

echo "install: all cases passed"
