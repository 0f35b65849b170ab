#!/usr/bin/env bash
# Installs what is missing, builds the program, installs it into its folder (~/Tarvo, or TARVO_HOME),
# and starts it from there.
source "$(dirname "$0")/scripts/common.sh"
source "$ROOT/scripts/install.sh"
PROGRAM="$(program_folder)"
install_missing
lock_build
# Only what is installed and run: the program, and the tool that makes and moves its database.
build tarvo mkdb delivered_db
install_program "$PROGRAM"
unlock_build
cd "$PROGRAM"
exec ./tarvo "$@"
