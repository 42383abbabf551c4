#!/bin/sh
# One entry point for a fresh Debian 12 machine (run as root):
#   ./build.sh run ID FILE     installs what is missing, builds, runs Quillet -pID -oFILE
#   ./build.sh test            installs what is missing, builds under AddressSanitizer +
#                              UndefinedBehaviorSanitizer, runs every test
#   ./build.sh test-sanitize   the same (the one test build is the sanitized one)
#   ./build.sh test-thread     the tests of threaded code under ThreadSanitizer, on 4 threads
#   ./build.sh check-headers   compiles every header under src/ on its own
#   ./build.sh bench           builds and runs the benchmarks
#   ./build.sh fuzz [SECONDS]  builds the fuzz targets (clang, ASan + UBSan) and runs
#                              each for SECONDS (default 60) from the generated seeds
set -eu
caller_dir=$(pwd)
cd "$(dirname "$0")"
root_dir=$(pwd)

packages="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libeigen3-dev libboost-dev libxerces-c-dev zlib1g-dev locales ccache lld
          clang libclang-rt-14-dev libomp-14-dev hyperfine"

install_missing() {
  missing=""
  for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
  fi
}

jobs=$(nproc 2>/dev/null || echo 2)

# Cache hits survive a clone in another folder: paths below the checkout are
# hashed relative to it, and the working directory is left out of the hash.
# Precompiled headers are cacheable only with the pch sloppiness.
export CCACHE_BASEDIR="$root_dir" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:+$CCACHE_SLOPPINESS,}pch_defines,time_macros,include_file_mtime,include_file_ctime"

configure_and_build() {  # <build dir> <cmake options...>
  dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
}

run_tests() {  # <build dir>
  ctest --test-dir "$1" --output-on-failure -j "$jobs"
}

install_missing
case "${1:-test}" in
  run)
    if [ $# -ne 3 ]; then
      echo "usage: $0 run <product id> <parameter file>" >&2; exit 2
    fi
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j "$jobs" --target Quillet
    # A relative file name is the caller's; Quillet's own exit code (1 start-up,
    # 2 arguments, 3 file) is the result.
    cd "$caller_dir"
    exec "$root_dir/build/src/Quillet" "-p$2" "-o$3" ;;
  test|test-sanitize)
    # One build serves both: unoptimised, line tables only (enough for the
    # sanitizers' reports), every test under ASan + UBSan.
    configure_and_build build-san -DCMAKE_BUILD_TYPE=Debug -DZUK_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-san ;;
  test-thread)
    # clang with LLVM's OpenMP runtime: its race-detector plug-in (archer) tells
    # ThreadSanitizer about the runtime's own synchronisation, so the runtime
    # reports no false races and needs no suppressions.
    thread_tests="test_platform test_geometry_core test_zuk_env test_kfc_utility test_kfc_model test_zuk_uv"
    CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUK_SANITIZE_THREAD=ON
    cmake --build build-tsan -j "$jobs" --target $thread_tests
    for t in $thread_tests; do
      OMP_NUM_THREADS=4 HOX_ZUK_NUM_THREADS=4 OMP_TOOL_LIBRARIES=/usr/lib/llvm-14/lib/libarcher.so \
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 allocator_may_return_null=1" \
        ZUK_TEST_DATA="$root_dir/tests/data" sh -c "cd build-tsan/tests && ./$t"
    done ;;
  check-headers)
    cmake -S . -B build-headers -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZUK_BUILD_TESTS=OFF
    cmake --build build-headers -j "$jobs" --target header_check ;;
  bench)
    configure_and_build build-bench -DCMAKE_BUILD_TYPE=Release -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_BENCHMARKS=ON
    for b in build-bench/bench/bench_*; do "$b"; done ;;
  fuzz)
    seconds=${2:-60}
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" -DZUK_BUILD_TESTS=OFF -DZUK_BUILD_FUZZERS=ON
    cmake --build build-fuzz -j "$jobs" --target fuzz_all
    # Seeds come from the project's writers; each target runs on a scratch copy,
    # since libFuzzer adds what it finds to its corpus.
    rm -rf build-fuzz/seeds build-fuzz/corpus
    build-fuzz/fuzz/fuzz_seed_writer build-fuzz/seeds
    mkdir -p build-fuzz/artifacts
    failed=""
    for target in $(cat build-fuzz/fuzz_targets.txt); do
      mkdir -p "build-fuzz/corpus/$target"
      cp "build-fuzz/seeds/$target"/* "build-fuzz/corpus/$target/"
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "build-fuzz/fuzz/$target" "build-fuzz/corpus/$target" -max_total_time="$seconds" \
        -timeout=25 -rss_limit_mb=2560 -print_final_stats=1 \
        "-artifact_prefix=build-fuzz/artifacts/$target-" || failed="$failed $target"
    done
    if [ -n "$failed" ]; then
      echo "fuzz targets that found a fault (inputs in build-fuzz/artifacts):$failed" >&2; exit 1
    fi ;;
  *)
    echo "usage: $0 [run <product id> <parameter file>|test|test-sanitize|test-thread|check-headers|bench|fuzz [seconds]]" >&2; exit 2 ;;
esac
