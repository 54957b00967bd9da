#!/usr/bin/env python3
"""Reads a Zqv file with struct alone and checks its layout: header fields, history area, loop
section, "(c)VYR", frame count, end marker and file size. Prints one line of facts and "OK", or the
first fault and exits 1."""
import struct
import sys


def check(path):
    data = open(path, "rb").read()
    sig, length, enc, block, bits, ch, rate, total, cutoff, version, cipher = struct.unpack_from(
        ">HHBBBBIIHBB", data, 0)
    start = length + 4
    facts = dict(size=len(data), start=start, channels=ch, rate=rate, total=total, cipher=cipher)
    if sig != 0x8000 or enc != 3 or block != 18 or bits != 4 or cutoff != 500 or version != 4:
        return facts, "header constants"
    if not 1 <= ch <= 8:
        return facts, "channel count"
    if data[start - 6:start] != b"(c)VYR":
        return facts, "signature"
    hist_end = 24 + 4 * max(2, ch)
    (loop_count,) = struct.unpack_from(">H", data, hist_end + 2)
    looping = loop_count == 1 and start >= hist_end + 24 + 6
    frames = (total + 31) // 32
    body_end = start + frames * ch * 18
    end_sig, rest = struct.unpack_from(">HH", data, body_end)
    marker = len(data) - body_end
    facts["frames"] = frames
    facts["marker"] = marker
    if end_sig != 0x8001 or rest != marker - 4 or any(data[body_end + 4:]):
        return facts, "end marker"
    if looping:
        lead, count, index, kind, ls, lsb, le, leb = struct.unpack_from(">HHHHIIII", data, hist_end)
        facts.update(lead_in=lead, loop_start=ls, loop_start_byte=lsb, loop_end=le, loop_end_byte=leb)
        if count != 1 or index != 0 or kind != 1 or lsb % 2048 or len(data) % 2048:
            return facts, "loop section"
        if lsb != start + (ls // 32) * ch * 18 or leb != start + ((le + 31) // 32) * ch * 18:
            return facts, "loop bytes"
    elif marker != 18:
        return facts, "end marker size"
    for off in range(start, body_end, 18):
        (word,) = struct.unpack_from(">H", data, off)
        if word & 0x8000 or (not any(data[off + 2:off + 18]) and word != 0):
            return facts, "block at %d" % off
    return facts, None


if __name__ == "__main__":
    facts, fault = check(sys.argv[1])
    print(" ".join("%s=%s" % kv for kv in sorted(facts.items())), "OK" if fault is None else "FAULT " + fault)
    sys.exit(0 if fault is None else 1)
