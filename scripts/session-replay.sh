#!/usr/bin/env bash
# One session of scripts/session-memory.sh, run by it under its own X server:
# starts $PROGRAM on $ROUTE, replays the session ($PLANNING minutes planning,
# $FLIGHT in flight, $AFTER back in the planner) and writes a sample after
# each step and each minute to $LOG: the step, VmRSS, VmHWM, own memory and
# mapped files in MB, tab-separated. PAGE_SAMPLES=1 also samples after each
# in-flight page ("flight step N <page>"), to find the page that holds most.
# POLL_MS=N also reads VmRSS and VmHWM every N milliseconds into $LOG.poll
# (time, MB, MB) and writes to $LOG.peaks, for each sample, the highest
# VmRSS since the sample before and when it came: the transients (a zoom's
# build, a page switch) that the samples miss. Times are written with a
# decimal point whatever the locale, for awk to read.
# SMAPS=1 adds to $LOG.smaps, at each sample, what the resident set is made
# of: each mapped file and the program's own memory (heap, anonymous
# mappings, stacks), with its resident and anonymous MB; with POLL_MS, the
# same at the highest VmRSS of the whole run (to within a MB) goes to
# $LOG.peak-smaps.
set -uo pipefail
openbox >/dev/null 2>&1 &
"$PROGRAM" "$ROUTE" >"$LOG.program" 2>&1 &
pid=$!
: >"$LOG"
POLL_MS=${POLL_MS:-} SMAPS=${SMAPS:-}

# The resident set by mapping name (a file, [heap], [stack], or [anon] for
# the nameless ones), largest first, in MB: resident, anonymous, mappings.
mappings() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anon]"; count[name]++; next }
    /^Rss:/ { rss[name] += $2; total += $2 }
    /^Anonymous:/ { anon[name] += $2 }
    END {
      printf "%-60s %8.1f\n", "total", total / 1024
      for (n in rss) if (rss[n] >= 512) printf "%-60s %8.1f %8.1f %5d\n", n, rss[n] / 1024, anon[n] / 1024, count[n]
    }' /proc/$pid/smaps 2>/dev/null | sort -k2,2nr
}

poll() {
  local key value unit rss hwm interval top=0
  interval=$(awk -v ms="$POLL_MS" 'BEGIN { printf "%.3f", ms / 1000 }')
  while [ -r /proc/$pid/status ]; do
    rss='' hwm=''
    while read -r key value unit; do
      case $key in VmRSS:) rss=$value ;; VmHWM:) hwm=$value ;; esac
    done </proc/$pid/status 2>/dev/null
    [ -n "$rss" ] && printf '%s\t%d\t%d\n' "${EPOCHREALTIME/,/.}" $((rss / 1024)) $((hwm / 1024))
    # A new high by a MB or more: what it is made of, read while it lasts.
    if [ -n "$SMAPS" ] && [ -n "$rss" ] && [ "$rss" -ge $((top + 1024)) ]; then
      top=$rss
      mappings >"$LOG.peak-smaps.new" && mv "$LOG.peak-smaps.new" "$LOG.peak-smaps"
    fi
    sleep "$interval"
  done >"$LOG.poll"
}
if [ -n "$POLL_MS" ]; then
  : >"$LOG.steps"
  poll &
fi

# The highest VmRSS of the poll between each sample and the one before.
write_peaks() {
  [ -n "$POLL_MS" ] || return 0
  awk -F '\t' '
    FILENAME ~ /steps$/ { at[++n] = $1; step[n] = $2; next }
    { t[++m] = $1; rss[m] = $2 }
    END {
      j = 1
      for (i = 1; i <= n; i++) {
        top = 0; when = 0
        for (; j <= m && t[j] <= at[i]; j++) if (rss[j] > top) { top = rss[j]; when = t[j] }
        # Two samples with no reading between them: nothing to tell.
        if (when) printf "%s\t%d\t%.1f\n", step[i], top, at[i] - when
        else printf "%s\t-\t-\n", step[i]
      }
    }' "$LOG.steps" "$LOG.poll" >"$LOG.peaks"
}

