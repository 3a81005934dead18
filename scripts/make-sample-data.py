#!/usr/bin/env python3
"""Writes the bundled sample routes: fare data files under sample/fare/ and announcement
files under sample/tape/. The committed files are what the program reads; run this only to
change them."""

import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
TICKETS = 40          # fare cells on the board
COLUMNS = 150         # data columns of a record
INFO_STOP_NUMBER = 41  # Col(41): stop number, for an information digit
STEP_SOUND = 42        # Col(42): step sound 1 (ordinary), 2 (major stop), 3 (terminal)


def fare(km):
    """170 yen for the first 2 km, then 30 yen a km, rounded up to 10 yen."""
    yen = 170 + max(0.0, km - 2.0) * 30
    return int(-(-yen // 10) * 10)


def fare_records(stops):
    """stops: (name, km from the first stop, issues a ticket, major stop)."""
    seiri = []
    issued_at = {}  # ticket number -> index of the stop that issues it
    number = 0
    for i, (_, _, issues, _) in enumerate(stops):
        if issues:
            number += 1
            issued_at[number] = i
        seiri.append(number if issues else 0)
    records = []
    for r, (name, km, _, major) in enumerate(stops):
        cols = [0] * COLUMNS
        for k in range(1, TICKETS + 1):
            if k not in issued_at:
                continue  # a ticket this route never issues: blank cell
            s = issued_at[k]
            # A ticket issued here or further on has no fare yet.
            cols[k - 1] = fare(km - stops[s][1]) if s < r else -1
        cols[INFO_STOP_NUMBER - 1] = r + 1
        last = r == len(stops) - 1
        cols[STEP_SOUND - 1] = 3 if last else (2 if major else 1)
        records.append((name, seiri[r], cols))
    return records


def write_fare_file(path, records):
    out = bytearray(struct.pack("<h", len(records)))
    for name, seiri, cols in records:
        encoded = name.encode("cp932")
        out += struct.pack("<H", len(encoded)) + encoded
        out += struct.pack("<h", seiri)
        out += struct.pack("<150h", *cols)
    path.write_bytes(bytes(out))


def write_tape_file(path, lines):
    text = "".join(f'"{t}",{step},{snd}\r\n' for t, step, snd in lines)
    path.write_bytes(text.encode("cp932"))


def announcements(stops, greeting):
    lines = [(greeting, 0, 2)]
    for i, (name, _, _, major) in enumerate(stops[1:], start=1):
        if i == len(stops) - 1:
            lines.append((f"終点、{name}です。ご乗車ありがとうございました。", 1, 3))
            break
        lines.append((f"次は、{name}です。", 1, 1))
        if major:
            lines.append(("お降りの方は、お近くのボタンでお知らせください。", 0, 0))
    return lines


ROUTE_123 = [
    # name, km, issues a ticket, major stop
    ("中央駅", 0.0, True, True),
    ("本町", 0.6, True, False),
    ("市役所前", 1.3, True, True),
    ("県庁北口", 1.9, True, False),
    ("中央図書館前", 2.7, True, False),
    ("栄町三丁目", 3.4, True, False),
    ("市立総合病院前", 4.5, True, True),
    ("桜ヶ丘", 5.3, False, False),
    ("緑が丘団地入口", 6.1, True, False),
    ("北高校前", 6.8, True, False),
    ("表町", 7.4, True, False),
    ("西の宮神社前", 8.2, True, False),
    ("運動公園", 9.0, True, True),
    ("新町二丁目", 9.9, True, False),
    ("工業団地中央", 10.8, True, False),
    ("県立大学正門前", 11.6, True, True),
    ("青葉台ニュータウン", 12.5, True, False),
    ("青葉台車庫", 13.1, False, False),
]

ROUTE_8 = [
    ("港町", 0.0, True, True),
    ("国際空港第２ターミナル", 2.4, True, True),
    ("海浜公園東口", 3.8, True, False),
    ("ｼｰｻｲﾄﾞﾎﾃﾙ前", 4.6, True, False),
    ("展示場正門", 5.9, True, True),
    ("港町車庫", 7.2, False, False),
]


def main():
    fare_dir = ROOT / "sample" / "fare"
    tape_dir = ROOT / "sample" / "tape"
    fare_dir.mkdir(parents=True, exist_ok=True)
    tape_dir.mkdir(parents=True, exist_ok=True)

    write_fare_file(fare_dir / "123.hy3", fare_records(ROUTE_123))
    write_fare_file(fare_dir / "8.hy3", fare_records(ROUTE_8))
    write_fare_file(fare_dir / "999.hy3", [])  # a route not yet registered: count 0

    write_tape_file(tape_dir / "123tp.csv", announcements(
        ROUTE_123, "ご乗車ありがとうございます。このバスは、青葉台車庫行きです。"))
    # Named as the options dialog writes the suffix, to show the name is matched case-blind.
    write_tape_file(tape_dir / "8Tp.csv", announcements(
        ROUTE_8, "Thank you for riding, this bus goes to 港町車庫."))


if __name__ == "__main__":
    main()
