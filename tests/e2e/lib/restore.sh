# shellcheck shell=bash
# Helpers for the tests of a game brought back from its journal, sourced
# after window.sh (and its setup) by tests/e2e/window_restore.sh,
# tests/e2e/window_destroyed.sh and tests/windows-e2e/window_restore.sh.
# The keys come from the committed tour of the game (docs/pictures/tour.keys,
# then return.keys for the next game); the frames to compare with from the
# replay tool of $replay, whose keyboard starts with Num Lock as
# $num_lock_at_start says (on or off).

restored_note="Your game was brought back where you left it"
# A game brought back says so in its title from its first frame.
game_window_name='^Vizer( - .*)?$'
journal=.vizer5.sav.journal

# The script tokens of a keys file, shots left out, one a line.
tokens_of() {  # FILE
  grep -o '<[^>]*>\|[^[:space:]<]' "$1" | grep -v '^<Shot '
}
restore_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
mapfile -t tour < <(tokens_of "$restore_top/docs/pictures/tour.keys")
mapfile -t next_game < <(tokens_of "$restore_top/docs/pictures/return.keys")

# The xdotool key for a script token.
xkey() {  # TOKEN
  case $1 in
    '<Esc>') echo Escape ;;
    '<Space>') echo space ;;
    '<Up>' | '<Down>' | '<Left>' | '<Right>') echo "${1:1:-1}" ;;
    '\') echo backslash ;;
    '/') echo slash ;;
    '+') echo plus ;;
    '-') echo minus ;;
    '[') echo bracketleft ;;
    ']') echo bracketright ;;
    [a-zA-Z]) echo "$1" ;;
    *) fail "no key for the token $1" ;;
  esac
}

type_tokens() {  # TOKEN...
  local token names=()
  for token in "$@"; do names+=("$(xkey "$token")"); done
  [ ${#names[@]} -gt 0 ] && keys "${names[@]}"
}

# The replay tool's frame after a game's tokens, each game in a folder of
# its own; sets frame and replayed_dir.
replay_count=0
replay_of() {  # DIR-WITH-PROGRESS-OR-EMPTY TOKEN...
  replay_count=$((replay_count + 1))
  local dir=$work/replay-$replay_count
  mkdir -p "$dir"
  [ -n "$1" ] && cp "$1/vizer5.sav" "$dir/"
  "$replay" --dir "$dir" --out "$dir" --numlock "$num_lock_at_start" -e "${*:2}" 2>/dev/null
  frame=$dir/final.png
  replayed_dir=$dir
}

title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }

# Starts the game again in DIR after an end WHAT: its first frame is FRAME,
# its title and standard error say it came back.
expect_restored() {  # DIR FRAME WHAT [ARGUMENT...]
  start_game "$1" "${@:4}"
  expect_window_shows "$2" "$3: the first frame after the restart"
  eventually title_is "Vizer - $restored_note" || fail "$3: the title does not say the game came back"
  tr -d '\r' <"$work/game.err" | grep -qxF "vizer: $restored_note" ||
    fail "$3: standard error does not say it"
}

# The uncut tour's last frame and progress file, for finish_tour.
replay_whole_tour() {
  replay_of "" "${tour[@]}"
  whole_tour_frame=$frame
  whole_tour_dir=$replayed_dir
}

# Plays on from a restored game to the end of the tour, saving, and checks
# the progress file against the uncut game's.
finish_tour() {  # DIR FROM WHAT
  type_tokens "${tour[@]:$2}"
  expect_window_shows "$whole_tour_frame" "$3: the end screen after playing on"
  expect_game_exit_after_dismissing "$3"
  cmp -s "$1/vizer5.sav" "$whole_tour_dir/vizer5.sav" ||
    fail "$3: the progress file differs from the uncut game's"
  [ -e "$1/$journal" ] && fail "$3: the end screen left the journal behind"
}

# The points of the tour to cut at: over the solution and at the save
# prompt, then COUNT random ones, chosen from VIZER_RESTORE_SEED (printed,
# so that a run's choice can be repeated); sets cuts.
choose_cuts() {  # COUNT
  local seed=${VIZER_RESTORE_SEED:-$RANDOM} i n
  echo "cut points from seed $seed"
  RANDOM=$seed
  cuts=()
  for ((i = 0; i < ${#tour[@]}; i++)); do
    case ${tour[i]} in
      '\' | '<Esc>') cuts+=($((i + 1))) ;;
    esac
  done
  for ((n = 0; n < $1; n++)); do
    cuts+=($((1 + RANDOM % (${#tour[@]} - 1))))
  done
}
