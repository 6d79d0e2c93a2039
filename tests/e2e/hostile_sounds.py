#!/usr/bin/env python3
"""Writes hostile sound files: hostile_sounds.py KIND FILE [BYTES].

zero-channels: a PCM WAV whose header says 0 channels (block size 0), then 4410 bytes of zeros.
one-hz: a 100-KB 16-bit PCM WAV at 1 sample a second.
flac-bomb: a FLAC of silence with its length left unknown, BYTES long (default 60000): each
12-byte frame decodes to 4096 stereo samples, so it promises hours of sound.
"""
import struct
import sys


def wav(channels, rate, bits, block, data):
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", 16) + fmt + b"data" + struct.pack("<I", len(data))
    return b"RIFF" + struct.pack("<I", len(body) + len(data)) + body + data


def crc(data, poly, width):
    value, top, mask = 0, 1 << (width - 1), (1 << width) - 1
    for byte in data:
        value ^= byte << (width - 8)
        for _ in range(8):
            value = ((value << 1) ^ poly if value & top else value << 1) & mask
    return value


def utf8_number(n):
    if n < 0x80:
        return bytes([n])
    if n < 0x800:
        return bytes([0xC0 | n >> 6, 0x80 | n & 0x3F])
    if n < 0x10000:
        return bytes([0xE0 | n >> 12, 0x80 | n >> 6 & 0x3F, 0x80 | n & 0x3F])
    return bytes([0xF0 | n >> 18, 0x80 | n >> 12 & 0x3F, 0x80 | n >> 6 & 0x3F, 0x80 | n & 0x3F])


def flac_bomb(size):
    # Stream information: blocks of 4096, 44100 Hz, 2 channels, 16 bits, 0 samples (unknown).
    info = struct.pack(">HH", 4096, 4096) + bytes(6)
    info += ((44100 << 44) | (1 << 41) | (15 << 36)).to_bytes(8, "big") + bytes(16)
    out = bytearray(b"fLaC" + bytes([0x80]) + len(info).to_bytes(3, "big") + info)
    frame = 0
    while len(out) < size:
        # Fixed block size 4096 (code 12), 44.1 kHz (9), two independent channels, 16 bits.
        header = bytes([0xFF, 0xF8, 0xC9, 0x18]) + utf8_number(frame)
        header += bytes([crc(header, 0x07, 8)])
        body = header + bytes([0x00, 0x00, 0x00]) * 2  # two constant subframes of value 0
        out += body + crc(body, 0x8005, 16).to_bytes(2, "big")
        frame += 1
    return bytes(out)


kind, file = sys.argv[1], sys.argv[2]
if kind == "zero-channels":
    content = wav(0, 44100, 16, 0, bytes(4410))
elif kind == "one-hz":
    content = wav(1, 1, 16, 2, bytes(100000))
elif kind == "flac-bomb":
    content = flac_bomb(int(sys.argv[3]) if len(sys.argv) > 3 else 60000)
else:
    sys.exit(f"unknown kind {kind}")
with open(file, "wb") as out:
    out.write(content)
