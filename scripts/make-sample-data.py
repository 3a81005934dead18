#!/usr/bin/env python3
"""Writes the bundled samples: fare data files under sample/fare/, announcement files under
sample/tape/ and the sounds under sample/sound/. The committed files are what the program
reads; run this only to change them.

The routes, stops and companies are made up. Every sound is made here: the WAV files with
Python's wave module, the MIDI file byte by byte. The MP3 file is encoded from a generated WAV
by `lame` (Debian package `lame`); without it the committed MP3 is kept as it is.

sample/settings.json (the first-run settings of scripts/run.sh) relies on what is written
here: the step sound chosen by Col(42) (SndStepColumn 41, counted from 0), the stop number of
Col(41) in cell 40 (InfoColColumn 40, InfoColCell 39), and the sound file names.

    python3 scripts/make-sample-data.py
"""

import math
import pathlib
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

ROOT = pathlib.Path(__file__).resolve().parent.parent
SAMPLE = ROOT / "sample"

TICKETS = 40           # fare cells on the board
COLUMNS = 150          # data columns of a record
MAX_SHOWN = 999        # a cell shows three digits
INFO_STOP_NUMBER = 41  # Col(41): stop number, for an information digit
STEP_SOUND = 42        # Col(42): step sound 1 (ordinary), 2 (major stop), 3 (terminal)


# ---------------------------------------------------------------------------------------
# Routes


class Stop:
    def __init__(self, name, km, issues=True, major=False, guide=None, spoken=None):
        self.name = name      # as the stop-name display shows it
        self.spoken = spoken or name  # as the announcements say it
        self.km = km          # from the first stop
        # A ticket number of its own; a stop without one hands out the number of the stop
        # before, whose fares count from there (the terminal too, where nobody boards).
        self.issues = issues
        self.major = major    # step sound 2 instead of 1
        self.guide = guide    # a second announcement after "次は、…です。"


class Route:
    def __init__(self, number, stops, greeting, tape_name=None, late_night=False):
        self.number = number
        self.stops = stops
        self.greeting = greeting
        self.tape_name = tape_name or f"{number}tp.csv"
        self.late_night = late_night  # run with 深夜料金: every fare doubled


GET_OFF = "お降りの方は、お近くのボタンでお知らせください。"

ROUTE_123 = Route(123, [
    Stop("中央駅", 0.0, major=True),
    Stop("本町", 0.6),
    Stop("市役所前", 1.3, major=True, guide="市役所へお越しの方は、次でお降りください。"),
    Stop("県庁前（北口）", 1.9, spoken="県庁前、北口"),
    Stop("中央図書館前", 2.7),
    Stop("栄町三丁目", 3.4),
    Stop("市立総合病院前", 4.5, major=True, guide=GET_OFF),
    Stop("桜ヶ丘", 5.3, issues=False),  # ticket 7, as 市立総合病院前
    Stop("緑が丘団地入口", 6.1),
    Stop("北高校前", 6.8),
    Stop("表町", 7.4),
    Stop("西の宮神社前", 8.2),
    Stop("運動公園", 9.0, major=True, guide="運動公園へお越しの方は、次でお降りください。"),
    Stop("新町二丁目", 9.9),
    Stop("工業団地中央", 10.8),
    Stop("県立大学正門前", 11.6, major=True, guide=GET_OFF),
    Stop("青葉台ニュータウン", 12.5),
    Stop("青葉台車庫", 13.1, issues=False),
], "ご乗車ありがとうございます。このバスは、市役所前、県立大学経由、青葉台車庫行きです。")

# Named as the options dialog writes the suffix, to show the name is matched case-blind.
ROUTE_8 = Route(8, [
    Stop("港町", 0.0, major=True),
    Stop("国際空港第２ターミナル", 2.4, major=True,
         guide="国際線をご利用の方は、次でお降りください。"),
    Stop("海浜公園（東口）", 3.8, spoken="海浜公園東口"),
    # Half-width characters go two to a cell: an even run keeps 前 whole.
    Stop("ｼｰｻｲﾄﾞﾊﾟｰｸ前", 4.6, spoken="シーサイドパーク前"),
    Stop("展示場正門", 5.9, major=True, guide="国際展示場へお越しの方は、次でお降りください。"),
    Stop("港町車庫", 7.2, issues=False),
], "ご乗車ありがとうございます。このバスは、国際空港経由、港町車庫行きです。", tape_name="8Tp.csv")

# The late-night bus: its fares, doubled by 深夜料金, still fit three digits.
ROUTE_24 = Route(24, [
    Stop("中央駅（南口）", 0.0, major=True, spoken="中央駅南口"),
    Stop("栄町三丁目", 2.1),
    Stop("市立総合病院前", 3.8, major=True, guide=GET_OFF),
    Stop("ひだまりの湯。", 5.6, spoken="ひだまりの湯",
         guide="ひだまりの湯は、深夜二時まで営業しています。"),
    Stop("緑が丘団地入口", 7.3),
    Stop("北高校前", 8.4),
    Stop("青葉台ニュータウン", 10.2, major=True, guide=GET_OFF),
    Stop("青葉台車庫", 10.9, issues=False),
], "ご乗車ありがとうございます。このバスは、深夜バス、青葉台車庫行きです。"
   "深夜バスの運賃は、通常の二倍です。", late_night=True)

