#!/usr/bin/env bash
# Plays Prinde Cubul for real: the program on a private X server (Xvfb),
# driven with xdotool, its screen read back with `import` and checked against
# pictures composed with ImageMagick from the very art files the game loads,
# so the checks hold for any art. Every wait is on what the game shows or
# does (its screen, its window's focus, its sound, its reads of the pad, its
# end), with a deadline: a slow machine waits longer, a fast one not at all.
#
# Usage: ecran_real.sh GAME DATA CLOSE_HELPER TEXT_HELPER FAIL_DIR [CASE...]
#   GAME          the prinde-cubul executable
#   DATA          folder holding resources/poze, resources/sounds, calibrib.ttf
#   CLOSE_HELPER  inchide_fereastra: sends WM_DELETE_WINDOW to a process's window
#   TEXT_HELPER   randeaza_text: renders text with the game's font as a mask
#   FAIL_DIR      where a failed case leaves its screenshots and logs
#   CASE          the cases to run (default: all)
# ECRAN_CAUTA names cauta_pe_ecran, which finds the sprites on the screen for
# the case that plays a whole game (default: beside TEXT_HELPER);
# ECRAN_PAD_VIRTUAL the virtual pad's library, for the pad cases;
# ECRAN_ICONITA the icon the window should have (default: DATA's
# dist/icons/128x128/apps/prinde-cubul.png).
# ECRAN_PASTREAZA=1 keeps the work folder (last screens, logs, expected
# pictures) and prints where it is.
# Prints one PASS/FAIL line per case. Exit: 0 all passed, 1 a case failed,
# 77 no Xvfb or xdotool here (skipped; 1 with ECRAN_UNELTE_CERUTE=1), 2 bad use.
set -euo pipefail

if [ $# -lt 5 ]; then
  sed -n '/^# Usage/,/^set -euo/{/^set/d;s/^# \{0,1\}//;p}' "$0" >&2
  exit 2
fi
# The game runs in a folder of its own: every path made absolute.
JOC=$(readlink -f "$1") DATE=$(readlink -f "$2") INCHIDE=$(readlink -f "$3")
TEXT=$(readlink -f "$4") ESECURI=$(readlink -m "$5")
shift 5
POZE=$DATE/resources/poze
CAUTA=$(readlink -m "${ECRAN_CAUTA:-$(dirname "$TEXT")/cauta_pe_ecran}")

for unealta in Xvfb xdotool; do
  if ! command -v "$unealta" >/dev/null; then
    if [ "${ECRAN_UNELTE_CERUTE:-0}" = 1 ]; then
      echo "FAIL: $unealta is not installed (xvfb, xdotool), and this run requires it"
      exit 1
    fi
    echo "SKIP: $unealta is not installed"
    exit 77
  fi
done
# The cases of a desktop's window manager need one.
for nume in "${@:-privire_in_alta_parte}"; do
  case $nume in
    privire_in_alta_parte | ecran_complet | fereastra | fereastra_dupa_ecran_complet)
      if ! command -v openbox >/dev/null; then
        if [ "${ECRAN_UNELTE_CERUTE:-0}" = 1 ]; then
          echo "FAIL: openbox is not installed, and this run requires it"
          exit 1
        fi
        echo "SKIP: openbox is not installed"
        exit 77
      fi
      ;;
  esac
done
for unealta in import compare convert xdpyinfo; do
  if ! command -v "$unealta" >/dev/null; then
    echo "FAIL: $unealta is not installed (imagemagick, x11-utils)"
    exit 1
  fi
done
for f in "$JOC" "$INCHIDE" "$TEXT"; do
  [ -x "$f" ] || { echo "FAIL: $f is not an executable"; exit 1; }
done
for f in "$POZE/wallpaper.png" "$DATE/resources/sounds" "$DATE/calibrib.ttf"; do
  [ -e "$f" ] || { echo "FAIL: $f is missing: DATA must hold the game's art and font"; exit 1; }
done

# Colour tolerance between SDL's blits and ImageMagick's composites (alpha
# edges round differently); anything drawn wrong is off by far more.
FUZZ=2%
T_PORNIRE=30    # seconds for the game's window to show
T_ECRAN=10      # seconds for any later screen to show
T_IESIRE=5      # seconds for the program to end once asked
T_JOC=60        # seconds for a play phase: steering to the cube, a ghost's touch

LUCRU=$(mktemp -d "${TMPDIR:-/tmp}/ecran-real.XXXXXX")
PIDURI=$LUCRU/piduri   # every Xvfb and game started, for the final clean-up
: >"$PIDURI"
mkdir -p "$LUCRU/asteptat" "$ESECURI"

curata_tot() {
  local p
  while read -r p; do
    kill -9 "$p" 2>/dev/null || true
  done <"$PIDURI"
  if [ "${ECRAN_PASTREAZA:-0}" = 1 ]; then
    echo "work folder kept: $LUCRU"
  else
    rm -rf "$LUCRU"
  fi
}
trap curata_tot EXIT
trap 'exit 130' INT TERM

# ---------------------------------------------------------------------------
# Expected pictures
# ---------------------------------------------------------------------------

# Prints the path of a glyph mask of TEXT in the game's font (white glyphs on
# black), rendering it on first use.
# masca_text TEXT [SIZE]: at the game's size (40) unless told.
masca_text() {
  local f marime=${2:-40}
  f=$LUCRU/asteptat/text-$marime-$(printf '%s' "$1" | md5sum | cut -c1-16).pgm
  [ -e "$f" ] || "$TEXT" "$DATE/calibrib.ttf" "$marime" "$1" "$f" || return 1
  printf '%s\n' "$f"
}

# The language the expected screens are in (LIMBA=en: a case that starts
# the game in English): its pictures with words from resources/poze/CODE/.
LIMBA=ro

# A picture's path in LIMBA: the language's own where it has one.
poza() {
  if [ "$LIMBA" != ro ] && [ -e "$POZE/$LIMBA/$1.png" ]; then
    printf '%s\n' "$POZE/$LIMBA/$1.png"
  else
    printf '%s\n' "$POZE/$1.png"
  fi
}

# The score line as drawn for the two score characters $1 (digits) and the
# name $2 (none if empty), in LIMBA: the count unpadded in the language's
# plural form (Romanian: 1 cub; 0, 2-19 and 101-119 cuburi; 20 and on "de
# cuburi"), then a comma, a space and the name.
linie_scor() {
  local n=$((10#$1)) vorbe
  case $LIMBA in
    en) if [ "$n" = 1 ]; then vorbe=" Caught 1 cube"; else vorbe=" Caught $n cubes"; fi ;;
    *)
      if [ "$n" = 1 ]; then vorbe=" Ai prins 1 cub"
      elif [ "$n" = 0 ] || { [ $((n % 100)) -gt 0 ] && [ $((n % 100)) -lt 20 ]; }; then vorbe=" Ai prins $n cuburi"
      else vorbe=" Ai prins $n de cuburi"
      fi ;;
  esac
  printf '%s%s\n' "$vorbe" "${2:+, $2}"
}

# The name entry's placeholder as it first shows, the cursor on its first
# cell, in LIMBA.
nume_gol() {
  case $LIMBA in
    en) printf '_NAME\n' ;;
    *) printf '_NUME\n' ;;
  esac
}

