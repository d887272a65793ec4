#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once plainly, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzz target for a while, when clang is
# there. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE no-sanitize

# The fuzz targets, side by side, each for FUZZ_SECONDS (30 by default) from its seed corpus; new
# inputs go to build-fuzz/corpus, and a crash leaves its input in build-fuzz/crashes and fails the run.
# The pass needs clang and its runtime libraries; a trial link tells whether both are there.
fuzz_toolchain_works() {
  command -v clang++ >/dev/null || return 1
  local trial
  trial=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }\n' \
    >"$trial/trial.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$trial/trial.cpp" -o "$trial/trial" 2>/dev/null
  local works=$?
  rm -r "$trial"
  return $works
}
if fuzz_toolchain_works; then
  # A build-fuzz made from fuzz/ alone, as it once was, cannot be configured from the top.
  if grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD/fuzz" build-fuzz/CMakeCache.txt 2>/dev/null; then
    rm -rf build-fuzz
  fi
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANE_FUZZ=ON -DBUILD_TESTING=OFF
  fuzzers=()
  for seeds in fuzz/corpus/*/; do fuzzers+=("$(basename "$seeds")"); done
  cmake --build build-fuzz -j "$jobs" --target "${fuzzers[@]}"
  seconds=${FUZZ_SECONDS:-30}
  pids=()
  targets=()
  for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    mkdir -p "build-fuzz/corpus/$target" build-fuzz/crashes
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crashes/$target-" "build-fuzz/corpus/$target" "$seeds" \
      >"build-fuzz/$target.log" 2>&1 &
    pids+=($!)
    targets+=("$target")
  done
  failed=0
  for i in "${!pids[@]}"; do
    if wait "${pids[i]}"; then
      echo "fuzz ${targets[i]}: nothing found in ${seconds} s"
    else
      echo "fuzz ${targets[i]}: FAILED, see build-fuzz/${targets[i]}.log" >&2
      tail -40 "build-fuzz/${targets[i]}.log" >&2
      failed=1
    fi
  done
  [ "$failed" -eq 0 ]
else
  echo "no clang with libFuzzer (packages clang, libclang-rt-dev): the fuzz pass was not run"
fi
