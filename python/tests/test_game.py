"""vekorath.Game: the driver's game, its input, its readings and its saves."""
import hashlib
import struct

import numpy as np
import pytest

import vekorath
from conftest import EVENTS

TICKS = 300


def play_events(game, events, ticks):
    """Delivers each event after its number of steps, as the driver does."""
    k = 0
    for step in range(ticks + 1):
        while k < len(events) and events[k][0] == step:
            game.send(events[k][1])
            k += 1
        if step < ticks:
            game.step()


def read_bmp_rgb(path):
    data = path.read_bytes()
    offset, = struct.unpack_from("<I", data, 10)
    w, h = struct.unpack_from("<ii", data, 18)
    row = (w * 3 + 3) & ~3
    pixels = np.frombuffer(data, dtype=np.uint8, offset=offset, count=row * abs(h)).reshape(abs(h), row)
    bgr = pixels[:, : w * 3].reshape(abs(h), w, 3)
    if h > 0:
        bgr = bgr[::-1]  # bottom-up rows
    return bgr[:, :, ::-1]


def test_same_seed_and_events_give_the_drivers_game(headless, tmp_path):
    events = tmp_path / "events.txt"
    events.write_text("".join(f"at {t} {line}\n" for t, line in EVENTS))
    save, frame = tmp_path / "driver.gma", tmp_path / "driver.bmp"
    headless("--seed", 7, "--events", events, "--ticks", TICKS, "--save", save, "--frame", frame)
    game = vekorath.Game(seed=7)
    play_events(game, EVENTS, TICKS)
    assert game.ticks == TICKS
    assert game.save() == save.read_bytes()
    assert game.hash() == hashlib.sha256(save.read_bytes()).hexdigest()
    # The frame view (no copy, red first) shows the driver's last frame.
    assert np.array_equal(game.frame(), read_bmp_rgb(frame))


def test_readings_are_live_read_only_views_of_the_game():
    game = vekorath.Game(seed=3)
    objects, fog, clans = game.objects(), game.fog(), game.clans()
    assert "gap6" not in objects and len(objects) == 48
    assert all(a.shape == (10000,) for a in objects.values())
    assert objects["heading"].dtype == np.float32 and objects["kind"].dtype == np.uint8
    # The starting fleets: each clan's colonizer at 80 + clan.
    assert list(objects["kind"][81:89]) == [3] * 8 and list(objects["owner"][81:89]) == list(range(1, 9))
    x_before = objects["x"][89]
    explored_before = int((fog == 0).sum())
    game.step(20)
    assert objects["x"][89] != x_before, "a view follows the game"
    assert (fog == 0).sum() > explored_before
    assert clans["clanFuel"].shape == (11,) and clans["clanFuel"][1] > 0
    with pytest.raises(ValueError):
        objects["x"][89] = 0
    with pytest.raises(ValueError):
        fog[0, 0] = 0
    assert game.minimap().shape == (128, 128, 3) and game.frame().shape == (768, 1024, 3)
    state = game.state()
    assert state["ticks"] == 20 and state["tmrMainEnabled"] and state["year"] >= 3123


def test_a_view_keeps_its_game_alive():
    game = vekorath.Game(seed=5)
    game.step(2)
    frame, x = game.frame(), game.objects()["x"]
    expected = int(frame.sum())
    del game
    assert int(frame.sum()) == expected and x[81] != 0


@pytest.mark.parametrize("call", [
    lambda g: g.mouse_down("up", 1, 1),
    lambda g: g.mouse_up("left", 1, 1, double=True),
    lambda g: g.key_down(0),
    lambda g: g.key_down(256),
    lambda g: g.key_up(-1),
    lambda g: g.mouse_wheel(1200001),
    lambda g: g.text("two\nlines"),
    lambda g: g.send("mouse-down left 1"),
    lambda g: g.send("explode 1 2"),
    lambda g: g.send("key-down 13\nkey-down 13"),
    lambda g: g.send("at 3 key-down 13"),
    lambda g: g.step(-1),
    lambda g: g.record("/nonexistent/folder/game.rec"),
])
def test_bad_input_raises_and_changes_nothing(call):
    game = vekorath.Game(seed=2)
    game.step(3)
    before = game.hash()
    with pytest.raises(ValueError):
        call(game)
    assert game.hash() == before


def test_loads_and_refused_loads(tmp_path):
    game = vekorath.Game(seed=9)
    game.step(50)
    saved = game.save()
    assert len(saved) == vekorath.SAVED_GAME_SIZE
    path = tmp_path / "game.gma"
    path.write_bytes(saved)
    for load in (saved, path, str(path)):
        assert vekorath.Game(seed=1, load=load).hash() == game.hash()
    short = tmp_path / "short.gma"
    short.write_bytes(saved[:1000])
    bad_camera = bytearray(saved)
    bad_camera[0:4] = struct.pack("<i", -10**9)
    for load, why in ((saved[:1000], "1000 bytes"), (short, "1000 bytes"), (bytes(bad_camera), "camera"),
                      (tmp_path / "missing.gma", ""), (b"", "0 bytes")):
        with pytest.raises(ValueError, match=why):
            vekorath.Game(load=load)
    with pytest.raises(ValueError):
        vekorath.Game(screen=(100, 100))


def test_a_recording_from_any_moment_replays_from_the_start(headless, tmp_path):
    """record() after play writes the game from its start (it began from a load here)."""
    start = vekorath.Game(seed=4)
    start.step(30)
    game = vekorath.Game(seed=12, load=start.save())
    play_events(game, EVENTS, 60)
    rec = tmp_path / "late.rec"
    game.record(rec)
    with pytest.raises(ValueError):
        game.record(tmp_path / "again.rec")
    game.step(1300)
    final = game.hash()
    game.close()
    with pytest.raises(ValueError):
        game.step()
    text = rec.read_text()
    body = [line for line in text.splitlines() if line.startswith("at ")]
    assert " loaded 2589366 " in body[1] and text.endswith(" end\n")
    out = headless("--replay", rec, "--save", tmp_path / "replayed.gma")
    assert "checkpoint 1200" in out.stdout and f"checkpoint 1360 {final} matches" in out.stdout
    assert "replayed to the end at tick 1360: 2 checkpoints match" in out.stdout
