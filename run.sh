#!/usr/bin/env bash
# Installs what is missing, builds, installs the program into its folder (~/Tarvo, or TARVO_HOME),
# and starts it from there.
source "$(dirname "$0")/scripts/common.sh"
source "$ROOT/scripts/install.sh"
install_missing
build
PROGRAM="$(program_folder)"
install_program "$PROGRAM"
cd "$PROGRAM"
exec ./tarvo "$@"
