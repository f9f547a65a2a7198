#!/usr/bin/env bash
# Plays Prinde Cubul for real: the program on a private X server (Xvfb),
# driven with xdotool, its screen read back with `import` and checked against
# pictures composed with ImageMagick from the very art files the game loads,
# so the checks hold for any art.
#
# Usage: ecran_real.sh GAME DATA CLOSE_HELPER TEXT_HELPER FAIL_DIR [CASE...]
#   GAME          the prinde-cubul executable
#   DATA          folder holding resources/poze, resources/sounds, calibrib.ttf
#   CLOSE_HELPER  inchide_fereastra: sends WM_DELETE_WINDOW to a process's window
#   TEXT_HELPER   randeaza_text: renders text with the game's font as a mask
#   FAIL_DIR      where a failed case leaves its screenshots and logs
#   CASE          the cases to run (default: all)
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
    privire_in_alta_parte | ecran_complet)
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
TINE=0.12       # seconds a key or mouse button is held: longer than a frame,
                # shorter than the 175 ms the name entry sleeps per letter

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
masca_text() {
  local f
  f=$LUCRU/asteptat/text-$(printf '%s' "$1" | md5sum | cut -c1-16).pgm
  [ -e "$f" ] || "$TEXT" "$DATE/calibrib.ttf" 40 "$1" "$f" || return 1
  printf '%s\n' "$f"
}

