#!/usr/bin/env bash
# Takes the README's pictures with the headless player.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
build release playtest
mkdir -p "$root/docs/pictures"
cd "$root/docs/pictures"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# play EDITION, with the commands on stdin. Fails if one of them could not be done.
play() {
    local answers
    answers=$("$root/build/playtest" --edition "$1" --size 960x540 --seed 1 --data-dir "$data" --config /dev/fd/3 3<<<'{}')
    if grep '"error"' <<<"$answers"; then return 1; fi
}

choose=$'press Select\nrun 2'
dress="press Play
press Arrows
$choose
$choose
$choose"
start="$choose
run 8
$choose
press Start engine
run 8"

play taxi-2 <<END
$dress
shot driver.png
$start
key down Up
run 4
shot street.png
key up Up
drive -109 -100
tap Camera
key down Up
run 1.2
shot cockpit.png
END

play bus-1 <<END
$dress
$start
press Answer
run 12
key down Up
run 4.5
shot bus.png
END

play driving-simulator <<END
$dress
$start
run 20
key down Up
run 4
shot night.png
END

play levels <<END
press Play
press Arrows
press Level 1
run 2
key down Up
run 5
shot levels.png
END
