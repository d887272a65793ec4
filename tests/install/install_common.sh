# Sourced by the install tests. Arguments of every test: the build folder, the list of files an
# install holds (relative to the prefix) and the cmake program.
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb_session.sh"
build_dir=$1
expected_list=$2
cmake=$3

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
