#!/usr/bin/env bash
# Gives a Wine prefix the fonts that every language of the program needs: Wine's own fonts
# (without them captions and caption buttons show letters), and a CJK font with Greek linked
# to the dialog and menu font, so that Greek, Chinese, Japanese and Korean texts do not show
# as boxes. Uses WINEPREFIX, and WINELOADER or wine64 on PATH.
#   wine-fonts.sh
set -euo pipefail

wine=${WINELOADER:-wine64}
fonts=$WINEPREFIX/drive_c/windows/Fonts
cjk=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
[ -f "$cjk" ] || { echo "missing: $cjk (scripts/install-deps.sh installs fonts-wqy-microhei)" >&2; exit 1; }

mkdir -p "$fonts"
cp /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts/" 2>/dev/null || true
cp "$cjk" "$fonts/"
# Wine's message and menu font is Tahoma, which the dialog fonts stand for too; glyphs it
# lacks are taken from the linked font.
links='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2"; do
  "$wine" reg add "$links" /v "$face" /t REG_MULTI_SZ /d "$(basename "$cjk"),WenQuanYi Micro Hei" /f >/dev/null
done
