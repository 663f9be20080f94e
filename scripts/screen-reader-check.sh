#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drills a set of three cards with Orca, the screen reader of the GNOME and KDE desktops,
# listening, and fails unless Orca says every card text with its face, the caption of
# each group of option buttons in the viewing options, the card an editor step arrives
# at, and in one review the counts with each card and the answer, in order; and unless
# the accessibility bus names the review window's two bars by what they measure. Everything runs in a private session: an X display
# (Xvfb) with a window manager (Openbox), a D-Bus session with the accessibility bus, and
# Orca with no speech server and its debug log on, which records every phrase it would
# speak. Not part of the test suite (Orca is heavy); run it after changing what a screen
# reader is told.
#   scripts/screen-reader-check.sh [FOLDER]   (default: a temporary folder)
# FOLDER keeps Orca's transcript (transcript.txt) and its whole debug log (orca.log).
set -euo pipefail
script="$(realpath "$0")"
cd "$(dirname "$script")/.."

# How long one phrase may take to come, in seconds.
readonly PhraseTimeout=30

# Waits until Orca has spoken phrase after the last phrase found; fails when it does not.
heardUpTo=0
expect() {
    local phrase=$1 waited=0 line
    while :; do
        line="$(grep -n -F "SPEECH OUTPUT: " "$work/orca.log" 2>/dev/null |
            awk -F: -v from="$heardUpTo" '$1 > from' | grep -F -m1 -- "$phrase" | cut -d: -f1 || true)"
        if [ -n "$line" ]; then
            heardUpTo=$line
            echo "heard: $phrase"
            return 0
        fi
        if [ "$waited" -ge $((PhraseTimeout * 10)) ]; then
            echo "NOT HEARD within ${PhraseTimeout} s: $phrase" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}

press() {
    xdotool key --clearmodifiers "$1"
}

# The session itself, run by this script inside xvfb-run and dbus-run-session.
if [ "${1:-}" = --session ]; then
    work=$2
    pids=()
    cleanup() {
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
        # Orca does not always end on SIGTERM.
        sleep 1
        for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
        wait 2>/dev/null || true
    }
    trap cleanup EXIT

    openbox --sm-disable >"$work/openbox.out" 2>&1 &
    pids+=($!)
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.out" 2>&1 &
    pids+=($!)
    # Orca and the program look for the accessibility bus once, as they start.
    for ((tries = 0; tries < 100; tries++)); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    orca --user-prefs "$work/orca-settings" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
    pids+=($!)
    expect "Screen reader on."

    env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
        build/default/src/app/mnemocards "$work/animals.crd" >"$work/mnemocards.out" 2>&1 &
    pids+=($!)

    # The About box comes first; then the start window, from which "View Set" starts the drill.
    expect "OK push button"
    press space
    # Openbox does not always hand the start window the focus when it comes on screen
    # after the About box (seen on a loaded machine); the user would bring it forward.
    xdotool search --sync --onlyvisible --name '^Mnemo Cards$' windowactivate >/dev/null 2>&1 ||
        true
    expect "Edit Set push button"
    press Tab
    expect "View Set push button"
    press space
    expect "Flip Card push button"
    expect "English face: the dog"
    press space # Flip Card
    expect "German face: der Hund"
    press space # Next Card
    expect "English face: the cat"
    press space # Flip Card
    expect "German face: die Katze"
    press space # Next Card
    expect "English face: the house"

    # The viewing options: each group of option buttons is met under its frame's caption.
    press alt+o
    expect "Card Face"
    expect "English first, then German"
    press Tab
    expect "OK push button"
    press Tab
    expect "Card Order"
    expect "Sequential Forward"
    press Escape
    expect "English face: the dog"

    # Back to the start window, into the editor, one step on with F3.
    press alt+F4
    expect "View Set push button"
    press shift+Tab
    expect "Edit Set push button"
    press space
    expect "Card 1 of 3"
    press F3
    expect "Card 2 of 3"

    # Back to the start window, and one review: each card with the counts, the answer.
    press alt+F4
    expect "Edit Set push button"
    press ctrl+r
    expect "English face: the dog. 0 due, 0 learning, 3 new, 0 learned"
    press space # Show Answer
    expect "German face: der Hund"
    press 2 # Remembered
    expect "English face: the cat. 0 due, 1 learning, 2 new, 0 learned"
    # The bars say what they measure to whatever reads the window, Orca's flat review
    # and where-am-I included; a bar's updates alone Orca reads as a bare percentage.
    # Debian's own Python, which has the bindings Orca uses (python3-pyatspi).
    /usr/bin/python3 - <<'EOF'
import sys

import pyatspi

wanted = {"Cards answered in this sitting": "1 answered, 3 left",
          "Share of reviews remembered in the last 30 days":
              "Remembered in the last 30 days: 100 % of 1 review"}
found = {}


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    if node.getRole() == pyatspi.ROLE_PROGRESS_BAR:
        found[node.name] = node.description
    for child in node:
        walk(child, depth + 1)


for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name.lower().startswith("mnemo"):
        walk(app)
for name, description in wanted.items():
    if found.get(name) != description:
        sys.exit("bar %r not found with %r; the bars found: %r" % (name, description, found))
    print("bar: %s (%s)" % (name, description))
EOF
    exit 0
fi

mapfile -t packages < scripts/build-packages.txt
scripts/ensure-packages.sh "${packages[@]}" xvfb xauth openbox xdotool dbus \
    at-spi2-core orca python3-pyatspi
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target mnemocards

if [ -n "${1:-}" ]; then
    work="$(realpath -m "$1")"
    mkdir -p "$work"
else
    work="$(mktemp -d)"
fi
home="$work/home"
rm -rf "$home" "$work/orca-settings" "$work/orca.log"
mkdir -p "$home/config" "$home/data" "$home/runtime" "$work/orca-settings"
chmod 700 "$home/runtime"

# Orca's settings, read from its own folder: speech stays on, since a message Orca
# presents is logged only while speech is on, but with no speech server nothing is heard
# and every phrase lands in the debug log, which is written out line by line so that the
# drill can follow it.
cat >"$work/orca-settings/orca-customizations.py" <<'EOF'
import orca.debug
import orca.settings

orca.settings.enableSpeech = True
orca.settings.speechServerFactory = ""
orca.settings.enableBraille = False
orca.settings.enableSound = False
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
EOF
# Three cards, face titles English and German, in the program's own file format.
printf '%s\r\n' English German "the dog" "der Hund" "the cat" "die Katze" "the house" \
    "das Haus" >"$work/animals.crd"

status=0
env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$home/runtime" CUPS_SERVER="$home/runtime/no-print-server.sock" \
    xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$script" --session "$work" 2>"$work/session.err" || status=$?

grep -F "SPEECH OUTPUT: " "$work/orca.log" 2>/dev/null |
    sed -E -e "s/^.*SPEECH OUTPUT: '//" -e "s/' ?( voice=[a-z]+)?\{.*$//" >"$work/transcript.txt" || true
if [ "$status" -ne 0 ]; then
    echo "Orca did not say everything the drill shows. What it said:" >&2
    cat "$work/transcript.txt" >&2
    echo "Logs in $work" >&2
    exit 1
fi
echo "Orca said every card, both groups of option buttons, the editor step and one review with its counts, in order, and the review's bars have their names (transcript in $work/transcript.txt)."
[ -n "${1:-}" ] || rm -rf "$work"
