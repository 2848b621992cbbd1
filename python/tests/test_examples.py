"""The example agents' games are recordings the headless driver replays with
every checkpoint matching."""
import pathlib
import subprocess
import sys

import pytest

import scripted_agent
from conftest import several_threads

EXAMPLES = pathlib.Path(__file__).resolve().parents[2] / "examples"


def test_the_scripted_agent_takes_a_planet_and_builds_a_cruiser(headless, tmp_path):
    said = []
    phase, ticks, recording = scripted_agent.play(5, record_dir=tmp_path, log=said.append)
    assert phase == "cruiser" and ticks < 2000, said
    assert any("ordered onto the planet" in s for s in said) and "a Zerkovan-51 is built" in said[-1]
    out = headless("--replay", recording).stdout
    assert f"replayed to the end at tick {ticks}: 1 checkpoints match" in out


@pytest.mark.parametrize("threads", [1, pytest.param(3, marks=several_threads)])
def test_the_random_agents_games_replay(headless, tmp_path, threads):
    run = subprocess.run([sys.executable, str(EXAMPLES / "random_agent.py"), "--envs", "3", "--threads",
                          str(threads), "--steps", "320", "--record-dir", str(tmp_path)],
                         capture_output=True, text=True, timeout=600)
    assert run.returncode == 0, run.stderr
    recordings = sorted(tmp_path.glob("*.rec"))
    assert len(recordings) == 3
    for rec in recordings:
        out = headless("--replay", rec).stdout
        assert "checkpoint 1200" in out and "checkpoints match" in out and "mismatch" not in out
