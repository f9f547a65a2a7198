#!/usr/bin/env bash
# The Debian package on this very machine: built by tools/package, checked by
# lintian, desktop-file-validate and appstreamcli, its words in Romanian and
# English looked at (the catalogues, the desktop and AppStream entries, the
# manual pages as man renders them), installed with apt, the installed game
# played on Xvfb from another folder with a fresh home (the real-display
# case "instalat"), then removed: nothing of it may stay under /usr.
#
# Usage: tests/pachet/pachet.sh BUILD [DEB]
#   BUILD  a build folder holding the real-display helpers
#          (tests/ecran_real/inchide_fereastra and randeaza_text)
#   DEB    the package tools/package has just made (default: make it now)
# Needs root, or sudo without a password (sudo -n) for the install and the
# removal alone; a plain user without it skips the whole test, saying why.
# A missing tool fails the test: nothing else is skipped.
set -euo pipefail
cd "$(dirname "$0")/../.."
CONSTRUIT=$(readlink -f "${1:?usage: tests/pachet/pachet.sh BUILD [DEB]}")
deb=${2:-}

esec() { echo "FAIL pachet: $*"; exit 1; }

for unealta in lintian desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps apt-get Xvfb xdotool \
  man lexgrog gettext python3; do
  command -v "$unealta" >/dev/null || esec "$unealta is not installed (tools/setup test installs it)"
done
radacina=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null || ! sudo -n true 2>/dev/null; then
    echo "SKIP pachet: installing the package needs root, and sudo -n true fails for $(id -un)"
    exit 0
  fi
  radacina=(sudo -n)
fi
for f in inchide_fereastra randeaza_text; do
  [ -x "$CONSTRUIT/tests/ecran_real/$f" ] || esec "$CONSTRUIT/tests/ecran_real/$f is not built"
done
if dpkg-query -W -f='${Status}' prinde-cubul 2>/dev/null | grep -q 'install ok'; then
  esec "prinde-cubul is installed on this machine already: remove it first (apt-get remove prinde-cubul)"
fi

LUCRU=$(mktemp -d "${TMPDIR:-/tmp}/pachet.XXXXXX")
instalat=0
curata() {
  if [ $instalat = 1 ]; then
    "${radacina[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q \
      -o DPkg::Lock::Timeout=600 prinde-cubul >"$LUCRU/apt.log" 2>&1 ||
      { cat "$LUCRU/apt.log"; echo "pachet: apt-get remove prinde-cubul failed: the package is still installed"; }
  fi
  rm -rf "$LUCRU"
}
trap curata EXIT

# ---- build and validate ----
if [ -z "$deb" ]; then
  deb=$(tools/package 2>"$LUCRU/package.log" | tail -n 1) || { cat "$LUCRU/package.log"; esec "tools/package failed"; }
fi
[ -f "$deb" ] || esec "tools/package made no package ($deb)"
case $(basename "$deb") in
  prinde-cubul_[0-9]*_amd64.deb) ;;
  *) esec "unexpected package name $(basename "$deb")" ;;
esac
[ "$(dpkg-deb -f "$deb" Section)" = games ] || esec "section is $(dpkg-deb -f "$deb" Section), not games"
depinde=$(dpkg-deb -f "$deb" Depends)
for p in fonts-crosextra-carlito libsdl1.2debian libsdl-image1.2 libsdl-mixer1.2 libsdl-ttf2.0-0 libc6; do
  [[ ", $depinde," == *", $p"[\ ,]* ]] || esec "Depends lacks $p: $depinde"
done
echo "package: $deb, $(stat -c %s "$deb") bytes, $(dpkg-deb -c "$deb" | grep -vc '^d') files and links"

# lintian refuses nothing as root but says so on standard error; every tag,
# to the pedantic ones, fails the test.
lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic \
  --color never "$deb" >"$LUCRU/lintian.log" 2>&1 || { cat "$LUCRU/lintian.log"; esec "lintian"; }
grep -E '^[EWIPX]: ' "$LUCRU/lintian.log" && esec "lintian reported tags"
echo "lintian: no tags"

