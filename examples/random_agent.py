#!/usr/bin/python3
"""A random agent over vekorath.VecEnv: each environment picks, at every step,
one of the commands its action mask allows, with random places and codes
among those the HUD offers. Prints the steps a second and each episode's end.

    PYTHONPATH=build/release/python /usr/bin/python3 examples/random_agent.py \
        [--envs N] [--threads N] [--steps N] [--seed N] [--record-dir DIR]
"""
import argparse
import time

import numpy as np

import vekorath
from vekorath.env import BUILD, FORMATION, GROUP, HUD


def random_actions(rng, info, n):
    """One allowed action per environment, as an (n, 5) array."""
    acts = np.zeros((n, 5), dtype=np.int64)
    for k in range(n):
        kind = rng.choice(np.flatnonzero(info["action_mask"][k]))
        codes = np.flatnonzero(info["code_mask"][k])
        x, y = rng.integers(0, 65536, 2)
        acts[k] = (kind, x, y, x + rng.integers(-800, 800), y + rng.integers(-600, 600))
        if kind == HUD:
            acts[k, 1] = rng.choice(codes[codes < 100])
        elif kind == BUILD:
            acts[k, 1] = rng.choice(codes[codes >= 113])
        elif kind == FORMATION:
            acts[k, 1] = rng.integers(4)
        elif kind == GROUP:
            acts[k, 1:3] = rng.integers(10), rng.integers(2)
    return acts


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--envs", type=int, default=8)
    ap.add_argument("--threads", type=int)
    ap.add_argument("--steps", type=int, default=500)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-ticks", type=int, default=72000)
    ap.add_argument("--record-dir")
    a = ap.parse_args()
    envs = vekorath.VecEnv(a.envs, threads=a.threads, seed=a.seed, record_dir=a.record_dir,
                           max_ticks=a.max_ticks)
    rng = np.random.default_rng(a.seed)
    obs, info = envs.reset()
    start = time.perf_counter()
    for step in range(a.steps):
        obs, reward, terminated, truncated, info = envs.step(random_actions(rng, info, a.envs))
        for k in np.flatnonzero(terminated | truncated):
            how = {1: "victory", -1: "defeat"}.get(int(info["outcome"][k]), "truncated")
            print(f"step {step}: env {k} ended ({how}), score {obs['game'][k][6]}")
    wall = time.perf_counter() - start
    print(f"{a.envs} environments on {envs.threads} threads: {a.steps * a.envs / wall:.0f} steps a second")
    for k in range(a.envs):
        if envs.recording(k):
            print(f"env {k}: recording {envs.recording(k)}")
    envs.close()


if __name__ == "__main__":
    main()
