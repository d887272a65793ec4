# Sourced by the install tests. Arguments of every test: the build folder, the list of files an
# install holds (relative to the prefix) and the cmake program.
set -euo pipefail
build_dir=$1
expected_list=$2
cmake=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
# Root may own a folder a test made read-only; give the write bits back before removing it all.
cleanup_work() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup_work EXIT

# Installs the build into a prefix. Naming the default component makes the install write
# install_manifest_Unspecified.txt, so build/install_manifest.txt, by which a user removes a real
# install, keeps listing that install.
install_into() {
  "$cmake" --install "$build_dir" --prefix "$1" --component Unspecified >/dev/null
}

# The files under a folder, relative to it, sorted.
files_under() { (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort; }

same_list_or_fail() { # what, expected file, actual file
  diff -u "$2" "$3" >&2 || fail "$1 differ from the expected list (- expected, + found)"
}
