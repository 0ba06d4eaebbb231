#!/usr/bin/env bash
# Checks the house rules that a build does not: C++ files are formatted with clang-format, the
# folders include each other only downwards, and the guides name only files and functions that
# are there.
#
#   bash devtools/check_house_rules.sh [--base REV]
#
# Formatting is checked on the C++ files that differ from the base (changed, added or renamed,
# committed or not) and on new files git does not track yet. The base is --base REV, else the
# environment variable HOUSE_RULES_BASE, else the first commit of main (of HEAD where there is no
# main): so a clean clone with only main checks every file written since the skeleton, and a
# branch checks the same. The layering is checked over the whole tree. Exits 1 on any breach and
# names each file and line.
set -euo pipefail
cd "$(dirname "$0")/.."

base=${HOUSE_RULES_BASE:-}
while [ $# -gt 0 ]; do
    case $1 in
        --base) base=${2:?--base takes a revision}; shift 2 ;;
        *) echo "usage: $0 [--base REV]" >&2; exit 2 ;;
    esac
done

failed=0
in_git=0
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then in_git=1; fi

# --- formatting ------------------------------------------------------------------------------
cxx_pattern='\.(cpp|cc|cxx|h|hh|hpp)$'
if [ "$in_git" = 1 ]; then
    if [ -z "$base" ]; then
        first_of=HEAD
        if git rev-parse -q --verify main >/dev/null; then first_of=main; fi
        base=$(git rev-list --max-parents=0 "$first_of" | tail -n 1)
    fi
    base=$(git rev-parse --verify "$base^{commit}")
    files=$({
        git diff --name-only --diff-filter=ACMR "$base" --
        git ls-files --others --exclude-standard
    } | grep -E "$cxx_pattern" | sort -u || true)
else
    files=$(find . -path ./build\* -prune -o -type f -print | sed 's|^\./||' |
        grep -E "$cxx_pattern" || true)
fi
if [ -n "$files" ]; then
    if ! command -v clang-format >/dev/null; then
        echo "house rules: clang-format is not installed (bash scripts/install-deps.sh)" >&2
        exit 1
    fi
    unformatted=$(printf '%s\n' "$files" |
        xargs -P "$(nproc)" -n 40 clang-format --dry-run -Werror 2>&1 |
        sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u || true)
    if [ -n "$unformatted" ]; then
        echo "house rules: not formatted with clang-format (clang-format -i FILE):"
        printf '  %s\n' $unformatted
        failed=1
    fi
fi

# --- layering --------------------------------------------------------------------------------
# Prints "file:line:text" for every include in the given folders (all when none) whose path
# matches the extended regex $1.
includes_of() {
    local target=$1
    shift
    local regex="^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($target)"
    if [ "$in_git" = 1 ]; then
        git grep --untracked -nE "$regex" -- "$@" || true
    else
        grep -rnE --include='*.[ch]*' --exclude-dir='build*' "$regex" "${@:-.}" 2>/dev/null || true
    fi
}

breach() {
    local rule=$1 hits=$2
    if [ -n "$hits" ]; then
        echo "house rules: $rule:"
        printf '%s\n' "$hits" | sed 's/^/  /'
        failed=1
    fi
}

top_folders=$(for d in */; do d=${d%/}; case $d in build*) ;; *) echo "$d" ;; esac; done)
not_platform=$(printf '%s\n' $top_folders | grep -vx platform | paste -sd'|')

breach "a wx header outside wxhost/" \
    "$(includes_of 'wx/' ':(exclude)wxhost/')"
breach "platform/ includes a subsystem" \
    "$(includes_of "($not_platform)/" platform/)"
breach "doc/ includes view/ or app/" \
    "$(includes_of '(view|app)/' doc/)"
# Only the host itself, the two programs' main files and the tests and benchmarks that drive them may.
breach "a subsystem includes wxhost/" \
    "$(includes_of 'wxhost/' ':(exclude)wxhost/' ':(exclude)programs/' ':(exclude)tests/' ':(exclude)bench/')"