ROUTES = [ROUTE_123, ROUTE_8, ROUTE_24]
EMPTY_ROUTE = 999  # a route not yet registered: a fare file with no records


def fare(km):
    """170 yen for the first 2 km, then 26 yen a km, rounded up to 10 yen."""
    yen = 170 + max(0.0, km - 2.0) * 26
    return int(-(-yen // 10) * 10)


def check_name(name):
    """The stop-name display cuts the Shift-JIS bytes two by two from the start, so every run
    of single-byte characters must be even: an odd one would split the next character."""
    run = 0
    for ch in name:
        if len(ch.encode("cp932")) == 1:
            run += 1
            continue
        if run % 2:
            sys.exit(f"{name}: {run} half-width characters before {ch}")
        run = 0
    if run % 2:
        sys.exit(f"{name}: {run} half-width characters at the end")


def fare_records(route):
    stops = route.stops
    issued_at = {}  # ticket number -> index of the stop that issues it first
    seiri = []      # the ticket number taken at each stop
    for i, stop in enumerate(stops):
        check_name(stop.name)
        if stop.issues or i == 0:
            issued_at[len(issued_at) + 1] = i
        seiri.append(len(issued_at))
    if len(issued_at) > TICKETS:
        sys.exit(f"route {route.number}: more tickets than cells")
    if any(b.km <= a.km for a, b in zip(stops, stops[1:])):
        sys.exit(f"route {route.number}: the distances must rise")

    records = []
    for r, stop in enumerate(stops):
        cols = [0] * COLUMNS
        for k, s in issued_at.items():
            # A ticket issued here or further on has no fare yet: 0 leaves its cell blank.
            if s < r:
                cols[k - 1] = fare(stop.km - stops[s].km)
        # Any route may be run with the late-night switch on, so doubled fares must fit too.
        highest = max(cols[:TICKETS]) * 2
        if highest > MAX_SHOWN:
            sys.exit(f"route {route.number}: {highest} yen does not fit a cell")
        cols[INFO_STOP_NUMBER - 1] = r + 1
        last = r == len(stops) - 1
        cols[STEP_SOUND - 1] = 3 if last else (2 if stop.major else 1)
        records.append((stop.name, seiri[r], cols))
    return records


def write_fare_file(path, records):
    out = bytearray(struct.pack("<h", len(records)))
    for name, seiri, cols in records:
        encoded = name.encode("cp932")
        out += struct.pack("<H", len(encoded)) + encoded
        out += struct.pack("<h", seiri)
        out += struct.pack("<150h", *cols)
    path.write_bytes(bytes(out))


def announcements(route):
    """One line per press of 送り: "text",stepflag,soundflag. A line with the step flag moves the
    fares on to its stop; the sound flag picks the chime before it (2 greeting, 1 next stop,
    3 terminal, 0 none)."""
    lines = [(route.greeting, 0, 2)]
    stops = route.stops
    for i, stop in enumerate(stops[1:], start=1):
        if i == len(stops) - 1:
            lines.append((f"終点、{stop.spoken}です。ご乗車ありがとうございました。"
                          "お忘れ物のないよう、ご注意ください。", 1, 3))
            break
        lines.append((f"次は、{stop.spoken}です。", 1, 1))
        if stop.guide:
            lines.append((stop.guide, 0, 0))
    return lines


def write_tape_file(path, lines):
    for text, _, _ in lines:
        if '"' in text:
            sys.exit(f"a quote in {text}")
    text = "".join(f'"{t}",{step},{snd}\r\n' for t, step, snd in lines)
    path.write_bytes(text.encode("cp932"))


# ---------------------------------------------------------------------------------------
# Sounds

RATE = 22050
PEAK = 0.55  # of full scale: soft beside the announcement voice

# A bell-like tone: partial (times the pitch), loudness, how much faster it dies away.
BELL = [(1.0, 1.0, 1.0), (2.0, 0.30, 1.8), (3.0, 0.10, 2.6), (4.2, 0.04, 3.5)]
PURE = [(1.0, 1.0, 1.0), (2.0, 0.08, 2.0)]

C5, D5, E5, F5, G5, A5, B5, C6, E6 = (
    523.25, 587.33, 659.26, 698.46, 783.99, 880.00, 987.77, 1046.50, 1318.51)


def render(length, notes, timbre=BELL):
    """notes: (start s, pitch Hz, loudness, decay time s). Returns 16-bit samples."""
    n = int(length * RATE)
    buf = [0.0] * n
    attack = int(0.006 * RATE)
    for start, pitch, loud, tau in notes:
        first = int(start * RATE)
        for mult, amp, faster in timbre:
            f = pitch * mult
            if f >= RATE / 2:
                continue
            step = 2 * math.pi * f / RATE
            k = math.exp(-faster / (tau * RATE))
            env = loud * amp
            for i in range(first, n):
                j = i - first
                a = env * (0.5 - 0.5 * math.cos(math.pi * j / attack)) if j < attack else env
                buf[i] += a * math.sin(step * j)
                env *= k
    # The ring dies away over the last quarter second (a third of a shorter sound), so that
    # no sound stops short or with a click.
    fade = int(min(0.25, length / 3) * RATE)
    for i in range(n - fade, n):
        buf[i] *= 0.5 + 0.5 * math.cos(math.pi * (i - (n - fade)) / fade)
    top = max(abs(v) for v in buf) or 1.0
    return [int(round(v / top * PEAK * 32767)) for v in buf]


def write_wav(path, samples):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack(f"<{len(samples)}h", *samples))


def write_mp3(path, samples):
    lame = shutil.which("lame")
    if not lame:
        print(f"lame not found (Debian package lame): {path.name} kept as it is", file=sys.stderr)
        return
    with tempfile.TemporaryDirectory() as tmp:
        wav = pathlib.Path(tmp) / "in.wav"
        write_wav(wav, samples)
        subprocess.run([lame, "--quiet", "--noreplaygain", "-m", "m", "-b", "48",
                        str(wav), str(path)], check=True)


def vlq(value):
    """A MIDI variable-length quantity."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def write_midi(path, program, notes, end, ticks_per_quarter=480, tempo_us=500000):
    """A Standard MIDI File of format 0: one track on channel 1 at 120 beats a minute.
    notes: (start tick, end tick, key); at `end` every sound is cut, since the decoder plays
    on while any voice still rings."""
    events = [(0, bytes([0xC0, program])),
              (0, bytes([0xB0, 7, 127])),    # channel volume
              (0, bytes([0xB0, 11, 127]))]   # expression
    for start, stop, key in notes:
        events.append((start, bytes([0x90, key, 127])))
        events.append((stop, bytes([0x80, key, 0])))
    events.append((end, bytes([0xB0, 120, 0])))  # all sound off
    track = bytearray(vlq(0) + b"\xFF\x51\x03" + tempo_us.to_bytes(3, "big"))
    now = 0
    for tick, message in sorted(events, key=lambda e: e[0]):
        track += vlq(tick - now) + message
        now = tick
    track += vlq(0) + b"\xFF\x2F\x00"  # end of track
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks_per_quarter)
    path.write_bytes(header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track))


def write_sounds(folder):
    # Route set: two rising notes, E5 and C6, on the vibraphone of the General MIDI sound
    # font (960 ticks a second). It plays while the board shows 系統設定.
    write_midi(folder / "route.mid", program=11,
               notes=[(0, 576, 76), (240, 1152, 84)], end=1536)
    # Reset and keys: a short soft beep.
    write_wav(folder / "reset.wav", render(0.2, [(0.0, A5, 1.0, 0.07)], PURE))
    # Step to an ordinary stop, to a major stop, to the terminal.
    write_wav(folder / "step1.wav", render(0.35, [(0.0, E6, 1.0, 0.10)], PURE))
    write_wav(folder / "step2.wav", render(0.6, [
        (0.00, G5, 1.0, 0.15), (0.12, C6, 1.0, 0.20)], PURE))
    write_mp3(folder / "step3.mp3", render(1.2, [
        (0.00, C6, 1.0, 0.30), (0.15, G5, 0.9, 0.30), (0.30, E5, 0.9, 0.30),
        (0.45, C5, 1.0, 0.45)]))
    # Before an announcement: next stop (flag 1), greeting (flag 2), terminal (flag 3), and
    # the one chime for every announcement when the options choose it always.
    write_wav(folder / "chime1.wav", render(1.3, [(0.00, E5, 1.0, 0.50), (0.35, C5, 1.0, 0.60)]))
    write_wav(folder / "chime2.wav", render(1.5, [
        (0.00, C5, 0.9, 0.45), (0.20, E5, 0.9, 0.45), (0.40, G5, 0.9, 0.45),
        (0.60, C6, 1.0, 0.55)]))
    write_wav(folder / "chime3.wav", render(1.5, [
        (0.00, G5, 1.0, 0.45), (0.30, E5, 1.0, 0.45), (0.60, C5, 1.0, 0.60)]))
    write_wav(folder / "chime.wav", render(1.2, [(0.00, A5, 1.0, 0.45), (0.30, F5, 1.0, 0.55)]))


# ---------------------------------------------------------------------------------------


def main():
    fare_dir = SAMPLE / "fare"
    tape_dir = SAMPLE / "tape"
    sound_dir = SAMPLE / "sound"
    for folder in (fare_dir, tape_dir, sound_dir):
        folder.mkdir(parents=True, exist_ok=True)

    for route in ROUTES:
        write_fare_file(fare_dir / f"{route.number}.hy3", fare_records(route))
        write_tape_file(tape_dir / route.tape_name, announcements(route))
    write_fare_file(fare_dir / f"{EMPTY_ROUTE}.hy3", [])
    write_sounds(sound_dir)


if __name__ == "__main__":
    main()
