"""Env: one game as an episode, shaped like a Gymnasium environment, and
make_env, the plain factory a distributed trainer calls on each worker."""
import random

import numpy as np

from . import _vekorath
from .spaces import Box, Dict, MultiDiscrete

# The action kinds, in the order of an action's first value (README: the action table).
ACTIONS = ("noop", "select", "order", "hud", "build", "formation", "group", "camera")
NOOP, SELECT, ORDER, HUD, BUILD, FORMATION, GROUP, CAMERA = range(len(ACTIONS))

INT32 = (-2**31, 2**31 - 1)

DEFAULTS = dict(seed=None, screen=(1024, 768), step_ticks=4, max_ticks=72000, entities=256,
                reward="outcome", render=False, record_dir=None, load=None)


def action(kind, a=0, b=0, c=0, d=0):
    """An action as the array step() takes: kind (a name of ACTIONS or its
    number) and its four values."""
    if isinstance(kind, str):
        kind = ACTIONS.index(kind)
    return np.array([kind, a, b, c, d], dtype=np.int64)


def _settings(config):
    """The game settings of a config (all but the seed), checked for names."""
    unknown = set(config) - set(DEFAULTS)
    if unknown:
        raise ValueError(f"unknown setting {sorted(unknown)[0]!r}")
    full = {**DEFAULTS, **config}
    return full, {k: v for k, v in full.items() if k != "seed"}


def spaces_of(settings):
    """The observation and action spaces of the settings."""
    rows = int(settings["entities"])
    obs = {
        "entities": Box(*INT32, (rows, len(_vekorath.ENTITY_FIELDS)), np.int32),
        "count": Box(0, rows, (), np.int32),
        "clans": Box(*INT32, (8, len(_vekorath.CLAN_FIELDS)), np.int32),
        "game": Box(*INT32, (len(_vekorath.GAME_FIELDS),), np.int32),
    }
    if settings["render"]:
        w, h = settings["screen"]
        obs["frame"] = Box(0, 255, (h, w, 3), np.uint8)
    return Dict(obs), MultiDiscrete([len(ACTIONS), 65536, 65536, 65536, 65536])


def observation(batch, k, copy):
    """Environment k's observation in the batch's arrays (copied or not)."""
    take = (lambda a: a[k].copy()) if copy else (lambda a: a[k])
    obs = {"entities": take(batch.entities), "count": take(batch.count),
           "clans": take(batch.clans), "game": take(batch.game_figures)}
    if batch.frame is not None:
        obs["frame"] = take(batch.frame)
    return obs


class Env:
    """One game per episode. reset(seed) starts a new galaxy of that seed (the
    next seed when none is given); step(action) gives the action as the
    player's input and runs step_ticks ticks. Settings: screen, step_ticks,
    max_ticks (truncated there; 0 never), entities (rows of the entity table),
    reward ("outcome": +1 victory, -1 defeat; "score": the score's change),
    render (the frame in every observation), record_dir (every episode recorded
    there), load (every episode starts from this saved game: bytes or a path)."""

    metadata = {"render_modes": ["rgb_array"]}
    spec = None

    def __init__(self, **config):
        full, self._settings = _settings(config)
        self.config = {k: v for k, v in config.items()}
        self._batch = _vekorath.Batch(1, 1, dict(self._settings))
        self.observation_space, self.action_space = spaces_of(full)
        self.render_mode = "rgb_array"
        self._next_seed = full["seed"]
        self._started = False

    @property
    def unwrapped(self):
        return self

    @property
    def game(self):
        """The episode's Game (reading only: stepping it beside the Env
        would play it twice). None before the first reset."""
        return self._batch.game(0) if self._started else None

    def reset(self, seed=None, options=None):
        if seed is None:
            seed = self._next_seed if self._next_seed is not None else random.SystemRandom().getrandbits(63)
        self._next_seed = seed + 1
        self._batch.reset([seed])
        self._started = True
        return observation(self._batch, 0, True), self._info()

    def step(self, action):
        if not self._started:
            raise ValueError("reset() comes before step()")
        self._batch.step(np.asarray(action, dtype=np.int64).reshape(1, 5), autoreset=False)
        b = self._batch
        return (observation(b, 0, True), float(b.reward[0]), bool(b.terminated[0]), bool(b.truncated[0]),
                self._info())

    def render(self):
        """The frame the window would show now, (H, W, 3) RGB."""
        return None if not self._started else self.game.frame().copy()

    def close(self):
        self._batch.close()

    def _info(self):
        b = self._batch
        outcome = int(b.outcome[0])
        return {"action_mask": b.kind_mask[0].copy(), "code_mask": b.code_mask[0].copy(),
                "outcome": "victory" if outcome > 0 else "defeat" if outcome < 0 else "",
                "seed": self.game.seed, "recording": b.recording(0) or None}

    def __reduce__(self):
        # An Env travels as its config: the receiving process makes its own game.
        return (make_env, (self.config,))


def make_env(config=None):
    """The Env of a config dict (the settings of Env, and seed)."""
    return Env(**dict(config or {}))
