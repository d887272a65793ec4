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
# It depends on the package of every library the programs link, under whatever name this release
# gives it (libqt6core6 or libqt6core6t64, libicu72 or libicu76), and on what they load at run time.
linked_packages() {
  local program library path
  for program in "$build_dir/app/orvane" "$build_dir/app/orvane-koyomi"; do
    for library in $(objdump -p "$program" | awk '$1 == "NEEDED" { print $2 }'); do
      # "libQt6Core.so.6 => /lib/.../libQt6Core.so.6 (0x...)", or the loader's "/lib64/ld-linux-x86-64.so.2 (0x...)"
      path=$(ldd "$program" | awk -v library="$library" '
        $1 == library && $2 == "=>" { print $3 }
        $2 != "=>" && substr($1, length($1) - length(library)) == "/" library { print $1 }')
      [ -n "$path" ] || fail "ldd finds no $library for $program"
      # dpkg knows a library by the path its package put it at, which a merged /usr may not show.
      dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "$(realpath "$path")" 2>/dev/null ||
        fail "$path, linked by $program, is in no package"
    done
  done | sed 's|: /.*||; s/:[^,]*//g; s/, /\n/g' | sort -u
}
linked_packages >"$work/linked-packages"
mapfile -t needed <"$work/linked-packages"
for package in libqt6widgets6 libicu libical liberfa; do
  grep -q "^$package" "$work/linked-packages" || fail "the programs link no $package*: ${needed[*]}"
done
depends=$(dpkg-deb --field "$deb" Depends)
# One name a line, without versions: "libc6 (>= 2.34), libxcb1" gives libc6 and libxcb1.
sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' <<<"$depends" >"$work/depends"
for package in "${needed[@]}" libqt6svg6 fonts-ipafont-gothic; do
  grep -qxF "$package" "$work/depends" || fail "Depends lacks $package: $depends"
done

dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/orvane/copyright | grep -qx 'License: MIT' ||
  fail "the package's copyright file names no MIT licence"

echo "debian package: all checks passed"
