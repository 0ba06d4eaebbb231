#!/bin/sh
# precompile.sh OUT HEADER... -- COMPILER FLAGS...: OUT precompiled from the HEADERs one after
# another. The compiler reads them from its standard input in the root folder, so OUT names no
# path of the checkout and is the same byte for byte in every clone: the compiler cache then finds
# the objects of its users from any clone (cmake/Toolchain.cmake). OUT.d lists what it read.
set -eu
out=$1
shift
: >"$out.h"
while [ "$1" != "--" ]; do
    cat "$1" >>"$out.h"
    shift
done
shift
(cd / && exec "$@" -Xclang -fno-pch-timestamp -MD -MF "$out.d" -MT "$out" -x c++-header - \
    -o "$out.tmp") <"$out.h"
mv -f "$out.tmp" "$out"
