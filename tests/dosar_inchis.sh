#!/usr/bin/env bash
# The tests that play as another user ("nobody"), with the project's art and
# font in a folder only its owner may enter, as a checkout in root's home
# (mode 0700) is: each must hand that user data of its own, not links into
# the project. Needs root, the only user who may become another; it skips
# (77) elsewhere. The stress cases, which play as root, are left to the
# other passes.
#   dosar_inchis.sh TESTE_JOC DATA_FOLDER
set -euo pipefail
teste=$1 date=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "dosar_inchis: not root: there is no other user to play as"
  exit 77
fi
inchis=$(mktemp -d /tmp/prinde-cubul-inchis.XXXXXX)
trap 'rm -rf "$inchis"' EXIT
chmod 0700 "$inchis"
mkdir "$inchis/date"
cp -R "$date/resources" "$date/calibrib.ttf" "$inchis/date/"
PRINDE_DATE="$inchis/date" "$teste" --gtest_brief=1 \
  --gtest_filter='RecordCititTest.*:RecordScrisTest.*'
