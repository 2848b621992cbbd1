#!/usr/bin/python3
"""A scripted agent: its colonizer takes the nearest neutral planet, the planet
gets a Zerkovan plant once it has the people for it, and then builds a
Zerkovan-51 cruiser. It uses only the documented interface of vekorath.Env.

    PYTHONPATH=build/release/python /usr/bin/python3 examples/scripted_agent.py \
        [--seed N] [--record-dir DIR] [--max-ticks N]
"""
import argparse
import sys

import numpy as np

import vekorath
from vekorath.env import BUILD, HUD, ORDER, SELECT, action

F = {name: k for k, name in enumerate(vekorath.ENTITY_FIELDS)}
PLANET, COLONIZER, ZERKOVAN = 1, 3, 2
PLAYER, NEUTRAL = 1, 9
ZERKOVAN_PLANT, BUILD_ZERKOVAN = 121, 8


def rows(obs):
    return obs["entities"][: int(obs["count"])]


def own(obs, kind):
    t = rows(obs)
    return t[(t[:, F["owner"]] == PLAYER) & (t[:, F["kind"]] == kind)]


def nearest_neutral_planet(obs, x, y):
    """The index and place of the neutral planet in sight nearest (x, y)."""
    t = rows(obs)
    planets = t[(t[:, F["kind"]] == PLANET) & (t[:, F["owner"]] == NEUTRAL)]
    if len(planets) == 0:
        return None
    p = planets[int(np.argmin(np.abs(planets[:, F["x"]] - x) + np.abs(planets[:, F["y"]] - y)))]
    return int(p[F["index"]]), int(p[F["x"]]), int(p[F["y"]])


def box(x, y, r=10):
    return (x - r, y - r, x + r, y + r)


def play(seed, record_dir=None, max_ticks=40000, log=print):
    """Plays one game; returns the phase reached, the ticks run and the recording."""
    env = vekorath.Env(seed=seed, record_dir=record_dir, max_ticks=max_ticks)
    obs, info = env.reset()
    phase, ordered, pi = "colonise", None, None
    while True:
        ticks = int(obs["game"][0])
        ours = own(obs, PLANET)
        act = action("noop")
        if phase == "colonise":
            cols = own(obs, COLONIZER)
            if len(ours):
                pi = int(ours[0][F["index"]])
                log(f"tick {ticks}: planet {pi} is ours")
                phase = "plant"
            elif len(cols) and ordered is None:
                col = cols[0]
                # The nearest neutral planet in sight, else the one it flies to
                # under the fog (its destination).
                planet = nearest_neutral_planet(obs, col[F["x"]], col[F["y"]]) or (
                    "under the fog", int(col[F["destX"]]), int(col[F["destY"]]))
                if int(obs["game"][9]) != 1:
                    # Select the colonizer alone first.
                    act = action(SELECT, *box(col[F["x"]], col[F["y"]]))
                else:
                    ordered, px, py = planet
                    log(f"tick {ticks}: colonizer {col[F['index']]} ordered onto the planet at ({px}, {py})")
                    act = action(ORDER, px, py)
        if phase in ("plant", "cruiser"):
            t = rows(obs)
            p = t[t[:, F["index"]] == pi][0]
            if phase == "cruiser" and len(own(obs, ZERKOVAN)) > 2:
                log(f"tick {ticks}: a Zerkovan-51 is built")
                break
            if obs["game"][10] != pi:
                # The planet in the panel: a click on it selects it.
                act = action(SELECT, *box(p[F["x"]], p[F["y"]], 2))
            elif phase == "plant" and info["code_mask"][ZERKOVAN_PLANT]:
                if p[F["people"]] > 100 and obs["clans"][0][0] >= 5000:
                    act = action(BUILD, ZERKOVAN_PLANT)
            elif phase == "plant":
                log(f"tick {ticks}: the Zerkovan plant stands")
                phase = "cruiser"
            elif p[F["buildKind"]] != ZERKOVAN and info["code_mask"][BUILD_ZERKOVAN]:
                act = action(HUD, BUILD_ZERKOVAN)
        obs, reward, terminated, truncated, info = env.step(act)
        if terminated or truncated:
            break
    recording = info["recording"]
    env.close()
    return phase, int(obs["game"][0]), recording


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=5)
    ap.add_argument("--record-dir")
    ap.add_argument("--max-ticks", type=int, default=40000)
    a = ap.parse_args()
    phase, ticks, recording = play(a.seed, a.record_dir, a.max_ticks)
    print(f"ended at tick {ticks} in phase {phase}" + (f"; recorded in {recording}" if recording else ""))
    return 0 if phase == "cruiser" else 1


if __name__ == "__main__":
    sys.exit(main())
