#!/usr/bin/env bash
# Checks what Tintwell.exe carries: GUI subsystem, known system DLLs only (static runtime),
# the manifest, the version resource and the compiled-in catalogue.
#   check-executable.sh TINTWELL_EXE VERSION
set -euo pipefail

exe=$1
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI-subsystem program"
grep -q 'file format pei-x86-64' <<<"$headers" || fail "not a 64-bit program"
dlls=$(grep 'DLL Name' <<<"$headers" | awk '{print $3}')
echo "imports: $(echo $dlls)"
if grep -qiE 'libstdc|libgcc|libwinpthread' <<<"$dlls"; then fail "imports a runtime DLL"; fi
# Imported at start, before the program can confine library searches to the system folder:
# only known system libraries, which Windows never looks for beside the program. Every
# other one is delay-loaded (cmake/delayimp) or loaded at run time.
known='advapi32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll user32.dll'
for dll in $dlls; do
  name=${dll,,}
  case " $known " in
    *" $name "*) ;;
    *) fail "imports $dll at start: list the functions in cmake/delayimp/${name%.dll}.def" ;;
  esac
done

resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)
grep -q '"LANGUAGES" RCDATA' <<<"$resources" || fail "no LANGUAGES resource"
grep -q '^1 24' <<<"$resources" || fail "no manifest"
grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$resources" || fail "ProductVersion is not $version"
for needle in 'Microsoft.Windows.Common-Controls' '8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a' 'PerMonitorV2'; do
  grep -q -- "$needle" <"$exe" || fail "manifest lacks $needle"
done
echo "Tintwell.exe: GUI, 64-bit, known system DLLs only, manifest, version $version, catalogue"
