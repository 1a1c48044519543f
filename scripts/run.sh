#!/usr/bin/env bash
# Builds the program and starts it on a private local database that it sets up on first use.
#   QELVO_HOME     data folder (default ~/.local/share/qelvo)
#   QELVO_DB_PORT  port of the private server (default 3406)
# Arguments go to the program (for example --window tonghop).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
WORK="$(pwd)"

bash "$ROOT/scripts/deps.sh"
BUILD="${QELVO_BUILD_DIR:-$ROOT/build}"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what the program needs; scripts/test.sh builds the tests and benchmarks.
cmake --build "$BUILD" -j "$(nproc)" --target chuong_trinh

HOME_DIR="${QELVO_HOME:-$HOME/.local/share/qelvo}"
mkdir -p "$HOME_DIR"
export QELVO_DB_DATA="$HOME_DIR/mariadb"
export QELVO_DB_PORT="${QELVO_DB_PORT:-3406}"
bash "$ROOT/scripts/db.sh" start

# The program's own server account; its password is made once and kept beside the data.
PASS_FILE="$HOME_DIR/db-password"
if [ ! -s "$PASS_FILE" ]; then
  (umask 077; head -c 24 /dev/urandom | base64 | tr -d '/+=' > "$PASS_FILE")
fi
DB_PASS="$(cat "$PASS_FILE")"
# Rights on its own database only: no server files (FILE), no other schema or account.
bash "$ROOT/scripts/db.sh" grant qelvo_app "$DB_PASS" qelvo >/dev/null

# Creates the database with its demo data on first use, upgrades it later; the administrator's
# password is printed only when the account is created. connect.conf is written for this server,
# also over one an earlier run wrote for it at another port (its account and password); one that
# names another server (another host, or a local one with its own port and password, as the
# settings dialog saves it) is kept, and the setup tool says so.
QELVO_DB_PASS="$DB_PASS" "$BUILD/bin/qelvo-setup" --host "127.0.0.1:$QELVO_DB_PORT" --user qelvo_app \
  --database qelvo --demo --private-conf "$WORK/connect.conf"

cd "$WORK"
exec "$BUILD/bin/qelvo" "$@"
