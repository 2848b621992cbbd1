#!/usr/bin/env bash
# The folders' arrows hold: a file of a folder that includes a header of a
# folder it may not use does not build, with the very command its library's
# files are built with (from compile_commands.json); an allowed include does.
# Usage: layers.test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
exec /usr/bin/python3 - "$build" <<'PY'
import json, os, shlex, subprocess, sys

build = sys.argv[1]
by_source = {os.path.realpath(c["file"]): c for c in json.load(open(os.path.join(build, "compile_commands.json")))}

# (a file of the folder, the header it includes, whether that may build)
cases = [
    ("state/helpers.cpp", "render/game_art.h", False),
    ("state/helpers.cpp", "platform/canvas.h", True),
    ("input/dispatch.cpp", "persist/save_panel.h", False),
    ("input/dispatch.cpp", "media/help.h", False),
    ("input/dispatch.cpp", "state/helpers.h", True),
    ("render/hud.cpp", "sim/tick.h", False),
    ("render/hud.cpp", "platform/font.h", True),
    ("sim/tick.cpp", "app/window.h", False),
    ("sim/tick.cpp", "render/world.h", True),
    ("persist/save_panel.cpp", "media/help.h", False),
    ("media/help.cpp", "input/handlers.h", False),
    ("platform/sdl/game_loop.cpp", "app/window.h", False),
    ("platform/sdl/game_loop.cpp", "resources/builtin/builtin_art.h", False),
    ("platform/sdl/game_loop.cpp", "state/game_state.h", False),
    ("platform/sdl/game_loop.cpp", "state/window_handlers.h", True),
    ("platform/headless/headless_services.cpp", "media/help.h", False),
    ("app/window.cpp", "platform/sdl/presenter.h", False),
]
failures = 0
for source, header, allowed in cases:
    entry = next((c for f, c in by_source.items() if f.endswith("/" + source)), None)
    if entry is None:
        print(f"no build command for {source}")
        failures += 1
        continue
    args = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
    # Beside the file it stands for, so that includes relative to it resolve as they would.
    probe = os.path.join(os.path.dirname(os.path.realpath(entry["file"])), f".layers-probe-{os.getpid()}.cpp")
    with open(probe, "w") as f:
        f.write(f'#include "{header}"\n')
    cmd, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif a not in ("-c", "-MD", "-MMD") and os.path.realpath(os.path.join(entry["directory"], a)) != os.path.realpath(entry["file"]):
            cmd.append(a)
    try:
        built = subprocess.run(cmd + ["-fsyntax-only", probe], cwd=entry["directory"], capture_output=True).returncode == 0
    finally:
        os.remove(probe)
    if built != allowed:
        print(f"{source} including {header}: {'built' if built else 'did not build'}, "
              f"{'expected to build' if allowed else 'expected to fail'}")
        failures += 1
print(f"{len(cases) - failures} of {len(cases)} arrows as they should be")
sys.exit(1 if failures else 0)
PY
