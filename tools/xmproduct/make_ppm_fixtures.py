#!/usr/bin/env python3
"""Writes the PPM test payloads of weather/tests/data with an independent
encoder: 7-Zip's PPMd (variant I, revision 1) as it stores files in ZIP
archives (Debian package 7zip, command 7zz).

A ZIP entry of that method holds a 2-byte parameter word and then the same
range-coded stream, end marker included, that a product payload carries after
its 3-byte header. The script makes a ZIP per case, takes the stream out of it
and writes it behind the payload header.

    tools/xmproduct/make_ppm_fixtures.py [output folder]
"""

import os
import random
import struct
import subprocess
import sys
import tempfile

STATIONS = ["KSEA", "KPDX", "KBFI", "KPAE", "KOLM", "KGEG", "KBOI", "KSFO", "KOAK", "KLAX",
            "KDEN", "KORD", "KJFK", "KBOS", "KATL", "KDFW", "KPHX", "KSLC", "KMSP", "KDTW"]
SKY = ["FEW", "SCT", "BKN", "OVC"]
WEATHER = ["", "", "", "-RA ", "RA ", "BR ", "-SN ", "HZ ", "TSRA ", "FG "]


def sample_reports(size, seed):
    """METAR-like lines: structured like real product text, varied enough to
    fill a 1 MB model long before the end."""
    rng = random.Random(seed)
    lines = []
    total = 0
    while total < size:
        station = rng.choice(STATIONS)
        day, hour, minute = rng.randint(1, 28), rng.randint(0, 23), rng.choice([53, 56, 0, 15])
        wind = "%03d%02dKT" % (rng.randrange(0, 360, 10), rng.randint(0, 35))
        if rng.random() < 0.2:
            wind = wind[:-2] + "G%02dKT" % rng.randint(20, 45)
        vis = rng.choice(["10SM", "7SM", "5SM", "3SM", "1 1/2SM", "1/2SM"])
        layers = " ".join("%s%03d" % (rng.choice(SKY), rng.randint(5, 250))
                          for _ in range(rng.randint(0, 3))) or "CLR"
        temp, dew = rng.randint(-20, 35), rng.randint(-25, 20)
        altimeter = "A%04d" % rng.randint(2900, 3080)
        remark = "RMK AO2 SLP%03d T%04d%04d" % (rng.randint(0, 999), rng.randint(0, 999), rng.randint(0, 999))
        line = "%s %02d%02d%02dZ %s %s %s%s %s/%s %s %s\n" % (
            station, day, hour, minute, wind, vis, rng.choice(WEATHER), layers,
            ("M%02d" % -temp) if temp < 0 else "%02d" % temp,
            ("M%02d" % -dew) if dew < 0 else "%02d" % dew, altimeter, remark)
        lines.append(line)
        total += len(line)
    return "".join(lines).encode("ascii")[:size]


def zip_stream(data, order, memory_mb, level, work):
    """The PPMd stream 7-Zip writes for data, and its restoration method."""
    source = os.path.join(work, "sample.txt")
    archive = os.path.join(work, "sample.zip")
    with open(source, "wb") as out:
        out.write(data)
    if os.path.exists(archive):
        os.remove(archive)
    subprocess.run(["7zz", "a", "-tzip", "-mm=PPMd", "-mx=%d" % level, "-mo=%d" % order,
                    "-mmem=%dm" % memory_mb, archive, source],
                   check=True, stdout=subprocess.DEVNULL)
    with open(archive, "rb") as f:
        zipped = f.read()
    if zipped[:4] != b"PK\x03\x04" or struct.unpack("<H", zipped[8:10])[0] != 98:
        raise SystemExit("7zz did not store the sample with PPMd")
    packed = struct.unpack("<I", zipped[18:22])[0]
    name_length, extra_length = struct.unpack("<HH", zipped[26:30])
    start = 30 + name_length + extra_length
    body = zipped[start:start + packed]
    word = struct.unpack("<H", body[:2])[0]
    if (word & 15) + 1 != order or ((word >> 4) & 0xFF) + 1 != memory_mb:
        raise SystemExit("unexpected PPMd parameters %04x" % word)
    return body[2:], word >> 12


def payload_header(order, memory_mb, method):
    return bytes([0x49, memory_mb - 1, (order - 1) | (method << 4)])


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "weather", "tests", "data")
    os.makedirs(folder, exist_ok=True)
    text = sample_reports(120000, 2024)
    with open(os.path.join(folder, "ppm-reports.txt"), "wb") as out:
        out.write(text)
    # Level 5 makes 7-Zip restart a full model, level 9 cut it off.
    cases = [("ppm-reports-o12-restart.ppm", 12, 5), ("ppm-reports-o16-cutoff.ppm", 16, 9)]
    with tempfile.TemporaryDirectory() as work:
        for name, order, level in cases:
            stream, method = zip_stream(text, order, 1, level, work)
            with open(os.path.join(folder, name), "wb") as out:
                out.write(payload_header(order, 1, method) + stream)
            print("%s: %d bytes, method %d" % (name, len(stream) + 3, method))


if __name__ == "__main__":
    main()