mkdir "$LUCRU/continut"
dpkg-deb -x "$deb" "$LUCRU/continut"
desktop=("$LUCRU"/continut/usr/share/applications/*.desktop)
metainfo=("$LUCRU"/continut/usr/share/metainfo/*.metainfo.xml)
[ ${#desktop[@]} = 1 ] && [ -f "${desktop[0]}" ] || esec "no single desktop entry in the package"
[ ${#metainfo[@]} = 1 ] && [ -f "${metainfo[0]}" ] || esec "no single metainfo file in the package"
desktop-file-validate "${desktop[0]}" || esec "desktop-file-validate"
echo "desktop-file-validate: no messages"
appstreamcli validate --no-net --pedantic --no-color "${metainfo[0]}" || esec "appstreamcli validate"
[ "$(readlink "$LUCRU/continut/usr/share/games/prinde-cubul/calibrib.ttf")" = ../../fonts/truetype/crosextra/Carlito-Bold.ttf ] ||
  esec "calibrib.ttf is not the link to Carlito Bold"

# ---- the two languages: Romanian, the game's own, as every file's default
# words, English beside it ----
# Each translated language's catalogue, where gettext looks for it, and
# Romanian's (its plural forms); the English one answers the words the
# game draws at run time, and each gives the score line's plural forms.
while read -r cod; do
  [ -f "$LUCRU/continut/usr/share/locale/$cod/LC_MESSAGES/prinde-cubul.mo" ] ||
    esec "no catalogue for $cod (/usr/share/locale/$cod/LC_MESSAGES/prinde-cubul.mo)"
done < <(echo ro; grep -v '^\s*\(#\|$\)' po/LINGUAS)
in_limba() {
  local limba=$1
  shift
  env -i PATH="$PATH" TEXTDOMAINDIR="$LUCRU/continut/usr/share/locale" LANGUAGE="$limba" LC_ALL=C.UTF-8 "$@"
}
[ "$(in_limba en gettext -d prinde-cubul ' NUME')" = ' NAME' ] ||
  esec "the English catalogue gives '$(in_limba en gettext -d prinde-cubul ' NUME')' for ' NUME'"
for caz in "en 1  Caught {n} cube" "en 7  Caught {n} cubes" "ro 1  Ai prins {n} cub" "ro 7  Ai prins {n} cuburi" \
  "ro 21  Ai prins {n} de cuburi" "ro 101  Ai prins {n} cuburi"; do
  read -r limba n asteptat <<<"$caz"
  dat=$(in_limba "$limba" ngettext -d prinde-cubul ' Ai prins {n} cub' ' Ai prins {n} cuburi' "$n")
  [ "$dat" = " $asteptat" ] || esec "the $limba catalogue gives '$dat' for the score line at $n, not ' $asteptat'"
done

# The desktop entry's words, each line as it must stand.
while IFS= read -r linie; do
  grep -qFx -- "$linie" "${desktop[0]}" || esec "the desktop entry lacks the line: $linie"
done <<'EOF'
Name=Prinde Cubul
GenericName=Joc arcade
GenericName[en]=Arcade Game
Comment=Prinde cubul auriu și ferește-te de fantome
Comment[en]=Catch the golden cube and dodge the ghosts
Keywords=arcade;cub;fantome;prinde;
Keywords[en]=arcade;cube;ghosts;catch;
EOF

# The AppStream entry: the summary in both languages, and every paragraph
# and caption with its English twin, the captions in their order.
python3 - "${metainfo[0]}" <<'EOF' || esec "the metainfo's languages"
import sys
import xml.etree.ElementTree as ET

LIMBA = '{http://www.w3.org/XML/1998/namespace}lang'
radacina = ET.parse(sys.argv[1]).getroot()
rau = []


def texte(cale, limba):
    return [' '.join(e.text.split()) for e in radacina.findall(cale) if e.get(LIMBA) == limba]


for cale, ro, en in [
    ('summary', ['Prinde cubul auriu și ferește-te de fantome'], ['Catch the golden cube and dodge the ghosts']),
    ('screenshots/screenshot/caption',
     ['Meniul principal', 'Scrierea numelui', 'Jocul, cu fantome, două stele și un cristal de gheață',
      'Meniul de pauză', 'Joc terminat', 'Scoruri', 'Instrucțiuni'],
     ['Main menu', 'Name entry', 'Play, with ghosts, two power-ups and a cooldown', 'Pause menu',
      'Game over', 'High scores', 'Instructions']),
]:
    for limba, asteptat in [(None, ro), ('en', en)]:
        if texte(cale, limba) != asteptat:
            rau.append(f'{cale} [{limba or "default"}]: {texte(cale, limba)}, expected {asteptat}')
ro, en = texte('description/p', None), texte('description/p', 'en')
if len(ro) < 2 or len(en) != len(ro) or not en[0].startswith('A small single-player arcade game.'):
    rau.append(f'description: {len(ro)} Romanian paragraphs, {len(en)} English ones: {en}')
for r in rau:
    print('metainfo:', r)
sys.exit(1 if rau else 0)
EOF

# The manual pages: the Romanian one the default, the English one in en/;
# each renders without any of groff's warnings (-ww), gives the game's
# whatis line in its language and tells of the language button's setting.
while IFS='|' read -r cale cap rezumat; do
  pagina=$LUCRU/continut/usr/share/man/$cale/prinde-cubul.6.gz
  [ -f "$pagina" ] || esec "no manual page /usr/share/man/$cale/prinde-cubul.6.gz"
  text=$(env -i PATH="$PATH" LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -E UTF-8 -l "$pagina" 2>"$LUCRU/man.log") ||
    { cat "$LUCRU/man.log"; esec "man cannot render $cale/prinde-cubul.6"; }
  [ ! -s "$LUCRU/man.log" ] || { cat "$LUCRU/man.log"; esec "man warns about $cale/prinde-cubul.6"; }
  [ "$(env -i PATH="$PATH" LC_ALL=C.UTF-8 lexgrog "$pagina")" = "$pagina: \"$rezumat\"" ] ||
    esec "the whatis line of $cale/prinde-cubul.6 is $(env -i PATH="$PATH" LC_ALL=C.UTF-8 lexgrog "$pagina")"
  grep -q "^$cap\$" <<<"$text" || esec "$cale/prinde-cubul.6 has no heading $cap"
  for cuvant in limba=ro limba=en; do
    grep -q "$cuvant" <<<"$text" || esec "$cale/prinde-cubul.6 never names $cuvant"
  done
  if [ "$cale" = en/man6 ]; then
    # English throughout: no Romanian letter but in the language's own name.
    ramase=$(sed 's/Română//g' <<<"$text" | LC_ALL=C.UTF-8 grep '[ăâîșțĂÂÎȘȚ]' || true)
    [ -z "$ramase" ] || esec "the English manual page has Romanian left in it: $ramase"
  fi
done <<'EOF'
man6|DESCRIERE|prinde-cubul - prinde cubul auriu și ferește-te de fantome
en/man6|DESCRIPTION|prinde-cubul - catch the golden cube and dodge the ghosts
EOF
echo "languages: the catalogues, the desktop entry, the metainfo and both manual pages"

# ---- install, play, remove ----
instalat=1
"${radacina[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o DPkg::Lock::Timeout=600 "$(readlink -f "$deb")" >"$LUCRU/apt.log" 2>&1 || { cat "$LUCRU/apt.log"; esec "apt-get install"; }
dpkg -L prinde-cubul >"$LUCRU/fisiere"
[ -x /usr/games/prinde-cubul ] || esec "no /usr/games/prinde-cubul after installing"
[ -r /usr/share/games/prinde-cubul/calibrib.ttf ] || esec "the installed font link leads nowhere"
# A player's PATH has /usr/games; the game is started by name.
joc=$(PATH=/usr/games:$PATH command -v prinde-cubul)
[ "$joc" = /usr/games/prinde-cubul ] || esec "prinde-cubul on the PATH is $joc"
bash tests/ecran_real/ecran_real.sh "$joc" /usr/share/games/prinde-cubul \
  "$CONSTRUIT/tests/ecran_real/inchide_fereastra" "$CONSTRUIT/tests/ecran_real/randeaza_text" \
  "$CONSTRUIT/tests/pachet/esecuri" instalat || esec "the installed game on Xvfb"

"${radacina[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q \
  -o DPkg::Lock::Timeout=600 prinde-cubul >"$LUCRU/apt.log" 2>&1 || { cat "$LUCRU/apt.log"; esec "apt-get remove"; }
instalat=0
ramas=()
while read -r f; do
  case $f in /usr/*) ;; *) continue ;; esac
  # Folders the package shares with others (/usr/share/icons/...) stay.
  if [ -e "$f" ] || [ -L "$f" ]; then
    [ -d "$f" ] && [ ! -L "$f" ] && [[ $f != *prinde* ]] && continue
    ramas+=("$f")
  fi
done <"$LUCRU/fisiere"
while read -r f; do ramas+=("$f"); done < <(find /usr -name '*prinde*' 2>/dev/null)
[ ${#ramas[@]} = 0 ] || esec "left under /usr after removal: ${ramas[*]}"
echo "PASS pachet: built, validated, installed, played, removed without a trace"
