#!/usr/bin/env bash
# Checks that includes between the source folders point one way: colour, lang and files at
# the bottom, then the toolkit, then the platform services (which may use the toolkit), then
# app, tools and theme. A file may include its own layer and the layers below it.
#   check-layers.sh SOURCE_DIR
set -euo pipefail

src=$1/src
layer() {
  case $1 in
    colour | lang | files) echo 0 ;;
    toolkit) echo 1 ;;
    platform) echo 2 ;;
    app | tools | theme) echo 3 ;;
    *) echo 9 ;;
  esac
}

status=0
while IFS= read -r file; do
  own=${file#"$src"/}
  own=${own%%/*}
  ownLayer=$(layer "$own")
  while IFS= read -r target; do
    if [ "$(layer "$target")" -gt "$ownLayer" ]; then
      echo "FAIL: ${file#"$1"/} includes $target/ (a layer above $own/)" >&2
      status=1
    fi
  done < <(sed -nE 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z]+)/.*|\1|p' "$file" | sort -u)
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
[ "$status" -eq 0 ] && echo "includes point one way: colour, lang, files <- toolkit <- platform <- app, tools, theme"
exit "$status"
