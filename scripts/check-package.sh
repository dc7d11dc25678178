#!/usr/bin/env bash
# Makes the Debian package of a build in a scratch folder and checks what it
# holds: the game, its content, a valid menu entry and the icon it names.
#   scripts/check-package.sh BUILD_DIR [CPACK]
set -euo pipefail
build="${1:?usage: check-package.sh BUILD_DIR [CPACK]}"
cpack="${2:-cpack}"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tarvolo-package-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && "$cpack" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; exit 1; }
deb="$(ls "$scratch"/out/*.deb)"
dpkg-deb -x "$deb" "$scratch/root"
for f in usr/bin/tarvolo usr/share/tarvolo/assets/scenes/Main.json usr/share/applications/tarvolo.desktop; do
  [[ -e "$scratch/root/$f" ]] || { echo "missing from the package: $f" >&2; exit 1; }
done
entry="$scratch/root/usr/share/applications/tarvolo.desktop"
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
icon="$(sed -n 's/^Icon=//p' "$entry")"
[[ "$exec_line" == tarvolo* ]] || { echo "the menu entry does not start the game: Exec=$exec_line" >&2; exit 1; }
[[ -f "$scratch/root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] || { echo "no icon '$icon' in the package" >&2; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || { echo "the package does not name its libraries" >&2; exit 1; }
echo "$(basename "$deb"): game, content, menu entry and icon"
