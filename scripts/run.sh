#!/usr/bin/env bash
# Starts the native launcher (built by `make build`) and says where things are.
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=build/native/launcher/metric-prefixes
exe=build/windows/launcher/MetricPrefixes.exe
[ -x "$launcher" ] || { echo "run: $launcher is missing; run 'make build' first" >&2; exit 1; }

"$launcher"

# The same choice of folder that the launcher makes.
if [ -n "${XDG_DATA_HOME:-}" ]; then base=$XDG_DATA_HOME
elif [ -n "${HOME:-}" ]; then base=$HOME/.local/share
else base=${TMPDIR:-/tmp}
fi
page=$base/Quenlar/MetricPrefixes/QNE_Metric_Prefixes.html
[ -f "$page" ] || page=${TMPDIR:-/tmp}/QNE_Metric_Prefixes.html
echo "Page written to:   $page"
if [ -f "$exe" ]; then
  echo "Windows launcher:  $PWD/$exe"
else
  echo "Windows launcher:  not built ($exe is missing)"
fi
