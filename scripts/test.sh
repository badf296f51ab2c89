#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test:
#   1. the whole suite (windows and OpenGL under Xvfb),
#   2. the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the program
#      with its windows included, and the rules soak there (a short run); there each test program
#      runs its cases in a shuffled order, so that a case leaning on what another left fails,
#   3. a short run of each fuzz target.
# QUORVEL_SOAK_GAMES and QUORVEL_FUZZ_SECONDS make the last two longer; QUORVEL_SHUFFLE_SEED (1 to
# 99999) repeats the order of an earlier run, whose seed the run prints.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)")

cmake -S . -B build-asan -DQUORVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-asan -j "$(nproc)"
seed=${QUORVEL_SHUFFLE_SEED:-$((RANDOM % 99999 + 1))}
echo "Sanitizer suite shuffled with GTEST_RANDOM_SEED=$seed (again: QUORVEL_SHUFFLE_SEED=$seed ./scripts/test.sh)"
(cd build-asan && GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed" ctest --output-on-failure -j "$(nproc)")

./scripts/fuzz.sh "${QUORVEL_FUZZ_SECONDS:-20}"
