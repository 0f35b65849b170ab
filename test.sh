#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test headless.
source "$(dirname "$0")/scripts/common.sh"
install_missing
lock_build
build
unlock_build
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
