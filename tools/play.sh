#!/usr/bin/env bash
# Sets up the machine, builds the game program and the files it copies (not the tests or
# the benchmarks) and starts it in its own folder. The game's folder keeps the saved games
# (data/) between builds; the music, sound effects and logos are refreshed from the build
# on every start.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cd "$src"
tools/setup.sh
cmake --preset default >/dev/null
exe="$src/build/default/frontend/gravelorn"
if ! cmake --build --preset default --target gravelorn gravelorn_assets || [ ! -x "$exe" ]; then
  echo "play: the game program could not be built (see the messages above); nothing was started." >&2
  exit 1
fi

# The folder: $GRAVELORN_HOME, else gravelorn under the XDG data folder ($XDG_DATA_HOME when
# it is an absolute path, else ~/.local/share).
data_home="${XDG_DATA_HOME:-}"
case "$data_home" in
  /*) ;;
  *) data_home="$HOME/.local/share" ;;
esac
game="${GRAVELORN_HOME:-$data_home/gravelorn}"
mkdir -p "$game/data"
for item in bgm se logo.emf brinmoorlogo.emf; do
  if [ -e "$src/build/default/assets/$item" ]; then
    cp -r "$src/build/default/assets/$item" "$game/"
  fi
done
echo "play: starting the game in $game"
cd "$game"
exec "$exe"
