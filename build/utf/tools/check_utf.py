#!/usr/bin/env python3
"""Reads the sample @UTF table that UtfSampleWriter writes with Python's struct module alone and checks
its layout and values, so the writer is checked by a reader that shares none of its code."""
import os
import struct
import subprocess
import sys
import tempfile

WIDTHS = [1, 1, 2, 2, 4, 4, 8, 8, 4, 8, 4, 8, 16]
FORMATS = {0: ">B", 1: ">b", 2: ">H", 3: ">h", 4: ">I", 5: ">i", 6: ">Q", 7: ">q", 8: ">f", 9: ">d"}


def cstring(pool, offset):
    end = pool.index(b"\0", offset)
    return pool[offset:end].decode("utf-8")


def parse(table):
    """Returns (name, encoding, rows as lists of dicts, per-column storage kinds), checking the layout."""
    assert table[0:4] == b"@UTF", "magic"
    size, reserved, encoding, rows_off, strings_off, data_off, name_off, ncols, width, nrows = struct.unpack(
        ">IBBHIIIHHI", table[4:32])
    assert reserved == 0 and name_off == 0
    assert size % 4 == 0 and size + 8 <= len(table), "table size"
    base = 8
    assert base + rows_off + nrows * width == base + strings_off, "string pool follows the rows"
    assert strings_off <= data_off <= size
    strings = table[base + strings_off: base + data_off]
    data = table[base + data_off: base + size]
    name = cstring(strings, 0)
    pos = 32
    columns = []
    for _ in range(ncols):
        flag = table[pos]
        pos += 1
        kind = flag & 0x0F
        assert kind < len(WIDTHS), "type code"
        assert (flag & 0x60) in (0x20, 0x40), "storage kind"
        column_name = ""
        if flag & 0x10:
            column_name = cstring(strings, struct.unpack(">I", table[pos:pos + 4])[0])
            pos += 4
        constant = None
        if flag & 0x20:
            constant = table[pos:pos + WIDTHS[kind]]
            pos += WIDTHS[kind]
        columns.append((column_name, kind, flag & 0x60, constant))
    assert pos == base + rows_off, "rows follow the descriptors"
    assert width == sum(WIDTHS[k] for _, k, s, _ in columns if s == 0x40), "row width"

    def value(kind, raw):
        if kind in FORMATS:
            return struct.unpack(FORMATS[kind], raw)[0]
        if kind == 10:
            return cstring(strings, struct.unpack(">I", raw)[0])
        if kind == 11:
            offset, length = struct.unpack(">II", raw)
            assert offset + length <= len(data), "data block inside the pool"
            return data[offset:offset + length] if length else b""
        return raw

    rows = []
    for r in range(nrows):
        row_pos = base + rows_off + r * width
        row = {}
        for column_name, kind, storage, constant in columns:
            if storage == 0x20:
                row[column_name] = value(kind, constant)
            else:
                row[column_name] = value(kind, table[row_pos:row_pos + WIDTHS[kind]])
                row_pos += WIDTHS[kind]
        rows.append(row)
    return name, encoding, rows, {c[0]: c[2] for c in columns}, data_off, size


def main():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sample.utf")
        subprocess.run([sys.argv[1], path], check=True)
        with open(path, "rb") as f:
            table = f.read()
    assert len(table) % 32 == 0, "table alignment"
    name, encoding, rows, storage, data_off, size = parse(table)
    assert (name, encoding, len(rows)) == ("Header", 1, 1), (name, encoding, len(rows))
    assert (8 + data_off) % 32 == 0, "data pool aligned"
    row = rows[0]
    assert row["Name"] == "Sample" and row["Count"] == 3 and row["Big"] == -5000000000, row
    assert row["Ratio"] == 0.125 and row["Empty"] == b"", row
    assert all(kind == 0x40 for kind in storage.values()), "one row: every column per row"

    name, encoding, inner, storage, _, inner_size = parse(row["Inner"])
    assert inner_size + 8 == len(row["Inner"]), "exact-size nested table"
    assert (name, encoding) == ("Inner", 1)
    assert storage == {"Id": 0x40, "Kind": 0x20, "Label": 0x40, "Gain": 0x40}, storage
    assert [r["Id"] for r in inner] == [0x100, 0x101, 0x102]
    assert [r["Kind"] for r in inner] == [7, 7, 7]
    assert [r["Label"] for r in inner] == ["a", "bb", "ccc"]
    assert [r["Gain"] for r in inner] == [0.0, 0.5, 1.0]
    print("@UTF sample checked")


if __name__ == "__main__":
    main()
