#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads three cards of an English/German set aloud through speech-dispatcher and
# espeak-ng, and fails unless espeak-ng was given every text in its face's language, in
# order. Nothing is heard: speech-dispatcher plays through libao's null driver, with its
# own configuration, socket and logs in a private folder, and the espeak-ng module's
# debug log records each text and the voice set for it. The program runs under Xvfb with
# Openbox, reading automatically (set in its own settings), driven with xdotool: View
# Set, then Flip and Next through the cards, and Read Card (F5) once more at the end.
# Not part of the test suite (it needs the speech engine); run it after changing how
# cards are read.
#   scripts/speech-check.sh [FOLDER]   (default: a temporary folder)
# FOLDER keeps the logs: espeak-ng.log (what was read, in which language),
# speech-dispatcher.log and the program's output.
set -euo pipefail
script="$(realpath "$0")"
cd "$(dirname "$script")/.."

# How long one text may take to be read, in seconds.
readonly TextTimeout=30

# Waits until espeak-ng has been given text, after what was found before, and checks the
# language of the voice set for it; fails when it does not come or comes in another.
readUpTo=0
expect() {
    local text=$1 language=$2 waited=0 found
    while :; do
        # "Requested data: |<speak>TEXT</speak>|", then the voice when it changes
        # ("set_language_and_voice de-latn-de"), then the samples made: the voice in force
        # then is the one the text is read in.
        found="$(awk -v from="$readUpTo" -v text="<speak>$text</speak>" '
            /set_language_and_voice / {
                for (i = 1; i <= NF; i++) if ($i == "set_language_and_voice") voice = $(i + 1)
            }
            NR > from && !at && index($0, "Requested data: |" text "|") { at = NR; next }
            at && /pushing [0-9]+ samples/ { print at, voice; exit }
            at && /Requested data: / { exit }' "$work/log/espeak-ng.log" 2>/dev/null || true)"
        if [ -n "$found" ]; then
            readUpTo=${found%% *}
            local voice=${found#* }
            if [ "${voice%%-*}" != "$language" ]; then
                echo "READ IN THE WRONG LANGUAGE: \"$text\" in $voice, not $language" >&2
                return 1
            fi
            echo "read: \"$text\" in $voice"
            return 0
        fi
        if [ "$waited" -ge $((TextTimeout * 10)) ]; then
            echo "NOT READ within ${TextTimeout} s: \"$text\" ($language)" >&2
            return 1
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}

press() {
    xdotool key --clearmodifiers "$1"
}

# The session itself, run by this script inside xvfb-run.
if [ "${1:-}" = --session ]; then
    work=$2
    pids=()
    cleanup() {
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
        wait 2>/dev/null || true
    }
    trap cleanup EXIT

    openbox --sm-disable >"$work/openbox.out" 2>&1 &
    pids+=($!)
    # In the foreground of its own, never timing out, so that its id is the one saved.
    speech-dispatcher --run-single --timeout 0 --config-dir "$work/config/speech-dispatcher" \
        --socket-path "$work/runtime/speechd.sock" --log-dir "$work/log" --log-level 3 \
        --pid-file "$work/runtime/speech-dispatcher.pid" >"$work/speech-dispatcher.out" 2>&1 &
    pids+=($!)
    for ((tries = 0; tries < 100; tries++)); do
        [ -S "$work/runtime/speechd.sock" ] && break
        sleep 0.1
    done

    env QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME= \
        SPEECHD_ADDRESS="unix_socket:$work/runtime/speechd.sock" \
        build/default/src/app/mnemocards "$work/animals.crd" >"$work/mnemocards.out" 2>&1 &
    pids+=($!)

    # The About box comes first; then the start window, from which "View Set" starts the drill.
    xdotool search --sync --onlyvisible --name '^About' windowactivate >/dev/null 2>&1 || true
    sleep 1
    press space
    xdotool search --sync --onlyvisible --name '^Mnemo Cards$' windowactivate >/dev/null 2>&1 ||
        true
    sleep 0.5
    press Tab
    press space # View Set: the viewer reads the card it opens on
    expect "the dog" en
    press space # Flip Card
    expect "der Hund" de
    press space # Next Card
    expect "the cat" en
    press space # Flip Card
    expect "die Katze" de
    press space # Next Card
    expect "the house" en
    press space # Flip Card
    expect "das Haus" de
    press F5 # Read Card
    expect "das Haus" de
    exit 0
fi

mapfile -t packages < scripts/build-packages.txt
scripts/ensure-packages.sh "${packages[@]}" xvfb xauth openbox xdotool speech-dispatcher \
    speech-dispatcher-espeak-ng speech-dispatcher-audio-plugins libao4 \
    qt6-speech-speechd-plugin
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target mnemocards

if [ -n "${1:-}" ]; then
    work="$(realpath -m "$1")"
    mkdir -p "$work"
else
    work="$(mktemp -d)"
fi
home="$work/home"
rm -rf "$home" "$work/config" "$work/runtime" "$work/log"
mkdir -p "$home/data" "$work/config/speech-dispatcher/modules" "$work/config/mnemocards" \
    "$work/runtime" "$work/log"
chmod 700 "$work/runtime"

# speech-dispatcher with espeak-ng alone, playing into libao's null driver: no sound card.
cat >"$work/config/speech-dispatcher/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/log"
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "en"
CONF
sed 's/^Debug 0/Debug 1/' /etc/speech-dispatcher/modules/espeak-ng.conf \
    >"$work/config/speech-dispatcher/modules/espeak-ng.conf"
echo "default_driver=null" >"$home/.libao"
# Reading automatically, as a user would have chosen in the Speech menu.
printf '[Speech]\nReadAutomatically=true\n' >"$work/config/mnemocards/mnemocards.ini"
# Three cards, face titles English and German, in the program's own file format.
printf '%s\r\n' English German "the dog" "der Hund" "the cat" "die Katze" "the house" \
    "das Haus" >"$work/animals.crd"

status=0
env HOME="$home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$home/data" \
    XDG_RUNTIME_DIR="$work/runtime" CUPS_SERVER="$work/runtime/no-print-server.sock" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$script" --session "$work" 2>"$work/session.err" ||
    status=$?

if [ "$status" -ne 0 ]; then
    cat "$work/session.err" >&2
    echo "Not every card was read in its language. What espeak-ng was given:" >&2
    grep -F -A1 "Requested data" "$work/log/espeak-ng.log" >&2 2>/dev/null || true
    echo "Logs in $work" >&2
    exit 1
fi
cat "$work/session.err"
echo "Every card was read in the language of its face (log in $work/log/espeak-ng.log)."
[ -n "${1:-}" ] || rm -rf "$work"