sample() {
  kill -0 $pid 2>/dev/null || { printf '%s\tended\n' "$1" >>"$LOG"; write_peaks; exit 1; }
  awk -v what="$1" '
    FILENAME ~ /status$/ { if ($1 == "VmRSS:") rss = $2; if ($1 == "VmHWM:") hwm = $2; next }
    /^[0-9a-f]+-[0-9a-f]+ / { file = ($6 ~ /^\//) }
    /^Rss:/ { if (file) mapped += $2 }
    /^Private_Dirty:/ { if (!file) own += $2 }
    END { printf "%s\t%.1f\t%.1f\t%.1f\t%.1f\n", what, rss / 1024, hwm / 1024, own / 1024, mapped / 1024 }
  ' /proc/$pid/status /proc/$pid/smaps >>"$LOG"
  if [ -n "$POLL_MS" ]; then printf '%s\t%s\n' "${EPOCHREALTIME/,/.}" "$1" >>"$LOG.steps"; fi
  if [ -n "$SMAPS" ]; then { echo "== $1"; mappings; } >>"$LOG.smaps"; fi
  if [ -n "$SHOTS" ]; then import -window root "$LOG-$(tr ' ' _ <<<"$1").png"; fi
}
click() { xdotool mousemove "$1" "$2" click 1; sleep "$3"; }

for _ in $(seq 120); do
  xdotool search --pid $pid --onlyvisible --name . >/dev/null 2>&1 && break
  sleep 0.5
done
sleep 8
sample "start"
for tab in "206 DUATS" "337 Approaches" "467 Apt-Info" "598 Reports" "729 Updater" "860 WebInfo" "75 Chart"; do
  set -- $tab
  click "$1" 50 6
  sample "tab $2"
done

# Planning: each minute the next chart kind of the map's background (its
# list, focused, steps with the arrow keys: Terrain down to Landsat, then
# back up), then the Zoom In and Zoom Out tools of the chart, each followed by
# a click on the map, until the minute is up.
RANDOM=7
kind=0
plan() {
  local phase=$1 minutes=$2 minute until
  for minute in $(seq "$minutes"); do
    until=$(( $(date +%s) + 60 ))
    click 510 80 0.5
    xdotool key Escape
    if [ $(( kind / 8 % 2 )) -eq 0 ]; then xdotool key Down; else xdotool key Up; fi
    kind=$((kind + 1))
    sleep 3
    while [ "$(date +%s)" -lt "$until" ]; do
      for tool in 322 322 322 352 352 352 352; do
        click "$tool" 80 0.3
        click $((220 + RANDOM % 1080)) $((120 + RANDOM % 600)) 2.5
      done
    done
    sample "$phase $minute min"
  done
}
plan planning "$PLANNING"

# In flight: every page in turn, the map zoomed in and out on each.
click 456 27 1                                    # In Flight menu
click 490 52 10                                   # Start InFlight
sample "in flight"
pages=(                                           # the page menu's seven pages
  "1348 65 1229 41" "1348 65 1229 87" "1348 65 1229 131" "1348 65 1229 176"
  "1348 65 1229 221" "1348 65 1229 266" "1348 65 1229 312"
  "1348 334" "1348 424"                           # Charts, Plates
  "1348 155 modal" "1348 243 modal")              # Nearest, Direct To
names=("page 1" "page 2" "page 3" "page 4" "page 5" "page 6" "page 7"
  Charts Plates Nearest "Direct To")
start=$(date +%s) minute=1 step=0
while [ "$(date +%s)" -lt $((start + FLIGHT * 60)) ]; do
  set -- ${pages[$((step % ${#pages[@]}))]}
  step=$((step + 1))
  click "$1" "$2" 1
  if [ "${3:-}" = modal ]; then
    sleep 12
    click 1224 960 2                              # its Close
  else
    if [ -n "${3:-}" ]; then click "$3" "$4" 1; fi
    sleep 6
    click 1348 604 6                              # In
    click 1348 694 6                              # Out
  fi
  if [ -n "${PAGE_SAMPLES:-}" ]; then
    sample "flight step $step ${names[$(((step - 1) % ${#names[@]}))]}"
  fi
  if [ "$(date +%s)" -ge $((start + minute * 60)) ]; then
    sample "in flight $minute min"
    minute=$((minute + 1))
  fi
done
while [ "$minute" -le "$FLIGHT" ]; do sample "in flight $minute min"; minute=$((minute + 1)); done

# Back in the planner: In Flight left (Escape, and Yes to the question), the
# GPS disconnected from its menu, and the planning goes on.
xdotool key Escape; sleep 2; xdotool key Return; sleep 5
click 288 27 1                                    # GPS menu
click 320 52 5                                    # Disconnect
sample "planner, GPS off"
plan "planner" "$AFTER"
sample "end"
kill $pid
wait $pid 2>/dev/null
write_peaks
exit 0
