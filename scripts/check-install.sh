#!/usr/bin/env bash
# Installs a build into a scratch prefix and plays level 1 headless from the
# installed copy, checking that it read the installed content and not the
# source checkout's assets/ folder.
#   scripts/check-install.sh BUILD_DIR [CMAKE]
set -euo pipefail
build="${1:?usage: check-install.sh BUILD_DIR [CMAKE]}"
cmake="${2:-cmake}"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/tarvolo-install-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

# A relocated prefix: installed in one folder, run from another.
"$cmake" --install "$build" --prefix "$scratch/staged" >/dev/null
mv "$scratch/staged" "$scratch/prefix"
prefix="$scratch/prefix"
for f in bin/tarvolo share/tarvolo/assets/scenes/Main.json share/applications/tarvolo.desktop \
         share/icons/hicolor/scalable/apps/tarvolo.svg; do
  [[ -e "$prefix/$f" ]] || { echo "missing from the installed tree: $f" >&2; exit 1; }
done

unset TARVOLO_ASSETS
"$prefix/bin/tarvolo" --headless --level 1 --frames 10 --prefs "$scratch/prefs.sqlite" --log "$scratch/run.log" \
  >"$scratch/out.txt" 2>&1 || { cat "$scratch/out.txt" >&2; echo "the installed game failed" >&2; exit 1; }
expected="Assets from $prefix/share/tarvolo/assets"
grep -qF "$expected" "$scratch/run.log" || {
  echo "expected '$expected' in the log:" >&2; cat "$scratch/run.log" >&2; exit 1; }
echo "installed copy ran on $prefix/share/tarvolo/assets"
