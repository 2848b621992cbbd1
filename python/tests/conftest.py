"""Shared fixtures: the build folder (VEK_BUILD_DIR, else the one holding the
imported module) and its headless driver."""
import os
import pathlib
import subprocess
import sys

import pytest

import vekorath

# Games on several threads of one process share nothing mutable (the HUD's
# line is each game's own, the fonts' caches are made once): the tests of
# several threads run. True skips them unless VEK_THREAD_TESTS=1.
GAMES_SHARE_STATE = False
several_threads = pytest.mark.skipif(GAMES_SHARE_STATE and os.environ.get("VEK_THREAD_TESTS") != "1",
                                     reason="games on several threads share the HUD's and the fonts' buffers")

# The example agents are imported by the tests.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "examples"))


def build_dir():
    env = os.environ.get("VEK_BUILD_DIR")
    if env:
        return pathlib.Path(env).resolve()
    return pathlib.Path(vekorath._vekorath.__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def headless():
    """Runs the headless driver with the given arguments; returns the finished process."""
    driver = build_dir() / "vekorath-headless"
    assert driver.exists(), f"no headless driver at {driver}"

    def run(*args, check=True):
        return subprocess.run([str(driver), *map(str, args)], capture_output=True, text=True, check=check,
                              timeout=600)
    return run


# Input that reaches every handler kind: a drag selection of the fleet, an
# order, a group stored and recalled, a key, the wheel, typed text.
EVENTS = [
    (0, "mouse-move 512 384"),
    (3, "mouse-move 100 100"),
    (3, "mouse-down left 100 100"),
    (3, "mouse-move 700 600 shift"),
    (3, "mouse-up left 700 600"),
    (5, "mouse-down right 600 300"),
    (5, "mouse-up right 600 300"),
    (9, "key-down 49 ctrl"),
    (9, "key-up 49"),
    (12, "mouse-wheel -120"),
    (14, "text \"abc\""),
    (20, "key-down 49"),
    (20, "key-up 49"),
    (40, "mouse-move 512 384"),
]
