#!/usr/bin/python3
"""The agent interface's figures, in CPU time (all threads) beside wall time:

- CPU per tick of one Game stepped one tick at a time, against
  vekorath-headless --ticks N in the same run (a new galaxy at 1024x768);
- steps a second of one Env (step_ticks 4, no-op actions: the game's own
  cost) and of a VecEnv of 16 at 1, 2, 4 ... threads, with the scaling
  against threads x one Env's rate;
- reset() of an Env.

Medians of --repeats runs. The machine's load average is printed beside
them: wall-clock rates on a shared machine are what the others leave.
"""
import argparse
import os
import pathlib
import resource
import statistics
import subprocess
import tempfile
import time

import numpy as np

import vekorath


def children_cpu():
    r = resource.getrusage(resource.RUSAGE_CHILDREN)
    return r.ru_utime + r.ru_stime


def driver_cpu_per_tick(driver, ticks, events):
    """CPU per tick of the driver: a run of N ticks less a run of none (its start)."""
    def run(n):
        before = children_cpu()
        subprocess.run([driver, "--seed", "1", "--events", events, "--ticks", str(n)], check=True)
        return children_cpu() - before
    return (run(ticks) - run(0)) / ticks


def game_cpu_per_tick(ticks):
    game = vekorath.Game(seed=1)
    game.mouse_move(512, 384)
    start = time.process_time()
    for _ in range(ticks):
        game.step(1)
    return (time.process_time() - start) / ticks


def env_rate(steps):
    env = vekorath.Env(seed=1, max_ticks=0)
    env.reset()
    noop = vekorath.action("noop")
    wall, cpu = time.perf_counter(), time.process_time()
    for _ in range(steps):
        env.step(noop)
    return steps / (time.perf_counter() - wall), steps / (time.process_time() - cpu)


def vec_rate(n, threads, steps):
    envs = vekorath.VecEnv(n, threads=threads, seed=1, max_ticks=0)
    envs.reset()
    noop = np.zeros((n, 5), dtype=np.int64)
    wall, cpu = time.perf_counter(), time.process_time()
    for _ in range(steps):
        envs.step(noop)
    wall, cpu = time.perf_counter() - wall, time.process_time() - cpu
    envs.close()
    return n * steps / wall, n * steps / cpu


def reset_times(resets):
    env = vekorath.Env(seed=1)
    env.reset()
    walls, cpus = [], []
    for k in range(resets):
        w, c = time.perf_counter(), time.process_time()
        env.reset(seed=k)
        walls.append(time.perf_counter() - w)
        cpus.append(time.process_time() - c)
    return statistics.median(walls), statistics.median(cpus)


def median_of(repeats, f, *args):
    runs = [f(*args) for _ in range(repeats)]
    if isinstance(runs[0], tuple):
        return tuple(statistics.median(r[k] for r in runs) for k in range(len(runs[0])))
    return statistics.median(runs)


def main():
    ap = argparse.ArgumentParser(description="the agent interface's figures")
    ap.add_argument("--build", default="build/bench")
    ap.add_argument("--ticks", type=int, default=4000)
    ap.add_argument("--steps", type=int, default=300)
    ap.add_argument("--repeats", type=int, default=3)
    ap.add_argument("--threads", default="")
    a = ap.parse_args()
    cores = os.cpu_count() or 1
    threads = [int(t) for t in a.threads.split(",")] if a.threads else sorted({1, 2, 4, cores})
    driver = str(pathlib.Path(a.build, "vekorath-headless").resolve())
    print(f"load average {os.getloadavg()[0]:.1f} on {cores} cores")

    with tempfile.NamedTemporaryFile("w", suffix=".txt") as ev:
        ev.write("at 0 mouse-move 512 384\n")
        ev.flush()
        d = median_of(a.repeats, driver_cpu_per_tick, driver, a.ticks, ev.name)
    g = median_of(a.repeats, game_cpu_per_tick, a.ticks)
    print(f"\n| one tick per step, new galaxy 1024x768 | CPU per tick |\n|---|---|")
    print(f"| vekorath-headless --ticks {a.ticks} | {d * 1e6:.1f} us |")
    print(f"| Game.step(1) x {a.ticks} | {g * 1e6:.1f} us ({(g / d - 1) * 100:+.1f} %) |")

    one_wall, one_cpu = median_of(a.repeats, env_rate, a.steps)
    print(f"\n| step_ticks 4, no-op actions | steps a second (wall) | per CPU second | scaling |\n|---|---|---|---|")
    print(f"| Env | {one_wall:.0f} | {one_cpu:.0f} | |")
    for t in threads:
        wall, cpu = median_of(a.repeats, vec_rate, 16, t, a.steps // 4)
        print(f"| VecEnv(16, threads={t}) | {wall:.0f} | {cpu:.0f} | {wall / (t * one_wall):.2f} |")

    w, c = reset_times(20)
    print(f"\nreset(): {w * 1e3:.2f} ms wall, {c * 1e3:.2f} ms CPU (median of 20)")
    print(f"load average {os.getloadavg()[0]:.1f} at the end")


if __name__ == "__main__":
    main()
