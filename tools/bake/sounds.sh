#!/usr/bin/env bash
# Usage: sounds.sh CONTENT_FOLDER OUTPUT_FOLDER
# Makes an Ogg Vorbis file of every recipe and tune. Results are cached by the hash of their source and of this script.
set -euo pipefail

content=$1
output=$2
cache=${XDG_CACHE_HOME:-$HOME/.cache}/rozized/sounds
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
rate=44100
# In dBFS: the loudest twentieth of a second of each kind of sound, and the limit for any one sample.
effect_level=-17
loop_level=-24
music_level=-16
ceiling=-4

mkdir -p "$cache" "$output"
work=$(mktemp -d "$cache/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
script_hash=$(sha1sum <"$0")

# -R makes noise repeatable.
sox() { command sox -R -V1 "$@"; }

# level IN OUT LEVEL
level() {
    local gain
    # The meter ignores the first moments of a file, which are all there is of a click.
    gain=$(sox "$1" -n pad 0.5 0.1 stats 2>&1 | awk -v level="$3" -v ceiling=$ceiling '
        /^Pk lev dB/ { room = ceiling - $4 }
        /^RMS Pk dB/ { wanted = level - $4 }
        END { print wanted < room ? wanted : room }')
    sox "$1" -C 4 "$2" gain "$gain"
}

# render_recipe "[loop] LAYER + LAYER ..." OUT
render_recipe() {
    local recipe=$1 target=$effect_level layers=() layer effects parts
    if [[ $recipe == loop\ * ]]; then recipe=${recipe#loop } target=$loop_level; fi
    IFS=+ read -ra parts <<<"$recipe"
    for layer in "${parts[@]}"; do
        read -ra effects <<<"$layer"
        sox -r $rate -c 1 -n "$2.${#layers[@]}.sox" "${effects[@]}"
        layers+=("$2.${#layers[@]}.sox")
    done
    if ((${#layers[@]} > 1)); then
        sox -m "${layers[@]}" "$2.sox"
        layers=("$2.sox")
    fi
    level "${layers[0]}" "$2" $target
}

# render_tune ABC OUT
render_tune() {
    local seconds channels=1
    # Only a mono clip can be placed in a room.
    if [[ $1 == *T:Soundtrack_* ]]; then channels=2; fi
    echo "$1" >"$2.abc"
    seconds=$(awk -F '[:/=]' '/^M:/ { bar = $2 / $3 } /^Q:/ { pace = $2 / $3 * $4 } { bars += gsub(/\|/, "") }
        END { print bars * bar / pace * 60 }' "$2.abc")
    abc2midi "$2.abc" -o "$2.mid" >"$2.log"
    if grep -E '^(Error|Warning)' "$2.log" >&2; then return 1; fi
    fluidsynth -niq -r $rate -g 0.3 -O float -F "$2.wav" "$soundfont" "$2.mid" >/dev/null
    # What rings on past the last bar is laid over the first, so that the loop has no seam.
    sox "$2.wav" -c $channels "$2.body.sox" pad 0 "$seconds" trim 0 "$seconds"
    sox "$2.wav" -c $channels "$2.tail.sox" pad 0 "$seconds" trim "$seconds" 2
    sox -m "$2.body.sox" "$2.tail.sox" "$2.sox"
    level "$2.sox" "$2" $music_level
}

# bake PLACE NAME RENDERER SOURCE
bake() {
    local hash
    hash=$(sha1sum <<<"$script_hash$4")
    hash=${hash%% *}
    if [[ ! -f $cache/$hash.ogg ]]; then
        # Tested apart from the call, since a tested command would carry on after a failure inside it.
        set +e
        (set -e; "$3" "$4" "$work/$2.ogg")
        local status=$?
        set -e
        if ((status != 0)); then
            echo "$1: cannot bake $2" >&2
            exit 1
        fi
        mv "$work/$2.ogg" "$cache/$hash.ogg"
    fi
    cp "$cache/$hash.ogg" "$output/$2.ogg"
}

find "$output" -name '*.ogg' -delete
awk -f "$(dirname "$0")/expand_recipes.awk" "$content"/sounds/{vocabulary.txt,*.sounds} >"$work/recipes"
while read -r place name recipe; do bake "$place" "$name" render_recipe "$recipe"; done <"$work/recipes"

for file in "$content"/music/*.abc; do
    while IFS= read -rd '' tune; do
        [[ $tune =~ T:([A-Za-z0-9_]+) ]]
        bake "$file" "${BASH_REMATCH[1]}" render_tune "$tune" </dev/null
    done < <(awk -v RS= '/^X:/ { printf "%s%c", $0, 0 }' "$file")
done
