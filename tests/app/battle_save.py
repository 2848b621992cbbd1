#!/usr/bin/env python3
# Turns a saved game into one with a battle in view, for the real-window
# tests: four of the player's cruisers (two Zerkovan-51, a Moltres-72, a
# Gengar-01; selected) face five of clan 2 at close range, each with a target
# on the other side, in the middle of the saved view, with the fog cleared
# round them.
#
#   battle_save.py IN.gma OUT.gma
#
# The file is the game's own: scalars, then objects 1..9999 as 144-byte
# records each followed by 10 group bytes, boxes, clan stocks and the fog.
import struct
import sys

SIZE = 2589366
OBJECTS = 80
BLOCK = 154
FOG = 1540790

# Field offsets in the 144-byte record.
ALIVE, FIRING, SELECTED, THRUSTING = 1, 2, 3, 4
FORCE, MAXFORCE, DIRECTION, OWNER, DAMAGE = 8, 12, 16, 20, 24
MAXSPEED, SPEEDLIMIT, SPEED, ATTACK, LASTATTACKER, HEADING = 28, 32, 36, 40, 44, 48
DESTX, DESTY, ORDERX, ORDERY, X, Y, TARGET, ORDERTARGET = 52, 56, 60, 64, 68, 72, 76, 80
KIND, GUARDING, ORDERTIMER, ENGAGED, GUARDPLANET = 84, 128, 132, 136, 140

ZERKOVAN, MOLTRES, GENGAR = 2, 6, 7


def record(index, owner, kind, x, y, force, attack, target, selected):
    r = bytearray(144)
    r[ALIVE] = 1
    r[SELECTED] = selected
    struct.pack_into("<iiii", r, FORCE, force, force, 7, owner)
    struct.pack_into("<iiiii", r, MAXSPEED, 12, 12, 0, attack, 0)
    struct.pack_into("<f", r, HEADING, 0.0)
    struct.pack_into("<iiiiiiii", r, DESTX, x, y, x, y, x, y, target, target)
    r[KIND] = kind
    struct.pack_into("<i", r, ORDERTIMER, 400)
    struct.pack_into("<i", r, GUARDPLANET, -1)
    return r


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    data = bytearray(open(argv[1], "rb").read())
    if len(data) != SIZE:
        raise SystemExit("%s: %d bytes, not a saved game" % (argv[1], len(data)))
    camera_x, camera_y, _, highest = struct.unpack_from("<iiii", data, 0)
    bx, by = camera_x + 470, camera_y + 360

    mine = [  # index, kind, dx, dy, force field, attack, target
        (105, MOLTRES, -90, -60, 900, 25, 110),
        (106, ZERKOVAN, -100, 20, 700, 15, 111),
        (107, GENGAR, -80, 90, 900, 20, 112),
        (108, ZERKOVAN, -150, -10, 700, 15, 113),
    ]
    theirs = [
        (110, ZERKOVAN, 60, -70, 150, 3, 105),
        (111, ZERKOVAN, 70, 10, 260, 3, 106),
        (112, MOLTRES, 50, 80, 420, 4, 107),
        (113, GENGAR, 110, 30, 600, 4, 108),
        (114, ZERKOVAN, 140, -40, 900, 3, 105),
    ]
    for owner, group in ((1, mine), (2, theirs)):
        for index, kind, dx, dy, force, attack, target in group:
            at = OBJECTS + (index - 1) * BLOCK
            data[at:at + 144] = record(index, owner, kind, bx + dx, by + dy, force, attack, target,
                                       1 if owner == 1 else 0)
            data[at + 144:at + BLOCK] = bytes(10)
    struct.pack_into("<i", data, 12, max(highest, 114))

    # The fog cleared over the whole view and a margin round it.
    for a in range((camera_x - 200) // 64, (camera_x + 1300) // 64):
        for b in range((camera_y - 200) // 64, (camera_y + 1000) // 64):
            if 0 <= a < 1024 and 0 <= b < 1024:
                data[FOG + 1024 * a + b] = 0
    open(argv[2], "wb").write(data)


if __name__ == "__main__":
    main(sys.argv)
