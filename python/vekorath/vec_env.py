"""VecEnv: n environments stepped together on a pool of threads with the GIL
released, their observations written into arrays made once."""
import os
import random

import numpy as np

from . import _vekorath
from .env import _settings, spaces_of


class VecEnv:
    """n episodes side by side. reset(seed) starts env k with seed + k;
    step(actions) takes an (n, 5) array and returns the batch's own arrays
    (overwritten by the next step: copy what you keep). An episode that ended
    is reset on its next step (its action is then not given, and that step
    returns the new episode's first observation, reward 0); its next seed is
    n above its last. Same seeds and actions give the same results whatever
    threads is."""

    def __init__(self, n, threads=None, **config):
        full, settings = _settings(config)
        self.num_envs = int(n)
        if threads is None:
            threads = min(self.num_envs, os.cpu_count() or 1)
        self._batch = _vekorath.Batch(self.num_envs, int(threads), dict(settings))
        self.threads = self._batch.threads
        self.single_observation_space, self.single_action_space = spaces_of(full)
        self._seed = full["seed"]
        self.metadata = {"autoreset_mode": "next_step"}

    def reset(self, seed=None, options=None):
        if seed is None:
            seed = self._seed if self._seed is not None else random.SystemRandom().getrandbits(62)
        self._seed = None
        self._batch.reset([seed + k for k in range(self.num_envs)])
        return self._obs(), self._info()

    def step(self, actions):
        self._batch.step(np.asarray(actions, dtype=np.int64).reshape(self.num_envs, 5))
        b = self._batch
        return self._obs(), b.reward, b.terminated, b.truncated, self._info()

    def game(self, k):
        """Env k's Game of the current episode (reading only)."""
        return self._batch.game(k)

    def recording(self, k):
        return self._batch.recording(k) or None

    def close(self):
        self._batch.close()

    def _obs(self):
        b = self._batch
        obs = {"entities": b.entities, "count": b.count, "clans": b.clans, "game": b.game_figures}
        if b.frame is not None:
            obs["frame"] = b.frame
        return obs

    def _info(self):
        b = self._batch
        return {"action_mask": b.kind_mask, "code_mask": b.code_mask, "outcome": b.outcome}
