#!/bin/bash
# Runs one fuzz target for a number of seconds:  fuzz/run.sh BUILD_DIR load|events SECONDS
# New inputs go to BUILD_DIR/fuzz-corpus/<target>, findings to BUILD_DIR/fuzz-findings/.
set -eu
build=$(cd "$1" && pwd); target=$2; seconds=$3
here=$(cd "$(dirname "$0")" && pwd)
case "$target" in
  load) exe=fuzz_load_saved_game ;;
  events) exe=fuzz_events ;;
  *) echo "usage: $0 BUILD_DIR load|events SECONDS" >&2; exit 2 ;;
esac
work="$build/fuzz-corpus/$target"
mkdir -p "$work" "$build/fuzz-findings"
# A hang (a run over 20 s) is a finding, as is any crash or sanitizer report.
exec "$build/$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$target-" "$work" "$here/corpus/$target"
