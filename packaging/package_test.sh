#!/usr/bin/env bash
# Builds the Debian package from a built tree, unpacks it into a scratch root
# and runs the packaged programs there against the packaged data files.
# usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(echo "$scratch"/out/quillon_"$version"_*.deb)
[ -f "$deb" ] || fail "no package quillon_${version}_*.deb"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libc6 qt6-qpa-plugins; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr
for file in bin/quillon bin/nougat bin/quillon-tool \
    share/quillon/quillon.bin share/quillon/quillon.hlp share/quillon/readme.txt \
    share/applications/org.quillon.Quillon.desktop share/applications/org.quillon.Nougat.desktop \
    share/metainfo/org.quillon.Quillon.metainfo.xml share/icons/hicolor/256x256/apps/quillon.png \
    share/icons/hicolor/16x16/apps/nougat.png share/man/man1/quillon-tool.1; do
  [ -e "$usr/$file" ] || fail "the package lacks /usr/$file"
done

for program in quillon nougat quillon-tool; do
  [ "$("$usr/bin/$program" --version)" = "$program $version" ] || fail "$program --version"
  "$usr/bin/$program" --help | grep -q "^usage: $program" || fail "$program --help"
  status=0
  "$usr/bin/$program" --no-such-option 2>/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "$program --no-such-option exited $status, not 2"
done
"$usr/bin/quillon-tool" cast --seed 1 >"$scratch/cast.txt" || fail "quillon-tool cast --seed 1"
[ -s "$scratch/cast.txt" ] || fail "quillon-tool cast printed nothing"

# A start on the offscreen platform: still running after a few seconds, and
# no error reported (errors also go to the error stream). Installed programs
# keep settings and journals in the user's folders, here under the scratch home.
export QT_QPA_PLATFORM=offscreen HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config
export XDG_DATA_HOME=$scratch/home/data
start() {  # PROGRAM LOG: true when it was still running after 4 s
  local status=0
  timeout 4 "$usr/bin/$1" >"$2" 2>&1 || status=$?
  [ "$status" -eq 124 ]
}
for program in quillon nougat; do
  start "$program" "$scratch/$program.log" || { cat "$scratch/$program.log"; fail "$program did not keep running"; }
  if grep -q "Cannot open\|could not be found" "$scratch/$program.log"; then
    cat "$scratch/$program.log"
    fail "$program reported an error"
  fi
done
# Without its archive the same start reports the folders it searched.
mv "$usr/share/quillon/quillon.bin" "$scratch/quillon.bin.aside"
start quillon "$scratch/missing.log" || true
grep -q "Cannot open file quillon.bin. Looked in $usr/bin and $usr/share/quillon" "$scratch/missing.log" ||
  { cat "$scratch/missing.log"; fail "a missing quillon.bin went unreported"; }
[ -d "$scratch/home/config/quillon" ] || fail "no settings folder in the user's folders"
compgen -G "$scratch/home/data/quillon/Journal.*" >/dev/null || fail "no journal folder in the user's folders"
ls -d "$usr"/bin/*.ini "$usr"/bin/Journal.* 2>/dev/null && fail "files written beside the installed programs"
echo "debian package: all checks passed"
