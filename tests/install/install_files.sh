# cmake --install into a temporary prefix: every file is there and nothing else, the menu entry
# is valid and points at what was installed, the manual page renders cleanly, and the installed
# calendar command runs.
set -euo pipefail  # before anything else: a missing harness must stop the script
source "$(dirname "$0")/install_common.sh"

prefix=$work/prefix
install_into "$prefix"

LC_ALL=C sort "$expected_list" >"$work/expected"
files_under "$prefix" >"$work/installed"
same_list_or_fail "installed files" "$work/expected" "$work/installed"
for program in orvane orvane-koyomi; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
done

app_id=org.example.orvane
entry=$prefix/share/applications/$app_id.desktop
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate has remarks: $report"
# The software centres' entry: valid without a network, pedantic remarks included, and naming
# the menu entry it launches and the licences.
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo launches no $app_id.desktop"
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the metainfo names no MIT licence"
grep -q '^License: MIT$' "$prefix/share/doc/orvane/copyright" || fail "the copyright file names no MIT licence"
# The window's class, by which docks match the running strip to its menu entry.
grep -qx 'StartupWMClass=Orvane' "$entry" || fail "the menu entry names no StartupWMClass=Orvane"
# The menu starts the program by name and shows the icon by name: both must be what was installed.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$prefix/bin/$exec_line" ] || fail "Exec=$exec_line is not an installed program"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "Icon=$icon_name has no installed icon"

# The pages and their examples are Japanese UTF-8 text, read in a UTF-8 locale.
rendered_page() {  # name: the installed page rendered, or a failure on any warning
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$1.1" 2>"$work/man-warnings"
  [ ! -s "$work/man-warnings" ] || fail "man -l $1.1 warns: $(cat "$work/man-warnings")"
}
rendered=$(rendered_page orvane-koyomi)
grep -q -- '--tsv START END' <<<"$rendered" || fail "the rendered orvane-koyomi page lacks the synopsis"
rendered=$(rendered_page orvane)
for section in MOUSE "SETTINGS DIALOG" FILES ENVIRONMENT "EXIT STATUS"; do
  grep -q "^$section" <<<"$rendered" || fail "the rendered orvane page lacks $section"
done

# Bash's completion, found by bash-completion where the install put it and completing from the
# installed program's own options.
completion_of() {  # words of a command line: what completing its last word offers
  PATH="$prefix/bin:$PATH" XDG_DATA_DIRS="$prefix/share" bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion orvane-koyomi || exit 1
    COMP_WORDS=("$@") COMP_CWORD=$(($# - 1))
    function=$(complete -p orvane-koyomi | sed -E "s/.* -F ([^ ]+) .*/\1/")
    "$function" orvane-koyomi "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    echo "${COMPREPLY[*]}"' completion "$@"
}
[ "$(completion_of orvane-koyomi --mo)" = --month ] || fail "--mo completes to '$(completion_of orvane-koyomi --mo)'"
[ "$(completion_of orvane-koyomi --t)" = "--terms --tsv" ] || fail "--t completes to '$(completion_of orvane-koyomi --t)'"
[ "$(completion_of orvane-koyomi --hol)" = "--holidays --holidays-only" ] ||
  fail "--hol completes to '$(completion_of orvane-koyomi --hol)'"
# Values in their forms, filled in with this year and this month.
grep -Eqx '2[0-9]{3}' <<<"$(completion_of orvane-koyomi --te 2)" ||
  fail "--te 2 completes to '$(completion_of orvane-koyomi --te 2)'"
grep -Eqx '2[0-9]{3}' <<<"$(completion_of orvane-koyomi --holidays 2)" ||
  fail "--holidays 2 completes to '$(completion_of orvane-koyomi --holidays 2)'"
grep -Eqx '[0-9]{4}-[0-9]{2}' <<<"$(completion_of orvane-koyomi --mon = "")" ||
  fail "--mon= completes to '$(completion_of orvane-koyomi --mon = "")'"

first_line=$("$prefix/bin/orvane-koyomi" 2009-06-17 | head -n 1)
[ "$first_line" = "旧暦：2009年05月25日 大安 癸巳 皇紀2669年" ] ||
  fail "installed orvane-koyomi 2009-06-17 printed: $first_line"

echo "install files: all checks passed"