# The program without a window runs on its own host: no window system, no test fakes.
breach "cli/ includes platform/testing/" \
    "$(includes_of 'platform/testing/' cli/)"
breach "export/ or import/ includes view/" \
    "$(includes_of 'view/' export/ import/)"

# --- line kinds ------------------------------------------------------------------------------
# A line kind is written by its name (doc::kind in doc/Records.h, or a catalogue's alias of it),
# never as a number, in the product's code (tests, benchmarks and fuzz targets may). Checked where
# a number can only be a record's kind: a record's kind field compared or set, the document's
# adders and the colour and kind lookups given one. Not checked, because the same spelling
# means something else there: a case label or a bare variable named kind (the layouts and the
# export call their layout kinds so), and the first argument of the catalogues' pens and
# sketches (some take a group or a coordinate first).
kind_folders=$(printf '%s\n' $top_folders | grep -vxE 'tests|bench|fuzz|build.*' || true)
# Files another branch is taking apart, named by the lead until their parts land.
kind_exempt=()
kind_hits() {
    if [ "$in_git" = 1 ]; then
        git grep --untracked -nE "$1" -- $kind_folders "${kind_exempt[@]}"
    else
        grep -rnE "$1" $kind_folders
    fi 2>/dev/null | grep -E '^[^:]+\.(cpp|cc|cxx|h|hh|hpp):' || true
}
number='[[:space:]]*(0|[1-9][0-9]*)\b'
breach "a line kind written as a number (name it: doc::kind; a card area's, doc::cardarea)" \
    "$({
        kind_hits "(\.|->)kind[[:space:]]*(==|!=|<=|>=|<|>|=)$number"
        kind_hits "\bm_lineKind[[:space:]]*(==|!=|=)$number"
        kind_hits "\bAdd(Line|Arc|Text|Dimension|MarkerLine|Symbol(Line|Arc|Text)|Card(Line|Arc|Text|Area))\w*\($number" |
            grep -vE '\bAdd(Line|Arc|Text|Dimension)(To|Via)\(' || true
        kind_hits "\b(GetLineKind\w*|LineKindColourEntry|IsDieKind|IsAuxiliaryKind|ElementColour)\($number"
    } | sort -u)"

# --- the drawing view's members -------------------------------------------------------------
# The folders beside view/ reach the drawing view's state through its functions
# (view/VeltranoView.h), never through its members, so that its groups know who writes them.
# Checked where the object is one the folders call the view by (v, v_, view, view_, View(),
# GetView()); tests, benchmarks and fuzz targets may look inside.
view_members=$(sed -n '/===== fields =====/,/^  private:/p' view/VeltranoView.h |
    grep -oE '^[[:space:]]+[^/(]*[[:space:]]\bm_[A-Za-z0-9_]+' | grep -oE 'm_[A-Za-z0-9_]+$' |
    sort -u | paste -sd'|' || true)
if [ -n "$view_members" ]; then
    view_object='(\b(v|v_|view|view_)|\bView\(\)|\bGetView\(\))'
    view_folders=$(printf '%s\n' $top_folders | grep -vxE 'view|tests|bench|fuzz|build.*' || true)
    breach "a drawing view's member reached from outside view/ (call its function)" \
        "$(if [ "$in_git" = 1 ]; then
            git grep --untracked -nE "$view_object(\.|->)($view_members)\b" -- $view_folders
        else
            grep -rnE "$view_object(\.|->)($view_members)\b" $view_folders
        fi 2>/dev/null | grep -E '^[^:]+\.(cpp|cc|cxx|h|hh|hpp):' || true)"
fi

# --- guides ----------------------------------------------------------------------------------
# Every file, folder and file:function the guides name is there (devtools/check_guides.py).
if ! python3 devtools/check_guides.py; then
    echo "house rules: the guides name files or functions that are not there (above)"
    failed=1
fi

exit $failed
