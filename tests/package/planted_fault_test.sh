#!/usr/bin/env bash
# The package's checks on a copy of the unpacked package $1 with one fault planted ($2): they must fail
# and name it.
set -euo pipefail
tree=$1 fault=$2
check=$(dirname "$(realpath "$0")")/check_package.py
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# Linked, not copied: each planted fault writes a new file in place of the one it changes.
cp -al "$tree" "$copy/tree"
case $fault in
  missing-qml-module)
    sed -E -i '/^Depends:/ s/(, )?qml6-module-qtquick-layouts( \([^)]*\))?//' "$copy/tree/DEBIAN/control"
    expected="QML module QtQuick.Layouts: .* which the Depends do not bring" ;;
  exec-not-on-path)
    sed -i 's/^Exec=.*/Exec=tessaro-player/' "$copy/tree/usr/share/applications/$APP_ID.desktop"
    expected="the desktop entry's Exec 'tessaro-player' is not a program of the package on the PATH" ;;
  *) echo "no planted fault $fault"; exit 2 ;;
esac
if output=$("$check" static "$copy/tree"); then
  echo "FAIL: the checks passed with the fault $fault planted"
  exit 1
fi
echo "$output"
grep -qE "^FAULT: $expected" <<<"$output" || { echo "FAIL: the checks did not name the fault $fault"; exit 1; }
echo "PASS: the checks found the planted fault $fault"
