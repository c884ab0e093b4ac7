#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a desktop needs of it.
#   check-install.sh BUILD_DIR VERSION
set -euo pipefail
build_dir=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

id=org.tralumet.Tralumet95
expect() { [ -e "$prefix/$1" ] || { echo "missing from the install: $1" >&2; exit 1; }; }
expect bin/tralumet95
expect bin/tralumet-calc
expect share/tralumet95/tralum95.hlp
# The help document of each language, beside the English one.
for language in de fr es ru sv ca pt_BR it nl pl zh_CN ja; do
    expect share/tralumet95/$language/tralum95.hlp
done
expect share/applications/$id.desktop
expect share/metainfo/$id.metainfo.xml
expect share/icons/hicolor/scalable/apps/$id.svg
for size in 16 32 48 64 128 256; do
    expect share/icons/hicolor/${size}x${size}/apps/$id.png
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" \
        || { echo "the $size pixel icon has the wrong size" >&2; exit 1; }
done
# The desktops' searches: the service, the bus's file that starts it from where it is installed,
# and GNOME Shell's and KRunner's files that name it.
expect libexec/tralumet-search
expect share/dbus-1/services/$id.SearchProvider.service
grep -qx "Exec=$prefix/libexec/tralumet-search" "$prefix/share/dbus-1/services/$id.SearchProvider.service" \
    || { echo "the bus's service file does not start the installed service" >&2; exit 1; }
expect share/gnome-shell/search-providers/$id.search-provider.ini
expect share/krunner/dbusplugins/$id.desktop
expect share/doc/tralumet95/copyright
# The manual pages, in English and in each translation: each renders with its first section
# under its language's heading, groff finds nothing to warn about in it, it names this version,
# and every file it names in the install is there (the main program's page names some).
for folder in "" de/ fr/ es/ ru/ sv/ ca/ pt_BR/ it/ nl/ pl/ zh_CN/ ja/; do
    case $folder in
    de/) heading=BEZEICHNUNG ;;
    fr/) heading=NOM ;;
    es/) heading=NOMBRE ;;
    ru/) heading=НАЗВАНИЕ ;;
    sv/) heading=NAMN ;;
    ca/) heading=NOM ;;
    it/ | pt_BR/) heading=NOME ;;
    nl/) heading=NAAM ;;
    pl/) heading=NAZWA ;;
    zh_CN/) heading=名称 ;;
    ja/) heading=名前 ;;
    *) heading=NAME ;;
    esac
    # groff's default device has the Latin letters alone; the other scripts need its UTF-8 one.
    device=
    case $folder in "" | de/ | fr/ | es/) ;; *) device=-Tutf8 ;; esac
    pages="tralumet95 tralumet-calc"
    # The search service's page is English alone.
    if [ -z "$folder" ]; then pages+=" tralumet-search"; fi
    for page in $pages; do
        file=$prefix/share/man/${folder}man1/$page.1.gz
        expect share/man/${folder}man1/$page.1.gz
        source=$(zcat "$file")
        # A page names the files of the prefix installed to, whose paths may be too long for a
        # line and have nowhere to break: groff's warning for that says nothing of the page.
        warnings=$(LC_ALL=C.UTF-8 preconv <<<"$source" \
            | LC_ALL=C.UTF-8 groff $device -man -ww -Wbreak -z 2>&1)
        [ -z "$warnings" ] || { echo "groff warns on $folder$page(1): $warnings" >&2; exit 1; }
        rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>&1)
        grep -q "^$heading" <<<"$rendered" \
            || { echo "man -l does not render $folder$page(1)" >&2; exit 1; }
        grep -q "^\.TH .* \"Tralumet 95 $version\"" <<<"$source" \
            || { echo "$folder$page(1) does not name version $version" >&2; exit 1; }
        named=$(sed -n 's/^\.I \(\/[^ "]*\)$/\1/p' <<<"$source" | sed 's/\\-/-/g')
        [ "$page" = tralumet-calc ] || grep -q "^$prefix/" <<<"$named" \
            || { echo "$folder$page(1) names no file of the install in $prefix" >&2; exit 1; }
        for path in $named; do
            [ -e "$path" ] \
                || { echo "$folder$page(1) names $path, which the install lacks" >&2; exit 1; }
        done
    done
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
# The version is filled in from the project when the files are configured.
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" \
    || { echo "the metainfo does not release version $version" >&2; exit 1; }
grep -q "its version ($version)" "$prefix/share/tralumet95/tralum95.hlp" \
    || { echo "the help document does not name version $version" >&2; exit 1; }
for language in de fr es; do
    grep -q "($version)" "$prefix/share/tralumet95/$language/tralum95.hlp" \
        || { echo "the $language help document does not name version $version" >&2; exit 1; }
done
echo "install checks passed"