# compune NAME BACKGROUND [IMAGE X Y]...: prints the path of the screen the
# game should show, composed once: BACKGROUND.png, then each IMAGE.png at its
# place in order. An IMAGE written "text:WORDS" is text drawn as the game
# draws it: glyph pixels white, the rest left as it was.
compune() {
  local out=$LUCRU/asteptat/$1.ppm fundal=$2
  shift 2
  if [ ! -e "$out" ]; then
    local args=("$POZE/$fundal.png") img x y m
    while [ $# -gt 0 ]; do
      img=$1 x=$2 y=$3
      shift 3
      if [[ $img == text:* ]]; then
        m=$(masca_text "${img#text:}") || return 1
        args+=("$m" -geometry "+$x+$y" -compose lighten -composite)
      else
        args+=("$POZE/$img.png" -geometry "+$x+$y" -compose over -composite)
      fi
    done
    convert "${args[@]}" -alpha off -colorspace sRGB -depth 8 "$out" || return 1
  fi
  printf '%s\n' "$out"
}

BUTOANE_MENIU=(start 312 250 instructiuni 312 343 highscores 312 437 iesire 312 531)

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

ecran_nume() { compune "nume-$1" wallpaper start 312 343 "text:$1" 350 260; }

# The play field as it first shows: no ghost yet, the player at its start.
# The cube is not drawn: its place is random (see potriveste).
camp_de_joc() {
  local eticheta=()
  [ -n "$1" ] && eticheta=("text:$1" 710 10)
  compune "joc-$1" joc player 200 500 pauza 0 0 "text: Ai prins 00 cuburi," 400 10 "${eticheta[@]}"
}

instructiuni() { compune instructiuni text_instructiuni inapoi 625 687; }

# The play field paused, the player at X Y and the name NAME; with a button
# name, that button focused. The cube is not drawn (see potriveste).
ecran_pauza() {
  local x=$1 y=$2 nume=$3 sub=${4:-} args=() b
  for b in "b_meniu 312 437" "iesire 312 531" "inapoi 625 687"; do
    set -- $b
    if [ "${1#b_}" = "$sub" ]; then args+=("T$1" "$2" "$3"); else args+=("$1" "$2" "$3"); fi
  done
  compune "pauza-$x-$y-$nume-${sub:-liber}" joc player "$x" "$y" "${args[@]}" \
    "text: Ai prins 00 cuburi," 400 10 "text:$nume" 710 10
}

scoruri() {
  local text=()
  [ -n "$1" ] && text=("text:$1" 350 260)
  compune "scoruri-$1" wallpaper inapoi 625 687 "${text[@]}"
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
        return 0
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
  [ $# -gt 0 ] && printf '%s' "$1" >"$d/resources/highscore.mal"
  (
    cd "$d"
    if [ -n "$SUNET" ]; then
      export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$SUNET
    else
      export SDL_AUDIODRIVER=dummy
    fi
    exec env "${JOC_MEDIU[@]}" "$JOC"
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
    xdo search --onlyvisible --pid "$JOC_PID" >/dev/null 2>&1 && return 0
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

# asteapta_iesirea plus: status 0 and no record file (nor a temporary one) left.
iese_fara_record() {
  asteapta_iesirea "$1" || return 1
  [ "$COD" = 0 ] || { esec "$1: exit status $COD, expected 0"; return 1; }
  if [ -e "$(RECORD)" ] || compgen -G "$(RECORD).*" >/dev/null; then
    esec "$1: a record file was written (resources/ holds: $(find "$CAZ/joc/resources" -mindepth 1 -printf '%f '))"
    return 1
  fi
}

# xdotool, bounded in time like every other wait here.
xdo() { timeout 10 xdotool "$@"; }

# Holds the keys together for TINE seconds: one frame sees them all down,
# and the name entry takes exactly one letter.
apasa() {
  local inapoi=() k
  for k in "$@"; do inapoi=("$k" "${inapoi[@]}"); done
  xdo keydown "$@" sleep "$TINE" keyup "${inapoi[@]}"
}

clic() {
  xdo mousemove "$1" "$2" sleep 0.05 mousedown 1 sleep "$TINE" mouseup 1
}

captura() { timeout 10 import -window root "$1" 2>>"$CAZ/import.log"; }

# potriveste SHOT EXPECTED [CUBE_W CUBE_H]: whether the screen shot matches.
# With a cube size, the pixels that differ must all fit in one box that size
# (the cube, at its random place), and some must differ (the cube is there).
# DETALIU says what did not match.
DETALIU=
potriveste() {
  local ae cutie w h
  if [ $# -eq 2 ]; then
    ae=$(compare -metric AE -fuzz "$FUZZ" "$1" "$2" null: 2>&1) && return 0
    DETALIU="$ae pixels differ"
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
  cutie=$(convert "$CAZ/diferente.ppm" -bordercolor black -border 1 -format '%@' info: 2>&1) || {
    DETALIU="$ae pixels differ"
    return 1
  }
  if ! [[ $cutie =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]]; then
    DETALIU="$ae pixels differ"
    return 1
  fi
  w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]}
  ((w <= $3 && h <= $4)) && return 0
  DETALIU="$ae pixels differ, within ${w}x$h+$((BASH_REMATCH[3] - 1))+$((BASH_REMATCH[4] - 1)), more than the ${3}x$4 cube"
  return 1
}

# asteapta_ecran WHAT EXPECTED [CUBE_W CUBE_H]: waits until the screen
# matches; on a time-out keeps the last shot, the expected picture and the
# differences in FAIL_DIR.
asteapta_ecran() {
  local ce=$1 exp=$2 pana=$((SECONDS + T_ECRAN)) tinta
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
  tinta=$ESECURI/$(basename "$CAZ")-${ce//[^a-zA-Z0-9]/_}
  convert "$CAZ/ecran.ppm" "$tinta-ecran.png" 2>/dev/null || true
  convert "$exp" "$tinta-asteptat.png"
  compare -fuzz "$FUZZ" "$CAZ/ecran.ppm" "$exp" "$tinta-diferente.png" 2>/dev/null || true
  esec "$ce: screen not as expected after ${T_ECRAN}s: $DETALIU (see $tinta-*.png)"
}

# Waits until the text drawn from (350,260) on the name entry differs from
# the shot in $1, then keeps the new shot there.
asteapta_schimbarea_numelui() {
  local pana=$((SECONDS + T_ECRAN)) ae
  convert "$1" -crop 640x60+350+260 +repage "$CAZ/nume-inainte.ppm"
  while ((SECONDS <= pana)); do
    if captura "$CAZ/ecran.ppm"; then
      convert "$CAZ/ecran.ppm" -crop 640x60+350+260 +repage "$CAZ/nume-acum.ppm"
      ae=$(compare -metric AE "$CAZ/nume-acum.ppm" "$CAZ/nume-inainte.ppm" null: 2>&1) || true
      if [ "$ae" != 0 ]; then
        cp "$CAZ/ecran.ppm" "$1"
        return 0
      fi
    fi
    sleep 0.1
  done
  esec "$2: the name on the name entry did not change within ${T_ECRAN}s"
}

# From the menu: Start, the name typed with the given keys (each checked to
# change the name shown), Start again; waits for the play field showing NAME.
intra_in_joc() {
  local nume=$1 k cub_w cub_h
  shift
  read -r cub_w cub_h < <(identify -format '%w %h\n' "$POZE/tinta.png")
  clic 500 281
  asteapta_ecran "name entry, fresh" "$(ecran_nume _NUME)" || return 1
  cp "$CAZ/ecran.ppm" "$CAZ/nume.ppm"
  for k in "$@"; do
    apasa "$k"
    asteapta_schimbarea_numelui "$CAZ/nume.ppm" "after key $k" || return 1
  done
  clic 500 374
  asteapta_ecran "play field, name $nume" "$(camp_de_joc "$nume")" "$cub_w" "$cub_h" || return 1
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
    xdo mousemove "$x" "$y"
    asteapta_ecran "menu, pointer at $x,$y" "$(meniu "$sub")" || return 1
  done
}

caz_alt_f4_meniu() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  apasa Alt_L F4
  iese_fara_record "left Alt+F4 on the menu"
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
    kill -TERM "$JOC_PID"
  fi
  iese_fara_record "$cum on the $unde"
}

# Right Alt with F4 is no way out, neither on the menu nor on a screen it
# calls (the instructions); left Alt with F4 then is, so the keys did reach
# the game.
caz_alt_dreapta_f4() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  # Raw keycode 108: the keysym Alt_R would press left Alt as well. Make sure
  # the server's keymap has right Alt there, or the case proves nothing.
  if ! xkbcomp -xkb "$DISPLAY" - 2>/dev/null | tr -d '\n' |
    grep -qE '<RALT> *= *108;.*key <RALT> *\{[^}]*Alt_R'; then
    esec "keycode 108 is not right Alt (Alt_R) in this X server's keymap"
    return 1
  fi
  apasa 108 F4
  sleep 1
  viu "$JOC_PID" || { esec "right Alt+F4 ended the game on the menu"; return 1; }
  asteapta_ecran "menu after right Alt+F4" "$(meniu)" || return 1
  clic 500 374
  asteapta_ecran "instructions" "$(instructiuni)" || return 1
  apasa 108 F4
  sleep 1
  viu "$JOC_PID" || { esec "right Alt+F4 ended the game on the instructions"; return 1; }
  asteapta_ecran "instructions after right Alt+F4" "$(instructiuni)" || return 1
  apasa Alt_L F4
  iese_fara_record "left Alt+F4 on the instructions"
}

caz_buton_iesire() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  clic 500 562
  iese_fara_record "the Exit button"
}

# Start, a name typed (A, B, C, Backspace leaves AB), the play field, and
# left Alt+F4 there saves the record: with none before, just a newline.
caz_joc_scurt() {
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  intra_in_joc AB a b c BackSpace || return 1
  apasa Alt_L F4
  asteapta_iesirea "left Alt+F4 in play" || return 1
  [ "$COD" = 0 ] || { esec "left Alt+F4 in play: exit status $COD, expected 0"; return 1; }
  [ -f "$(RECORD)" ] || { esec "left Alt+F4 in play: no record file written"; return 1; }
  [ "$(od -An -c "$(RECORD)" | tr -d ' ')" = '\n' ] ||
    { esec "the record file holds $(od -An -c "$(RECORD)"), expected just a newline"; return 1; }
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
    inainte=$(stat -c '%i %Y %s' "$(RECORD)")
    cuvant=$1
  fi
  asteapta_ecran "menu" "$(meniu)" || return 1
  clic 500 374
  asteapta_ecran "instructions" "$(instructiuni)" || return 1
  clic 800 718
  asteapta_ecran "menu after the instructions' Back" "$(meniu)" || return 1
  clic 500 468
  asteapta_ecran "high scores, record '$cuvant'" "$(scoruri "$cuvant")" || return 1
  clic 800 718
  asteapta_ecran "menu after the high scores' Back" "$(meniu)" || return 1
  apasa Alt_L F4
  if [ "$1" = - ]; then
    iese_fara_record "left Alt+F4 after the side screens"
    return
  fi
  asteapta_iesirea "left Alt+F4 after the side screens" || return 1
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
  local cub_w cub_h
  read -r cub_w cub_h < <(identify -format '%w %h\n' "$POZE/tinta.png")
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  apasa Down
  asteapta_ecran "menu, Down" "$(meniu start)" || return 1
  apasa Down
  asteapta_ecran "menu, Down x2" "$(meniu instructiuni)" || return 1
  cp "$CAZ/ecran.ppm" "$CAZ/meniu-focus.ppm"
  apasa Return
  asteapta_ecran "instructions by Enter" "$(instructiuni)" || return 1
  apasa Escape
  asteapta_ecran "menu after Escape" "$(meniu)" || return 1
  apasa Up
  apasa Up
  asteapta_ecran "menu, Up x2" "$(meniu highscores)" || return 1
  apasa space
  asteapta_ecran "high scores by Space" "$(scoruri "")" || return 1
  apasa Escape
  asteapta_ecran "menu after the high scores' Escape" "$(meniu)" || return 1
  apasa Return
  asteapta_ecran "name entry by Enter" "$(ecran_nume _NUME)" || return 1
  cp "$CAZ/ecran.ppm" "$CAZ/nume.ppm"
  for k in a b; do
    apasa "$k"
    asteapta_schimbarea_numelui "$CAZ/nume.ppm" "after key $k" || return 1
  done
  apasa Return
  asteapta_ecran "play field, name AB" "$(camp_de_joc AB)" "$cub_w" "$cub_h" || return 1
  # Held until the player stands at the field's left edge.
  xdo keydown Left
  asteapta_ecran "play field, Left held to the edge" \
    "$(compune joc-54 joc player 54 500 pauza 0 0 "text: Ai prins 00 cuburi," 400 10 text:AB 710 10)" \
    "$cub_w" "$cub_h" || return 1
  xdo keyup Left
  apasa Escape
  asteapta_ecran "pause menu by Escape" "$(ecran_pauza 54 500 AB)" "$cub_w" "$cub_h" || return 1
  apasa Down
  asteapta_ecran "pause menu, Down" "$(ecran_pauza 54 500 AB meniu)" "$cub_w" "$cub_h" || return 1
  cp "$CAZ/ecran.ppm" "$CAZ/pauza-focus.ppm"
  apasa Escape
  asteapta_ecran "play again after Escape" \
    "$(compune joc-54 joc player 54 500 pauza 0 0 "text: Ai prins 00 cuburi," 400 10 text:AB 710 10)" \
    "$cub_w" "$cub_h" || return 1
  apasa Escape
  apasa Up
  apasa Up
  asteapta_ecran "pause menu, Up x2" "$(ecran_pauza 54 500 AB iesire)" "$cub_w" "$cub_h" || return 1
  apasa Return
  asteapta_iesirea "Exit by Enter on the pause menu" || return 1
  [ "$COD" = 0 ] || { esec "Exit: exit status $COD, expected 0"; return 1; }
  [ "$(od -An -c "$(RECORD)" 2>/dev/null | tr -d ' ')" = '\n' ] ||
    { esec "the record file holds $(od -An -c "$(RECORD)" 2>&1), expected just a newline"; return 1; }
}

# The virtual pad (pad_virtual.cpp, preloaded into the game alone), told
# what to do through its FIFO.
pad() {
  timeout 5 bash -c 'printf "%s\n" "$1" >"$2"' _ "$*" "$CAZ/pad" ||
    { esec "the virtual pad took no command: $*"; return 1; }
}
pad_apasa() { pad buton "$1" 1 && sleep "$TINE" && pad buton "$1" 0; }

# The game by pad alone, the pad plugged in once the menu shows: the focus
# moved and Start pressed, a name spelled and confirmed, the stick at 20 %
# moving nothing, the player steered by the stick and the D-pad, Start to
# pause and to resume, and the pad pulled out pausing play.
caz_pad() {
  local cub_w cub_h
  if [ -z "${ECRAN_PAD_VIRTUAL:-}" ] || [ ! -e "$ECRAN_PAD_VIRTUAL" ]; then
    esec "no virtual pad library (it needs libsdl2-dev: tools/setup test)"
    return 1
  fi
  read -r cub_w cub_h < <(identify -format '%w %h\n' "$POZE/tinta.png")
  mkfifo "$CAZ/pad"
  JOC_MEDIU=(LD_PRELOAD="$ECRAN_PAD_VIRTUAL" PAD_VIRTUAL_COMENZI="$CAZ/pad" SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1)
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  pad ataseaza || return 1
  # The menu looks for pads every 2 s.
  sleep 3
  pad_apasa 12 || return 1
  asteapta_ecran "menu, D-pad down" "$(meniu start)" || return 1
  pad_apasa 0 || return 1
  asteapta_ecran "name entry by A" "$(ecran_nume _NUME)" || return 1
  pad_apasa 11 && pad_apasa 0 || return 1
  asteapta_ecran "name entry, A taken" "$(ecran_nume A_UME)" || return 1
  pad_apasa 6 || return 1
  asteapta_ecran "play field by Start" "$(camp_de_joc A)" "$cub_w" "$cub_h" || return 1
  # A second at 20 %: below the dead zone the player stays where it is
  # (it would have gone some 120 px otherwise).
  pad axa 0 6554 && pad axa 1 6554 && sleep 1 || return 1
  asteapta_ecran "play field, the stick at 20 %" "$(camp_de_joc A)" "$cub_w" "$cub_h" || return 1
  # The stick, then the D-pad, each held until the player stands at the
  # field's edge.
  pad axa 1 0 && pad axa 0 -32768 || return 1
  asteapta_ecran "play field, the stick held left to the edge" \
    "$(compune joc-54-500 joc player 54 500 pauza 0 0 "text: Ai prins 00 cuburi," 400 10 text:A 710 10)" \
    "$cub_w" "$cub_h" || return 1
  pad axa 0 0 && pad buton 12 1 || return 1
  asteapta_ecran "play field, the D-pad held down to 54,677" \
    "$(compune joc-54-677 joc player 54 677 pauza 0 0 "text: Ai prins 00 cuburi," 400 10 text:A 710 10)" \
    "$cub_w" "$cub_h" || return 1
  pad buton 12 0 || return 1
  pad_apasa 6 || return 1
  asteapta_ecran "pause menu by Start" "$(ecran_pauza 54 677 A)" "$cub_w" "$cub_h" || return 1
  pad_apasa 6 || return 1
  asteapta_ecran "play again by Start" "$(compune joc-54-677 joc)" "$cub_w" "$cub_h" || return 1
  pad scoate || return 1
  asteapta_ecran "pause menu once the pad is out" "$(ecran_pauza 54 677 A)" "$cub_w" "$cub_h" || return 1
  apasa Alt_L F4
  asteapta_iesirea "left Alt+F4" || return 1
}

# caz_instalat: GAME is an installed copy (DATA its installed data folder),
# started from an empty folder with a fresh home, as a player would: the menu
# shows, and left Alt+F4 in play saves the record in the home's data folder,
# nowhere else. Run only when named (tests/pachet/pachet.sh does).
caz_instalat() {
  local acasa=$CAZ/acasa altundeva=$CAZ/altundeva i
  local record=$CAZ/acasa/.local/share/prinde-cubul/highscore.mal
  mkdir -p "$acasa" "$altundeva"
  local inainte
  inainte=$(find "$DATE" -printf '%P %s %T@\n' | sort)
  porneste_x || return 1
  (
    cd "$altundeva"
    unset XDG_DATA_HOME
    export HOME=$acasa SDL_AUDIODRIVER=dummy
    exec "$JOC"
  ) >"$CAZ/joc.log" 2>&1 &
  JOC_PID=$!
  echo "$JOC_PID" >>"$PIDURI"
  for ((i = 0; i < T_PORNIRE * 10; i++)); do
    viu "$JOC_PID" || { esec "the installed game ended at start-up: $(tail -n 3 "$CAZ/joc.log" | tr '\n' ' ')"; return 1; }
    xdo search --onlyvisible --pid "$JOC_PID" >/dev/null 2>&1 && break
    sleep 0.1
  done
  asteapta_ecran "menu" "$(meniu)" || return 1
  intra_in_joc AB a b || return 1
  apasa Alt_L F4
  asteapta_iesirea "left Alt+F4 in play" || return 1
  [ "$COD" = 0 ] || { esec "left Alt+F4 in play: exit status $COD, expected 0"; return 1; }
  [ -f "$record" ] || { esec "no record at $record (home holds: $(find "$acasa" -mindepth 1 -printf '%P ')"; return 1; }
  [ "$(od -An -c "$record" | tr -d ' ')" = '\n' ] ||
    { esec "the record file holds $(od -An -c "$record"), expected just a newline"; return 1; }
  [ -z "$(ls -A "$altundeva")" ] || { esec "the game wrote in its working folder: $(ls -A "$altundeva")"; return 1; }
  [ "$(find "$DATE" -printf '%P %s %T@\n' | sort)" = "$inainte" ] ||
    { esec "the game changed its installed data folder $DATE"; return 1; }
}

# The play field paused: the pause menu over it, no Pause button.
camp_in_pauza() {
  compune "pauza-$1" joc player 200 500 b_meniu 312 437 iesire 312 531 inapoi 625 687 \
    "text: Ai prins 00 cuburi," 400 10 "text:$1" 710 10
}

# The game's window, and the one with the keyboard's focus.
fereastra_jocului() { xdo search --onlyvisible --pid "$JOC_PID" | head -n 1; }
focus() { xdo getwindowfocus; }

# Another program's window, which takes the focus as it opens; its pid in
# ALTA_PID.
ALTA_PID=
deschide_alta() {
  local i
  xmessage -geometry 300x80+20+600 "alta fereastra" 2>/dev/null &
  ALTA_PID=$!
  echo "$ALTA_PID" >>"$PIDURI"
  for ((i = 0; i < 50; i++)); do
    xdo search --onlyvisible --classname xmessage >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  esec "xmessage showed no window"
}

# After the player looked away (WAY) and came back: the pause menu shows and
# is still there a second later; the pause menu's Back resumes the game.
pauza_pana_la_inapoi() {
  local cub_w cub_h
  read -r cub_w cub_h < <(identify -format '%w %h\n' "$POZE/tinta.png")
  asteapta_ecran "$1: pause menu" "$(camp_in_pauza C)" "$cub_w" "$cub_h" || return 1
  sleep 1
  asteapta_ecran "$1: pause menu a second later" "$(camp_in_pauza C)" "$cub_w" "$cub_h" || return 1
  clic 800 718
  xdo mousemove 990 20
  asteapta_ecran "$1: play after Back" "$(camp_de_joc C)" "$cub_w" "$cub_h"
}

# A game in play under a window manager, left three ways: another window
# takes the focus (and goes), the window is minimised and brought back, and
# Alt+Tab to another window and back. Each time the game waits in its pause
# menu until the player's Back.
caz_privire_in_alta_parte() {
  local joc cub_w cub_h
  read -r cub_w cub_h < <(identify -format '%w %h\n' "$POZE/tinta.png")
  porneste_x_cu_ferestre && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  intra_in_joc C c || return 1
  xdo mousemove 990 20
  joc=$(fereastra_jocului)

  deschide_alta || return 1
  sleep 0.5
  [ "$(focus)" != "$joc" ] || { esec "the other window did not take the focus"; return 1; }
  kill "$ALTA_PID"
  pauza_pana_la_inapoi "another window took the focus" || return 1

  xdo windowminimize "$joc"
  sleep 0.5
  xdo windowactivate "$joc"
  pauza_pana_la_inapoi "minimised and restored" || return 1

  deschide_alta || return 1
  xdo windowactivate "$joc"
  sleep 0.3
  asteapta_ecran "the game raised again" "$(camp_in_pauza C)" "$cub_w" "$cub_h" || return 1
  clic 800 718
  xdo mousemove 990 20
  sleep 0.3
  xdo keydown Alt_L key Tab
  sleep 0.3
  xdo keyup Alt_L
  sleep 0.5
  [ "$(focus)" != "$joc" ] || { esec "Alt+Tab left the focus on the game"; return 1; }
  xdo keydown Alt_L key Tab
  sleep 0.3
  xdo keyup Alt_L
  pauza_pana_la_inapoi "Alt+Tab and back"
}

# The root mean square of the game's sound over a second, as SDL's disk
# audio driver writes it (16-bit samples).
rms_sunet() {
  /usr/bin/python3 - "$SUNET" <<'PY'
import array, math, os, sys, time
f = sys.argv[1]
a = os.path.getsize(f)
time.sleep(1)
b = os.path.getsize(f)
with open(f, 'rb') as h:
    h.seek(a - a % 4)
    d = h.read(b - a)
x = array.array('h')
x.frombytes(d[:len(d) // 4 * 4])
print(round(math.sqrt(sum(v * v for v in x) / len(x)), 1) if x else -1)
PY
}

# The music's RMS over a second, then again once M is pressed, half a
# second after each for the sound to settle.
rms_in_jurul_lui_m() {
  local inainte
  sleep 0.5
  inainte=$(rms_sunet)
  apasa m
  sleep 0.5
  echo "$inainte $(rms_sunet)"
}

# M silences the music on the menu, and the silence is remembered: the game
# started again stays silent until M turns the sound on. The figures are
# printed.
caz_sunet_m() {
  local inainte dupa repornit pornit
  SUNET=$CAZ/sunet.raw
  porneste_x && porneste_joc || return 1
  asteapta_ecran "menu" "$(meniu)" || return 1
  read -r inainte dupa < <(rms_in_jurul_lui_m)
  apasa Alt_L F4
  asteapta_iesirea "left Alt+F4 after M" || return 1
  grep -qx 'sunet=0' "$CAZ/joc/resources/setari.cfg" 2>/dev/null ||
    { esec "the settings file holds: $(cat "$CAZ/joc/resources/setari.cfg" 2>&1)"; return 1; }
  rm -f "$SUNET"
  porneste_joc || return 1
  asteapta_ecran "menu, started again" "$(meniu)" || return 1
  read -r repornit pornit < <(rms_in_jurul_lui_m)
  echo "sunet_m: RMS of the music: $inainte before M, $dupa after M, $repornit after a restart, $pornit after M again"
  awk -v a="$inainte" -v b="$dupa" -v c="$repornit" -v d="$pornit" \
    'BEGIN { exit !(a > 300 && b == 0 && c == 0 && d > 300) }' ||
    { esec "RMS $inainte before M, $dupa after, $repornit after a restart, $pornit after M again: expected loud, 0, 0, loud"; return 1; }
}

# On a screen larger than the game, full screen covers it whole, the
# picture scaled to its height in the middle; F11 makes a 1000 x 750 window,
# which the next start remembers; Alt+Enter goes back to full screen.
caz_ecran_complet() {
  local joc
  porneste_x_cu_ferestre 1280x1024 && porneste_joc || return 1
  asteapta_scalat "full screen at start" || return 1
  apasa F11
  asteapta_fereastra "after F11" || return 1
  apasa Alt_L F4
  asteapta_iesirea "left Alt+F4 in a window" || return 1
  grep -qx 'ecran_complet=0' "$CAZ/joc/resources/setari.cfg" 2>/dev/null ||
    { esec "the settings file holds: $(cat "$CAZ/joc/resources/setari.cfg" 2>&1)"; return 1; }
  porneste_joc || return 1
  asteapta_fereastra "started again" || return 1
  apasa Alt_L Return
  asteapta_scalat "after Alt+Enter" || return 1
  grep -qx 'ecran_complet=1' "$CAZ/joc/resources/setari.cfg" ||
    { esec "the settings file holds: $(cat "$CAZ/joc/resources/setari.cfg" 2>&1)"; return 1; }
}

# The game's window fills the screen and shows the menu scaled to the
# screen's width, black above and below.
asteapta_scalat() {
  local pana=$((SECONDS + T_ECRAN)) geom rmse exp
  exp=$(meniu)
  while :; do
    geom=$(xdo getwindowgeometry "$(fereastra_jocului)" 2>/dev/null | awk '/Geometry/ { print $2 }')
    if [ "$geom" = 1280x1024 ] && captura "$CAZ/ecran.ppm"; then
      convert "$CAZ/ecran.ppm" -crop 1280x960+0+32 +repage -resize '1000x750!' "$CAZ/scalat.ppm"
      rmse=$(compare -metric RMSE "$CAZ/scalat.ppm" "$exp" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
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
  esec "$1: not the menu scaled to the whole 1280x1024 screen (window $geom, RMSE ${rmse:-none})"
}

# The game in a 1000 x 750 window that shows the menu, pixel for pixel.
asteapta_fereastra() {
  local pana=$((SECONDS + T_ECRAN)) joc geom
  while :; do
    joc=$(fereastra_jocului)
    geom=$(xdo getwindowgeometry "$joc" 2>/dev/null | awk '/Geometry/ { print $2 }')
    if [ "$geom" = 1000x750 ] && timeout 10 import -window "$joc" "$CAZ/ecran.ppm" 2>>"$CAZ/import.log" &&
      potriveste "$CAZ/ecran.ppm" "$(meniu)"; then
      return 0
    fi
    ((SECONDS > pana)) && break
    sleep 0.2
  done
  esec "$1: no 1000x750 window showing the menu (window $geom; $DETALIU)"
}

declare -A CAZURI=(
  [meniu]="caz_meniu"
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
  [pad]="caz_pad"
  [privire_in_alta_parte]="caz_privire_in_alta_parte"
  [sunet_m]="caz_sunet_m"
  [ecran_complet]="caz_ecran_complet"
)
ORDINE=(meniu alt_f4_meniu inchidere_fereastra inchidere_sigterm inchidere_in_joc
  alt_dreapta_f4 buton_iesire joc_scurt ecrane_laterale ecrane_laterale_fara_record tastatura pad
  privire_in_alta_parte sunet_m ecran_complet)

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
