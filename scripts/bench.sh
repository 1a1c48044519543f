#!/usr/bin/env bash
# Runs every benchmark at full size, one after another, against a throw-away private MariaDB,
# and prints one table: benchmark, measure, ratio median (min-max), goal, met or not, load.
#   bash scripts/bench.sh [NAME...]        (names such as bench_tonkho; default: every one)
# Settings (environment):
#   QELVO_BENCH_LAN   runs of each benchmark (default 1); the ratio's median and range are
#                     taken over the runs, and over the per-run ratios a benchmark prints
#   QELVO_BUILD_DIR   the build (default build/); it must hold the benchmarks
#   QELVO_BENCH_LOG   folder for each run's output (default a temporary folder, kept)
# The benchmarks run under X when DISPLAY is set (the start-up goal is read there), else
# offscreen. Run it on a quiet machine: the load is printed beside every figure.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${QELVO_BUILD_DIR:-$ROOT/build}"
LAN="${QELVO_BENCH_LAN:-1}"
LOG="${QELVO_BENCH_LOG:-$(mktemp -d /tmp/qelvo-bench.XXXXXX)}"
mkdir -p "$LOG"

if [ "$#" -gt 0 ]; then
  BENCHES=("$@")
else
  BENCHES=()
  for f in "$BUILD"/bin/bench_*; do
    b="$(basename "$f")"
    # The start-up benchmark's two children run under it.
    case "$b" in bench_khoidong_chuongtrinh|bench_hopthoairong) continue ;; esac
    [ -x "$f" ] && BENCHES+=("$b")
  done
fi
[ "${#BENCHES[@]}" -gt 0 ] || { echo "no benchmarks under $BUILD/bin: build first" >&2; exit 1; }


