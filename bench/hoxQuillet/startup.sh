#!/bin/sh
# Whole-process time of the front end as a user starts it, measured from outside
# (median of 20 runs after 3 warm-ups): hyperfine, installed by build.sh.
#   bench/hoxQuillet/startup.sh [path to Quillet]   (default: build/src/Quillet)
set -eu
root_dir=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${1:-$root_dir/build/src/Quillet}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
hyperfine -N --warmup 3 --runs 20 --export-json times.json "$program -p104171 -ocheck.prm"
# hyperfine reports the mean; the goal is stated on the median.
sed -n 's/.*"median": *\([0-9.e+-]*\).*/median: \1 s/p' times.json
