#!/usr/bin/env bash
# Fuzzes the settings reader for a bounded time, with AddressSanitizer and UBSan:
#   tools/fuzz-settings.sh [seconds]      (default 60)
# Builds in build-fuzz with clang; the growing corpus stays in build-fuzz/fuzz-corpus/settings and
# any crashing input is written to build-fuzz/fuzz-artifacts/.
set -euo pipefail
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds]" >&2
  exit 2
fi
cd "$(dirname "$0")/.."

# CI does not fuzz, so tools/deps.sh leaves these out.
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja \
  -DBRISKO_FUZZ=ON -DBRISKO_SANITIZE=ON -DBUILD_TESTING=OFF -DBRISKO_BENCHMARKS=OFF
cmake --build build-fuzz --target settings_fuzzer

corpus=build-fuzz/fuzz-corpus/settings
artifacts=build-fuzz/fuzz-artifacts/
mkdir -p "$corpus" "$artifacts"
build-fuzz/fuzz/settings_fuzzer -max_total_time="$seconds" -print_final_stats=1 \
  -dict=fuzz/settings.dict -artifact_prefix="$artifacts" "$corpus" fuzz/corpus/settings
