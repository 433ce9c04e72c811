#!/bin/sh
# Splitting a generated 3 MB RTF source of 20,000 paragraphs into page documents, against
# LibreOffice converting the same file to text (when soffice is installed), in one run; and the
# same split on twice the input. Targets: at least 50 times faster; twice the input at most 2.2 times
# the time.
#   bench/rtf_vs_libreoffice.sh [BUILD_DIR]     (default build/release)
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/release}
bench="$build/bench/bench_rtf"
[ -x "$bench" ] || { echo "no $bench: build the release preset first" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$bench" --write-sample "$tmp/sample.rtf" 20000
"$bench" --benchmark_filter='SplitIntoPages' --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >"$tmp/ours.csv" 2>/dev/null
# name,iterations,real_time,cpu_time,time_unit,... ; the medians, in milliseconds
median() { awk -F, -v n="\"SplitIntoPages/$1_median\"" '$1 == n { print $3 }' "$tmp/ours.csv"; }
ours=$(median 20000)
double=$(median 40000)
echo "split 20,000 paragraphs ($(wc -c <"$tmp/sample.rtf") bytes): $ours ms"
echo "split 40,000 paragraphs: $double ms, ratio $(awk -v a="$double" -v b="$ours" 'BEGIN { printf "%.2f", a / b }') (target <= 2.2)"

if command -v soffice >/dev/null 2>&1; then
    profile="-env:UserInstallation=file://$tmp/profile"
    # The first start creates the profile; the timed run is the second.
    soffice "$profile" --headless --convert-to txt:Text --outdir "$tmp/warm" "$tmp/sample.rtf" >/dev/null 2>&1
    start=$(date +%s%N)
    soffice "$profile" --headless --convert-to txt:Text --outdir "$tmp/out" "$tmp/sample.rtf" >/dev/null 2>&1
    end=$(date +%s%N)
    lo=$(( (end - start) / 1000000 ))
    echo "LibreOffice to text: $lo ms"
    echo "ratio: $(awk -v a="$lo" -v b="$ours" 'BEGIN { printf "%.0f", a / b }') times faster (target >= 50)"
else
    echo "LibreOffice not installed: no comparison"
fi
