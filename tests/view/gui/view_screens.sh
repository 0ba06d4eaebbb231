#!/bin/sh
# Screenshots of the drawing view in a real window at two zoom levels, under Xvfb with openbox.
# Usage: view_screens.sh <probe> <runtime folder> <artifacts folder>
set -eu
probe=$1
runtime=$2
out=$3
mkdir -p "$out"
shoot() {
    steps=$1
    name=$2
    xvfb-run -a -s "-screen 0 1280x800x24" sh -c "
        openbox >/dev/null 2>&1 &
        sleep 1
        '$probe' $steps '$runtime' >'$out/$name.log' 2>&1 &
        pid=\$!
        for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do
            xdotool search --name 'View probe' >/dev/null 2>&1 && break
            sleep 1
        done
        sleep 3
        import -window root '$out/$name.png'
        kill \$pid
    "
    test -s "$out/$name.png"
}
shoot 0 view-zoom-all
shoot 6 view-zoomed-in
echo "screenshots in $out"
