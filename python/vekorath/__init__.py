"""vekorath: the game's own code for programs that play it.

Game is one game driven by the player's input (mouse, keys, typed text) and
virtual time; Env and VecEnv are episodes of games shaped like Gymnasium's
environments; every game can be recorded and replayed by vekorath --replay.
"""
from ._vekorath import (CLAN_FIELDS, ENTITY_FIELDS, GAME_FIELDS, SAVED_GAME_SIZE, Game, InputError,
                        StartupError)
from .env import ACTIONS, Env, action, make_env
from .spaces import Box, Dict, Discrete, MultiDiscrete
from .vec_env import VecEnv

__all__ = ["Game", "Env", "VecEnv", "make_env", "action", "ACTIONS", "Box", "Dict", "Discrete",
           "MultiDiscrete", "InputError", "StartupError", "ENTITY_FIELDS", "CLAN_FIELDS", "GAME_FIELDS",
           "SAVED_GAME_SIZE"]

try:  # registered with Gymnasium only where it is installed
    import gymnasium as _gymnasium
except ImportError:
    _gymnasium = None
if _gymnasium is not None:
    try:
        _gymnasium.register(id="VEKorath-v0", entry_point="vekorath.env:Env")
    except Exception:  # already registered, or a Gymnasium that registers otherwise
        pass
