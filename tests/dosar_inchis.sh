#!/usr/bin/env bash
# The tests that play as another user ("nobody").
#
#   dosar_inchis.sh TESTE_JOC DATA_FOLDER
#     with the project's art and font in a folder only its owner may enter,
#     as a checkout in root's home (mode 0700) is: each must hand that user
#     data of its own, not links into the project. The stress cases, which
#     play as root, are left to the other passes.
#   dosar_inchis.sh --ca-nobody TESTE_JOC DATA_FOLDER
#     every headless test run by "nobody" itself, in one process in a
#     shuffled order (its seed printed), from a copy of the test
#     program, the game, the record's writer, the catalogues and the data
#     that every user may read (the checkout may lie where only its owner
#     reaches): the suite run by root passes for a plain user too.
#
# Only root may become another user. A plain user gets root for this case
# alone through sudo -n, or the case skips (77) saying why. --ca-nobody as a
# plain user skips: the rest of the suite already runs as one.
set -euo pipefail
mod=inchis
if [ "${1:-}" = --ca-nobody ]; then
  mod=ca_nobody
  shift
fi
teste=$1 date=$2
if [ "$(id -u)" -ne 0 ]; then
  if [ $mod = ca_nobody ]; then
    echo "dosar_inchis: the suite runs as $(id -un), a plain user, already"
    exit 77
  fi
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    exec sudo -n env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy bash "$0" "$teste" "$date"
  fi
  echo "dosar_inchis: not root, and sudo -n true fails: there is no other user to play as"
  exit 77
fi
if [ $mod = inchis ]; then
  inchis=$(mktemp -d /tmp/prinde-cubul-inchis.XXXXXX)
  trap 'rm -rf "$inchis"' EXIT
  chmod 0700 "$inchis"
  mkdir "$inchis/date"
  cp -R "$date/resources" "$date/calibrib.ttf" "$inchis/date/"
  PRINDE_DATE="$inchis/date" "$teste" --gtest_brief=1 \
    --gtest_filter='RecordCititTest.*:RecordScrisTest.*'
  exit
fi

# As "nobody": the test program and the data copied where every user may
# read them, run from a folder of that user's own.
if ! id nobody >/dev/null 2>&1; then
  echo "dosar_inchis: no user nobody on this machine"
  exit 77
fi
copie=$(mktemp -d /tmp/prinde-cubul-nobody.XXXXXX)
trap 'rm -rf "$copie"' EXIT
chmod 0755 "$copie"
mkdir "$copie/date" "$copie/acasa"
cp -RL "$date/resources" "$date/calibrib.ttf" "$copie/date/"
cp "$teste" "$copie/teste_joc"
# The build's programs and catalogues beside it (TESTE_JOC is BUILD/tests/teste_joc),
# the game with its data beside it, as a build folder has them.
construit=$(dirname "$(dirname "$(readlink -f "$teste")")")
mkdir "$copie/program"
cp "$construit/prinde-cubul" "$construit/tests/scriitor_record" "$copie/program/"
cp -R "$construit/locale" "$copie/locale"
ln -s "$copie/date/resources" "$copie/program/resources"
ln -s "$copie/date/calibrib.ttf" "$copie/program/calibrib.ttf"
ln -s "$copie/locale" "$copie/program/locale"
chmod -R a+rX "$copie"
chown nobody "$copie/acasa"
cd "$copie/acasa"
# In an order shuffled by a seed printed first (PRINDE_ORDINE=N repeats
# it): each test stands alone, whatever ran before it in the process.
samanta=${PRINDE_ORDINE:-$((RANDOM * 32768 + RANDOM + 1))}
echo "dosar_inchis: every headless test as nobody, one process, shuffled with seed $samanta (PRINDE_ORDINE=$samanta repeats it)"
setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
  env -i PATH="$PATH" HOME="$copie/acasa" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PRINDE_DATE="$copie/date" \
  PRINDE_PROGRAM="$copie/program/prinde-cubul" PRINDE_SCRIITOR="$copie/program/scriitor_record" \
  PRINDE_TRADUCERI="$copie/locale" \
  "$copie/teste_joc" --gtest_brief=1 --gtest_shuffle --gtest_random_seed="$samanta"
