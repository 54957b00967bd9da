#!/usr/bin/env python3
"""Reads a Klq stream file with struct alone: prints its header fields, checks the header's and every
frame's CRC-16 (a CRC over a whole header or frame comes out 0) and that the file holds exactly the
header and its frames. Prints one "key=value" per line; exits 1 when a check fails."""
import struct
import sys


def _table():
    table = []
    for i in range(256):
        crc = i << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x8005) if crc & 0x8000 else (crc << 1)
        table.append(crc & 0xFFFF)
    return table


TABLE = _table()


def crc16(data):
    """CRC-16/UMTS: polynomial 0x8005, initial 0, no reflection, no final inversion."""
    crc = 0
    for byte in data:
        crc = ((crc << 8) & 0xFFFF) ^ TABLE[(crc >> 8) ^ byte]
    return crc


def main(path):
    assert crc16(b"123456789") == 0xFEE8
    data = open(path, "rb").read()
    tag, major, minor, header_size = struct.unpack_from(">4sBBH", data, 0)
    fmt_tag, channels = struct.unpack_from(">4sB", data, 8)
    rate = int.from_bytes(data[13:16], "big")
    frames, delay, padding = struct.unpack_from(">IHH", data, 16)
    comp = struct.unpack_from(">4sHBBBBBBBBB", data, 24)
    fields = {
        "signature": tag.rstrip(b"\0").decode(),
        "version": "%d.%d" % (major, minor),
        "header_size": header_size,
        "fmt": fmt_tag.rstrip(b"\0").decode(),
        "channels": channels,
        "rate": rate,
        "frames": frames,
        "delay": delay,
        "padding": padding,
        "comp": comp[0].decode(),
        "frame_size": comp[1],
        "tracks": comp[4],
        "config": comp[5],
        "total_bands": comp[6],
        "base_bands": comp[7],
        "stereo_bands": comp[8],
        "bands_per_group": comp[9],
        "ms": comp[10],
    }
    pos = 40
    if data[pos:pos + 4] == b"loop":
        start, end, offset, pad = struct.unpack_from(">IIHH", data, pos + 4)
        fields.update(loop_start_frame=start, loop_end_frame=end, loop_start_offset=offset, loop_end_padding=pad)
        pos += 16
    fields["ciph_offset"] = pos
    fields["ciph"] = struct.unpack_from(">4sH", data, pos)[1] if data[pos:pos + 4] == b"ciph" else -1
    fields["pad_offset"] = pos + 6 if data[pos + 6:pos + 10] == b"pad\0" else -1
    fields["header_crc_ok"] = int(crc16(data[:header_size]) == 0)
    block = fields["frame_size"]
    bad = 0
    for f in range(frames):
        frame = data[header_size + f * block:header_size + (f + 1) * block]
        if len(frame) != block or frame[:2] != b"\xff\xff" or crc16(frame) != 0:
            bad += 1
    fields["bad_frames"] = bad
    fields["size_ok"] = int(len(data) == header_size + frames * block)
    for key, value in fields.items():
        print("%s=%s" % (key, value))
    ok = fields["header_crc_ok"] and not bad and fields["size_ok"]
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
