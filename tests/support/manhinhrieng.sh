#!/usr/bin/env bash
# manhinhrieng.sh WxH WM|- PROGRAM [ARGS...]: runs PROGRAM on an X server of its own, WxH at 24
# bits, under window manager WM (or none, for "-") started first, as on a desktop: Qt reads what
# the manager supports (its frame extents among them) only as it connects to the display.
# The server picks a free display itself (-displayfd), and a display a client cannot open (a
# server starting beside it at the same number) is given up for another: test programs started
# side by side never meet on one display, nor take one whose key is another's.
set -u
co=$1
wm=$2
shift 2
tam=$(mktemp -d)
xpid=
wpid=
dung() {
  [ -n "$wpid" ] && kill "$wpid" 2>/dev/null && wait "$wpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  wpid=
  xpid=
}
trap 'dung; rm -rf "$tam"' EXIT
# Waits, a look every 50 ms, until "$@" holds, while process $1 runs; false if it ended.
cho() {
  local pid=$1
  shift
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
}
khoa=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server takes every key of its file, whatever display the entry names.
touch "$tam/maychu"
xauth -q -f "$tam/maychu" add :0 MIT-MAGIC-COOKIE-1 "$khoa"
export XAUTHORITY="$tam/khach"
# A display ready for this program: its server up, a client let in, the manager running.
batManHinh() {
  rm -f "$tam/so" "$XAUTHORITY"
  touch "$tam/so" "$XAUTHORITY"
  Xvfb -displayfd 3 -screen 0 "${co}x24" -nolisten tcp -auth "$tam/maychu" 3>"$tam/so" >"$tam/x.log" 2>&1 &
  xpid=$!
  if ! cho "$xpid" grep -qs '^[0-9]*$' "$tam/so"; then
    echo "manhinhrieng: Xvfb did not start:" >&2
    cat "$tam/x.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$tam/so")"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$khoa"
  if ! xprop -root >/dev/null 2>&1; then
    echo "manhinhrieng: $DISPLAY cannot be opened; another server" >&2
    return 1
  fi
  [ "$wm" = "-" ] && return 0
  "$wm" </dev/null >"$tam/wm.log" 2>&1 &
  wpid=$!
  # Ready once it lists what it supports on the root window.
  if ! cho "$wpid" sh -c 'xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_FRAME_EXTENTS'; then
    echo "manhinhrieng: $wm ended before it took $DISPLAY:" >&2
    cat "$tam/wm.log" >&2
    return 1
  fi
}
lan=0
until batManHinh; do
  dung
  lan=$((lan + 1))
  if [ "$lan" -ge 5 ]; then
    echo "manhinhrieng: no display after $lan tries" >&2
    exit 1
  fi
done
"$@"
rc=$?
exit "$rc"
