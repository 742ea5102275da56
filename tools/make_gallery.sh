#!/usr/bin/env bash
# Takes the README's screenshots through the driver, and lays them out as docs/gallery.jpg.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
source tools/setup/packages.sh

install_packages play gallery
[ -f build/release/build.ninja ] || cmake --preset release
cmake --build --preset release --target tilewright-drive

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# take GAME [CONTROL]: the game's menu, or what that button leads to, with any help page closed.
take() {
    local commands=("wait 2")
    [ $# -lt 2 ] || commands+=("press $2" "wait 12" "press popup/close" "wait 6")
    shots+=("$scratch/${#shots[@]}.png")
    printf '%s\n' "${commands[@]}" "shot ${shots[-1]}" |
        build/release/bin/tilewright-drive "$1" --data-dir "$scratch/$1" >/dev/null 2>&1
}

shots=()
take words-swap
take numbers main/play_1
take sums-slide main/play_1
take lines-swap main/play_2
take groups-place main/play_1
take words-swap main/play_2
take sevens main/play_1
take story main/play_0
take conquest main/map
take tilt main/play_0
montage "${shots[@]}" -tile 5x -geometry 324x576+6+6 -quality 88 docs/gallery.jpg
