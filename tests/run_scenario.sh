#!/bin/sh
# Runs the program headless on one input script with a fresh data folder (or the save files of
# the folder SCRIPT.save beside it), a fixed seed and a fixed clock, and checks its exit code
# against the script's "# expect-exit: N" first line.
set -u
if [ $# -ne 2 ]; then
  echo "usage: $0 BINARY SCRIPT" >&2
  exit 2
fi
binary=$1
script=$2

expected=0
first=$(head -n 1 "$script")
case $first in
  "# expect-exit:"*) expected=$(printf '%s\n' "$first" | sed 's/^# expect-exit:[[:space:]]*//; s/[[:space:]]*$//') ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/flockgate-scenario.XXXXXX")
# A folder beside the script named like it with ".save" holds save files it starts from.
mkdir -p "$work/data"
saves=${script%.txt}.save
if [ -d "$saves" ]; then cp "$saves"/* "$work/data/"; fi
"$binary" --headless --seed 1 --clock 2026-01-01T12:00:00 \
  --data-dir "$work/data" --screenshot-dir "$work/shots" --text-log "$work/texts.log" \
  --script "$script"
code=$?

if [ "$code" -ne "$expected" ]; then
  echo "$script: exit code $code, expected $expected; files kept in $work" >&2
  exit 1
fi
rm -rf "$work"
exit 0
