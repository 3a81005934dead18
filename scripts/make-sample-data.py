#!/usr/bin/env python3
"""Writes the bundled sample routes: fare data files under sample/fare/ and announcement
files under sample/tape/. The committed files are what the program reads; run this only to
change them. The routes, stops and companies are made up.

    python3 scripts/make-sample-data.py
"""

import pathlib
import struct
import sys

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
    """170 yen for the first 2 km, then 30 yen a km, rounded up to 10 yen."""
    yen = 170 + max(0.0, km - 2.0) * 30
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
        highest = max(cols[:TICKETS]) * (2 if route.late_night else 1)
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


def main():
    fare_dir = SAMPLE / "fare"
    tape_dir = SAMPLE / "tape"
    for folder in (fare_dir, tape_dir):
        folder.mkdir(parents=True, exist_ok=True)

    for route in ROUTES:
        write_fare_file(fare_dir / f"{route.number}.hy3", fare_records(route))
        write_tape_file(tape_dir / route.tape_name, announcements(route))
    write_fare_file(fare_dir / f"{EMPTY_ROUTE}.hy3", [])


if __name__ == "__main__":
    main()
