#!/usr/bin/env python3
"""Reads the sample QZN2 archive that Qzn2SampleWriter writes with Python's struct module alone and
checks its header, offsets, padding and contents, independently of our C++."""
import os
import struct
import subprocess
import sys
import tempfile


def main():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "sample.qdp")
        subprocess.run([sys.argv[1], path], check=True)
        with open(path, "rb") as f:
            archive = f.read()
    magic, version, offset_width, id_width, reserved, count, alignment, data_hash = struct.unpack(
        "<4sBBBBIHH", archive[:16])
    assert (magic, version, reserved) == (b"QZN2", 2, 0)
    assert (offset_width, id_width, count, alignment, data_hash) == (4, 4, 3, 32, 0xBEEF)
    ids = struct.unpack("<%dI" % count, archive[16:16 + 4 * count])
    assert ids == (2, 5, 9), ids
    header_size = 16 + count * id_width + (count + 1) * offset_width
    offsets = struct.unpack("<%dI" % (count + 1), archive[16 + 4 * count:header_size])
    assert offsets[0] == header_size and offsets[-1] == len(archive), offsets
    sizes = {2: 32, 5: 1, 9: 70}
    for i, content_id in enumerate(ids):
        start = -(-offsets[i] // alignment) * alignment
        assert archive[offsets[i]:start] == bytes(start - offsets[i]), "zeros before an aligned start"
        assert offsets[i + 1] - start == sizes[content_id]
        assert archive[start:offsets[i + 1]] == bytes([content_id]) * sizes[content_id]
    print("QZN2 sample checked")


if __name__ == "__main__":
    main()
