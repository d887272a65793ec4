# cpack -G DEB: the package holds the files that cmake --install puts under a prefix, installed
# under /usr, and depends on the Debian packages the programs need at run time.
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/install_common.sh"
cpack=$4

manifest=$build_dir/install_manifest.txt
[ ! -e "$manifest" ] || cp -p "$manifest" "$work/manifest-before"
"$cpack" -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
debs=("$work/package"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
# A user removes an install by its manifest; building the package must not replace that list.
if [ -e "$work/manifest-before" ]; then
  cmp -s "$manifest" "$work/manifest-before" || fail "cpack rewrote $manifest"
else
  [ ! -e "$manifest" ] || fail "cpack wrote $manifest"
fi

sed 's|^|usr/|' "$expected_list" | LC_ALL=C sort >"$work/expected"
# Entries of regular files, as "./usr/bin/orvane"; folders end in a slash.
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./||' | LC_ALL=C sort >"$work/packaged"
same_list_or_fail "packaged files" "$work/expected" "$work/packaged"

[ "$(dpkg-deb --field "$deb" Package)" = orvane ] || fail "package name is not orvane"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libicu72 libical3 liberfa1 libqt6svg6 fonts-ipafont-gothic; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/orvane/copyright | grep -qx 'License: MIT' ||
  fail "the package's copyright file names no MIT licence"

echo "debian package: all checks passed"
