#!/usr/bin/env python3
# Listens to a recording of the disk audio driver (float32 stereo frames) for
# the real-window tests, with the standard library only:
#
#   listen.py find RAW RATE WAV FROM TO
#       Looks for the sound WAV (resampled to RATE) between the byte offsets
#       FROM and TO of the recording by normalised cross-correlation of the
#       left channel, and compares the best match with the best one over an
#       equally long stretch before FROM. Both are compared as first
#       differences (which favour the high tones of an effect over the music
#       below it), the sound over the start that holds 95 % of its energy.
#       Prints
#       "peak P at S s; elsewhere B; rms before R" (S in seconds from the
#       start of the recording, R the RMS of the two seconds before FROM).
#   listen.py rms RAW FROM TO
#       The RMS of both channels between two byte offsets.
#   listen.py onset RAW
#       The byte offset of the first frame that is not silent (-1: none).
#   listen.py levels RAW FROM [TO]
#       The levels of both channels from a byte offset (to the end, or TO):
#       "peak P dBFS D; full scale F of N (S %); rms R dBFS", full scale being
#       a sample of magnitude 0.999 or more (what a clamp leaves).
#   listen.py steady RAW SECONDS
#       How steady the level is over SECONDS from the first sound: the levels
#       of 5 ms windows of the left channel against their median, as
#       "5 ms levels: 1 % L dB, 99 % H dB of their median".
import array
import math
import operator
import os
import sys
import wave

FRAME = 8  # bytes of one float32 stereo frame


def read_left(path, first, last):
    """The left channel of the frames between two byte offsets."""
    first = max(0, first // FRAME * FRAME)
    with open(path, "rb") as f:
        f.seek(first)
        data = f.read(max(0, last - first) // FRAME * FRAME)
    samples = array.array("f")
    samples.frombytes(data)
    if sys.byteorder != "little":
        samples.byteswap()
    return samples[0::2]


def read_both(path, first, last):
    first = max(0, first // FRAME * FRAME)
    with open(path, "rb") as f:
        f.seek(first)
        data = f.read(max(0, last - first) // FRAME * FRAME)
    samples = array.array("f")
    samples.frombytes(data)
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def load_wav(path, rate):
    """A WAV file as mono floats at the given rate (linear interpolation)."""
    with wave.open(path) as w:
        channels, width, src = w.getnchannels(), w.getsampwidth(), w.getframerate()
        raw = w.readframes(w.getnframes())
    if width == 2:
        ints = array.array("h")
        ints.frombytes(raw)
        if sys.byteorder != "little":
            ints.byteswap()
        scale = 32768.0
    elif width == 1:
        ints = array.array("h", (b - 128 for b in raw))
        scale = 128.0
    else:
        raise SystemExit("%s: %d-byte samples are not read here" % (path, width))
    mono = [sum(ints[k:k + channels]) / (channels * scale) for k in range(0, len(ints), channels)]
    if src == rate:
        return array.array("f", mono)
    n = int(len(mono) * rate / src)
    out = array.array("f", bytes(4 * n))
    for k in range(n):
        t = k * src / rate
        i = int(t)
        f = t - i
        a = mono[i]
        b = mono[i + 1] if i + 1 < len(mono) else 0.0
        out[k] = a + (b - a) * f
    return out


def differences(samples):
    return array.array("f", (b - a for a, b in zip(samples, samples[1:])))


def loud_start(samples, share=0.95):
    """The start of a sound that holds the given share of its energy."""
    total = sum(x * x for x in samples)
    run = 0.0
    for k, x in enumerate(samples):
        run += x * x
        if run >= share * total:
            return samples[:k + 1]
    return samples


def best_match(signal, template):
    """(normalised correlation, offset) of the best match of template in signal."""
    m = len(template)
    if len(signal) < m:
        return 0.0, 0
    tnorm = math.sqrt(sum(x * x for x in template))
    if tnorm == 0:
        return 0.0, 0
    # Running sum of squares of the signal for the window norms.
    squares = [0.0]
    for x in signal:
        squares.append(squares[-1] + x * x)
    best, where = -1.0, 0
    for k in range(len(signal) - m + 1):
        energy = squares[k + m] - squares[k]
        if energy <= 1e-12:
            continue
        c = sum(map(operator.mul, template, signal[k:k + m])) / (tnorm * math.sqrt(energy))
        if c > best:
            best, where = c, k
    return best, where


def rms(samples):
    if not samples:
        return 0.0
    return math.sqrt(sum(x * x for x in samples) / len(samples))


def main(argv):
    if len(argv) >= 7 and argv[1] == "find":
        raw, rate, wav = argv[2], int(argv[3]), argv[4]
        first, last = int(argv[5]), int(argv[6])
        template = loud_start(differences(load_wav(wav, rate)))
        span = last - first + len(template) * FRAME
        peak, at = best_match(differences(read_left(raw, first, first + span)), template)
        # The same search over the stretch just before, where no click was made.
        other, _ = best_match(differences(read_left(raw, first - span - FRAME * rate // 2,
                                                    first - FRAME * rate // 2)), template)
        before = rms(read_both(raw, first - 2 * rate * FRAME, first))
        print("peak %.3f at %.3f s; elsewhere %.3f; rms before %.4f"
              % (peak, (first // FRAME + at) / rate, other, before))
    elif len(argv) >= 3 and argv[1] == "onset":
        samples = read_both(argv[2], 0, os.path.getsize(argv[2]))
        first = next((k for k, x in enumerate(samples) if x != 0.0), -1)
        print(first // 2 * FRAME if first >= 0 else -1)
    elif len(argv) >= 4 and argv[1] == "levels":
        last = int(argv[4]) if len(argv) >= 5 else os.path.getsize(argv[2])
        samples = read_both(argv[2], int(argv[3]), last)
        peak = max(map(abs, samples), default=0.0)
        full = sum(1 for x in samples if abs(x) >= 0.999)
        r = rms(samples)
        db = lambda v: 20 * math.log10(v) if v > 0 else -999.0
        print("peak %.4f dBFS %.2f; full scale %d of %d (%.3f %%); rms %.2f dBFS"
              % (peak, db(peak), full, len(samples), 100.0 * full / max(1, len(samples)), db(r)))
    elif len(argv) >= 4 and argv[1] == "steady":
        samples = read_left(argv[2], 0, os.path.getsize(argv[2]))
        first = next((k for k, x in enumerate(samples) if x != 0.0), 0)
        rate, window = 44100, 220
        part = samples[first:first + int(float(argv[3]) * rate)]
        levels = sorted(rms(part[k:k + window]) for k in range(0, len(part) - window + 1, window))
        if not levels or levels[len(levels) // 2] <= 0:
            raise SystemExit("listen.py steady: no sound")
        median = levels[len(levels) // 2]
        db = lambda v: 20 * math.log10(max(v, 1e-9) / median)
        print("5 ms levels: 1 %% %.1f dB, 99 %% %.1f dB of their median"
              % (db(levels[len(levels) // 100]), db(levels[-1 - len(levels) // 100])))
    elif len(argv) >= 5 and argv[1] == "rms":
        print("%.4f" % rms(read_both(argv[2], int(argv[3]), int(argv[4]))))
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
