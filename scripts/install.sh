# Shared by run.sh and the install test (after scripts/common.sh): the program folder outside the
# source and build trees, where the program runs and its database lives.

# Whether a program folder is allowed: outside the source tree, where "git clean -xdf" or a new clone
# would take the clerk's data with it. Both sides are compared with their links resolved.
outside_source() {
  local folder root
  folder="$(realpath -m "$1")"
  root="$(realpath -m "$ROOT")"
  [[ "$folder/" != "$root/"* ]]
}

# A program folder to suggest in place of a refused one: the first of the candidates given, then
# ~/Tarvo and ~/Tarvo-data, that would be accepted.
accepted_example() {
  local candidate
  for candidate in "$@" "$HOME/Tarvo" "$HOME/Tarvo-data" "$(dirname "$(realpath -m "$ROOT")")/Tarvo-data"; do
    [[ "$candidate" == /* ]] && outside_source "$candidate" && { echo "$candidate"; return 0; }
  done
  echo "/path/to/folder"
}

# Refuses a path ($1) with a symbolic link to nothing on its way (the last folder or any folder before
# it), as a link into a disk that is not mounted: going on would make a new empty folder where the disk
# belongs, and hide what the clerk then types once the disk is back. Names the link and where it leads.
refuse_dangling_link() {
  local path="$1" prefix="" part parts target
  [[ "$path" == /* ]] || path="$PWD/$path"
  IFS=/ read -ra parts <<<"$path"
  for part in "${parts[@]}"; do
    [ -n "$part" ] || continue
    prefix+="/$part"
    if [ -L "$prefix" ] && [ ! -e "$prefix" ]; then
      target="$(readlink -m "$prefix" 2>/dev/null)" || target="$(readlink "$prefix")"
      { echo "$prefix is a symbolic link to $target, which does not exist$([ "$prefix" = "$path" ] ||
               echo ", so $path cannot be reached"); nothing was installed. If that folder is on a drive" \
             "that is not connected, connect it (and mount it); if it is a new folder, create it:"
        echo "    mkdir -p $(printf %q "$target")"
        echo "Then start ./run.sh again."; } >&2
      return 1
    fi
    # Nothing on the way beyond a folder that does not exist yet.
    [ -e "$prefix" ] || return 0
  done
}

# The program folder: TARVO_HOME, or ~/Tarvo. TARVO_HOME must be an absolute path: a relative one, or
# a quoted "~" that the shell did not expand, would put the clerk's data wherever run.sh was started.
program_folder() {
  local folder="${TARVO_HOME:-${HOME:?}/Tarvo}"
  if [[ "$folder" != /* ]]; then
    local meant="$PWD/$folder"
    [[ "$folder" != "~" && "$folder" != "~/"* ]] || meant="$HOME${folder:1}"
    echo "TARVO_HOME=$folder is not an absolute path (a \"~\" inside quotes is not expanded):" \
         "write the whole path, starting with \"/\", for example" \
         "TARVO_HOME=$(accepted_example "$(realpath -m "$meant")") ./run.sh" >&2
    return 1
  fi
  refuse_dangling_link "$folder" || return 1
  folder="$(realpath -m "$folder")"
  if ! outside_source "$folder"; then
    local clone=""
    # The default folder inside the clone: the clone itself stands where the program folder goes.
    [ -n "${TARVO_HOME:-}" ] ||
      clone=" (or keep $folder for the program by cloning the source into a folder outside it, such as $HOME/src/tarvo)"
    echo "The program folder $folder is inside the source folder $ROOT, where cleaning the source" \
         "would delete your data: name a folder outside it, for example" \
         "TARVO_HOME=$(accepted_example) ./run.sh$clone." >&2
    return 1
  fi
  echo "$folder"
}

# The reason mkdb gave ("mkdb: PATH: REASON"), without the path when it is the one given.
mkdb_reason() {
  local text="${1%$'\n'}" path="$2"
  text="${text#"mkdb: $path: "}"
  echo "${text#mkdb: }"
}

# Nothing but a plain file at the program folder's database path: a link (even one whose target is
# missing) or anything else there is never replaced, so the install stops before writing anything. The
# program folder and its mdb folder may be links to folders, but not links to nothing.
check_database_path() {
  local new="$1/mdb/salary.mdb" folder
  refuse_dangling_link "$1/mdb" || return 1
  for folder in "$1" "$1/mdb"; do
    if [ -e "$folder" ] && [ ! -d "$folder" ]; then
      echo "$folder is not a folder; the install never replaces it, so nothing was installed." \
           "Move it away, then start ./run.sh again." >&2
      return 1
    fi
  done
  if [ -L "$new" ]; then
    echo "$new is a symbolic link (to $(readlink "$new")); the install never replaces it, so nothing was" \
         "installed. If your database is on a disk that is not mounted, mount it; to keep the program" \
         "and its database there, name that folder: TARVO_HOME=/path/to/folder ./run.sh." >&2
    return 1
  fi
  if [ -e "$new" ] && [ ! -f "$new" ]; then
    echo "$new is not a plain file; the install never replaces it, so nothing was installed." \
         "Move it away, then start ./run.sh again." >&2
    return 1
  fi
}

# A name beside the program folder's database ($1) for a database kept there ($2 says which: from-build,
# set-aside), new at this moment: salary-from-build-DATE-TIME.mdb, numbered while one of that name is there.
kept_name() {
  local base name n=1
  base="${1%.mdb}-$2-$(date +%Y-%m-%d-%H%M%S)"
  name="$base.mdb"
  while [ -e "$name" ] || [ -L "$name" ]; do
    n=$((n + 1))
    name="$base-$n.mdb"
  done
  echo "$name"
}

# When the build folder's database ($1, with $2 teachers) and the program folder's ($3) are both there.
# While both hold teachers this is said at every run: the program works on the program folder's, and the
# build folder's must not be forgotten (deleting build/ would take it); the run goes on. While the
# program folder's holds none, as an earlier install left it, the run stops so the program never
# starts on an empty database. Each command said, on a line of its own, is safe to follow as often as
# it is said, in any order: none replaces a database that holds teachers.
say_database_pair() {
  local old="$1" old_teachers="$2" new="$3" new_teachers mkdb
  new_teachers="$("$BUILD/mkdb" --teachers "$new" 2>/dev/null)" || return 0
  mkdb="$(printf %q "$BUILD/mkdb")"
  if [ "$new_teachers" = 0 ]; then
    # Set aside, not deleted: the school's details, pay month and password may have been typed there.
    { echo "$new holds no teachers, but $old holds $old_teachers. To work on those, close the program," \
           "set the empty one aside (only while it holds no teachers; this never replaces a file):"
      echo "    [ \"\$($mkdb --teachers $(printf %q "$new"))\" = 0 ] && $mkdb --move $(printf %q "$new") $(printf %q "$(kept_name "$new" set-aside)")"
      echo "and start ./run.sh again, which moves them there. If they are not yours, delete them:"
      echo "    rm $(printf %q "$old")"
      echo "Then start ./run.sh again."; } >&2
    return 1
  fi
  { echo "Two databases hold teachers: $new ($new_teachers teachers), which the program uses, and" \
         "$old ($old_teachers teachers), left in the build folder, which deleting the build folder would" \
         "delete. If $old holds teachers that are not in $new, keep it outside the build folder (this" \
         "never replaces a file) and take them from there; close any Tarvo that has it open first:"
    echo "    $mkdb --move $(printf %q "$old") $(printf %q "$(kept_name "$new" from-build)")"
    echo "If it holds nothing of yours, delete it:"
    echo "    rm $(printf %q "$old")"
    echo "This is said at every ./run.sh until then."; } >&2
}

# Says that the move of the build folder's database ($2, with $3 teachers, to $4) stops at a folder or
# file ($1) that cannot be written, and whose it is.
say_unwritable() {
  local path="$1" old="$2" teachers="$3" new="$4" me owner how
  me="$(id -un)"
  owner="$(stat -c %U "$path" 2>/dev/null)" || owner="another user"
  how="start ./run.sh as $owner, or make it yours (sudo chown -R $me $(printf %q "$path"))"
  [ "$owner" != "$me" ] || how="make it writable (chmod u+w $(printf %q "$path"))"
  echo "$old holds your $teachers teachers, but $path cannot be written by $me (it belongs to $owner), so" \
       "they could not be moved to $new. Nothing was installed. To move them, $how, then start" \
       "./run.sh again." >&2
}

# Before the program folder had a database, run.sh started the program from the build folder and the
# clerk's data lived in build/mdb/salary.mdb. Once, when the program folder has no database and the
# build folder's holds teachers, that database is moved into the program folder; the build folder
# gets a new delivered one, so it is never moved twice and a later build finds what it expects.
# While it cannot be moved, or while the program folder's database holds no teachers and the build
# folder's does, this stops, so the program never starts on an empty database.
move_build_database() {
  local build_mdb="$1/mdb" program="$2"
  local old="$1/mdb/salary.mdb" new="$2/mdb/salary.mdb" teachers rc=0 errors reason
  [ -f "$old" ] || return 0
  errors="$(mktemp)"
  teachers="$("$BUILD/mkdb" --teachers "$old" 2>"$errors")" || rc=$?
  reason="$(mkdb_reason "$(cat "$errors")" "$old")"
  rm -f "$errors"
  if [ -e "$new" ]; then
    [ "$rc" -eq 0 ] && [ "$teachers" -gt 0 ] || return 0
    say_database_pair "$old" "$teachers" "$new"
    return
  fi
  case "$rc" in
    0) [ "$teachers" -gt 0 ] || return 0 ;;
    3) echo "$old may hold your teachers, but another program holds it locked ($reason), so it could not" \
            "be moved to $new. Close the program that has it open, then start ./run.sh again." \
            "Nothing was installed." >&2
       return 1 ;;
    *) echo "$old cannot be read as a database ($reason). It may hold your teachers, so nothing was" \
            "installed and no new database was made in $program. If it held your teachers, copy your" \
            "last backup of them to $new; if nothing in it is yours, delete it: rm $(printf %q "$old")." \
            "Then start ./run.sh again." >&2
       return 1 ;;
  esac
  # mkdb holds the program's lock on it for the whole move, so a copy of the program still running on it
  # keeps it; that lock file must be one this user can write.
  teachers="$(
    if [ ! -w "$build_mdb" ]; then
      say_unwritable "$build_mdb" "$old" "$teachers" "$new"
      exit 1
    fi
    if ! { exec 9>>"$build_mdb/salary.lock"; } 2>/dev/null; then
      say_unwritable "$build_mdb/salary.lock" "$old" "$teachers" "$new"
      exit 1
    fi
    exec 9>&-
    errors="$(mktemp)"
    rc=0
    moved="$("$BUILD/mkdb" --move "$old" "$new" 2>"$errors")" || rc=$?
    reason="$(mkdb_reason "$(cat "$errors")" "$old")"
    rm -f "$errors"
    case "$rc" in
      0) rm -f "$build_mdb/salary.lock"
         echo "$moved" ;;
      4) echo "$old holds your $teachers teachers and is in use by a running Tarvo: close it, then start" \
              "./run.sh again. Nothing was installed." >&2
         exit 1 ;;
      3) echo "$old holds your $teachers teachers, but another program holds it locked ($reason), so it" \
              "could not be moved to $new. Close the program that has it open, then start ./run.sh" \
              "again. Nothing was installed." >&2
         exit 1 ;;
      *) [ "$rc" -le 128 ] || reason="mkdb was stopped by signal $((rc - 128))${reason:+: $reason}"
         # Said as it is now: a move stopped after it removed the old file is complete.
         if [ ! -e "$old" ] && [ ! -L "$old" ] && moved="$("$BUILD/mkdb" --teachers "$new" 2>/dev/null)"; then
           rm -f "$build_mdb/salary.lock"
           echo "The move of $old to $new was stopped after it was complete (${reason:-no reason given}):" \
                "$new holds your $moved teachers. Nothing was installed; start ./run.sh again." >&2
           exit 1
         fi
         echo "Could not move $old to $new (${reason:-no reason given}); it is left where it was." \
              "Nothing was installed." >&2
         # Put in place by this move before it stopped, or by another install meanwhile.
         if [ -f "$new" ] && teachers="$("$BUILD/mkdb" --teachers "$old" 2>/dev/null)" &&
            [ "$teachers" -gt 0 ]; then
           say_database_pair "$old" "$teachers" "$new" || true
         fi
         exit 1 ;;
    esac
  )" || return 1
  "$BUILD/mkdb" "$old" "$ROOT/src/data/salary.sql" >/dev/null || return 1
  echo "Moved your database ($teachers teachers) from $old to $new."
  echo "The program now runs from $program and keeps its data there; $old is a new empty database."
}

# Copies the program and, when the folder has none, the delivered database into the program folder ($1)
# with CMake's install. The program is put in place only once whole (mkdb --install), so one that could
# not be copied leaves the earlier program as it was. A failure is said in one line of its own, from
# mkdb's reason, instead of CMake's lines, which name its scripts.
install_files() {
  local program="$1" out errors line rc=0 before="No program was installed."
  [ ! -e "$program/tarvo" ] || before="The program there is unchanged."
  out="$(mktemp)"
  errors="$(mktemp)"
  cmake --install "$BUILD" --prefix "$program" >"$out" 2>"$errors" || rc=$?
  line="$(grep -m1 '^mkdb: ' "$errors")" || line=""
  if [ "$rc" -eq 0 ] || [ -z "$line" ]; then
    cat "$out"
    cat "$errors" >&2
  elif [[ "$line" == "mkdb: $program/tarvo: "* ]]; then
    echo "Could not install the new program in $program: $(mkdb_reason "$line" "$program/tarvo"). $before" >&2
  else
    echo "Could not make the database $program/mdb/salary.mdb: $(mkdb_reason "$line" "$program/mdb/salary.mdb")." \
         "No database was made; start ./run.sh again once that is mended." >&2
  fi
  rm -f "$out" "$errors"
  return "$rc"
}

# Installs the built program into the program folder ($1), first moving the database of an old-style
# build folder ($2, the build folder by default). The delivered database goes into the program folder
# only when it has none; an existing one is never touched. One install at a time per build folder.
install_program() {
  local program="$1" old_build="${2:-$BUILD}" locked="" rc=0
  if [ -z "${BUILD_LOCK_FD:-}" ]; then
    lock_build
    locked=1
  fi
  { check_database_path "$program" && move_build_database "$old_build" "$program" &&
      install_files "$program"; } || rc=$?
  [ -z "$locked" ] || unlock_build
  return "$rc"
}
