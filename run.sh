#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
source "$(dirname "$0")/scripts/common.sh"
install_missing
build
exec "$BUILD/tarvo" "$@"