export QELVO_DB_DATA="$(mktemp -d /tmp/qelvo-benchdb.XXXXXX)"
export QELVO_DB_PORT="${QELVO_BENCH_DB_PORT:-$(bash "$ROOT/scripts/db.sh" free-port)}"
cleanup() {
  bash "$ROOT/scripts/db.sh" stop >/dev/null 2>&1 || true
  rm -rf "$QELVO_DB_DATA"
}
trap cleanup EXIT
bash "$ROOT/scripts/db.sh" start >/dev/null
BENCH_PASS="bench-$RANDOM$RANDOM"
bash "$ROOT/scripts/db.sh" grant qelvo_bench "$BENCH_PASS" >/dev/null
export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT="$QELVO_DB_PORT"
export QELVO_TEST_DB_USER=qelvo_bench QELVO_TEST_DB_PASS="$BENCH_PASS"
export QELVO_DB_SOURCE_DIR="$ROOT/db"
unset QELVO_BENCH_NHO BENCH_ROWS BENCH_RUNS
if [ -n "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM=xcb; else export QT_QPA_PLATFORM=offscreen; fi

for b in "${BENCHES[@]}"; do
  for lan in $(seq 1 "$LAN"); do
    echo "running $b ($lan/$LAN) ..." >&2
    rc=0
    ( cd "$BUILD/bin" && "./$b" ) >"$LOG/$b.$lan.out" 2>"$LOG/$b.$lan.err" || rc=$?
    echo "$rc" >"$LOG/$b.$lan.rc"
    cut -d' ' -f1 /proc/loadavg >"$LOG/$b.$lan.load"
  done
done

python3 - "$LOG" "$LAN" "${BENCHES[@]}" <<'PY'
import re, sys, statistics
log, lan, benches = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
num = r'([0-9]+(?:\.[0-9]+)?)'
pats = [
    # Bench::inMucTieu: "label  ratio R  goal <= G  met  (load L)"
    (re.compile(r'^(.+?)\s+ratio\s+' + num + r'\s+goal <= ' + num + r'\s+(met|NOT met)\s+\(load ' + num + r'\)'),
     lambda m: [(m.group(1).strip(), float(m.group(2)), m.group(3), m.group(5))]),
    (re.compile(r'^(stock import vs bare batched load): ' + num + r'x .*goal <= ' + num + r'x'),
     lambda m: [(m.group(1), float(m.group(2)), m.group(3), None)]),
    (re.compile(r'^(import peak memory):.*: ' + num + r'x; goal <= ' + num + r'x'),
     lambda m: [(m.group(1) + ', 600,000 / 6,000 rows', float(m.group(2)), m.group(3), None)]),
    (re.compile(r'^a .* workbook of \d+ (\S+) shared strings.*peak ' + num + r' MB; goal <= 300 MB: (?:met|NOT met)\s+\(load ' + num + r'\)'),
     lambda m: [('shared strings, ' + m.group(1) + ', peak MB', float(m.group(2)), '300', m.group(3))]),
    (re.compile(r'^ratio engine/reference .*memory ' + num + r'x, wall ' + num + r'x'),
     lambda m: [('memory, engine / reference', float(m.group(1)), '1.3', None),
                ('wall, engine / reference', float(m.group(2)), '1.1', None)]),
    (re.compile(r'^streaming .* vs openpyxl: time ' + num + r'x, memory ' + num + r'x'),
     lambda m: [('time, streaming / openpyxl', float(m.group(1)), '0.2', None),
                ('memory, streaming / openpyxl', float(m.group(2)), '1.0', None)]),
]
run_ratio = re.compile(r'^run \d+: .*ratio ' + num)
rows = []
for b in benches:
    seen, order, loads, fails = {}, [], [], []
    for k in range(1, lan + 1):
        base = '%s/%s.%d' % (log, b, k)
        try:
            out = open(base + '.out', encoding='utf-8', errors='replace').read().splitlines()
            rc = open(base + '.rc').read().strip()
            loads.append(open(base + '.load').read().strip())
        except OSError:
            continue
        if rc != '0':
            fails.append(rc)
        per_run = [float(m.group(1)) for m in map(run_ratio.match, out) if m]
        ctx = ''
        for line in out:
            hit = False
            for p, f in pats:
                m = p.match(line.strip())
                if not m:
                    continue
                hit = True
                for name, r, goal, load in f(m):
                    # An indented goal line belongs to the figures printed above it.
                    if line[:1].isspace() and ctx:
                        name = ctx + ': ' + name
                    e = seen.setdefault(name, {'r': [], 'all': [], 'goal': goal, 'load': []})
                    if name not in order:
                        order.append(name)
                    e['r'].append(r)
                    e['all'].append(r)
                    if name.startswith('stock import vs bare'):
                        e['all'].extend(per_run)
                    if load:
                        e['load'].append(load)
                break
            if not hit and line.strip() and not line[:1].isspace():
                ctx = re.split(r'\s{2,}', line.strip())[0]
    if not order:
        rows.append((b, '(no goal line%s)' % (', exit ' + ','.join(fails) if fails else ''), '-', '-', '-', ','.join(loads) or '-'))
    for name in order:
        e = seen[name]
        med = statistics.median(e['r'])
        rng = '%.2f-%.2f' % (min(e['all']), max(e['all'])) if len(e['all']) > 1 else '-'
        met = 'met' if med <= float(e['goal']) else 'NOT met'
        if fails:
            met += ' (exit %s)' % ','.join(fails)
        load = ','.join(e['load'] or loads)
        rows.append((b, name, '%.2f (%s)' % (med, rng), '<= ' + e['goal'], met, load))
head = ('benchmark', 'measure', 'ratio median (min-max)', 'goal', 'met', 'load')
w = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
fmt = '  '.join('%-' + str(x) + 's' for x in w)
print(fmt % head)
print(fmt % tuple('-' * x for x in w))
for r in rows:
    print(fmt % r)
print('\nruns of each: %d; outputs in %s' % (lan, log))
PY
