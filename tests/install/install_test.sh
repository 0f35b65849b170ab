#!/usr/bin/env bash
# Installing into the program folder: the database there is made once and never touched again, and
# the database with teachers of an old-style build folder moves into it once.
# Usage: install_test.sh SOURCE_DIR BUILD_DIR. Works in a temporary folder only (HOME included).
source "$1/scripts/common.sh"
source "$ROOT/scripts/install.sh"
BUILD="$2"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
export HOME="$TMP/user"
unset TARVO_HOME

fail() { echo "FAIL: $*" >&2; exit 1; }
teachers() { "$BUILD/mkdb" --teachers "$1"; }
# A database as the clerk leaves it: the delivered one with teachers.
clerk_database() {
  { cat "$ROOT/src/data/salary.sql"; echo "INSERT INTO SP (TeaNo, Name) VALUES (1, 'Teacher 1'), (2, 'Teacher 2');"; } \
    >"$TMP/clerk.sql"
  "$BUILD/mkdb" "$1" "$TMP/clerk.sql" >/dev/null
}
old_build() {  # an old-style build folder; with a database made from the given SQL when one is named
  mkdir -p "$TMP/$1/mdb"
  case "${2:-}" in
    clerk) clerk_database "$TMP/$1/mdb/salary.mdb" ;;
    delivered) "$BUILD/mkdb" "$TMP/$1/mdb/salary.mdb" "$ROOT/src/data/salary.sql" >/dev/null ;;
  esac
  echo "$TMP/$1"
}
clerk_database "$TMP/clerk.mdb"

# The program folder: ~/Tarvo, or TARVO_HOME made absolute.
[ "$(program_folder)" = "$HOME/Tarvo" ] || fail "default program folder is $(program_folder)"
[ "$(cd "$TMP" && TARVO_HOME=elsewhere program_folder)" = "$TMP/elsewhere" ] || fail "relative TARVO_HOME"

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
out="$(install_program "$TARVO_HOME" "$build_dir")" || fail "install beside an old build: $out"
cmp "$build_dir/mdb/salary.mdb" "$TMP/other.mdb" || fail "the build database was touched"
cmp "$TARVO_HOME/mdb/salary.mdb" "$TMP/clerk.mdb" || fail "the program database was touched"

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
[ ! -e "$build_dir/mdb/salary.lock" ] && [ ! -e "$TARVO_HOME/mdb/salary.mdb.tmp" ] || fail "files left behind"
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

echo "install: all cases passed"
