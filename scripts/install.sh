# Shared by run.sh and the install test (after scripts/common.sh): the program folder outside the
# source and build trees, where the program runs and its database lives.

# The program folder: TARVO_HOME, or ~/Tarvo; always an absolute path.
program_folder() {
  realpath -m "${TARVO_HOME:-${HOME:?}/Tarvo}"
}

# Before the program folder had a database, run.sh started the program from the build folder and the
# clerk's data lived in build/mdb/salary.mdb. Once, when the program folder has no database and the
# build folder's holds teachers, that database is moved into the program folder; the build folder
# gets a new delivered one, so it is never moved twice and a later build finds what it expects.
move_build_database() {
  local build_mdb="$1/mdb" program="$2"
  local old="$build_mdb/salary.mdb" new="$program/mdb/salary.mdb" teachers
  [ ! -e "$new" ] && [ -f "$old" ] || return 0
  if ! teachers="$("$BUILD/mkdb" --teachers "$old")"; then
    echo "Left $old where it is: it cannot be read as a database."
    return 0
  fi
  [ "$teachers" -gt 0 ] || return 0
  mkdir -p "$program/mdb"
  # Held as the program holds it, so a copy of the program still running on it keeps it.
  (
    if ! flock -n 9; then
      echo "$old holds your teachers and is in use by a running Tarvo: close it, then start ./run.sh again." >&2
      exit 1
    fi
    # The old file goes only once the new one is complete and in place.
    if ! { cp --preserve=timestamps "$old" "$new.tmp" && mv --no-clobber -T "$new.tmp" "$new" &&
           [ ! -e "$new.tmp" ]; }; then
      rm -f "$new.tmp"
      echo "Could not move $old to $new; it is left where it was." >&2
      exit 1
    fi
    rm -f "$old" "$build_mdb/salary.lock"
  ) 9>>"$build_mdb/salary.lock" || return 1
  "$BUILD/mkdb" "$old" "$ROOT/src/data/salary.sql" >/dev/null || return 1
  echo "Moved your database ($teachers teachers) from $old to $new."
  echo "The program now runs from $program and keeps its data there; $old is a new empty database."
}

# Installs the built program into the program folder ($1), first moving the database of an old-style
# build folder ($2, the build folder by default). The delivered database goes into the program folder
# only when it has none; an existing one is never touched.
install_program() {
  local program="$1" old_build="${2:-$BUILD}"
  move_build_database "$old_build" "$program" || return 1
  cmake --install "$BUILD" --prefix "$program"
}
