#!/usr/bin/env bash
# What ./play builds on a fresh clone: its configure line, then the
# program's target alone. Asked what that build runs (a dry run, nothing
# compiled), make must compile every language's catalogue beside the
# program, or an English player gets half-Romanian words.
#   tests/play_construieste.sh CHECKOUT
set -euo pipefail
sursa=$(readlink -f "$1")
lucru=$(mktemp -d)
trap 'rm -rf "$lucru"' EXIT

# ./play's own lines, with the build folder put elsewhere.
configurare=$(grep -E '^cmake -S \. -B build ' "$sursa/play") ||
  { echo "FAIL: no 'cmake -S . -B build' line in ./play"; exit 1; }
constructie=$(grep -E '^cmake --build build ' "$sursa/play") ||
  { echo "FAIL: no 'cmake --build build' line in ./play"; exit 1; }
tinta=$(sed -n 's/.*--target \([^ ]*\).*/\1/p' <<<"$constructie")
[ -n "$tinta" ] || tinta=all
read -ra argumente <<<"${configurare%%>*}"
(cd "$sursa" && "${argumente[0]}" "${argumente[@]:1:2}" -B "$lucru" "${argumente[@]:5}") > "$lucru/cmake.log" 2>&1 ||
  { cat "$lucru/cmake.log"; echo "FAIL: ./play's configure line failed"; exit 1; }
make -C "$lucru" -n -k "$tinta" > "$lucru/plan.txt" 2> "$lucru/make.err" || true
[ -s "$lucru/plan.txt" ] ||
  { cat "$lucru/make.err"; echo "FAIL: make -n $tinta failed"; exit 1; }
esec=0
while read -r cod; do
  case $cod in ''|'#'*) continue ;; esac
  if ! grep -q -- "-o $lucru/locale/$cod/LC_MESSAGES/prinde-cubul.mo" "$lucru/plan.txt"; then
    echo "FAIL: ./play's build ($tinta) does not compile the $cod catalogue"
    esec=1
  fi
done < "$sursa/po/LINGUAS"
[ "$esec" = 0 ] && echo "./play's build ($tinta) compiles every catalogue: $(grep -v '^\s*\(#\|$\)' "$sursa/po/LINGUAS" | tr '\n' ' ')"
exit "$esec"
