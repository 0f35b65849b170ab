# Shared by run.sh and test.sh: install what is missing, then build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$ROOT/build"
PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev libsqlite3-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation fonts-urw-base35 fontconfig xvfb xauth poppler-utils sqlite3)
# How long apt-get waits for another program (the system's own updates) to let go of the package lock.
PACKAGE_LOCK_WAIT=300
PACKAGE_LOCKS=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock)

# Prints "PID (NAME)" of a process holding a lock (flock or fcntl) on one of the files given; fails
# when none is held. Processes waiting for a lock ("->" in /proc/locks) do not hold it.
lock_holder() {
  local f dev id pid
  for f in "$@"; do
    [ -e "$f" ] || continue
    # /proc/locks names a locked file as MAJOR:MINOR:INODE of its file system, in hex (at least two digits).
    dev="$(stat -c %d "$f")"
    id="$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$(stat -c %i "$f")")"
    pid="$(awk -v id="$id" '$2 != "->" { for (i = 2; i <= NF; i++) if ($i == id) { print $(i - 1); exit } }' /proc/locks)"
    if [ -n "$pid" ]; then
      echo "$pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo "?"))"
      return 0
    fi
  done
  return 1
}

# Prints "PID (NAME)" of a process holding one of the package locks; fails when none is held.
package_lock_holder() { lock_holder "${PACKAGE_LOCKS[@]}"; }

# Waits, saying so, until no package lock is held or the time (SECONDS) reaches the deadline given.
wait_for_package_lock() {
  local deadline=$1 holder said=""
  while holder="$(package_lock_holder)"; do
    if [ -z "$said" ]; then
      echo "Waiting for the package lock, which process $holder holds (the system may be installing" \
           "its updates): up to $PACKAGE_LOCK_WAIT seconds ..."
      said=1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "The package lock is still held by process $holder after $PACKAGE_LOCK_WAIT seconds;" \
           "try again when it has finished." >&2
      return 1
    fi
    sleep 2
  done
  [ -z "$said" ] || echo "The package lock is free; going on."
}

# apt-get that waits for the package lock instead of failing at once. apt-get itself waits only for
# the dpkg lock (DPkg::Lock::Timeout), not for the lists lock of "update", so both are waited for
# here, and a run that still loses the lock to another program is tried again within the time.
apt_get() {
  local deadline=$((SECONDS + PACKAGE_LOCK_WAIT)) errors rc
  errors="$(mktemp)"
  while true; do
    wait_for_package_lock "$deadline" || { rm -f "$errors"; return 1; }
    rc=0
    ${SUDO:-} env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" 2>"$errors" || rc=$?
    if [ "$rc" -eq 0 ] || ! grep -q "Could not get lock\|Unable to lock" "$errors" || [ "$SECONDS" -ge "$deadline" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return "$rc"
    fi
    echo "Another program took the package lock first ($(grep -o "held by process.*" "$errors" | head -1));" \
         "waiting for it ..."
    sleep 2
  done
}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# Prints "PID (COMMAND)" of the process that holds the build lock file $1 open: of those that have it
# open, the one started first, leaving out their children (which inherit it) and the process $2 with
# what it started. Fails when there is none.
build_lock_holder() {
  local lock="$1" me="$2" pid p held=" " others=() top="" first=""
  for pid in $(find /proc/[0-9]*/fd -maxdepth 1 -lname "$(realpath "$lock")" 2>/dev/null | cut -d/ -f3 | sort -un); do
    held+="$pid "
  done
  ppid_of() { awk '/^PPid:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }
  for pid in $held; do
    [[ "$held" != *" $(ppid_of "$pid") "* ]] || continue
    p="$pid"
    while [ -n "$p" ] && [ "$p" -gt 1 ] && [ "$p" != "$me" ]; do p="$(ppid_of "$p")"; done
    [ "$p" != "$me" ] || continue
    others+=("$pid")
  done
  for pid in "${others[@]}"; do
    # Field 22 of /proc/PID/stat: the time it started (the name before it may hold blanks).
    p="$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | awk '{ print $20 }')"
    [ -n "$p" ] || continue
    if [ -z "$top" ] || [ "$p" -lt "$first" ]; then top="$pid" first="$p"; fi
  done
  [ -n "$top" ] || return 1
  echo "$top ($(tr '\0' ' ' <"/proc/$top/cmdline" 2>/dev/null | cut -c1-80 | sed 's/ *$//'))"
}

# One build and install at a time in the build folder: a second run.sh or test.sh waits here, naming
# the process that holds the lock, and saying so again when that process is stopped (Ctrl+Z in its
# terminal) or another one holds it. The lock goes with the file descriptor BUILD_LOCK_FD;
# BUILD_LOCK names another lock file.
lock_build() {
  local lock="${BUILD_LOCK:-$BUILD/build.lock}" holder said="" pid me="$BASHPID"
  mkdir -p "$(dirname "$lock")"
  exec {BUILD_LOCK_FD}>>"$lock"
  flock -n "$BUILD_LOCK_FD" && return 0
  while true; do
    holder="$(build_lock_holder "$lock" "$me")" || holder="unknown"
    pid="${holder%% *}"
    [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" != T ] || holder="$holder, stopped"
    if [ "$holder" != "$said" ]; then
      if [[ "$holder" == *", stopped" ]]; then
        echo "Another ./run.sh or ./test.sh is building or installing in $(dirname "$lock"), but it is" \
             "stopped: process $holder (Ctrl+Z in its terminal stops it). Type \"fg\" in that terminal to let" \
             "it go on. Waiting for it ..."
      else
        echo "Another ./run.sh or ./test.sh is building or installing in $(dirname "$lock") (process" \
             "$holder); waiting for it to finish ..."
      fi
      said="$holder"
    fi
    flock -w 2 "$BUILD_LOCK_FD" && break
  done
  echo "It has finished; going on."
}

unlock_build() {
  exec {BUILD_LOCK_FD}>&-
  BUILD_LOCK_FD=""
}

# Configures the build folder when it has not been, with the generator it was first made with (a
# plain `cmake -B build` makes Makefiles); options given (-D...) are set in any case.
configure() {
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  elif [ $# -gt 0 ] || { [ ! -f "$BUILD/build.ninja" ] && [ ! -f "$BUILD/Makefile" ]; }; then
    cmake -S "$ROOT" -B "$BUILD" "$@"
  fi
}

# Builds the targets named, or everything.
build() {
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  configure
  cmake --build "$BUILD" -j "$(nproc)" "${targets[@]}"
}
