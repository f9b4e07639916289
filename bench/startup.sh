#!/bin/sh
# Start-up to the first mapped window: the program and SpeedCrunch (another
# calculator on the same toolkit) started alternately under Xvfb, several
# times each; prints both medians and their ratio beside the goal.
#
#   bench/startup.sh [path/to/calcuform] [runs]
#
# Needs Xvfb, xdotool and speedcrunch; without them it says which are missing
# and measures nothing.

set -u

PROGRAMM=${1:-build-rel/calcuform}
LAEUFE=${2:-9}
ANZEIGE=:97

fehlend=""
for befehl in Xvfb xdotool speedcrunch; do
    command -v "$befehl" >/dev/null 2>&1 || fehlend="$fehlend $befehl"
done
if [ -n "$fehlend" ]; then
    echo "start-up comparison skipped: not installed:$fehlend"
    exit 0
fi
if [ ! -x "$PROGRAMM" ]; then
    echo "no program at $PROGRAMM (build it or pass its path)"
    exit 1
fi

arbeit=$(mktemp -d)
Xvfb "$ANZEIGE" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
aufraeumen() {
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$arbeit"
}
trap aufraeumen EXIT INT TERM

export DISPLAY=$ANZEIGE
# Fresh settings for both, the same for every run.
export HOME="$arbeit/home" XDG_CONFIG_HOME="$arbeit/home/.config" XDG_DATA_HOME="$arbeit/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
i=0
until xdotool getdisplaygeometry >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -gt 100 ] && { echo "Xvfb did not start"; exit 1; }
    sleep 0.05
done

# Milliseconds from the process start until it has a viewable window.
messen() {
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    while ! xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "failed"
            return
        fi
    done
    ende=$(date +%s%N)
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    echo $(((ende - start) / 1000000))
}

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }

# One start of each first: both find their settings and fonts cached after it.
messen "$PROGRAMM" >/dev/null
messen speedcrunch >/dev/null

eigene="" andere=""
n=0
while [ $n -lt "$LAEUFE" ]; do
    eigene="$eigene $(messen "$PROGRAMM")"
    andere="$andere $(messen speedcrunch)"
    n=$((n + 1))
done
case "$eigene $andere" in
*failed*) echo "a program ended before showing a window:$eigene |$andere"; exit 1 ;;
esac

m_eigen=$(echo "$eigene" | median)
m_andere=$(echo "$andere" | median)
echo "runs:        $LAEUFE each, alternately"
echo "calcuform:   median $m_eigen ms  ($eigene )"
echo "speedcrunch: median $m_andere ms  ($andere )"
awk -v a="$m_eigen" -v b="$m_andere" 'BEGIN { printf "ratio:       %.2f   goal <= 0.80\n", a / b }'
