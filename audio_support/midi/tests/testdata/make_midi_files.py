#!/usr/bin/env python3
"""Writes the MIDI files the reader's tests load, byte by byte. Run from this folder."""
import struct


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def header(fmt, tracks, division, length=6):
    body = struct.pack(">HHH", fmt, tracks, division) + b"\0" * (length - 6)
    return b"MThd" + struct.pack(">I", length) + body


def chunk(tag, data):
    return tag + struct.pack(">I", len(data)) + data


def track(*events):
    return chunk(b"MTrk", b"".join(events))


def ev(delta, *data):
    return vlq(delta) + bytes(data)


def meta(delta, kind, payload):
    return vlq(delta) + bytes([0xFF, kind]) + vlq(len(payload)) + payload


def tempo(delta, micros):
    return meta(delta, 0x51, struct.pack(">I", micros)[1:])


END = meta(0, 0x2F, b"")


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


# Format 1: a conductor track, then a track with running status, velocity-0 note-offs, a data byte
# right after a meta event (it repeats the meta status) and registered-parameter controllers.
conductor = track(
    tempo(0, 500000), meta(0, 0x58, bytes([4, 2, 24, 8])), meta(0, 0x06, b"Intro"),
    tempo(480, 250000), tempo(480, 400000), meta(0, 0x06, b"Verse"), END)
lead = track(
    meta(0, 0x03, b"Lead"), meta(0, 0x04, b"Piano"), ev(0, 0xC0, 5),
    ev(0, 0x90, 60, 100),            # note 60 on
    ev(480, 60, 0),                  # running status: velocity 0 switches it off
    ev(0, 62, 90),                   # running status: note 62 on
    meta(0, 0x01, b"abc"), ev(0, 0x01, 3) + b"xyz",  # second text through the meta running status
    ev(480, 0x80, 62, 64),           # note 62 off
    ev(0, 0x90, 64, 80),
    ev(0, 0xB0, 101, 0), ev(0, 100, 0), ev(0, 6, 2),  # RPN 0/0 data 2
    ev(0, 38, 64),                                    # data LSB 64
    ev(0, 96, 0),                                     # increment
    ev(0, 0xE0, 0x00, 0x40),                          # pitch bend centre
    ev(960, 0x80, 64, 0),            # note 64 off at 1920
    END)
write("running_status.mid", header(1, 2, 480) + conductor + lead)

write("format2.mid", header(2, 1, 480) + track(END))
write("header_length8.mid", header(1, 1, 480, length=8) + track(END))
write("empty.mid", b"")
write("division0.mid", header(1, 1, 0) + track(ev(0, 0x90, 60, 100), ev(10, 0x80, 60, 0), END))

# Format 0: notes on channels 0 and 9; name and key signature land in the channel-0 track.
write("format0_channels.mid", header(0, 1, 96) + track(
    meta(0, 0x03, b"Song"), meta(0, 0x59, bytes([0xFE, 1])),
    ev(0, 0x99, 36, 100), ev(0, 0x90, 60, 100),
    ev(96, 0x89, 36, 0), ev(0, 0x80, 60, 0), END))
write("format0_drums_only.mid", header(0, 1, 96) + track(
    meta(0, 0x03, b"Song"), ev(0, 0x99, 36, 100), ev(96, 0x89, 36, 0), END))

# Two channels sound the same note number in one track: each note-off closes its own channel's note.
write("same_note_two_channels.mid", header(1, 2, 480) + track(END) + track(
    ev(0, 0x90, 60, 100), ev(100, 0x91, 60, 90), ev(100, 0x81, 60, 0), ev(300, 0x80, 60, 0), END))

# Note-ons never switched off, in a track with and one without completed notes.
write("pending_notes.mid", header(1, 3, 480) + track(END) + track(
    ev(0, 0x90, 60, 100), ev(100, 0x90, 62, 100), ev(100, 0x90, 64, 100), END) + track(
    ev(0, 0x90, 50, 100), ev(0, 0x90, 52, 100), ev(100, 0x80, 50, 0), ev(200, 0xB0, 7, 100), END))

# Chunk lengths: an unknown chunk before the tracks, a track whose chunk holds bytes after its End of
# Track, a tempo meta event of length 4 and a 200-byte sequencer-specific event.
padded = (ev(0, 0x90, 70, 100) + meta(0, 0x51, b"\x07\xA1\x20\x00") + meta(0, 0x7F, bytes(range(200)))
          + ev(10, 0x80, 70, 0) + END + ev(0, 0x90, 99, 100))
write("chunks.mid", header(1, 2, 480) + chunk(b"XFIH", b"\x90\x3C\x40" * 5) + track(END)
      + chunk(b"MTrk", padded) + chunk(b"MTrk", ev(0, 0x90, 71, 100) + ev(20, 0x80, 71, 0) + END))
