#!/usr/bin/env bash
# The agent interface's speed: builds the optimised build (build/bench) and
# runs bench/agents.py against its Python module, then counts the C++ part's
# allocations per step. Extra arguments go to agents.py (--ticks N, --steps N,
# --repeats N, --threads 1,2,4,15).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh test
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_BENCH=ON -DVEK_TESTS=OFF >/dev/null
cmake --build build/bench >/dev/null
PYTHONPATH=build/bench/python /usr/bin/python3 bench/agents.py --build build/bench "$@"
echo
echo "allocations after the first step (case, steps, allocations):"
build/bench/vekorath-agent-allocations "$PWD/build/bench/"
