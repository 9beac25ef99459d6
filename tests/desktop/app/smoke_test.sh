#!/bin/sh
# Starts korvane_desktop under Xvfb, checks that its window is shown and
# mapped, lets it close itself the way its close box does and checks a clean
# exit. Exits 77 (skipped) when Xvfb is not installed.
set -u
app="$1"

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/korvane-smoke-XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
display=":$(head -n 1 "$work/display")"
echo "Xvfb on display $display"

# FLTK and the X libraries keep allocations until exit; leak reports from
# them say nothing about the program.
DISPLAY="$display" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$app" --close-after-ms=4000 >"$work/app.out" 2>"$work/app.err" &
app_pid=$!

i=0
while ! grep -q "^window shown: " "$work/app.out" && [ $i -lt 200 ]; do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1; i=$((i + 1))
done
if ! grep -q "^window shown: " "$work/app.out"; then
  echo "FAIL: the window was not reported shown"; cat "$work/app.out" "$work/app.err"; exit 1
fi
xid=$(sed -n 's/^window shown: //p' "$work/app.out")
echo "window $xid reported shown"

if command -v xwininfo >/dev/null 2>&1; then
  i=0
  until xwininfo -display "$display" -id "$xid" 2>/dev/null | grep -q "Map State: IsViewable"; do
    i=$((i + 1))
    if [ $i -ge 30 ]; then
      echo "FAIL: window $xid is not viewable"; xwininfo -display "$display" -id "$xid"; exit 1
    fi
    sleep 0.1
  done
  xwininfo -display "$display" -id "$xid" | grep -E "xwininfo:|Map State"
else
  echo "note: xwininfo not installed; relying on the program's report"
fi

wait "$app_pid"
rc=$?
app_pid=""
cat "$work/app.err"
if [ $rc -ne 0 ]; then
  echo "FAIL: korvane_desktop exited with $rc"; exit 1
fi
echo "korvane_desktop closed cleanly"
exit 0
