#!/usr/bin/env bash
# The installed desktop entry and AppStream description speak every language
# the program carries: GenericName, Comment and Keywords, and the summary,
# each paragraph and list item and the keywords of the description.
#   translated.sh <desktop file> <metainfo file> <language>...
set -uo pipefail
desktop=$1 metainfo=$2
shift 2
status=0
items=$(grep -c '<li>' "$metainfo")
paragraphs=$(grep -c '<p>' "$metainfo")
for language in "$@"; do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || { echo "$desktop: no $key[$language]"; status=1; }
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || { echo "$metainfo: no summary in $language"; status=1; }
    [ "$(grep -c "<p xml:lang=\"$language\">" "$metainfo")" -eq "$paragraphs" ] \
        || { echo "$metainfo: not every paragraph in $language"; status=1; }
    [ "$(grep -c "<li xml:lang=\"$language\">" "$metainfo")" -eq "$items" ] \
        || { echo "$metainfo: not every list item in $language"; status=1; }
    grep -q "<keyword xml:lang=\"$language\">" "$metainfo" || { echo "$metainfo: no keywords in $language"; status=1; }
done
exit $status
