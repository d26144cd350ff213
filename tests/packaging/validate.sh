#!/usr/bin/env bash
# Runs a validator on an installed file; passes only on a clean result: no
# error and no warning (desktop-file-validate prints warnings yet exits 0).
#   validate.sh desktop-file-validate <file>
#   validate.sh appstreamcli <file>
set -uo pipefail
tool=$1 file=$2
command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (scripts/setup --test installs it)"; exit 77; }
case $tool in
    desktop-file-validate)
        output=$(desktop-file-validate "$file" 2>&1)
        status=$?
        printf '%s\n' "$output"
        [ "$status" -eq 0 ] && [ -z "$output" ]
        ;;
    appstreamcli)
        # Info-level notes pass; warnings and errors fail (non-zero status).
        appstreamcli validate --no-net --explain "$file"
        ;;
    *)
        echo "unknown validator $tool" >&2
        exit 2
        ;;
esac