# compune NAME BACKGROUND [IMAGE X Y]...: prints the path of the screen the
# game should show, composed once: BACKGROUND.png, then each IMAGE.png at its
# place in order, in LIMBA. An IMAGE written "text:WORDS" is text drawn as
# the game draws it: glyph pixels white, the rest left as it was;
# "mic:WORDS" likewise in the small type.
compune() {
  local out=$LUCRU/asteptat/$LIMBA-$1.ppm fundal=$2
  shift 2
  if [ ! -e "$out" ]; then
    local args=("$(poza "$fundal")") img x y m
    while [ $# -gt 0 ]; do
      img=$1 x=$2 y=$3
      shift 3
      if [[ $img == text:* ]] || [[ $img == mic:* ]]; then
        # mic: in the small type (28)
        if [[ $img == mic:* ]]; then m=$(masca_text "${img#mic:}" 28); else m=$(masca_text "${img#text:}"); fi || return 1
        args+=("$m" -geometry "+$x+$y" -compose lighten -composite)
      elif [[ $img == stins:* ]]; then
        # the name entry's placeholder, in its dimmed colour
        m=$(masca_text "${img#stins:}") || return 1
        args+=("(" -size "$(identify -format %wx%h "$m")" "xc:$CULOARE_STINSA" "$m" -alpha off
          -compose CopyOpacity -composite ")" -geometry "+$x+$y" -compose over -composite)
      else
        args+=("$(poza "$img")" -geometry "+$x+$y" -compose over -composite)
      fi
    done
    convert "${args[@]}" -alpha off -colorspace sRGB -depth 8 "$out" || return 1
  fi
  printf '%s\n' "$out"
}

BUTOANE_MENIU=(start 312 250 instructiuni 312 343 highscores 312 437 iesire 312 531 limba 784 620)

# The main menu; with a button name, that button under the pointer.
meniu() {
  local sub=${1:-} args=() i nume
  for ((i = 0; i < ${#BUTOANE_MENIU[@]}; i += 3)); do
    nume=${BUTOANE_MENIU[i]}
    [ "$nume" = "$sub" ] && nume=T$nume
    args+=("$nume" "${BUTOANE_MENIU[i + 1]}" "${BUTOANE_MENIU[i + 2]}")
  done
  compune "meniu-${sub:-liber}" wallpaper "${args[@]}"
}

# The width of a line of text as the game draws it.
latime_text() {
  local m
  m=$(masca_text "$1") || return 1
  identify -format '%w\n' "$m"
}

# The colour the name entry draws the placeholder's letters in: dimmer than
# the typed ones.
CULOARE_STINSA='rgb(140,150,190)'

# The name entry showing LINE (the cursor '_' in it): its label over the
# name, Start and Back; the line centred over Start's middle (312 + 375 / 2)
# by its width, what is typed and the cursor white, the letters after the
# cursor dimmed.
ecran_nume() {
  local scris=${1%%_*}_ rest=${1#*_} w x args
  w=$(latime_text "$1") || return 1
  x=$(((999 - w) / 2))
  args=("text:$scris" "$x" 260)
  if [ -n "$rest" ]; then
    args+=("stins:$rest" $((x + $(latime_text "$scris"))) 260) || return 1
  fi
  compune "nume-$1" wallpaper eticheta_nume 312 204 start 312 343 inapoi 625 687 "${args[@]}"
}

# The play field, the player at X Y and the name NAME (none if empty) in
# the score line, no ghost yet, the score 0. The cube is not drawn: its
# place is random (see potriveste).
camp_la() {
  local b
  mapfile -t b < <(bara 00 "$3")
  [ ${#b[@]} -gt 0 ] || return 1
  compune "joc-$1-$2-$3" joc player "$1" "$2" pauza 0 0 "${b[@]}"
}

# The play bar's text for the two score characters $1 and the name $2, as
# compune's IMAGE X Y lines: the score line at 400,10 while it ends 16 px
# from the screen's right edge; a longer one in the small type, the words
# (without the comma) at 400,6 and the name under them at 400,35.
bara() {
  local linie w
  linie=$(linie_scor "$1" "$2") || return 1
  w=$(latime_text "$linie") || return 1
  if [ -z "$2" ] || [ $((400 + w)) -le 984 ]; then
    printf '%s\n' "text:$linie" 400 10
  else
    printf '%s\n' "mic:${linie%, "$2"}" 400 6 "mic:$2" 400 35
  fi
}

# The play field as it first shows: the player at its start.
camp_de_joc() { camp_la 200 500 "$1"; }

# The instructions; with "sub", Back under the pointer.
instructiuni() {
  local buton=inapoi
  [ "${1:-}" = sub ] && buton=Tinapoi
  compune "instructiuni-$buton" text_instructiuni "$buton" 625 687
}

# The play field paused under the pause menu's layer (the field dimmed, its
# heading), the player at X Y and the name NAME; with a button name (meniu,
# iesire, continua), that button focused. The cube is not drawn (see
# potriveste).
ecran_pauza() {
  local x=$1 y=$2 nume=$3 sub=${4:-} args=() b text
  for b in "b_meniu 312 437" "iesire 312 531" "continua 625 687"; do
    set -- $b
    if [ "${1#b_}" = "$sub" ]; then args+=("T$1" "$2" "$3"); else args+=("$1" "$2" "$3"); fi
  done
  mapfile -t text < <(bara 00 "$nume")
  [ ${#text[@]} -gt 0 ] || return 1
  compune "pauza-$x-$y-$nume-${sub:-liber}" joc player "$x" "$y" strat_pauza 0 0 "${args[@]}" "${text[@]}"
}

# The high scores with the record WORD as the screen reads it under its
# heading; with none, the words that say it comes after the first game.
scoruri() {
  local record=(scor_gol 350 380)
  [ -n "$1" ] && record=("text:$1" 350 380)
  compune "scoruri-$1" wallpaper inapoi 625 687 "${record[@]}"
}

# The game-over screen: the score line with the two score characters SCORE
# and NAME, centred across the screen by its width, its leading space off.
game_over() {
  local linie w
  linie=$(linie_scor "$1" "$2") || return 1
  linie=${linie# }
  w=$(latime_text "$linie") || return 1
  compune "gameover-$1-$2" gameover b_meniu 312 437 restart 312 531 "text:$linie" $(((1000 - w) / 2)) 260
}

# ---------------------------------------------------------------------------
# One case's world: its X server, its game, its folder
# ---------------------------------------------------------------------------

CAZ=          # the running case's folder
JOC_MEDIU=()  # VAR=VALUE settings for the game alone
XVFB_PID=
WM_PID=       # openbox, for the cases that need a window manager
JOC_PID=
SUNET=        # the file SDL's disk audio driver writes the game's sound to;
              # empty: the dummy driver
COD=          # the game's exit status, once it has ended

esec() {
  printf '%s\n' "$*" >"$CAZ/motiv"
  return 1
}

viu() {
  local stare
  stare=$(awk '/^State:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$stare" ] && [ "$stare" != Z ]
}

opreste() {
  local p=$1 i
  viu "$p" || { wait "$p" 2>/dev/null || true; return 0; }
  kill "$p" 2>/dev/null || true
  for ((i = 0; i < 20; i++)); do
    viu "$p" || break
    sleep 0.1
  done
  kill -9 "$p" 2>/dev/null || true
  wait "$p" 2>/dev/null || true
}

curata_cazul() {
  [ -n "$JOC_PID" ] && opreste "$JOC_PID"
  [ -n "$WM_PID" ] && opreste "$WM_PID"
  [ -n "$XVFB_PID" ] && opreste "$XVFB_PID"
  return 0
}

# xdotool, bounded in time like every other wait here, for a step of a
# case: its failure fails the case, with the reason.
xdo() {
  local stare=0
  timeout 10 xdotool "$@" 2>>"$CAZ/xdotool.log" || stare=$?
  [ "$stare" = 0 ] || esec "xdotool $*: status $stare ($(tail -n 1 "$CAZ/xdotool.log" 2>/dev/null))"
}

# The same for a question, whose answer may well be no.
xdo_intreaba() { timeout 10 xdotool "$@" 2>/dev/null; }

# Starts a private X server on a free display, exactly 1000 x 750 unless
# another size is given (at other sizes sdl12-compat's picture and pointer
# mappings disagree: such a case uses keys alone).
porneste_x() {
  local incercare n i marime=${1:-1000x750}
  for ((incercare = 0; incercare < 10; incercare++)); do
    n=$((100 + RANDOM % 800))
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then continue; fi
    Xvfb ":$n" -screen 0 "${marime}x24" -nolisten tcp -noreset >"$CAZ/xvfb.log" 2>&1 &
    XVFB_PID=$!
    echo "$XVFB_PID" >>"$PIDURI"
    for ((i = 0; i < 100; i++)); do
      viu "$XVFB_PID" || break
      if timeout 5 xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=:$n
        # Park the pointer where no screen has a button.
        xdo mousemove 990 20
        return
      fi
      sleep 0.1
    done
    opreste "$XVFB_PID"
    XVFB_PID=
  done
  esec "cannot start Xvfb (see $CAZ/xvfb.log)"
}

# porneste_x plus a window manager (openbox), as on a real desktop: it
# honours full screen, minimising and focus changes, which a bare X server
# ignores. Its own key bindings stand: Alt+Tab, Alt+F4.
porneste_x_cu_ferestre() {
  local i
  porneste_x "$@" || return 1
  openbox --sm-disable >"$CAZ/openbox.log" 2>&1 &
  WM_PID=$!
  echo "$WM_PID" >>"$PIDURI"
  for ((i = 0; i < 100; i++)); do
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    viu "$WM_PID" || break
    sleep 0.1
  done
  esec "openbox did not start (see $CAZ/openbox.log)"
}

# porneste_joc [RECORD]: starts the game in a working folder of its own, with
# RECORD as the record file's text if given, and waits for its window. Started
# again in the same case, it keeps the folder: its record and settings.
porneste_joc() {
  local d=$CAZ/joc i
  mkdir -p "$d/resources"
  [ -e "$d/resources/poze" ] || ln -s "$DATE/resources/poze" "$d/resources/poze"
  [ -e "$d/resources/sounds" ] || ln -s "$DATE/resources/sounds" "$d/resources/sounds"
  [ -e "$d/calibrib.ttf" ] || ln -s "$DATE/calibrib.ttf" "$d/calibrib.ttf"
  if [ $# -gt 0 ]; then printf '%s' "$1" >"$d/resources/highscore.mal" || return 1; fi
  (
    cd "$d"
    if [ -n "$SUNET" ]; then
      export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$SUNET
    else
      export SDL_AUDIODRIVER=dummy
    fi
    # The game's own language unless the case gives a locale; the cube's
    # places of seed 1, the same every run, unless the case gives a seed
    # (PRINDE_SEED= empty: each launch its own).
    exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG PRINDE_SEED=1 "${JOC_MEDIU[@]}" "$JOC"
  ) >>"$CAZ/joc.log" 2>&1 &
  JOC_PID=$!
  echo "$JOC_PID" >>"$PIDURI"
  for ((i = 0; i < T_PORNIRE * 10; i++)); do
    if ! viu "$JOC_PID"; then
      COD=0
      wait "$JOC_PID" || COD=$?
      JOC_PID=
      esec "the game ended at start-up with status $COD: $(tail -n 3 "$CAZ/joc.log" | tr '\n' ' ')"
      return 1
    fi
    xdo_intreaba search --onlyvisible --pid "$JOC_PID" >/dev/null && return 0
    sleep 0.1
  done
  esec "no window from the game within ${T_PORNIRE}s"
}

RECORD() { printf '%s\n' "$CAZ/joc/resources/highscore.mal"; }

# Waits for the game to end by itself; COD gets its status. A game still
# running after the time-out is killed and the case fails.
asteapta_iesirea() {
  local pana=$((SECONDS + T_IESIRE))
  while viu "$JOC_PID"; do
    if ((SECONDS > pana)); then
      opreste "$JOC_PID"
      JOC_PID=
      esec "$1: the game was still running ${T_IESIRE}s later"
      return 1
    fi
    sleep 0.1
  done
  COD=0
  wait "$JOC_PID" || COD=$?
  JOC_PID=
}

# After asteapta_iesirea: status 0 and no record file (nor a temporary one) left.
fara_record() {
  [ "$COD" = 0 ] || { esec "$1: exit status $COD, expected 0"; return 1; }
  if [ -e "$(RECORD)" ] || compgen -G "$(RECORD).*" >/dev/null; then
    esec "$1: a record file was written (resources/ holds: $(find "$CAZ/joc/resources" -mindepth 1 -printf '%f '))"
    return 1
  fi
}

# The record file holds TEXT and a newline, and nothing else.
record_este() {
  local asteptat
  asteptat=$(printf '%s\n' "$1" | od -An -c | tr -s ' ')
  [ -f "$(RECORD)" ] || { esec "$2: no record file"; return 1; }
  [ "$(od -An -c "$(RECORD)" | tr -s ' ')" = "$asteptat" ] ||
    { esec "$2: the record file holds$(od -An -c "$(RECORD)" | tr -s ' '), expected$asteptat"; return 1; }
}

# ---------------------------------------------------------------------------
# Input
# ---------------------------------------------------------------------------
#
# Keys are pressed and let go at once (xdotool key, type), as a quick typist
# does: every screen takes a key's press as it comes, however soon it is let
# go. What the game reads as held (the arrows in play, left Alt+F4) is held
# until the game has answered; a mouse button, until its next screen shows.

# clic X Y WHAT EXPECTED [CUBE_W CUBE_H]: the mouse button held at X Y until
# the screen shows EXPECTED, then let go. A button acts on the press, an
# event the game's drain takes however slow it runs; the screen it leads to
# takes nothing from the press held on over it.
clic() {
  local x=$1 y=$2 stare=0
  shift 2
  xdo mousemove "$x" "$y" mousedown 1 || return 1
  asteapta_ecran "$@" || stare=1
  xdo mouseup 1 || return 1
  return "$stare"
}

# Left Alt+F4, which every screen reads as held at its frame: both held until
# the game has ended (COD gets its status), then let go.
alt_f4() {
  local stare=0
  xdo keydown Alt_L F4 || return 1
  asteapta_iesirea "$1" || stare=1
  xdo keyup F4 Alt_L || return 1
  return "$stare"
}

# alt_dreapta_f4 WHERE X Y HOVER PLAIN: right Alt and F4 held while the
# pointer goes onto the button at X Y. The screen showing it under the pointer
# (HOVER) proves a frame has read both keys held since, and lived on; then
# both are let go, and the pointer parked again shows PLAIN.
alt_dreapta_f4() {
  local stare=0
  # Raw keycode 108: the keysym Alt_R would press left Alt as well.
  xdo keydown 108 F4 mousemove "$2" "$3" || return 1
  asteapta_ecran "$1, right Alt+F4 held, the pointer on a button" "$4" || stare=1
  xdo keyup F4 108 mousemove 990 20 || return 1
  [ "$stare" = 0 ] || return 1
  viu "$JOC_PID" || { esec "right Alt+F4 ended the game on the $1"; return 1; }
  asteapta_ecran "$1 after right Alt+F4" "$5"
}

# captura FILE: a shot of the whole screen; a failed one puts import's
# status and last words in DETALIU.
captura() {
  local stare=0
  timeout 10 import -window root "$1" 2>>"$CAZ/import.log" || stare=$?
  [ "$stare" = 0 ] && return 0
  DETALIU="import (the shot) exited with status $stare: $(tail -n 1 "$CAZ/import.log")"
  return 1
}

# potriveste SHOT EXPECTED [CUBE_W CUBE_H]: whether the screen shot matches.
# With a cube size, the pixels that differ must all fit in one box that size
# (the cube, at its random place), and some must differ (the cube is there).
# DETALIU says what did not match.
DETALIU=
potriveste() {
  local ae cutie w h
  local stare=0
  if [ $# -eq 2 ]; then
    ae=$(compare -metric AE -fuzz "$FUZZ" "$1" "$2" null: 2>&1) || stare=$?
    case $stare in
      0) return 0 ;;
      1) DETALIU="$ae pixels differ" ;;  # compare's own status for pictures that differ
      *) DETALIU="compare exited with status $stare: $ae" ;;
    esac
    return 1
  fi
  rm -f "$CAZ/diferente.ppm"
  ae=$(compare -metric AE -fuzz "$FUZZ" -highlight-color white -lowlight-color black -compose src \
    "$1" "$2" "$CAZ/diferente.ppm" 2>&1) || true
  if ! [[ $ae =~ ^[0-9]+$ ]]; then
    DETALIU="no comparison: $ae"
    return 1
  fi
  if [ "$ae" = 0 ]; then
    DETALIU="no cube anywhere"
    return 1
  fi
  # The box around every differing pixel (a black border keeps %@ from
  # taking a white edge for the background).
  cutie=$(convert "$CAZ/diferente.ppm" -bordercolor black -border 1 -format '%@' info: 2>&1) || stare=$?
  if [ "$stare" != 0 ] || ! [[ $cutie =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
    DETALIU="$ae pixels differ, and convert found no box around them (status $stare): $cutie"
    return 1
  fi
  w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]}
  ((w <= $3 && h <= $4)) && return 0
  DETALIU="$ae pixels differ, within ${w}x$h+$((BASH_REMATCH[3] - 1))+$((BASH_REMATCH[4] - 1)), more than the ${3}x$4 cube"
  return 1
}

# dovezi WHAT [EXPECTED]: keeps the last shot (and the picture expected, and
# their differences) in FAIL_DIR; prints the paths' common beginning.
dovezi() {
  local tinta
  tinta=$ESECURI/$(basename "$CAZ")-${1//[^a-zA-Z0-9]/_}
  # (compare's status 1 is the pictures' difference; what a tool says on
  # failing shows on the case's output.)
  convert "$CAZ/ecran.ppm" "$tinta-ecran.png" || true
  if [ -n "${2:-}" ]; then
    convert "$2" "$tinta-asteptat.png" || true
    compare -fuzz "$FUZZ" "$CAZ/ecran.ppm" "$2" "$tinta-diferente.png" || true
  fi
  printf '%s\n' "$tinta"
}

# asteapta_ecran WHAT EXPECTED [CUBE_W CUBE_H]: waits until the screen
# matches; on a time-out keeps the last shot, the expected picture and the
# differences in FAIL_DIR.
asteapta_ecran() {
  local ce=$1 exp=$2 pana=$((SECONDS + T_ECRAN))
  shift 2
  [ -s "$exp" ] || { esec "$ce: the expected picture could not be composed"; return 1; }
  while :; do
    if captura "$CAZ/ecran.ppm" && potriveste "$CAZ/ecran.ppm" "$exp" "$@"; then return 0; fi
    if [ -n "$JOC_PID" ] && ! viu "$JOC_PID"; then
      esec "$ce: the game ended instead: $(tail -n 3 "$CAZ/joc.log" | tr '\n' ' ')"
      return 1
    fi
    ((SECONDS > pana)) && break
    sleep 0.1
  done
  esec "$ce: screen not as expected after ${T_ECRAN}s: $DETALIU (see $(dovezi "$ce" "$exp")-*.png)"
}

# Waits until the text drawn from (350,260) on the name entry differs from
# the shot in $1, then keeps the new shot there.
asteapta_schimbarea_numelui() {
  local pana=$((SECONDS + T_ECRAN)) ae stare
  DETALIU=
  convert "$1" -crop 1000x60+0+260 +repage "$CAZ/nume-inainte.ppm" || { esec "$2: cannot crop $1"; return 1; }
  while ((SECONDS <= pana)); do
    if captura "$CAZ/ecran.ppm"; then
      stare=0
      ae=$(convert "$CAZ/ecran.ppm" -crop 1000x60+0+260 +repage "$CAZ/nume-acum.ppm" 2>&1 &&
        compare -metric AE "$CAZ/nume-acum.ppm" "$CAZ/nume-inainte.ppm" null: 2>&1) || stare=$?
      # A count of pixels (compare's status 1: they differ); anything else
      # is a tool's failure, not a change.
      if [[ $ae =~ ^[0-9]+$ ]] && ((stare <= 1)); then
        if [ "$ae" != 0 ]; then
          cp "$CAZ/ecran.ppm" "$1"
          return 0
        fi
      else
        DETALIU="the comparison failed (status $stare): $ae"
      fi
    fi
    sleep 0.1
  done
  esec "$2: the name on the name entry did not change within ${T_ECRAN}s${DETALIU:+ ($DETALIU)}"
}

# The cube's size, in CUB_W and CUB_H.
CUB_W='' CUB_H=''
marime_cub() {
  read -r CUB_W CUB_H < <(identify -format '%w %h\n' "$POZE/tinta.png") || true
  [[ $CUB_W =~ ^[0-9]+$ && $CUB_H =~ ^[0-9]+$ ]] || { esec "cannot read the size of $POZE/tinta.png"; return 1; }
}

# From the menu: Start, the name typed with the given keys (each checked to
# change the name shown), Start again; waits for the play field showing NAME.
intra_in_joc() {
  local nume=$1 k
  shift
  marime_cub || return 1
  clic 500 281 "name entry, fresh" "$(ecran_nume "$(nume_gol)")" || return 1
  cp "$CAZ/ecran.ppm" "$CAZ/nume.ppm" || { esec "cannot keep the name entry's shot"; return 1; }
  for k in "$@"; do
    xdo key "$k" || return 1
    asteapta_schimbarea_numelui "$CAZ/nume.ppm" "after key $k" || return 1
  done
  clic 500 374 "play field, name $nume" "$(camp_de_joc "$nume")" "$CUB_W" "$CUB_H"
}

# ---------------------------------------------------------------------------
# The cases
# ---------------------------------------------------------------------------

# The menu's four buttons in place; the hover image follows the pointer over
# each button's hit area, both edges included. Each row changes what shows,
# so a match proves the game answered that very pointer position.
caz_meniu() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  local rand x y sub
  for rand in "500 281 start" "688 313 -" "687 313 start" "312 342 -" \
    "312 343 instructiuni" "500 501 -" "500 500 highscores" "600 560 iesire" "990 20 -"; do
    read -r x y sub <<<"$rand"
    [ "$sub" = - ] && sub=
    xdo mousemove "$x" "$y" || return 1
    asteapta_ecran "menu, pointer at $x,$y" "$(meniu "$sub")" || return 1
  done
}

# A system in English: the menu and the instructions in English; the
# language button turns the menu Romanian at once, the choice is written to
# the settings, and it stands above the system's: started again, Romanian.
caz_limba() {
  porneste_x || return 1
  JOC_MEDIU=(LANG=en_US.UTF-8)
  porneste_joc || return 1
  LIMBA=en
  asteapta_ecran "the menu, in English" "$(meniu)" || return 1
  clic 500 370 "the instructions, in English" "$(instructiuni)" || return 1
  clic 700 718 "the menu again, in English" "$(meniu)" || return 1
  LIMBA=ro
  clic 884 648 "the menu, turned Romanian" "$(meniu limba)" || return 1
  grep -qx 'limba=ro' "$CAZ/joc/resources/setari.cfg" ||
    { esec "the settings hold no limba=ro: $(tr '\n' ' ' <"$CAZ/joc/resources/setari.cfg")"; return 1; }
  xdo mousemove 990 20 || return 1
  asteapta_ecran "the menu, Romanian" "$(meniu)" || return 1
  opreste "$JOC_PID"
  JOC_PID=
  porneste_joc || return 1
  asteapta_ecran "the menu, started again over the English locale" "$(meniu)"
}

caz_alt_f4_meniu() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  alt_f4 "left Alt+F4 on the menu" && fara_record "left Alt+F4 on the menu"
}

# caz_inchidere HOW WHERE: the window closed (WM_DELETE_WINDOW, or SIGTERM,
# which SDL turns into the same quit event) on the menu or during play: status
# 0, and no record written even in play.
caz_inchidere() {
  local cum=SIGTERM unde=menu
  [ "$1" = fereastra ] && cum=WM_DELETE_WINDOW
  [ "$2" = joc ] && unde="play field"
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  if [ "$2" = joc ]; then intra_in_joc C c || return 1; fi
  if [ "$1" = fereastra ]; then
    timeout 10 "$INCHIDE" "$JOC_PID" 2>>"$CAZ/joc.log" || { esec "inchide_fereastra failed: $(tail -n 1 "$CAZ/joc.log")"; return 1; }
  else
    kill -TERM "$JOC_PID" || { esec "cannot send SIGTERM to the game"; return 1; }
  fi
  asteapta_iesirea "$cum on the $unde" && fara_record "$cum on the $unde"
}

# Right Alt with F4 is no way out, neither on the menu nor on a screen it
# calls (the instructions); left Alt with F4 then is, so the keys did reach
# the game.
caz_alt_dreapta_f4() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  # Make sure the server's keymap has right Alt at keycode 108, or the case
  # proves nothing.
  if ! xkbcomp -xkb "$DISPLAY" "$CAZ/harta.xkb" 2>"$CAZ/xkbcomp.log"; then
    esec "xkbcomp could not read the X server's keymap: $(tail -n 3 "$CAZ/xkbcomp.log" | tr '\n' ' ')"
    return 1
  fi
  if ! tr -d '\n' <"$CAZ/harta.xkb" | grep -qE '<RALT> *= *108;.*key <RALT> *\{[^}]*Alt_R'; then
    esec "keycode 108 is not right Alt (Alt_R) in this X server's keymap"
    return 1
  fi
  alt_dreapta_f4 menu 500 281 "$(meniu start)" "$(meniu)" || return 1
  clic 500 374 "instructions" "$(instructiuni)" || return 1
  alt_dreapta_f4 instructions 800 718 "$(instructiuni sub)" "$(instructiuni)" || return 1
  alt_f4 "left Alt+F4 on the instructions" && fara_record "left Alt+F4 on the instructions"
}

caz_buton_iesire() {
  local stare=0
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  xdo mousemove 500 562 mousedown 1 || return 1
  asteapta_iesirea "the Exit button" || stare=1
  xdo mouseup 1 || return 1
  [ "$stare" = 0 ] && fara_record "the Exit button"
}

# Start, a name typed (A, B, C, Backspace leaves AB), the play field, and
# left Alt+F4 there saves the record: with none before, just a newline.
caz_joc_scurt() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  intra_in_joc AB a b c BackSpace || return 1
  alt_f4 "left Alt+F4 in play" || return 1
  [ "$COD" = 0 ] || { esec "left Alt+F4 in play: exit status $COD, expected 0"; return 1; }
  record_este "" "left Alt+F4 in play"
}

# caz_ecrane_laterale RECORD: Instructions and High scores opened by clicks,
# each left by Back, with a record file holding RECORD and a newline ("-": no
# record file); the record shows on High scores, and is untouched at the end.
caz_ecrane_laterale() {
  porneste_x || return 1
  local inainte='' dupa cuvant=''
  if [ "$1" = - ]; then
    porneste_joc || return 1
  else
    porneste_joc "$1"$'\n' || return 1
    inainte=$(stat -c '%i %Y %s' "$(RECORD)") || { esec "cannot stat the record file"; return 1; }
    cuvant=$1
  fi
  asteapta_ecran "menu" "$(meniu)" || return 1
  clic 500 374 "instructions" "$(instructiuni)" || return 1
  clic 800 718 "menu after the instructions' Back" "$(meniu)" || return 1
  clic 500 468 "high scores, record '$cuvant'" "$(scoruri "$cuvant")" || return 1
  clic 800 718 "menu after the high scores' Back" "$(meniu)" || return 1
  alt_f4 "left Alt+F4 after the side screens" || return 1
  if [ "$1" = - ]; then
    fara_record "left Alt+F4 after the side screens"
    return
  fi
  [ "$COD" = 0 ] || { esec "exit status $COD, expected 0"; return 1; }
  dupa=$(stat -c '%i %Y %s' "$(RECORD)" 2>/dev/null) || { esec "the record file is gone"; return 1; }
  if [ "$dupa" != "$inainte" ] || [ "$(cat "$(RECORD)")" != "$1" ]; then
    esec "the record file was rewritten (inode, time, size $inainte -> $dupa)"
    return 1
  fi
}

# Every screen by keyboard alone, the pointer parked off every button: the
# focus shown by Down and Up, Instructions and High scores opened with Enter
# and Space and left with Escape, Start by Enter with no focus shown, a name
# typed and confirmed with Enter, the player steered by the arrows, Escape to
# the pause menu and back, and Exit from the pause menu, which saves the
# record.
caz_tastatura() {
  marime_cub || return 1
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  xdo key Down || return 1
  asteapta_ecran "menu, Down" "$(meniu start)" || return 1
  xdo key Down || return 1
  asteapta_ecran "menu, Down x2" "$(meniu instructiuni)" || return 1
  xdo key Return || return 1
  asteapta_ecran "instructions by Enter" "$(instructiuni)" || return 1
  xdo key Escape || return 1
  asteapta_ecran "menu after Escape" "$(meniu)" || return 1
  xdo key Up || return 1
  asteapta_ecran "menu, Up: the language button, the last" "$(meniu limba)" || return 1
  xdo key Up || return 1
  asteapta_ecran "menu, Up x2" "$(meniu iesire)" || return 1
  xdo key Up || return 1
  asteapta_ecran "menu, Up x3" "$(meniu highscores)" || return 1
  xdo key space || return 1
  asteapta_ecran "high scores by Space" "$(scoruri "")" || return 1
  xdo key Escape || return 1
  asteapta_ecran "menu after the high scores' Escape" "$(meniu)" || return 1
  xdo key Return || return 1
  asteapta_ecran "name entry by Enter" "$(ecran_nume _NUME)" || return 1
  xdo key a || return 1
  asteapta_ecran "name entry, a typed" "$(ecran_nume A_UME)" || return 1
  xdo key b || return 1
  asteapta_ecran "name entry, b typed" "$(ecran_nume AB_ME)" || return 1
  xdo key Return || return 1
  asteapta_ecran "play field, name AB" "$(camp_de_joc AB)" "$CUB_W" "$CUB_H" || return 1
  # Held until the player stands at the field's left edge.
  xdo keydown Left || return 1
  asteapta_ecran "play field, Left held to the edge" "$(camp_la 54 500 AB)" "$CUB_W" "$CUB_H" || return 1
  xdo keyup Left || return 1
  xdo key Escape || return 1
  asteapta_ecran "pause menu by Escape" "$(ecran_pauza 54 500 AB)" "$CUB_W" "$CUB_H" || return 1
  xdo key Down || return 1
  asteapta_ecran "pause menu, Down" "$(ecran_pauza 54 500 AB meniu)" "$CUB_W" "$CUB_H" || return 1
  xdo key Escape || return 1
  asteapta_ecran "play again after Escape" "$(camp_la 54 500 AB)" "$CUB_W" "$CUB_H" || return 1
  xdo key Escape || return 1
  asteapta_ecran "pause menu by Escape again" "$(ecran_pauza 54 500 AB)" "$CUB_W" "$CUB_H" || return 1
  xdo key Up || return 1
  asteapta_ecran "pause menu, Up" "$(ecran_pauza 54 500 AB continua)" "$CUB_W" "$CUB_H" || return 1
  xdo key Up || return 1
  asteapta_ecran "pause menu, Up x2" "$(ecran_pauza 54 500 AB iesire)" "$CUB_W" "$CUB_H" || return 1
  xdo key Return || return 1
  asteapta_iesirea "Exit by Enter on the pause menu" || return 1
  [ "$COD" = 0 ] || { esec "Exit: exit status $COD, expected 0"; return 1; }
  record_este "" "Exit on the pause menu"
}

# Letters typed fast, 60 ms apart, are all taken, in order;
# a space typed inside a name is a space, and confirms nothing; Enter does.
caz_tastare_rapida() {
  marime_cub || return 1
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  xdo key Return || return 1
  asteapta_ecran "name entry by Enter" "$(ecran_nume _NUME)" || return 1
  xdo type --delay 60 mariana || return 1
  asteapta_ecran "name entry, mariana typed" "$(ecran_nume MARIANA_)" || return 1
  xdo key Return || return 1
  asteapta_ecran "play field, name MARIANA" "$(camp_de_joc MARIANA)" "$CUB_W" "$CUB_H" || return 1
  # Back to the menu through the pause menu, and a new game's name entry
  # offers the name again.
  xdo key Escape || return 1
  asteapta_ecran "pause menu by Escape" "$(ecran_pauza 200 500 MARIANA)" "$CUB_W" "$CUB_H" || return 1
  xdo key Down || return 1
  asteapta_ecran "pause menu, Down" "$(ecran_pauza 200 500 MARIANA meniu)" "$CUB_W" "$CUB_H" || return 1
  xdo key Return || return 1
  asteapta_ecran "menu by the pause menu's Back to menu" "$(meniu)" || return 1
  xdo key Return || return 1
  asteapta_ecran "name entry again" "$(ecran_nume MARIANA_)" || return 1
  xdo type --delay 60 ' x' || return 1
  asteapta_ecran "name entry, a space and x typed" "$(ecran_nume 'MARIANA X_')" || return 1
  xdo key Return || return 1
  asteapta_ecran "play field, name MARIANA X" "$(camp_de_joc 'MARIANA X')" "$CUB_W" "$CUB_H"
}

# A Romanian name typed on the Romanian keyboard layout (setxkbmap ro; its
# keys type the letters: xdotool types each through the key the layout
# puts it on): ș, Ș, ț, ă, î as their capitals, a hyphen inside the name;
# the name drawn on the name entry and in the play bar.
caz_litere_romanesti() {
  marime_cub || return 1
  porneste_x || return 1
  command -v setxkbmap >/dev/null || { esec "setxkbmap is not installed (x11-xkb-utils)"; return 1; }
  timeout 10 setxkbmap ro 2>>"$CAZ/xdotool.log" || { esec "setxkbmap ro failed"; return 1; }
  porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  xdo key Return || return 1
  asteapta_ecran "name entry by Enter" "$(ecran_nume _NUME)" || return 1
  xdo type --delay 60 'Ștefan-țăî' || return 1
  asteapta_ecran "name entry, Ștefan-țăî typed" "$(ecran_nume 'ȘTEFAN-ȚĂÎ_')" || return 1
  xdo type --delay 60 'ș' || return 1
  asteapta_ecran "name entry, ș typed" "$(ecran_nume 'ȘTEFAN-ȚĂÎȘ_')" || return 1
  xdo key Return || return 1
  asteapta_ecran "play field, name ȘTEFAN-ȚĂÎȘ" "$(camp_de_joc 'ȘTEFAN-ȚĂÎȘ')" "$CUB_W" "$CUB_H"
}

# Instant clicks (press and release both between two frames, as a
# touchpad's tap, the pointer still): six on Start, each to open the name
# entry, and six on the instructions' Back, each to go back to the menu. A
# click lost shows as its screen not coming within the usual deadline. The
# counts are printed.
caz_clic_scurt() {
  local i start=0 inapoi=0
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  for ((i = 1; i <= 6; i++)); do
    xdo mousemove 500 281 || return 1
    asteapta_ecran "menu, Start under the pointer" "$(meniu start)" || return 1
    xdo click 1 || return 1
    if asteapta_ecran "name entry by instant click $i on Start" "$(ecran_nume _NUME)"; then
      start=$((start + 1))
      xdo key Escape || return 1
      asteapta_ecran "menu after the name entry's Escape" "$(meniu start)" || return 1
    fi
  done
  clic 500 374 "instructions" "$(instructiuni)" || return 1
  for ((i = 1; i <= 6; i++)); do
    xdo mousemove 800 718 || return 1
    asteapta_ecran "instructions, Back under the pointer" "$(instructiuni sub)" || return 1
    xdo click 1 || return 1
    if asteapta_ecran "menu by instant click $i on the instructions' Back" "$(meniu)"; then
      inapoi=$((inapoi + 1))
      clic 500 374 "instructions" "$(instructiuni)" || return 1
    fi
  done
  echo "clic_scurt: $start/6 instant clicks on Start opened the name entry, $inapoi/6 on the instructions' Back went back to the menu"
  [ "$start" = 6 ] && [ "$inapoi" = 6 ] ||
    esec "instant clicks: $start/6 on Start opened the name entry, $inapoi/6 on the instructions' Back went back to the menu"
}

# asteapta_unul WHAT EXPECTED...: waits until the screen matches one of the
# pictures; prints the one it matched.
asteapta_unul() {
  local ce=$1 pana=$((SECONDS + T_ECRAN)) exp
  shift
  while ((SECONDS <= pana)); do
    if captura "$CAZ/ecran.ppm"; then
      for exp in "$@"; do
        if potriveste "$CAZ/ecran.ppm" "$exp"; then printf '%s\n' "$exp"; return 0; fi
      done
    fi
    sleep 0.1
  done
  esec "$ce: screen not as expected after ${T_ECRAN}s: $DETALIU (see $(dovezi "$ce" "$1")-*.png)"
}

# At a person's pace, the program's presents and key presses journaled
# (jurnal_cadre): clicks held on buttons that lead to another screen, each
# next screen checked for a second press (after the pause menu's Menu, the
# menu's High scores stands under the pointer); "mariana" typed at 60 ms a
# key, each letter on show in the present after the drain that took its
# key, the name entry presenting between keys (the figures printed);
# letters held 50, 185 and 300 ms typed once; a letter held 1.2 s repeating
# (at 0.5 s, then every 175 ms: five or six in all); the right and the
# middle buttons pressing nothing.
caz_ritm_uman() {
  local j=$CAZ/cadre b5 b6 gasit nume
  marime_cub || return 1
  [ -n "${ECRAN_JURNAL_CADRE:-}" ] && [ -e "$ECRAN_JURNAL_CADRE" ] ||
    { esec "no journal library (ECRAN_JURNAL_CADRE)"; return 1; }
  porneste_x || return 1
  JOC_MEDIU=(LD_PRELOAD="$(readlink -f "$ECRAN_JURNAL_CADRE")" PRINDE_JURNAL_CADRE="$j")
  porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  xdo mousemove 500 281 mousedown 1 sleep 0.3 mouseup 1 || return 1
  asteapta_ecran "name entry by Start held 300 ms" "$(ecran_nume _NUME)" || return 1

  local inainte
  inainte=$(wc -l <"$j") || { esec "no journal of the frames from $ECRAN_JURNAL_CADRE"; return 1; }
  # (each key goes down and up 12 ms apart: 48 ms on, 60 ms a key)
  xdo key m sleep 0.048 key a sleep 0.048 key r sleep 0.048 key i sleep 0.048 key a sleep 0.048 key n sleep 0.048 key a ||
    return 1
  asteapta_ecran "name entry, mariana typed 60 ms a key" "$(ecran_nume MARIANA_)" || return 1
  # Each key's frame (its drain's) presents the name changed, and only those
  # do; keys two frames apart at least (60 ms holds three or four). A frame
  # the same as the one on show is not flipped: frames count as drains.
  local raport
  raport=$(awk -v de_la="$inainte" '
    $1 == "d" { n++; t[n] = $2 }
    $1 == "f" { schimbat = $3 != h; h = $3; if (NR > de_la) { prezentat[n] = 1; if (schimbat) { s[n] = 1; schimbari++ } } }
    $1 == "k" && NR > de_la { k++; cadrul[k] = n }
    END {
      rau = ""
      for (i = 1; i <= k; i++) {
        c = cadrul[i]
        if (!prezentat[c]) rau = rau " key " i ": its frame presented nothing"
        else if (!s[c]) rau = rau " key " i ": its frame shows the name unchanged"
        if (i > 1 && c - cadrul[i - 1] < 2) rau = rau " key " i ": " c - cadrul[i - 1] " frames after the key before"
      }
      if (k != 7) rau = rau " " k " key presses drained, not 7"
      if (schimbari != k) rau = rau " the name changed " schimbari " times"
      prim = cadrul[1]; ultim = cadrul[k]; gol = 0
      for (i = prim + 1; i <= ultim; i++) if (t[i] - t[i - 1] > gol) gol = t[i] - t[i - 1]
      printf "%d frames from the first key'"'"'s to the last'"'"'s, over %.0f ms: %.1f a second, the longest %.1f ms|%s\n",
        ultim - prim + 1, (t[ultim] - t[prim]) / 1000, (ultim - prim) * 1e6 / (t[ultim] - t[prim] + 1), gol / 1000, rau
    }' "$j")
  echo "ritm_uman: mariana typed 60 ms a key: ${raport%%|*}"
  [ -z "${raport#*|}" ] || { esec "mariana typed 60 ms a key:${raport#*|}"; return 1; }

  xdo keydown a sleep 0.05 keyup a keydown n sleep 0.185 keyup n keydown a sleep 0.3 keyup a || return 1
  asteapta_ecran "name entry, a n a held 50, 185, 300 ms" "$(ecran_nume MARIANAANA_)" || return 1
  xdo keydown b sleep 1.2 keyup b || return 1
  b5=$(ecran_nume MARIANAANABBBBB_) b6=$(ecran_nume MARIANAANABBBBBB_)
  gasit=$(asteapta_unul "name entry, b held 1.2 s" "$b5" "$b6") || return 1
  nume=MARIANAANABBBBB
  [ "$gasit" = "$b6" ] && nume=${nume}B
  xdo mousemove 500 374 mousedown 1 sleep 0.45 mouseup 1 || return 1
  asteapta_ecran "play field by Start held 450 ms" "$(camp_de_joc "$nume")" "$CUB_W" "$CUB_H" || return 1
  xdo key Escape || return 1
  asteapta_ecran "pause menu by Escape" "$(ecran_pauza 200 500 "$nume")" "$CUB_W" "$CUB_H" || return 1
  xdo mousemove 500 468 mousedown 1 sleep 0.45 mouseup 1 || return 1
  asteapta_ecran "the menu by the pause menu's Menu held 450 ms, High scores under the pointer" \
    "$(meniu highscores)" || return 1

  # The other buttons on Start: nothing; the pointer parked after them shows
  # the menu as it was.
  xdo mousemove 500 281 click 3 click 2 mousedown 3 sleep 0.3 mouseup 3 mousedown 2 sleep 0.3 mouseup 2 \
    mousemove 990 20 || return 1
  asteapta_ecran "the menu after the right and middle buttons on Start" "$(meniu)" || return 1
  xdo mousemove 500 374 mousedown 1 sleep 0.15 mouseup 1 || return 1
  asteapta_ecran "instructions by Instructions held 150 ms" "$(instructiuni)" || return 1
  xdo mousemove 800 718 mousedown 1 sleep 0.6 mouseup 1 || return 1
  asteapta_ecran "menu by the instructions' Back held 600 ms" "$(meniu)"
}

# ---------------------------------------------------------------------------
# A whole game, played from what the screen shows
# ---------------------------------------------------------------------------

# What the play field shows now, from one capture (kept in $CAZ/ecran.ppm):
# JUCATOR and CUB the player's and the cube's corner ("X Y"; empty while
# hidden), FANTOME every ghost's ("X Y X Y ..."), SCOR the score line's two
# characters, 00 to 09 (empty unless exactly one of those scores shows all
# of its glyphs: the text is drawn over every sprite).
JUCATOR='' CUB='' FANTOME='' SCOR=''
citeste_jocul() {
  local args=(sprite jucator "$POZE/player.png" sprite cub "$POZE/tinta.png" sprite fantome "$POZE/fantoma.png")
  local k m cheie rest scoruri=()
  for k in 0 1 2 3 4 5 6 7 8 9; do
    m=$(masca_text "$(linie_scor "0$k")") || { esec "cannot render the score line"; return 1; }
    args+=(text "0$k" "$m" 400 10)
  done
  "$CAUTA" x salveaza "$CAZ/ecran.ppm" "${args[@]}" >"$CAZ/citire" 2>>"$CAZ/cauta.log" ||
    { esec "cauta_pe_ecran could not read the screen: $(tail -n 1 "$CAZ/cauta.log")"; return 1; }
  JUCATOR='' CUB='' FANTOME='' SCOR=''
  while read -r cheie rest; do
    case $cheie in
      jucator) JUCATOR=$rest ;;
      cub) CUB=$rest ;;
      fantome) FANTOME=$rest ;;
      0?) if [ "$rest" = 1 ]; then scoruri+=("$cheie"); fi ;;
    esac
  done <"$CAZ/citire"
  if [ ${#scoruri[@]} = 1 ]; then SCOR=${scoruri[0]}; fi
}

# tine_sagetile [ARROW]...: exactly these arrow keys held from now on.
TINUTE=()
tine_sagetile() {
  local k sus=() jos=()
  for k in "${TINUTE[@]}"; do [[ " $* " == *" $k "* ]] || sus+=("$k"); done
  for k in "$@"; do [[ " ${TINUTE[*]} " == *" $k "* ]] || jos+=("$k"); done
  TINUTE=("$@")
  if [ ${#sus[@]} -gt 0 ]; then xdo keyup "${sus[@]}" || return 1; fi
  if [ ${#jos[@]} -gt 0 ]; then xdo keydown "${jos[@]}" || return 1; fi
}

# Steers the player to the cube with held arrows, from what each capture
# shows, until the score line reads a catch; no ghost may show before it.
prinde_cubul() {
  local pana=$((SECONDS + T_JOC)) px py cx cy vrute
  while :; do
    citeste_jocul || return 1
    if [ -n "$SCOR" ] && [ "$SCOR" != 00 ]; then break; fi
    if [ "$SCOR" = 00 ] && [ -n "$FANTOME" ]; then
      tine_sagetile
      esec "a ghost at $FANTOME before any catch (see $(dovezi "a ghost before a catch")-ecran.png)"
      return 1
    fi
    if ((SECONDS > pana)); then
      tine_sagetile
      esec "no catch within ${T_JOC}s: player at ${JUCATOR:-?}, cube at ${CUB:-?}, score ${SCOR:-unread} (see $(dovezi "no catch")-ecran.png)"
      return 1
    fi
    # Hidden under the cube as it nears it, the player goes on as it went.
    if [ -n "$JUCATOR" ] && [ -n "$CUB" ]; then
      read -r px py _ <<<"$JUCATOR"
      read -r cx cy _ <<<"$CUB"
      vrute=()
      if ((cx - px > 16)); then vrute+=(Right); elif ((cx - px < -16)); then vrute+=(Left); fi
      if ((cy - py > 16)); then vrute+=(Down); elif ((cy - py < -16)); then vrute+=(Up); fi
      tine_sagetile "${vrute[@]}" || return 1
    fi
  done
  tine_sagetile
}

# After the catch, the arrows let go: waits for a ghost on the field and the
# player standing still (two captures alike); SCOR then holds the game's count.
asteapta_fantoma() {
  local pana=$((SECONDS + T_ECRAN)) inainte=
  while :; do
    citeste_jocul || return 1
    if [ -n "$FANTOME" ] && [ -n "$SCOR" ] && [ -n "$JUCATOR" ] && [ "$JUCATOR $SCOR" = "$inainte" ]; then return 0; fi
    inainte="$JUCATOR $SCOR"
    if ((SECONDS > pana)); then
      esec "after the catch: no ghost, or the player did not stop (player ${JUCATOR:-hidden}, ghosts ${FANTOME:-none}, score ${SCOR:-unread}; see $(dovezi "after the catch")-ecran.png)"
      return 1
    fi
    sleep 0.05
  done
}

# departe_de_cub X Y ARROW: whether the player, going from X Y that way for
# 64 px (within the field), keeps more than 50 px from the cube (at CX CY) in
# one axis all along: more than the 40 of a touch, with room for the frames
# between two captures.
departe_de_cub() {
  local x=$1 y=$2 dx=0 dy=0 pas
  case $3 in Left) dx=-4 ;; Right) dx=4 ;; Up) dy=-4 ;; Down) dy=4 ;; esac
  for ((pas = 1; pas <= 16; pas++)); do
    x=$((x + dx)) y=$((y + dy))
    ((x < 54)) && x=54
    ((x > 910)) && x=910
    ((y < 36)) && y=36
    ((y > 677)) && y=677
    if ((x - cx <= 50 && cx - x <= 50 && y - cy <= 50 && cy - y <= 50)); then return 1; fi
  done
  return 0
}

# Gets the player touched by a ghost: which way the ghost goes, from two
# captures (a ghost never changes axis); the player moved across into its
# line, one arrow at a time and never within reach of the cube (so the score
# stays as it is), then along the line towards the ghost while that is clear
# too, or standing there: the ghost sweeps its whole line. Returns once the
# play field is gone.
atinge_o_fantoma() {
  local pana=$((SECONDS + T_JOC)) gx='' gy='' axa='' px py cx cy x y d dist cea poz vrute spre peste
  while :; do
    citeste_jocul || return 1
    if [ -z "$JUCATOR" ] && [ -z "$CUB" ]; then
      tine_sagetile
      return
    fi
    if ((SECONDS > pana)); then
      tine_sagetile
      esec "no ghost's touch within ${T_JOC}s: player at ${JUCATOR:-?}, ghosts at ${FANTOME:-?}, cube at ${CUB:-?} (see $(dovezi "no touch")-ecran.png)"
      return 1
    fi
    # Hidden (a sprite drawn over it), the ghost or the player is read again.
    if [ -z "$FANTOME" ] || [ -z "$JUCATOR" ] || [ -z "$CUB" ]; then continue; fi
    read -r px py _ <<<"$JUCATOR"
    read -r cx cy _ <<<"$CUB"
    # The ghost followed: the one nearest where it was.
    read -ra poz <<<"$FANTOME"
    cea=
    for ((d = 0; d + 1 < ${#poz[@]}; d += 2)); do
      x=${poz[d]} y=${poz[d + 1]}
      if [ -z "$gx" ]; then cea="$x $y" && break; fi
      dist=$(((x > gx ? x - gx : gx - x) + (y > gy ? y - gy : gy - y)))
      if [ -z "$cea" ] || ((dist < ${cea##* })); then cea="$x $y $dist"; fi
    done
    read -r x y _ <<<"$cea"
    if [ -z "$axa" ] && [ -n "$gx" ]; then
      if ((x == gx && y != gy)); then axa=v; elif ((y == gy && x != gx)); then axa=h; fi
    fi
    gx=$x gy=$y
    vrute=()
    if [ "$axa" = v ]; then
      # Up or down the column gx: across to it, then along it.
      if ((px - gx > 12 || gx - px > 12)); then
        spre=Left
        ((gx > px)) && spre=Right
        peste=(Down Up)
        ((cy > py)) && peste=(Up Down)
        for d in "$spre" "${peste[@]}"; do
          if departe_de_cub "$px" "$py" "$d"; then vrute=("$d") && break; fi
        done
      else
        spre=Up
        ((gy > py)) && spre=Down
        departe_de_cub "$px" "$py" "$spre" && vrute=("$spre")
      fi
    elif [ "$axa" = h ]; then
      if ((py - gy > 12 || gy - py > 12)); then
        spre=Up
        ((gy > py)) && spre=Down
        peste=(Right Left)
        ((cx > px)) && peste=(Left Right)
        for d in "$spre" "${peste[@]}"; do
          if departe_de_cub "$px" "$py" "$d"; then vrute=("$d") && break; fi
        done
      else
        spre=Left
        ((gx > px)) && spre=Right
        departe_de_cub "$px" "$py" "$spre" && vrute=("$spre")
      fi
    fi
    tine_sagetile "${vrute[@]}" || return 1
  done
}

# A whole game on the real program, with a record of 00 before it: a name
# typed, the cube found on each capture and steered to with held arrows
# until the score line reads a catch, a ghost seen to appear, the player
# steered into the ghost's way until it touches; the game-over screen shows
# the score and the name, and the record file was raised to that score's two
# characters and a newline on entering it. Restart then shows a new game's
# name entry, the name typed so far offered again, and left Alt+F4 there
# writes nothing more.
caz_partida() {
  [ -x "$CAUTA" ] || { esec "$CAUTA is not an executable (cauta_pe_ecran, built with the tests)"; return 1; }
  local scor inainte dupa
  porneste_x && porneste_joc $'00\n' || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  # ION over the placeholder " NUME": I_UME, IO_ME, ION_E.
  intra_in_joc ION i o n || return 1
  xdo mousemove 990 20 || return 1
  prinde_cubul || return 1
  asteapta_fantoma || return 1
  scor=$SCOR
  echo "partida: caught the cube (score $scor), a ghost at $FANTOME, the player at $JUCATOR"
  atinge_o_fantoma || return 1
  asteapta_ecran "game over, score $scor, name ION" "$(game_over "$scor" ION)" || return 1
  record_este "$scor" "on the game-over screen" || return 1
  inainte=$(stat -c '%i %y %s' "$(RECORD)") || { esec "cannot stat the record file"; return 1; }
  clic 500 562 "a new game's name entry by Restart" "$(ecran_nume ION_E)" || return 1
  alt_f4 "left Alt+F4 on the new game's name entry" || return 1
  [ "$COD" = 0 ] || { esec "left Alt+F4 on the name entry: exit status $COD, expected 0"; return 1; }
  dupa=$(stat -c '%i %y %s' "$(RECORD)" 2>/dev/null) || { esec "the record file is gone"; return 1; }
  [ "$dupa" = "$inainte" ] ||
    { esec "the record file was written again after the game-over screen (inode, time, size $inainte -> $dupa)"; return 1; }
  record_este "$scor" "after left Alt+F4 on the name entry"
}

# primul_cub SEED: a fresh launch with PRINDE_SEED=SEED ("": none), a name
# typed and the play field read; PRIMUL gets where the first cube stands.
primul_cub() {
  JOC_MEDIU=("PRINDE_SEED=$1")
  rm -rf "$CAZ/joc"
  xdo mousemove 990 20 || return 1
  porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  clic 500 281 "name entry" "$(ecran_nume "$(nume_gol)")" || return 1
  # The play field: a cube that happens to land on the player at the start
  # is caught at once, and the next one is read instead, as random.
  # Start clicked as a person does, held 150 ms.
  xdo mousemove 500 374 mousedown 1 sleep 0.15 mouseup 1 || return 1
  local pana=$((SECONDS + T_ECRAN))
  PRIMUL=
  while [ -z "$PRIMUL" ]; do
    citeste_jocul || return 1
    [ -n "$JUCATOR" ] && PRIMUL=$CUB
    if [ -z "$PRIMUL" ] && ((SECONDS > pana)); then
      esec "no play field with a cube within ${T_ECRAN}s (see $(dovezi "no cube")-ecran.png)"
      return 1
    fi
  done
  opreste "$JOC_PID"
  JOC_PID=
}

# Each launch places the cube its own way; PRINDE_SEED=N fixes the
# sequence, and seed 1 is the one of a C library never seeded: the first
# cube at 653,57.
caz_samanta() {
  [ -x "$CAUTA" ] || { esec "$CAUTA is not an executable (cauta_pe_ecran, built with the tests)"; return 1; }
  local unu doi a b
  porneste_x || return 1
  primul_cub 1 && unu=$PRIMUL || return 1
  [ "$unu" = "653 57" ] || { esec "seed 1: the first cube at $unu, expected 653 57"; return 1; }
  primul_cub 1 || return 1
  [ "$PRIMUL" = "$unu" ] || { esec "seed 1 again: the first cube at $PRIMUL, the first time at $unu"; return 1; }
  primul_cub 2 && doi=$PRIMUL || return 1
  [ "$doi" != "$unu" ] || { esec "seed 2 places the first cube where seed 1 does, at $unu"; return 1; }
  primul_cub "" && a=$PRIMUL || return 1
  primul_cub "" && b=$PRIMUL || return 1
  [ "$a" != "$b" ] || { esec "two launches without a seed both placed the first cube at $a"; return 1; }
  echo "samanta: seed 1 at $unu twice, seed 2 at $doi, unseeded launches at $a and $b"
}

# ---------------------------------------------------------------------------
# The pad
# ---------------------------------------------------------------------------

# pad COMMAND...: one command to the virtual pad (pad_virtual.cpp, preloaded
# into the game alone), waited for until its journal says it was carried out.
pad() {
  local jurnal=$CAZ/pad.jurnal inainte rand pana=$((SECONDS + 15))
  inainte=$(wc -l <"$jurnal") || { esec "no journal of the virtual pad"; return 1; }
  timeout 5 bash -c 'printf "%s\n" "$1" >"$2"' _ "$*" "$CAZ/pad" ||
    { esec "the virtual pad took no command: $*"; return 1; }
  while :; do
    rand=$(sed -n "$((inainte + 1))p" "$jurnal")
    if [ -n "$rand" ]; then
      [ "${rand%% *}" = gata ] && return 0
      esec "the virtual pad: $rand"
      return 1
    fi
    ((SECONDS > pana)) && { esec "the virtual pad did not carry out: $*"; return 1; }
    sleep 0.02
  done
}

# The game with the virtual pad preloaded, its FIFO and journal in the case.
porneste_joc_cu_pad() {
  if [ -z "${ECRAN_PAD_VIRTUAL:-}" ] || [ ! -e "$ECRAN_PAD_VIRTUAL" ]; then
    esec "no virtual pad library (it needs libsdl2-dev: tools/setup test)"
    return 1
  fi
  mkfifo "$CAZ/pad" && : >"$CAZ/pad.jurnal" || { esec "cannot make the pad's FIFO"; return 1; }
  JOC_MEDIU=(LD_PRELOAD="$ECRAN_PAD_VIRTUAL" PAD_VIRTUAL_COMENZI="$CAZ/pad" SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1)
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)"
}

# gaseste_padul [maneta]: plugs the pad in on the menu and holds its button 0
# until the game answers: the menu looks for pads every 2 s, and A on a menu
# with no focus shown presses Start. On the name entry, with no letter
# offered, A does nothing.
gaseste_padul() {
  pad ataseaza "$@" && pad buton 0 1 || return 1
  asteapta_ecran "name entry by button 0, once the game found the pad" "$(ecran_nume _NUME)" || return 1
  pad buton 0 0
}

# The game by pad alone, the pad plugged in once the menu shows: found, Back
# leaves the name entry, the focus moved and Start pressed, a name spelled
# and confirmed, the stick at 20 % moving nothing, the player steered by the
# stick and the D-pad, Start to pause and to resume, and the pad pulled out
# pausing play.
caz_pad() {
  marime_cub || return 1
  porneste_joc_cu_pad || return 1
  gaseste_padul || return 1
  pad apasa buton 4 || return 1
  asteapta_ecran "menu by Back" "$(meniu)" || return 1
  pad apasa buton 12 || return 1
  asteapta_ecran "menu, D-pad down" "$(meniu start)" || return 1
  pad apasa buton 0 || return 1
  asteapta_ecran "name entry by A" "$(ecran_nume _NUME)" || return 1
  pad apasa buton 11 && pad apasa buton 0 || return 1
  asteapta_ecran "name entry, A taken" "$(ecran_nume A_UME)" || return 1
  pad apasa buton 6 || return 1
  asteapta_ecran "play field by Start" "$(camp_de_joc A)" "$CUB_W" "$CUB_H" || return 1
  # The stick at 20 %, below the dead zone, for thirty of the game's reads of
  # the pad: the player stays where it is (one frame past the dead zone would
  # move it).
  pad axa 0 6554 && pad axa 1 6554 && pad citiri 30 || return 1
  asteapta_ecran "play field, the stick at 20 %" "$(camp_de_joc A)" "$CUB_W" "$CUB_H" || return 1
  # The stick, then the D-pad, each held until the player stands at the
  # field's edge.
  pad axa 1 0 && pad axa 0 -32768 || return 1
  asteapta_ecran "play field, the stick held left to the edge" "$(camp_la 54 500 A)" "$CUB_W" "$CUB_H" || return 1
  pad axa 0 0 && pad buton 12 1 || return 1
  asteapta_ecran "play field, the D-pad held down to 54,677" "$(camp_la 54 677 A)" "$CUB_W" "$CUB_H" || return 1
  pad buton 12 0 || return 1
  pad apasa buton 6 || return 1
  asteapta_ecran "pause menu by Start" "$(ecran_pauza 54 677 A)" "$CUB_W" "$CUB_H" || return 1
  pad apasa buton 6 || return 1
  asteapta_ecran "play again by Start" "$(camp_la 54 677 A)" "$CUB_W" "$CUB_H" || return 1
  pad scoate || return 1
  asteapta_ecran "pause menu once the pad is out" "$(ecran_pauza 54 677 A)" "$CUB_W" "$CUB_H" || return 1
  alt_f4 "left Alt+F4"
}

# A plain joystick, which SDL's controller database does not know, read as
# one: its hat moves the menu's focus, button 0 presses the focused button,
# button 1 goes back; on the name entry the hat offers a letter and button 0
# takes it; in play the hat and the stick steer, and button 1 pauses and
# resumes.
caz_maneta() {
  marime_cub || return 1
  porneste_joc_cu_pad || return 1
  gaseste_padul maneta || return 1
  xdo key Escape || return 1
  asteapta_ecran "menu after Escape" "$(meniu)" || return 1
  pad apasa hat 0 4 || return 1
  asteapta_ecran "menu, hat down" "$(meniu start)" || return 1
  pad apasa hat 0 4 || return 1
  asteapta_ecran "menu, hat down x2" "$(meniu instructiuni)" || return 1
  pad apasa hat 0 1 || return 1
  asteapta_ecran "menu, hat up" "$(meniu start)" || return 1
  pad apasa hat 0 4 || return 1
  asteapta_ecran "menu, hat down again" "$(meniu instructiuni)" || return 1
  pad apasa buton 0 || return 1
  asteapta_ecran "instructions by button 0" "$(instructiuni)" || return 1
  pad apasa buton 1 || return 1
  asteapta_ecran "menu by button 1" "$(meniu)" || return 1
  pad apasa buton 0 || return 1
  asteapta_ecran "name entry by button 0" "$(ecran_nume _NUME)" || return 1
  pad apasa hat 0 1 && pad apasa buton 0 || return 1
  asteapta_ecran "name entry, A taken" "$(ecran_nume A_UME)" || return 1
  xdo key Return || return 1
  asteapta_ecran "play field" "$(camp_de_joc A)" "$CUB_W" "$CUB_H" || return 1
  pad hat 0 8 || return 1
  asteapta_ecran "play field, the hat held left to the edge" "$(camp_la 54 500 A)" "$CUB_W" "$CUB_H" || return 1
  pad hat 0 0 && pad axa 1 32767 || return 1
  asteapta_ecran "play field, the stick held down to 54,677" "$(camp_la 54 677 A)" "$CUB_W" "$CUB_H" || return 1
  pad axa 1 0 && pad apasa buton 1 || return 1
  asteapta_ecran "pause menu by button 1" "$(ecran_pauza 54 677 A)" "$CUB_W" "$CUB_H" || return 1
  pad apasa buton 1 || return 1
  asteapta_ecran "play again by button 1" "$(camp_la 54 677 A)" "$CUB_W" "$CUB_H" || return 1
  alt_f4 "left Alt+F4"
}

# caz_instalat: GAME is an installed copy (DATA its installed data folder),
# started from an empty folder with a fresh home, as a player would: the menu
# shows, and left Alt+F4 in play saves the record in the home's data folder,
# nowhere else. Run only when named (tests/pachet/pachet.sh does).
caz_instalat() {
  local acasa=$CAZ/acasa altundeva=$CAZ/altundeva i
  local record=$CAZ/acasa/.local/share/prinde-cubul/highscore.mal
  mkdir -p "$acasa" "$altundeva" || { esec "cannot make the home and working folders"; return 1; }
  local inainte
  inainte=$(find "$DATE" -printf '%P %s %T@\n' | sort)
  porneste_x || return 1
  (
    cd "$altundeva"
    unset XDG_DATA_HOME LANGUAGE LC_ALL LC_MESSAGES
    # In English: the installed game finds its catalogue in the system's
    # locale folder (the score line) as well as its English pictures.
    export HOME=$acasa SDL_AUDIODRIVER=dummy LANG=en_US.UTF-8
    exec "$JOC"
  ) >"$CAZ/joc.log" 2>&1 &
  JOC_PID=$!
  echo "$JOC_PID" >>"$PIDURI"
  for ((i = 0; i < T_PORNIRE * 10; i++)); do
    viu "$JOC_PID" || { esec "the installed game ended at start-up: $(tail -n 3 "$CAZ/joc.log" | tr '\n' ' ')"; return 1; }
    xdo_intreaba search --onlyvisible --pid "$JOC_PID" >/dev/null && break
    sleep 0.1
  done
  LIMBA=en
  asteapta_ecran "menu" "$(meniu)" || return 1
  intra_in_joc AB a b || return 1
  alt_f4 "left Alt+F4 in play" || return 1
  [ "$COD" = 0 ] || { esec "left Alt+F4 in play: exit status $COD, expected 0"; return 1; }
  [ -f "$record" ] || { esec "no record at $record (home holds: $(find "$acasa" -mindepth 1 -printf '%P ')"; return 1; }
  [ "$(od -An -c "$record" | tr -d ' ')" = '\n' ] ||
    { esec "the record file holds $(od -An -c "$record"), expected just a newline"; return 1; }
  [ -z "$(ls -A "$altundeva")" ] || { esec "the game wrote in its working folder: $(ls -A "$altundeva")"; return 1; }
  [ "$(find "$DATE" -printf '%P %s %T@\n' | sort)" = "$inainte" ] ||
    { esec "the game changed its installed data folder $DATE"; return 1; }
}

# ---------------------------------------------------------------------------
# The window under a window manager
# ---------------------------------------------------------------------------

# The play field paused: the pause menu over it, no Pause button; with
# "continua", Resume under the pointer.
camp_in_pauza() { ecran_pauza 200 500 "$1" "${2:-}"; }

# The game's window, and the one with the keyboard's focus.
fereastra_jocului() { xdo_intreaba search --onlyvisible --pid "$JOC_PID" | head -n 1; }
focus() { xdo_intreaba getwindowfocus; }

# asteapta_focus WHAT pe|departe WINDOW: waits until the keyboard's focus is
# on the window (pe), or on another one (departe).
asteapta_focus() {
  local pana=$((SECONDS + T_ECRAN)) f
  while :; do
    f=$(focus) || f=
    if [ "$2" = pe ] && [ "$f" = "$3" ]; then return 0; fi
    if [ "$2" = departe ] && [ -n "$f" ] && [ "$f" != "$3" ]; then return 0; fi
    ((SECONDS > pana)) && break
    sleep 0.05
  done
  esec "$1: the focus is on window ${f:-none}, ${T_ECRAN}s on (the game's is $3)"
}

# Waits until the window manager has minimised the window (ICCCM's Iconic).
asteapta_minimizata() {
  local pana=$((SECONDS + T_ECRAN)) stare
  while :; do
    stare=$(timeout 5 xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p')
    [ "$stare" = Iconic ] && return 0
    ((SECONDS > pana)) && break
    sleep 0.05
  done
  esec "the game's window was not minimised within ${T_ECRAN}s (state: ${stare:-none})"
}

# Another program's window, which takes the focus as it opens; its pid in
# ALTA_PID.
ALTA_PID=
deschide_alta() {
  local i
  xmessage -geometry 300x80+20+600 "alta fereastra" 2>/dev/null &
  ALTA_PID=$!
  echo "$ALTA_PID" >>"$PIDURI"
  for ((i = 0; i < T_ECRAN * 10; i++)); do
    xdo_intreaba search --onlyvisible --classname xmessage >/dev/null && return 0
    sleep 0.1
  done
  esec "xmessage showed no window"
}

# After the player looked away (WAY) and came back, the focus on the game
# window JOC again: the pause menu shows, and stays while the pointer goes
# onto its Resume (frames run with the focus back); Resume resumes the game.
pauza_pana_la_continua() {
  asteapta_focus "$1: the focus back" pe "$2" || return 1
  asteapta_ecran "$1: pause menu" "$(camp_in_pauza C)" "$CUB_W" "$CUB_H" || return 1
  xdo mousemove 800 718 || return 1
  asteapta_ecran "$1: still the pause menu, Resume under the pointer" "$(camp_in_pauza C continua)" "$CUB_W" "$CUB_H" || return 1
  clic 800 718 "$1: play after Resume" "$(camp_de_joc C)" "$CUB_W" "$CUB_H" || return 1
  xdo mousemove 990 20
}

# Alt+Tab under openbox: Tab pressed while left Alt is held, then Alt let go.
alt_tab() { xdo keydown Alt_L key Tab keyup Alt_L; }

# A game in play under a window manager, left three ways: another window
# takes the focus (and goes), the window is minimised and brought back, and
# Alt+Tab to another window and back. Each time the game waits in its pause
# menu until the player's Back.
caz_privire_in_alta_parte() {
  local joc
  porneste_x_cu_ferestre && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  intra_in_joc C c || return 1
  xdo mousemove 990 20 || return 1
  joc=$(fereastra_jocului)
  [ -n "$joc" ] || { esec "no window of the game"; return 1; }
  asteapta_focus "the game in play" pe "$joc" || return 1

  deschide_alta || return 1
  asteapta_focus "another window opened" departe "$joc" || return 1
  kill "$ALTA_PID" || { esec "cannot end xmessage"; return 1; }
  pauza_pana_la_continua "another window took the focus" "$joc" || return 1

  xdo windowminimize "$joc" || return 1
  asteapta_minimizata "$joc" || return 1
  xdo windowactivate "$joc" || return 1
  pauza_pana_la_continua "minimised and restored" "$joc" || return 1

  deschide_alta || return 1
  asteapta_focus "another window opened again" departe "$joc" || return 1
  xdo windowactivate "$joc" || return 1
  asteapta_focus "the game raised again" pe "$joc" || return 1
  asteapta_ecran "the game raised again" "$(camp_in_pauza C)" "$CUB_W" "$CUB_H" || return 1
  clic 800 718 "play after Back" "$(camp_de_joc C)" "$CUB_W" "$CUB_H" || return 1
  xdo mousemove 990 20 || return 1
  alt_tab || return 1
  asteapta_focus "Alt+Tab" departe "$joc" || return 1
  alt_tab || return 1
  pauza_pana_la_continua "Alt+Tab and back" "$joc"
}

# ---------------------------------------------------------------------------
# The sound
# ---------------------------------------------------------------------------

# nivel_sunet tare|liniste|acum: the root mean square of the next half
# second of sound SDL's disk audio driver writes (16-bit samples, 22050 Hz,
# stereo), once the newest 8 kB it wrote after this call are music (tare:
# RMS over 300) or silence (liniste: every sample 0); acum: at once. Fails
# when that does not come within 10 s.
nivel_sunet() {
  /usr/bin/python3 - "$SUNET" "$1" <<'PY'
import array, math, os, sys, time
cale, mod = sys.argv[1], sys.argv[2]
BLOC, MASURA = 8192, 44100
pana = time.monotonic() + 10

def marime():
    try:
        return os.path.getsize(cale) // 4 * 4
    except OSError:
        return 0

def rms(de_la, cat):
    with open(cale, 'rb') as f:
        f.seek(de_la)
        x = array.array('h')
        x.frombytes(f.read(cat) [:cat // 2 * 2])
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else -1.0

inceput = marime()
while mod != 'acum':
    m = marime()
    if m >= inceput + BLOC:
        r = rms(m - BLOC, BLOC)
        if (mod == 'tare' and r > 300) or (mod == 'liniste' and r == 0):
            inceput = m
            break
    if time.monotonic() > pana:
        sys.exit('the newest sound was never %s: RMS %.1f' % ('loud' if mod == 'tare' else 'silent', rms(max(0, m - BLOC), BLOC)))
    time.sleep(0.02)
while marime() < inceput + MASURA:
    if time.monotonic() > pana:
        sys.exit('the sound file stopped growing')
    time.sleep(0.02)
print(round(rms(inceput, MASURA), 1))
PY
}

# M silences the music on the menu, and the silence is remembered: the game
# started again stays silent until M turns the sound on. The figures are
# printed.
caz_sunet_m() {
  local inainte dupa repornit pornit
  SUNET=$CAZ/sunet.raw
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  inainte=$(nivel_sunet tare 2>>"$CAZ/sunet.log") || { esec "before M: $(tail -n 1 "$CAZ/sunet.log")"; return 1; }
  xdo key m || return 1
  dupa=$(nivel_sunet liniste 2>>"$CAZ/sunet.log") || { esec "after M: $(tail -n 1 "$CAZ/sunet.log")"; return 1; }
  alt_f4 "left Alt+F4 after M" || return 1
  grep -qx 'sunet=0' "$CAZ/joc/resources/setari.cfg" 2>/dev/null ||
    { esec "the settings file holds: $(cat "$CAZ/joc/resources/setari.cfg" 2>&1)"; return 1; }
  rm -f "$SUNET"
  porneste_joc || return 1
  asteapta_ecran "menu, started again" "$(meniu)" || return 1
  repornit=$(nivel_sunet acum 2>>"$CAZ/sunet.log") || { esec "after a restart: $(tail -n 1 "$CAZ/sunet.log")"; return 1; }
  xdo key m || return 1
  pornit=$(nivel_sunet tare 2>>"$CAZ/sunet.log") || { esec "after M again: $(tail -n 1 "$CAZ/sunet.log")"; return 1; }
  echo "sunet_m: RMS of the music: $inainte before M, $dupa after M, $repornit after a restart, $pornit after M again"
  awk -v a="$inainte" -v b="$dupa" -v c="$repornit" -v d="$pornit" \
    'BEGIN { exit !(a > 300 && b == 0 && c == 0 && d > 300) }' ||
    { esec "RMS $inainte before M, $dupa after, $repornit after a restart, $pornit after M again: expected loud, 0, 0, loud"; return 1; }
}

# ---------------------------------------------------------------------------
# Full screen
# ---------------------------------------------------------------------------

# On a screen larger than the game, full screen covers it whole, the
# picture scaled to its height in the middle; F11 makes a 1000 x 750 window,
# which the next start remembers; Alt+Enter goes back to full screen.
caz_ecran_complet() {
  porneste_x_cu_ferestre 1280x1024 && porneste_joc || return 1
  asteapta_scalat "full screen at start" || return 1
  asteapta_focus "full screen at start" pe "$(fereastra_jocului)" || return 1
  xdo key F11 || return 1
  asteapta_fereastra "after F11" || return 1
  alt_f4 "left Alt+F4 in a window" || return 1
  grep -qx 'ecran_complet=0' "$CAZ/joc/resources/setari.cfg" 2>/dev/null ||
    { esec "the settings file holds: $(cat "$CAZ/joc/resources/setari.cfg" 2>&1)"; return 1; }
  porneste_joc || return 1
  asteapta_fereastra "started again" || return 1
  # Keys go to the window that holds the focus: the game's, once the window
  # manager has given it (a key half sent before then reaches the game as a
  # plain Enter).
  asteapta_focus "started again" pe "$(fereastra_jocului)" || return 1
  xdo key alt+Return || return 1
  asteapta_scalat "after Alt+Enter" || return 1
  grep -qx 'ecran_complet=1' "$CAZ/joc/resources/setari.cfg" ||
    { esec "the settings file holds: $(cat "$CAZ/joc/resources/setari.cfg" 2>&1)"; return 1; }
}

# The game's window fills the screen and shows the menu scaled to the
# screen's width, black above and below.
asteapta_scalat() {
  local pana=$((SECONDS + T_ECRAN)) geom rmse exp comparat=
  exp=$(meniu)
  while :; do
    geom=$(xdo_intreaba getwindowgeometry "$(fereastra_jocului)" | awk '/Geometry/ { print $2 }')
    if [ "$geom" = 1280x1024 ] && captura "$CAZ/ecran.ppm"; then
      convert "$CAZ/ecran.ppm" -crop 1280x960+0+32 +repage -resize '1000x750!' "$CAZ/scalat.ppm"
      comparat=$(compare -metric RMSE "$CAZ/scalat.ppm" "$exp" null: 2>&1) || true
      rmse=$(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$comparat")
      if awk -v r="$rmse" 'BEGIN { exit !(r != "" && r < 0.03) }' &&
        [ "$(convert "$CAZ/ecran.ppm" \( +clone -crop 1280x32+0+0 \) \( -clone 0 -crop 1280x32+0+992 \) \
          -delete 0 -append -format '%[fx:maxima]' info:)" = 0 ]; then
        return 0
      fi
    fi
    ((SECONDS > pana)) && break
    sleep 0.2
  done
  cp "$CAZ/ecran.ppm" "$ESECURI/$(basename "$CAZ")-ecran.ppm" 2>/dev/null || true
  esec "$1: not the menu scaled to the whole 1280x1024 screen (window $geom, RMSE ${rmse:-none${comparat:+: compare said $comparat}})"
}

# The game in a 1000 x 750 window that shows the menu, pixel for pixel.
asteapta_fereastra() {
  local pana=$((SECONDS + T_ECRAN)) joc geom
  while :; do
    joc=$(fereastra_jocului)
    geom=$(xdo_intreaba getwindowgeometry "$joc" | awk '/Geometry/ { print $2 }')
    if [ "$geom" = 1000x750 ] && timeout 10 import -window "$joc" "$CAZ/ecran.ppm" 2>>"$CAZ/import.log" &&
      potriveste "$CAZ/ecran.ppm" "$(meniu)"; then
      return 0
    fi
    ((SECONDS > pana)) && break
    sleep 0.2
  done
  esec "$1: no 1000x750 window showing the menu (window $geom; $DETALIU)"
}

# ---------------------------------------------------------------------------
# The window: its name, its icon, its size and the picture scaled in it
# ---------------------------------------------------------------------------

# geometrie WINDOW: the window's inside on the screen in FX FY FW FH, and
# the window manager's borders around it (_NET_FRAME_EXTENTS) in BS BD BSU
# BJ (left, right, top, bottom; empty while it has set none).
FX='' FY='' FW='' FH='' BS='' BD='' BSU='' BJ=''
geometrie() {
  local info
  info=$(timeout 5 xwininfo -id "$1" 2>/dev/null) || return 1
  FX=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  FY=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  FW=$(awk '/Width:/ { print $2 }' <<<"$info")
  FH=$(awk '/Height:/ { print $2 }' <<<"$info")
  IFS=', ' read -r BS BD BSU BJ < <(timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^.* = //p') || true
  [[ $FX =~ ^-?[0-9]+$ && $FY =~ ^-?[0-9]+$ && $FW =~ ^[0-9]+$ && $FH =~ ^[0-9]+$ ]]
}

# The window's name (WM_NAME and _NET_WM_NAME) is the game's, and its icon
# (_NET_WM_ICON) is the game's own picture, pixel for pixel.
nume_si_iconita() {
  local nume retea iconita=${ECRAN_ICONITA:-$DATE/dist/icons/128x128/apps/prinde-cubul.png}
  nume=$(timeout 5 xprop -id "$1" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_0-9]*) = //p')
  retea=$(timeout 5 xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME([A-Z_0-9]*) = //p')
  [ "$nume" = '"Prinde Cubul"' ] && [ "$retea" = '"Prinde Cubul"' ] ||
    { esec "the window is named ${nume:-nothing} (WM_NAME), ${retea:-nothing} (_NET_WM_NAME), not \"Prinde Cubul\""; return 1; }
  timeout 5 xprop -id "$1" -notype 32c _NET_WM_ICON >"$CAZ/iconita.txt" 2>&1 || true
  /usr/bin/python3 - "$CAZ/iconita.txt" "$iconita" 2>"$CAZ/iconita.log" <<'PY' ||
import sys
from PIL import Image
text = open(sys.argv[1]).read()
if '=' not in text:
    sys.exit('no _NET_WM_ICON: ' + text.strip())
v = [int(x) for x in text.split('=', 1)[1].replace(',', ' ').split()]
poza = Image.open(sys.argv[2]).convert('RGBA')
if (v[0], v[1]) != poza.size:
    sys.exit('the icon is %dx%d, the game\'s %dx%d' % (v[0], v[1], poza.size[0], poza.size[1]))
for i, (r, g, b, a) in enumerate(poza.getdata()):
    p = v[2 + i]
    pa, pr, pg, pb = p >> 24 & 255, p >> 16 & 255, p >> 8 & 255, p & 255
    # A transparent pixel's colour is nobody's.
    rau = abs(pa - a) > 1 if a == 0 or pa == 0 else max(abs(pa - a), abs(pr - r), abs(pg - g), abs(pb - b)) > 1
    if rau:
        sys.exit('the icon\'s pixel %d,%d is ARGB %d,%d,%d,%d; the game\'s RGBA %d,%d,%d,%d'
                 % (i % v[0], i // v[0], pa, pr, pg, pb, r, g, b, a))
PY
    { esec "not the game's icon ($iconita): $(tail -n 1 "$CAZ/iconita.log")"; return 1; }
}

# asteapta_incadrata WHAT WINDOW SCREEN_W SCREEN_H: waits until the window,
# its borders included, lies within the screen, no larger than the game
# (1000 x 750) and with its aspect (4:3).
asteapta_incadrata() {
  local pana=$((SECONDS + T_ECRAN))
  while :; do
    if geometrie "$2" && [ -n "$BJ" ] && ((FX - BS >= 0 && FY - BSU >= 0 && FX + FW + BD <= $3 &&
      FY + FH + BJ <= $4 && FW <= 1000 && FH <= 750 && FW * 3 == FH * 4)); then
      return 0
    fi
    ((SECONDS > pana)) && break
    sleep 0.1
  done
  esec "$1: the window ${FW}x$FH at $FX,$FY, borders ${BS:-?},${BD:-?},${BSU:-?},${BJ:-?} (left, right, top, bottom), is no 4:3 window of at most 1000x750 within the ${3}x$4 screen"
}

# The game's picture in the window of the last geometrie: its 1000 x 750
# scaled to the window, its aspect kept, in the middle; in PX PY (on the
# screen) PW PH.
PX='' PY='' PW='' PH=''
locul_pozei() {
  if ((FW * 750 <= FH * 1000)); then
    PW=$FW PH=$((FW * 750 / 1000))
  else
    PW=$((FH * 1000 / 750)) PH=$FH
  fi
  PX=$((FX + (FW - PW) / 2)) PY=$((FY + (FH - PH) / 2))
}

# asteapta_in_fereastra WHAT WINDOW EXPECTED SIZE: waits until the window's
# inside is SIZE (WxH, or a pattern of it) and shows EXPECTED scaled to it:
# the picture in the middle, its aspect kept, black beside it (or above and
# below).
asteapta_in_fereastra() {
  local pana=$((SECONDS + T_ECRAN)) rmse='' comparat='' benzi negru
  while :; do
    if geometrie "$2" && [[ ${FW}x$FH == $4 ]] && captura "$CAZ/ecran.ppm"; then
      locul_pozei
      # Compared at the picture's size: scaled down and up again, the
      # picture would lose more than a wrong button shows.
      convert "$CAZ/ecran.ppm" -crop "${PW}x$PH+$PX+$PY" +repage "$CAZ/scalat.ppm"
      convert "$3" -resize "${PW}x$PH!" "$CAZ/asteptat_scalat.ppm"
      comparat=$(compare -metric RMSE "$CAZ/scalat.ppm" "$CAZ/asteptat_scalat.ppm" null: 2>&1) || true
      rmse=$(sed -n 's/.*(\(.*\)).*/\1/p' <<<"$comparat")
      # The black on either side, 2 pixels off the picture's edge (the
      # scaling's rounding); none in a window of the game's aspect.
      benzi=()
      if ((PX - FX > 2)); then
        benzi=(\( -clone 0 -crop "$((PX - FX - 2))x$FH+$FX+$FY" \)
          \( -clone 0 -crop "$((FX + FW - PX - PW - 2))x$FH+$((PX + PW + 2))+$FY" \))
      elif ((PY - FY > 2)); then
        benzi=(\( -clone 0 -crop "${FW}x$((PY - FY - 2))+$FX+$FY" \)
          \( -clone 0 -crop "${FW}x$((FY + FH - PY - PH - 2))+$FX+$((PY + PH + 2))" \))
      fi
      negru=0
      if [ ${#benzi[@]} -gt 0 ]; then
        negru=$(convert "$CAZ/ecran.ppm" "${benzi[@]}" -delete 0 -append -format '%[fx:maxima]' info: 2>&1)
      fi
      if awk -v r="$rmse" 'BEGIN { exit !(r != "" && r < 0.03) }' && [ "$negru" = 0 ]; then
        return 0
      fi
    fi
    ((SECONDS > pana)) && break
    sleep 0.2
  done
  cp "$CAZ/ecran.ppm" "$ESECURI/$(basename "$CAZ")-ecran.ppm" 2>/dev/null || true
  esec "$1: not the picture scaled to a $4 window, black beside it (window ${FW}x$FH, RMSE ${rmse:-none${comparat:+: compare said $comparat}}, the black's brightest ${negru:-unread})"
}

# clic_scalat X Y WHAT WINDOW EXPECTED SIZE: the mouse button held at the
# game's pixel X Y as the window scales it, until the window shows EXPECTED.
clic_scalat() {
  local stare=0
  geometrie "$4" || { esec "$3: no geometry of the game's window"; return 1; }
  locul_pozei
  xdo mousemove $((PX + $1 * PW / 1000)) $((PY + $2 * PH / 750)) mousedown 1 || return 1
  asteapta_in_fereastra "$3" "$4" "$5" "$6" || stare=1
  xdo mouseup 1 || return 1
  return "$stare"
}

# Maximises the window as a player does under openbox, by a double click on
# its title bar, and waits until the window manager says it is.
maximizeaza() {
  local pana=$((SECONDS + T_ECRAN)) stare=''
  geometrie "$1" || { esec "no geometry of the game's window"; return 1; }
  xdo mousemove $((FX + FW / 2)) $((FY - BSU / 2)) click --repeat 2 --delay 80 1 || return 1
  while :; do
    stare=$(timeout 5 xprop -id "$1" _NET_WM_STATE 2>/dev/null)
    [[ $stare == *_NET_WM_STATE_MAXIMIZED_VERT* && $stare == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] && return 0
    ((SECONDS > pana)) && break
    sleep 0.1
  done
  esec "a double click on the title bar did not maximise the window ($stare)"
}

# A game started in a window on a laptop's 1366 x 768 screen: the window
# named Prinde Cubul with the game's icon, fit to the screen with its title
# bar; resized, the menu scaled into it, letterboxed, and a click at the
# Instructions button's scaled place opens them; maximised, the same, and
# the instructions' Back at its scaled place goes back to the menu.
caz_fereastra() {
  local joc
  mkdir -p "$CAZ/joc/resources" && printf 'ecran_complet=0\n' >"$CAZ/joc/resources/setari.cfg" ||
    { esec "cannot write the settings file"; return 1; }
  porneste_x_cu_ferestre 1366x768 && porneste_joc || return 1
  joc=$(fereastra_jocului)
  [ -n "$joc" ] || { esec "no window of the game"; return 1; }
  nume_si_iconita "$joc" || return 1
  asteapta_incadrata "at start" "$joc" 1366 768 || return 1
  asteapta_in_fereastra "the menu in the first window" "$joc" "$(meniu)" "${FW}x$FH" || return 1
  # The player's resize comes after the 1.5 s in which the platform fits
  # the window it opened (a resize within them may be fitted again).
  sleep 1.6
  xdo windowsize "$joc" 1200 500 || return 1
  asteapta_in_fereastra "the menu in a 1200x500 window" "$joc" "$(meniu)" 1200x500 || return 1
  clic_scalat 500 374 "the instructions, clicked in a 1200x500 window" "$joc" "$(instructiuni)" 1200x500 || return 1
  maximizeaza "$joc" || return 1
  asteapta_in_fereastra "the instructions in the maximised window" "$joc" "$(instructiuni)" '1366x*' || return 1
  clic_scalat 800 718 "the menu after Back, in the maximised window" "$joc" "$(meniu)" '1366x*'
}

# Started in full screen on a 1366 x 768 screen, F11 gives a window that
# fits the screen with its title bar, and that the player may resize.
caz_fereastra_dupa_ecran_complet() {
  local joc
  porneste_x_cu_ferestre 1366x768 && porneste_joc || return 1
  joc=$(fereastra_jocului)
  [ -n "$joc" ] || { esec "no window of the game"; return 1; }
  asteapta_in_fereastra "full screen at start" "$joc" "$(meniu)" 1366x768 || return 1
  # Past the 1.5 s in which the platform fits the window it opened: the fit
  # after F11 must be F11's own.
  sleep 1.6
  xdo key F11 || return 1
  asteapta_incadrata "after F11" "$joc" 1366 768 || return 1
  sleep 1.6  # past the fit of the window F11 made
  xdo windowsize "$joc" 700 700 || return 1
  asteapta_in_fereastra "the menu in a 700x700 window" "$joc" "$(meniu)" 700x700
}

# The name entry's Back: clicked held 300 ms as a person holds it, back to
# the menu with nothing written; the next name entry offers the letter typed,
# and in English shows its own label and buttons.
caz_nume_inapoi() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  xdo mousemove 500 281 mousedown 1 sleep 0.15 mouseup 1 || return 1
  asteapta_ecran "name entry" "$(ecran_nume _NUME)" || return 1
  xdo key a || return 1
  asteapta_ecran "name entry, a typed" "$(ecran_nume A_UME)" || return 1
  xdo mousemove 812 718 mousedown 1 sleep 0.3 mouseup 1 || return 1
  asteapta_ecran "menu by Back held 300 ms" "$(meniu)" || return 1
  [ ! -e "$CAZ/joc/resources/highscore.mal" ] || { esec "Back on the name entry wrote the record"; return 1; }
  xdo mousemove 500 281 mousedown 1 sleep 0.15 mouseup 1 || return 1
  asteapta_ecran "name entry again, the letter offered" "$(ecran_nume A_UME)" || return 1
  xdo key Escape || return 1
  asteapta_ecran "menu by Escape, the pointer over Start" "$(meniu start)" || return 1
  xdo mousemove 884 648 mousedown 1 sleep 0.15 mouseup 1 || return 1
  LIMBA=en
  asteapta_ecran "menu, in English" "$(meniu limba)" || return 1
  xdo mousemove 500 281 mousedown 1 sleep 0.15 mouseup 1 || return 1
  asteapta_ecran "name entry, in English" "$(ecran_nume A_UME)" || return 1
  LIMBA=ro
}

declare -A CAZURI=(
  [meniu]="caz_meniu"
  [nume_inapoi]="caz_nume_inapoi"
  [alt_f4_meniu]="caz_alt_f4_meniu"
  [inchidere_fereastra]="caz_inchidere fereastra meniu"
  [inchidere_sigterm]="caz_inchidere sigterm meniu"
  [inchidere_in_joc]="caz_inchidere fereastra joc"
  [alt_dreapta_f4]="caz_alt_dreapta_f4"
  [buton_iesire]="caz_buton_iesire"
  [joc_scurt]="caz_joc_scurt"
  [ecrane_laterale]="caz_ecrane_laterale 15"
  [ecrane_laterale_fara_record]="caz_ecrane_laterale -"
  [instalat]="caz_instalat"
  [tastatura]="caz_tastatura"
  [tastare_rapida]="caz_tastare_rapida"
  [litere_romanesti]="caz_litere_romanesti"
  [clic_scurt]="caz_clic_scurt"
  [ritm_uman]="caz_ritm_uman"
  [partida]="caz_partida"
  [pad]="caz_pad"
  [maneta]="caz_maneta"
  [privire_in_alta_parte]="caz_privire_in_alta_parte"
  [sunet_m]="caz_sunet_m"
  [ecran_complet]="caz_ecran_complet"
  [limba]="caz_limba"
  [samanta]="caz_samanta"
  [fereastra]="caz_fereastra"
  [fereastra_dupa_ecran_complet]="caz_fereastra_dupa_ecran_complet"
)
ORDINE=(meniu nume_inapoi alt_f4_meniu inchidere_fereastra inchidere_sigterm inchidere_in_joc
  alt_dreapta_f4 buton_iesire joc_scurt ecrane_laterale ecrane_laterale_fara_record tastatura
  tastare_rapida clic_scurt ritm_uman partida pad maneta privire_in_alta_parte sunet_m ecran_complet limba samanta
  fereastra fereastra_dupa_ecran_complet)

[ $# -gt 0 ] && ORDINE=("$@")
esuate=0
for nume in "${ORDINE[@]}"; do
  if [ -z "${CAZURI[$nume]:-}" ]; then
    echo "FAIL $nume: no such case (cases: ${!CAZURI[*]})"
    esuate=$((esuate + 1))
    continue
  fi
  CAZ=$LUCRU/$nume
  mkdir -p "$CAZ"
  rm -f "$ESECURI/$nume"-*
  inceput=$(date +%s%N)
  # Each case in a subshell of its own: its X server and game go with it.
  # The shell's -e does not act there (the subshell is the if's condition):
  # every step's status is checked by the case itself.
  if (
    trap curata_cazul EXIT
    eval "${CAZURI[$nume]}"
  ); then
    rezultat=PASS motiv=
  else
    rezultat=FAIL motiv=": $(cat "$CAZ/motiv" 2>/dev/null || echo "failed without a reason")"
    esuate=$((esuate + 1))
    for f in "$CAZ"/*.log; do
      if [ -e "$f" ]; then cp "$f" "$ESECURI/$nume-$(basename "$f")"; fi
    done
  fi
  zecimi=$((($(date +%s%N) - inceput) / 100000000))
  printf '%s %s (%d.%ds)%s\n' "$rezultat" "$nume" $((zecimi / 10)) $((zecimi % 10)) "$motiv"
done
[ "$esuate" = 0 ]
