#!/bin/bash
# The statistics page of a replay, checked in a real browser. A game of 2500
# ticks recorded headless is replayed with --stats; chromium (headless) loads
# the page, and the figures it reads there at ticks 1200 and 2400 (planets and
# cruisers per clan, fuel, iron, the score) must be those counted in the
# saved game the replay reaches at each tick (the recording cut after that
# checkpoint). Then chromium takes a screenshot of the page, which must show
# the charts. KEEP_SHOTS=DIR keeps the page and the screenshot.
# Usage: stats_page.test.sh BUILD_DIR
set -u
BUILD=$(cd "$1" && pwd)
H=$BUILD/vekorath-headless
PY=/usr/bin/python3
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
cd "$TMP" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
command -v chromium >/dev/null || { echo "FAIL: no chromium (tools/deps.sh test)"; exit 1; }
browser() {
    local args=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
                --disable-component-update --disable-sync --user-data-dir="$(mktemp -d -p "$TMP")")
    [ "$(id -u)" = 0 ] && args+=(--no-sandbox)
    timeout 120 chromium "${args[@]}" "$@" 2>>"$TMP/chromium.err"
}

# A right-click order for the player's first cruiser now and then, so that ships move.
for t in 30 400 900 1500; do echo "at $t mouse-down right $(( 300 + t % 400 )) 300"; echo "at $t mouse-up right $(( 300 + t % 400 )) 300"; done >orders.events
"$H" --seed 7 --ticks 2500 --events orders.events --record game.rec >/dev/null 2>&1 || fail "the recording"
"$H" --replay game.rec --stats page.html >replay.out 2>&1 || fail "the replay with --stats: $(cat replay.out)"
grep -q "replayed to the end at tick 2500" replay.out || fail "the replay: $(cat replay.out)"
grep -q "<script" page.html && fail "the page holds a script"
grep -qi "https\?://" page.html && fail "the page names something elsewhere"

# The page as the browser reads it: the table of samples from its DOM.
browser --dump-dom "file://$TMP/page.html" >dom.html || fail "chromium did not load the page"
for tick in 1200 2400; do
    line=$(grep -n "^at $tick checkpoint " game.rec | cut -d: -f1)
    head -n "$line" game.rec >"cut-$tick.rec"
    "$H" --replay "cut-$tick.rec" --save "at-$tick.gma" >/dev/null 2>&1 || fail "the replay to tick $tick"
    $PY - "$tick" dom.html "at-$tick.gma" <<'PYEOF' || failed=1
import html.parser, struct, sys
tick, dom, save = int(sys.argv[1]), sys.argv[2], sys.argv[3]

class Rows(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows, self.inside, self.cell = [], False, None
    def handle_starttag(self, tag, attrs):
        if tag == "table" and ("id", "samples") in attrs: self.inside = True
        elif self.inside and tag == "tr": self.rows.append([])
        elif self.inside and tag == "td": self.cell = ""
    def handle_endtag(self, tag):
        if tag == "table": self.inside = False
        elif tag == "td" and self.cell is not None: self.rows[-1].append(int(self.cell)); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data

p = Rows()
p.feed(open(dom).read())
page = [r for r in p.rows if r and r[0] == tick]
if not page:
    sys.exit(f"FAIL: the page has no sample at tick {tick}")
page = page[0][1:]
b = open(save, "rb").read()
planets, cruisers = [0] * 9, [0] * 9
for i in range(1, 10000):
    r = 80 + (i - 1) * 154
    alive, owner, kind = b[r + 1], struct.unpack_from("<i", b, r + 20)[0], b[r + 84]
    if not alive or not 1 <= owner <= 8: continue
    if i <= 80: planets[owner] += 1
    elif kind in (2, 3, 5, 6, 7): cruisers[owner] += 1
fuel = [struct.unpack_from("<i", b, 1540726 + 8 * c)[0] for c in range(8)]
iron = [struct.unpack_from("<i", b, 1540726 + 8 * c + 4)[0] for c in range(8)]
score = struct.unpack_from("<i", b, 16)[0]
counted = planets[1:] + cruisers[1:] + fuel + iron + [score]
if page != counted:
    sys.exit(f"FAIL: at tick {tick} the page says {page}, the replay {counted}")
print(f"tick {tick}: planets {planets[1:]}, cruisers {cruisers[1:]}, fuel {fuel}, score {score}: as the page says")
PYEOF
done

# The screenshot: five charts on the page's dark ground, with the clans' lines in colour.
browser --window-size=1220,1300 --screenshot="$TMP/page.png" "file://$TMP/page.html" >/dev/null || fail "no screenshot"
$PY - page.png <<'PYEOF' || failed=1
import subprocess, sys
# The chart background (#1b2030) and some pixels far from grey: the clans' lines.
out = subprocess.run(["convert", sys.argv[1], "-format", "%c", "histogram:info:-"], capture_output=True, text=True).stdout
chart = coloured = 0
for line in out.splitlines():
    n = int(line.split(":")[0])
    rgb = line[line.index("(") + 1:line.index(")")].split(",")[:3]
    r, g, b = (int(float(v)) for v in rgb)
    if (r, g, b) == (0x1b, 0x20, 0x30): chart += n
    elif max(r, g, b) - min(r, g, b) > 100: coloured += n
if chart < 5 * 300 * 100 or coloured < 500:
    sys.exit(f"FAIL: the screenshot shows {chart} chart pixels and {coloured} coloured ones")
print(f"screenshot: {chart} chart pixels, {coloured} coloured")
PYEOF
if [ -n "${KEEP_SHOTS:-}" ]; then mkdir -p "$KEEP_SHOTS" && cp page.html page.png "$KEEP_SHOTS/"; fi

[ "$failed" = 0 ] && echo "PASS"
exit "$failed"
