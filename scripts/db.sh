#!/usr/bin/env bash
# A private MariaDB server, independent of any system service.
#   db.sh init|start|stop|status|client [args]|grant USER PASS [DATABASE]|free-port
# Settings (environment):
#   QELVO_DB_DATA  data folder            (default ~/.local/share/qelvo/mariadb)
#   QELVO_DB_PORT  TCP port on 127.0.0.1  (default 3406)
#   QELVO_DB_START_WAIT  seconds start waits for the server to answer (default 60)
set -euo pipefail

DATA="${QELVO_DB_DATA:-$HOME/.local/share/qelvo/mariadb}"
PORT="${QELVO_DB_PORT:-3406}"
# Unix sockets allow about 100 bytes, so the socket lives in /tmp.
SOCK="${QELVO_DB_SOCKET:-/tmp/qelvo-db-$PORT.sock}"
# A temporary folder of its own, beside the socket: a server removes every "#sql" file of its
# tmpdir as it starts, so a second server sharing /tmp would delete this one's temporary tables.
TMPD="/tmp/qelvo-db-$PORT.tmp"
PIDFILE="$DATA/mariadbd.pid"
# The socket and the port the server of this data folder was started with, for stop.
SOCKFILE="$DATA/mariadbd.socket"
PORTFILE="$DATA/mariadbd.port"
LOG="$DATA/mariadbd.log"

ME="$(id -un)"
USER_OPT=()
[ "$(id -u)" -eq 0 ] && USER_OPT=(--user=root)

client() {
  mariadb --no-defaults --socket="$SOCK" -u "$ME" "$@"
}

running() {
  [ -f "$PIDFILE" ] && kill -0 "$(cat "$PIDFILE")" 2>/dev/null
}

# The port the running server of this data folder listens on: as recorded at its start, else
# (a server started by an older version) read from its socket's name.
running_port() {
  if [ -s "$PORTFILE" ]; then cat "$PORTFILE"; return; fi
  [ -f "$SOCKFILE" ] && sed -n 's/.*qelvo-db-\([0-9]*\)\.sock$/\1/p' "$SOCKFILE"
  return 0
}

port_in_use() {
  (exec 3<>"/dev/tcp/127.0.0.1/$PORT") 2>/dev/null
}

