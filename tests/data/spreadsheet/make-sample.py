#!/usr/bin/env python3
"""Writes sample.xls from the record layout alone, so the writer's tests compare against bytes
that were not produced by the writer itself."""
import struct
import sys


def record(opcode, body):
    return struct.pack('<HH', opcode, len(body)) + body


def header(column, row, byte0=0, byte2=0):
    # 1-based column and row in, 0-based row then column out
    return struct.pack('<HHBBB', row - 1, column - 1, byte0, 0, byte2)


def label(column, row, text, byte2=0):
    data = text.encode('cp1252', errors='replace')[:255]
    return record(0x0004, header(column, row, 0, byte2) + bytes([len(data)]) + data)


BOTTOM_BORDER = 0x40
heading = ['Logged by', 'Project', 'Unit', 'Date', 'Time', 'Log Entry']
rows = [
    ['jdoe', 'project1.dpr', 'unit1', '12/22/2026', '05:27 PM', 'Café at 5 €, naïve'],
    ['ana', 'project1.dpr', 'main', '12/23/2026', '09:00 AM', 'Done → next ' + 'x' * 300],
]

out = record(0x0809, struct.pack('<HHH', 0x0000, 0x0010, 0x0000))
out += record(0x0000, struct.pack('<HHHH', 0, 1000, 0, 100))
out += record(0x0042, struct.pack('<H', 1252))
out += record(0x0031, struct.pack('<HHB', 200, 0, 5) + b'Arial')
out += record(0x0043, bytes(4))
for column, text in enumerate(heading, 1):
    out += label(column, 1, text, BOTTOM_BORDER)
for row, values in enumerate(rows, 2):
    for column, text in enumerate(values, 1):
        out += label(column, row, text)
# the other kinds of cell, with hidden + locked, shading + left border + centre + fill
out += record(0x0001, header(1, 4, 0xC0, 0x80 | 0x08 | 6))
out += record(0x0002, header(2, 4) + struct.pack('<H', 65535))
out += record(0x0003, header(3, 4, 0x40, 3) + struct.pack('<d', -0.1))
out += record(0x000A, b'')

with open(sys.argv[1] if len(sys.argv) > 1 else 'sample.xls', 'wb') as f:
    f.write(out)
