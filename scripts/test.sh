#!/usr/bin/env bash
# Builds everything and runs every test against a throw-away private MariaDB.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"

bash scripts/deps.sh

BUILD="${QELVO_BUILD_DIR:-$ROOT/build}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${QELVO_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$BUILD" -j "${QELVO_BUILD_JOBS:-$(nproc)}"

export QELVO_DB_DATA="$(mktemp -d /tmp/qelvo-testdb.XXXXXX)"
export QELVO_DB_PORT="${QELVO_TEST_DB_PORT:-$(bash "$ROOT/scripts/db.sh" free-port)}"
cleanup() {
  bash "$ROOT/scripts/db.sh" stop || true
  rm -rf "$QELVO_DB_DATA"
}
trap cleanup EXIT

bash scripts/db.sh start
TEST_PASS="test-$RANDOM$RANDOM"
bash scripts/db.sh grant qelvo_test "$TEST_PASS"

export QELVO_TEST_DB_HOST=127.0.0.1
export QELVO_TEST_DB_PORT="$QELVO_DB_PORT"
export QELVO_TEST_DB_USER=qelvo_test
export QELVO_TEST_DB_PASS="$TEST_PASS"
export QT_QPA_PLATFORM=offscreen

cd "$BUILD"
ctest --output-on-failure --no-tests=error -j "${QELVO_TEST_JOBS:-$(nproc)}" "$@"