cmd_init() {
  if [ -d "$DATA/mysql" ]; then return 0; fi
  # The server's files are made in a folder beside the data one and moved in once complete,
  # the system tables (mysql/, which marks a finished set-up) last: an install that fails or
  # is stopped leaves nothing that looks finished, and the next run starts over.
  local tam="${DATA%/}.init"
  rm -rf "$tam"
  mkdir -p "$DATA" "$tam"
  if ! mariadb-install-db --no-defaults --datadir="$tam" "${USER_OPT[@]}" \
      --auth-root-authentication-method=socket --skip-test-db >"$DATA/install.log" 2>&1 \
      || [ ! -d "$tam/mysql" ]; then
    rm -rf "$tam"
    echo "db: mariadb-install-db failed, see $DATA/install.log" >&2
    exit 1
  fi
  local f ten
  for f in "$tam"/* "$tam"/.[!.]*; do
    [ -e "$f" ] || continue
    ten="$(basename "$f")"
    [ "$ten" = mysql ] && continue
    rm -rf "${DATA:?}/$ten"
    mv "$f" "$DATA/$ten"
  done
  mv "$tam/mysql" "$DATA/mysql"
  rmdir "$tam"
}

cmd_start() {
  cmd_init
  if running; then
    local dort; dort="$(running_port)"
    if [ -n "$dort" ] && [ "$dort" != "$PORT" ]; then
      echo "db: the server of the data folder $DATA already runs on port $dort, not $PORT." >&2
      echo "db: use it with QELVO_DB_PORT=$dort, or stop it (QELVO_DB_DATA='$DATA' bash '$0' stop) and run again to start it on port $PORT." >&2
      exit 1
    fi
    return 0
  fi
  if port_in_use; then
    echo "db: port $PORT on 127.0.0.1 is already in use; choose another with QELVO_DB_PORT" >&2
    exit 1
  fi
  rm -f "$SOCK"
  rm -rf "$TMPD"
  mkdir -p "$TMPD"
  mariadbd --no-defaults --datadir="$DATA" --socket="$SOCK" --port="$PORT" --tmpdir="$TMPD" \
    --bind-address=127.0.0.1 --skip-name-resolve \
    --character-set-server=utf8mb4 --collation-server=utf8mb4_unicode_ci \
    --pid-file="$PIDFILE" --log-error="$LOG" "${USER_OPT[@]}" \
    --innodb-buffer-pool-size=256M --max-connections=500 \
    --log-bin-trust-function-creators=1 &
  local pid=$!
  printf '%s\n' "$SOCK" >"$SOCKFILE"
  printf '%s\n' "$PORT" >"$PORTFILE"
  # Up to QELVO_DB_START_WAIT seconds (60 by default) of wall time, however slow the machine.
  local ende=$((SECONDS + ${QELVO_DB_START_WAIT:-60}))
  while :; do
    if client -e 'SELECT 1' >/dev/null 2>&1; then return 0; fi
    kill -0 "$pid" 2>/dev/null || break
    [ "$SECONDS" -lt "$ende" ] || break
    sleep 0.2
  done
  # A server that runs but cannot be used is not left behind.
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$SOCK" "$SOCKFILE" "$PORTFILE"
  rm -rf "$TMPD"
  echo "db: the server did not come up and was stopped, see $LOG" >&2
  exit 1
}

cmd_stop() {
  if running; then
    local pid dort; pid="$(cat "$PIDFILE")"
    dort="$(running_port)"
    kill "$pid"
    for _ in $(seq 1 150); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    # Only the socket and temporary folder of the server just stopped, whatever port this call
    # was given; another port's server keeps its own.
    if [ -f "$SOCKFILE" ]; then
      rm -f "$(cat "$SOCKFILE")"
      rm -f "$SOCKFILE"
    fi
    rm -rf "/tmp/qelvo-db-${dort:-$PORT}.tmp"
    rm -f "$PORTFILE"
  fi
}

cmd_status() {
  if running; then echo "running on 127.0.0.1:$(running_port) (data $DATA)"; else echo "stopped"; return 1; fi
}

cmd_grant() {
  local u="$1" p="$2" d="${3:-}"
  # With a database: every right on it alone (tables, views, triggers, server functions), no
  # global right such as FILE and no other schema. Without: every right (the test account).
  # In GRANT "_" and "%" in a database name are wildcards, so they are escaped.
  local on="*.*"
  if [ -n "$d" ]; then
    on="\`$(printf %s "$d" | sed -e 's/`/``/g' -e 's/[_%]/\\&/g')\`.*"
  fi
  # Values go through the server's own quoting.
  client <<SQL
SET @u = '$(printf %s "$u" | sed -e "s/\\\\/\\\\\\\\/g" -e "s/'/''/g")', @p = '$(printf %s "$p" | sed -e "s/\\\\/\\\\\\\\/g" -e "s/'/''/g")';
SET @on = '$(printf %s "$on" | sed -e "s/\\\\/\\\\\\\\/g" -e "s/'/''/g")';
SET @s = CONCAT('CREATE USER IF NOT EXISTS ', QUOTE(@u), '@''%'' IDENTIFIED BY ', QUOTE(@p));
PREPARE st FROM @s; EXECUTE st;
SET @s = CONCAT('ALTER USER ', QUOTE(@u), '@''%'' IDENTIFIED BY ', QUOTE(@p));
PREPARE st FROM @s; EXECUTE st;
-- Rights given earlier (every right, in older versions) go first.
SET @s = CONCAT('REVOKE ALL PRIVILEGES, GRANT OPTION FROM ', QUOTE(@u), '@''%''');
PREPARE st FROM @s; EXECUTE st;
SET @s = CONCAT('GRANT ALL PRIVILEGES ON ', @on, ' TO ', QUOTE(@u), '@''%''');
PREPARE st FROM @s; EXECUTE st;
FLUSH PRIVILEGES;
SQL
}

# A TCP port on 127.0.0.1 that nothing listens on, for a throw-away server.
cmd_free_port() {
  local p
  for _ in $(seq 1 200); do
    p=$(( 20000 + RANDOM % 20000 ))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then echo "$p"; return 0; fi
  done
  return 1
}

case "${1:-}" in
  init) cmd_init ;;
  start) cmd_start ;;
  stop) cmd_stop ;;
  status) cmd_status ;;
  client) shift; client "$@" ;;
  grant) shift; cmd_grant "$@" ;;
  free-port) cmd_free_port ;;
  *) echo "usage: $0 init|start|stop|status|client [args]|grant USER PASS [DATABASE]|free-port" >&2; exit 2 ;;
esac
