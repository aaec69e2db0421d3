#!/usr/bin/env bash
# install_test.sh CMAKE BUILD_FOLDER: installs the game and starts it as its desktop entry does.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/my games"
"$1" --install "$2" --prefix "$prefix" >/dev/null

entry() { sed -n "s/^$1=//p" "$prefix/share/applications/quorvane.desktop" | tr -d '"'; }
test -s "$prefix/share/icons/hicolor/scalable/apps/$(entry Icon).svg"

cd /
export HOME=$scratch XDG_DATA_HOME= SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
touch "$scratch/log"
"$(entry Exec)" 2>"$scratch/log" &
game=$!
until grep -q 'first frame' "$scratch/log" || ! kill -0 $game 2>/dev/null; do sleep 0.1; done
kill -TERM $game || true
status=0
wait $game || status=$?

cat "$scratch/log"
((status == 0)) && ! grep -qF "[Fault]" "$scratch/log"
