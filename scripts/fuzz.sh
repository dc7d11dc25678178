#!/usr/bin/env bash
# Runs one libFuzzer target (or all of them, one after the other) for a
# number of seconds, in the clang build build/fuzz (configured and built here
# when needed).
#   scripts/fuzz.sh TARGET SECONDS     TARGET: scene_loader csv datetime rich_text coin_memory, or all
# Seeds come from the shipped assets (and fuzz/seeds/); inputs that reach new
# code are kept in build/fuzz/corpus/TARGET, crashes go to
# build/fuzz/crashes/TARGET/ and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGETS=(scene_loader csv datetime rich_text coin_memory)
target="${1:?usage: scripts/fuzz.sh TARGET|all SECONDS}"
seconds="${2:?usage: scripts/fuzz.sh TARGET|all SECONDS}"
build="${TARVOLO_FUZZ_BUILD:-build/fuzz}"
jobs="${TARVOLO_JOBS:-$(nproc)}"

if [[ "$target" == all ]]; then
  for t in "${TARGETS[@]}"; do "$0" "$t" "$seconds"; done
  exit 0
fi
target="${target#fuzz_}"
[[ " ${TARGETS[*]} " == *" $target "* ]] || { echo "unknown fuzz target '$target' (one of: ${TARGETS[*]})" >&2; exit 2; }

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DTARVOLO_UNITY_BATCH_SIZE=16 \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTARVOLO_FUZZ=ON >/dev/null
fi
cmake --build "$build" -j "$jobs" --target "fuzz_$target"

# The seed corpus, rebuilt from the content each run.
seeds="$build/seeds/$target"
rm -rf "$seeds"; mkdir -p "$seeds"
case "$target" in
  scene_loader) cp assets/scenes/*.json "$seeds/" ;;
  csv) find assets -name '*.csv' -exec cp {} "$seeds/" \; ;;
  datetime) cp fuzz/seeds/datetime/* "$seeds/" ;;
  coin_memory) cp fuzz/seeds/coin_memory/* "$seeds/" ;;
  rich_text)
    # Every label text of the scenes and templates, one seed each.
    n=0
    while IFS= read -r text; do
      printf '%s' "$text" >"$seeds/text-$((n++))"
    done < <(grep -rhoE '"text": *"([^"\\]|\\.)*"' assets/scenes assets/templates | sed -E 's/^"text": *"(.*)"$/\1/' | sort -u)
    ;;
esac

corpus="$build/corpus/$target"
crashes="$build/crashes/$target"
mkdir -p "$corpus" "$crashes"
echo "== fuzz_$target for ${seconds}s ($(ls "$seeds" | wc -l) seeds) =="
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$crashes/")
[[ -f "fuzz/$target.dict" ]] && args+=(-dict="fuzz/$target.dict")
# TARVOLO_FUZZ_SEED makes a run repeat (CI); unset, each run explores anew.
[[ -n "${TARVOLO_FUZZ_SEED:-}" ]] && args+=(-seed="$TARVOLO_FUZZ_SEED")
"$build/fuzz_$target" "${args[@]}" "$corpus" "$seeds" 2>"$build/fuzz_$target.log" || {
  tail -n 60 "$build/fuzz_$target.log" >&2
  echo "fuzz_$target found a failing input: see $crashes/ (rerun: $build/fuzz_$target FILE)" >&2
  exit 1
}
grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz_$target.log" || true
