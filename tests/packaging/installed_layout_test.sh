#!/usr/bin/env bash
# Installs the build into a scratch root and checks the installed layout:
# every file in its standard place, valid desktop entries and MIME package,
# manual pages that render cleanly and name every option, and programs that
# run from the prefix and find the files they ship.
# Arguments: BUILD_DIR PREFIX BINDIR DATA_FROM_PROGRAMS MODULES_FROM_PROGRAMS MANDIR
set -euo pipefail
build=$1 prefix=$2 bindir=$3 data_from_programs=$4 modules_from_programs=$5 mandir=$6

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" >/dev/null
top=$root$prefix
programs=$top/$bindir
share=$top/share

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect_file() {
  [ -f "$1" ] || fail "${1#"$root"} is not installed"
}

# The programs, and what they load at run time where they look for it.
for program in morvane ostrane morvane-cli; do
  expect_file "$programs/$program"
  [ -x "$programs/$program" ] || fail "$program is not executable"
  if readelf -d "$programs/$program" | grep -q "R.*PATH.*$build"; then
    fail "$program still looks for libraries in the build tree"
  fi
done
expect_file "$programs/$data_from_programs/ZEPRA.hlp"
expect_file "$programs/$modules_from_programs/morvane-cli-pictures.so"

# Desktop entries, the MIME package and the icons.
for entry in morvane ostrane; do
  expect_file "$share/applications/$entry.desktop"
  desktop-file-validate "$share/applications/$entry.desktop" || fail "$entry.desktop is not valid"
  expect_file "$share/icons/hicolor/scalable/apps/$entry.svg"
  for size in 16 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$entry.png
    expect_file "$png"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$width $height" = "$size $size" ] || fail "$png is ${width}x$height"
  done
done
grep -q '^Exec=morvane %f$' "$share/applications/morvane.desktop" ||
  fail "morvane.desktop does not hand the opened file to the editor"
expect_file "$share/mime/packages/morvane.xml"
mime=$root/mime
mkdir -p "$mime/packages"
cp "$share/mime/packages/morvane.xml" "$mime/packages/"
[ -z "$(XDG_DATA_HOME=$root update-mime-database "$mime" 2>&1)" ] || fail "the MIME package does not build cleanly"
grep -q ':text/x-vb-form:\*\.frm$' "$mime/globs2" || fail "*.frm has no MIME type"
for type in $(sed -n 's/^MimeType=//p' "$share/applications/morvane.desktop" | tr ';' ' '); do
  grep -q "type=\"$type\"" "$share/mime/packages/morvane.xml" /usr/share/mime/packages/*.xml ||
    fail "the MIME type $type is defined nowhere"
done

# Manual pages: no warnings from groff, and every option a program lists.
# Left-adjusted on long lines, so that a phrase is found in one piece.
render_page() {
  gzip -dc "$top/$mandir/man1/$1.1.gz" | groff -man -Tascii -ww -P-cbou -dAD=l -rLL=300n
}
for page in morvane morvane-cli ostrane; do
  expect_file "$top/$mandir/man1/$page.1.gz"
  warnings=$(render_page "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done
options_of() {
  "$@" --help | grep -o -- '--[a-z][a-z-]*' | sort -u
}
expect_in_page() {
  local page=$1 text=$2
  render_page "$page" 2>/dev/null | grep -qF -- "$text" || fail "$page.1 does not mention $text"
}
for option in $(options_of "$programs/morvane"); do expect_in_page morvane "$option"; done
for option in $(options_of "$programs/ostrane"); do expect_in_page ostrane "$option"; done
for option in $(options_of "$programs/morvane-cli"); do expect_in_page morvane-cli "$option"; done
commands=$("$programs/morvane-cli" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 {print $1}')
[ -n "$commands" ] || fail "morvane-cli --help lists no commands"
for command in $commands; do
  expect_in_page morvane-cli "morvane-cli $command"
  for option in $(options_of "$programs/morvane-cli" "$command"); do
    expect_in_page morvane-cli "$option"
  done
done

# The installed programs run from the prefix and find their picture module.
[ "$("$programs/morvane-cli" --version)" = "morvane-cli 6.1" ] || fail "morvane-cli --version"
[ "$("$programs/morvane" --version)" = "morvane 6.1" ] || fail "morvane --version"
shape=$root/box.cpp
printf '//!Shaped Form Region Definition\r\n//!0,10,10,50,30,0,0,1\r\n' >"$shape"
"$programs/morvane-cli" render "$shape" "$root/box.png" || fail "the installed render fails"
[ -s "$root/box.png" ] || fail "the installed render wrote no picture"

if [ "$failures" -ne 0 ]; then
  echo "$failures problems in the installed layout"
  exit 1
fi
echo "the installed layout is complete"
