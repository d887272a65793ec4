# No source file reaches another folder by a relative path ("../"): each library sees only the
# headers of what it links, and such an include would get round that.
set -euo pipefail
root=$1
found=$(grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./' \
  "$root"/{app,bench,engine,fuzz,koyomi,platform,probes,runtime,settings,strip,texts,tests} 2>/dev/null || true)
if [ -n "$found" ]; then
  echo "relative includes:" >&2
  echo "$found" >&2
  exit 1
fi
