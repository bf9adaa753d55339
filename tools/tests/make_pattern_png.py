#!/usr/bin/env python3
"""Writes tools/tests/data/pattern.png, the picture the tile writer's test cuts:
48 x 32 pixels, one colour in the left 16 columns and 50 colours to the right."""
import os
import struct
import zlib

WIDTH, HEIGHT = 48, 32


def color(x, y):
    if x < 16:
        return 0x336699
    return ((x * 7 + y * 13) % 50) * 0x010203 & 0xFFFFFF


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)


rows = b''
for y in range(HEIGHT):
    rows += b'\x00' + b''.join(bytes([c >> 16 & 255, c >> 8 & 255, c & 255]) for c in (color(x, y) for x in range(WIDTH)))
png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 2, 0, 0, 0))
       + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'data', 'pattern.png')
with open(out, 'wb') as f:
    f.write(png)
