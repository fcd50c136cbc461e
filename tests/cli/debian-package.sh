#!/bin/sh
# The Debian package installed, run and removed on this machine, as a user would: dpkg -i, kivo-ide
# info from the PATH, its manual page and completion in place, dpkg -r. Needs root (skipped
# otherwise, exit status 77) and leaves a kivo-ide that was installed before alone.
set -eu
build=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing the Debian package needs root"
  exit 77
fi
# One run at a time on this machine: dpkg takes one installation at a time, and a second run
# would remove what the first one runs.
exec 9>/tmp/kivo-ide-debian-package.lock
flock 9
if dpkg-query -W -f='${Status}' kivo-ide 2>/dev/null | grep -q 'install ok installed'; then
  echo "skipped: a kivo-ide package is installed on this machine already; not replacing it"
  exit 77
fi
scratch=$(mktemp -d)
trap 'dpkg -r kivo-ide >/dev/null 2>&1 || true; rm -rf "$scratch"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/kivo-ide_*.deb)
dpkg-deb --contents "$deb" >"$scratch/contents"
for file in ./usr/bin/kivo-ide ./usr/lib/kivo/kivo-ide ./usr/lib/kivo/dclKivoCore230.bpl \
  ./usr/lib/kivo/dclKivoCore230.DE ./usr/share/man/man1/kivo-ide.1 \
  ./usr/share/bash-completion/completions/kivo-ide; do
  grep -q " $file" "$scratch/contents" || { echo "the package lacks $file"; exit 1; }
done
dpkg -i "$deb"
info=$(env -i PATH=/usr/bin:/bin kivo-ide info)
echo "$info"
echo "$info" | grep -q '^Description: Kivo 10 Core Design Time$' || { echo "kivo-ide info failed"; exit 1; }
[ "$(man -w kivo-ide)" = /usr/share/man/man1/kivo-ide.1 ] || { echo "man does not find kivo-ide"; exit 1; }
dpkg -r kivo-ide
[ ! -e /usr/bin/kivo-ide ] || { echo "dpkg -r left /usr/bin/kivo-ide"; exit 1; }
[ ! -e /usr/lib/kivo ] || { echo "dpkg -r left /usr/lib/kivo"; exit 1; }
echo "installed, ran and removed $(basename "$deb")"
