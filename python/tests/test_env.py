"""vekorath.Env and VecEnv: episodes, actions as input, ends, autoreset,
threads, pickling."""
import pickle
import struct

import numpy as np
import pytest

import vekorath
from conftest import several_threads
from random_agent import random_actions
from vekorath.env import CAMERA, HUD, NOOP, ORDER, SELECT, action

RECORD, BLOCK = 144, 154


def record_at(i):
    return 80 + (i - 1) * BLOCK


def situation(end):
    """A new galaxy's save changed so that its first tick ends the game: the
    player's fleet gone (defeat), or every planet the player's and every
    other clan's fleet gone (victory)."""
    saved = bytearray(vekorath.Game(seed=21).save())
    for i in range(1, 105):
        at = record_at(i)
        owner, = struct.unpack_from("<i", saved, at + 20)
        if end == "defeat" and owner == 1:
            saved[at + 1] = 0
        if end == "victory":
            if i <= 80:
                struct.pack_into("<i", saved, at + 20, 1)
            elif owner != 1:
                saved[at + 1] = 0
    return bytes(saved)


def test_an_episode_plays_a_players_commands():
    env = vekorath.Env(seed=5, step_ticks=4)
    obs, info = env.reset()
    assert env.observation_space.contains(obs)
    assert env.action_space.contains(env.action_space.sample())
    E = {n: k for k, n in enumerate(vekorath.ENTITY_FIELDS)}
    fleet = obs["entities"][: obs["count"]]
    assert obs["count"] == 3 and list(fleet[:, E["owner"]]) == [1, 1, 1]
    # Nothing selected yet: no order to give, no formation; the HUD offers Home.
    assert list(info["action_mask"]) == [True, True, False, True, False, False, True, True]
    xs, ys = fleet[:, E["x"]], fleet[:, E["y"]]
    obs, reward, terminated, truncated, info = env.step(
        action(SELECT, xs.min() - 30, ys.min() - 30, xs.max() + 30, ys.max() + 30))
    assert obs["game"][0] == 5 and reward == 0 and not terminated and not truncated
    assert obs["game"][9] == 3, "the fleet is selected"
    assert info["action_mask"][ORDER] and info["action_mask"][5]
    assert info["code_mask"][16:20].all(), "the four formations are offered"
    target = (int(xs.mean()) + 3000, int(ys.mean()) + 2000)
    obs, *_ = env.step(action(ORDER, *target))
    game = env.game
    o = game.objects()
    ordered = [i for i in fleet[:, E["index"]] if o["selected"][i]]
    assert ordered and all(abs(o["orderX"][i] - target[0]) < 400 for i in ordered)
    # The camera jumps by the minimap: 512 units a pixel.
    obs, *_ = env.step(action(CAMERA, 40000, 30000))
    assert abs(obs["game"][7] + 512 - 40000) <= 512 and abs(obs["game"][8] + 384 - 30000) <= 512
    # A formation through its HUD button; Home by its code.
    obs, *_, info = env.step(action("formation", 0))
    assert len({o["destY"][i] for i in ordered}) == 1
    obs, *_ = env.step(action(HUD, 5))
    assert env.game.state()["cameraX"] == vekorath.Game(seed=5).state()["cameraX"]
    # Codes that leave the episode's game are never given.
    before = env.game.hash()
    env.step(action(HUD, 1))
    assert env.game.state()["gamesStarted"] == 1 and env.game.hash() != before
    with pytest.raises(ValueError):
        env.step(action(99))
    env.close()


@pytest.mark.parametrize("end,reward", [("defeat", -1.0), ("victory", 1.0)])
def test_the_end_of_a_game_ends_the_episode(end, reward):
    env = vekorath.Env(seed=1, load=situation(end))
    env.reset()
    obs, r, terminated, truncated, info = env.step(action(NOOP))
    assert (r, terminated, truncated, info["outcome"]) == (reward, True, False, end)
    assert obs["game"][0] == 1, "the episode stops at the tick that ended the game (the reset's)"
    with pytest.raises(ValueError):
        env.step(action(NOOP))
    env.reset()
    assert env.step(action(NOOP))[2]


def test_truncation_and_settings():
    env = vekorath.Env(seed=2, max_ticks=10, step_ticks=3, reward="score", render=True, entities=8)
    obs, _ = env.reset()
    assert obs["frame"].shape == (768, 1024, 3) and obs["entities"].shape == (8, 16)
    ends = [env.step(action(NOOP))[3] for _ in range(3)]
    assert ends == [False, False, True]
    assert env.game.ticks == 10
    for bad in (dict(reward="gold"), dict(step_ticks=0), dict(screen=(10, 10)), dict(colour=1),
                dict(load=b"x" * 10)):
        with pytest.raises(ValueError):
            vekorath.Env(**bad)


def test_an_env_travels_as_its_config():
    env = vekorath.make_env({"seed": 8, "step_ticks": 2, "entities": 32})
    copy = pickle.loads(pickle.dumps(env))
    assert isinstance(copy, vekorath.Env) and copy.config == env.config
    a, _ = env.reset()
    b, _ = copy.reset()
    assert all(np.array_equal(a[k], b[k]) for k in a)
    for e in (env, copy):
        e.step(action(CAMERA, 20000, 20000))
    assert env.game.hash() == copy.game.hash()


def run_vec(threads, steps=40):
    envs = vekorath.VecEnv(6, threads=threads, seed=30, step_ticks=3, max_ticks=60)
    rng = np.random.default_rng(4)
    obs, info = envs.reset()
    arrays = {k: id(v) for k, v in obs.items()}
    trace = []
    for _ in range(steps):
        obs, reward, terminated, truncated, info = envs.step(random_actions(rng, info, 6))
        assert {k: id(v) for k, v in obs.items()} == arrays, "the arrays are made once"
        trace.append((obs["entities"].copy(), obs["game"].copy(), reward.copy(), truncated.copy(),
                      [envs.game(k).hash() for k in range(6)]))
    envs.close()
    return trace


@several_threads
def test_vec_env_gives_the_same_games_on_any_number_of_threads():
    one, four = run_vec(1), run_vec(4)
    for a, b in zip(one, four):
        for x, y in zip(a, b):
            assert np.array_equal(x, y) if isinstance(x, np.ndarray) else x == y
    # max_ticks 60, the reset's tick and 3 a step: every env truncates at step 20 and starts again at step 21.
    truncated = np.array([t[3] for t in one])
    assert truncated[19].all() and not truncated[20].any()
    assert (np.array([t[1][:, 0] for t in one])[20] == 1).all()


def test_vec_env_resets_a_finished_episode_on_its_next_step():
    envs = vekorath.VecEnv(2, threads=1, seed=3, load=situation("defeat"))
    envs.reset()
    _, reward, terminated, _, info = envs.step(np.zeros((2, 5)))
    assert list(reward) == [-1, -1] and terminated.all() and list(info["outcome"]) == [-1, -1]
    obs, reward, terminated, _, _ = envs.step(np.zeros((2, 5)))
    assert list(reward) == [0, 0] and not terminated.any() and list(obs["game"][:, 0]) == [1, 1]
    assert [envs.game(k).seed for k in range(2)] == [5, 6]
    with pytest.raises(ValueError):
        envs.step(np.zeros((3, 5)))
