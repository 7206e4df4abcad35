#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it in its own folder.
# The game's folder keeps the saved games (data/) between builds; the music,
# sound effects and logos are refreshed from the build on every start.
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
cd "$src"
tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default

game="${GRAVELORN_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/gravelorn}"
exe="$src/build/default/frontend/gravelorn"
if [ ! -x "$exe" ]; then
  echo "play: the game program is not built yet (only the libraries exist)." >&2
  exit 0
fi
mkdir -p "$game/data"
for item in bgm se logo.emf brinmoorlogo.emf; do
  if [ -e "$src/build/default/assets/$item" ]; then
    cp -r "$src/build/default/assets/$item" "$game/"
  fi
done
cd "$game"
exec "$exe"
