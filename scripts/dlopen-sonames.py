#!/usr/bin/env python3
"""Prints the sonames an ELF file's .note.dlopen names (the ELF dlopen metadata), one a line,
sorted; exits 1 when it has no such note or the note is malformed."""
import json
import struct
import sys

NOTE_OWNER = b"FDO\0"
NOTE_TYPE = 0x407C0C0A


def section(elf, name):
    # 64-bit little-endian ELF: the section headers and their names' string table.
    if elf[:6] != b"\x7fELF\x02\x01":
        raise ValueError("not a 64-bit little-endian ELF file")
    shoff, = struct.unpack_from("<Q", elf, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", elf, 0x3A)
    headers = [struct.unpack_from("<IIQQQQ", elf, shoff + i * shentsize) for i in range(shnum)]
    names = headers[shstrndx]
    for name_at, _, _, _, offset, size in headers:
        start = names[4] + name_at
        if elf[start:elf.index(b"\0", start)] == name:
            return elf[offset:offset + size]
    raise ValueError("no section " + name.decode())


def sonames(notes):
    found = set()
    at = 0
    while at + 12 <= len(notes):
        owner_size, text_size, kind = struct.unpack_from("<III", notes, at)
        at += 12
        owner = notes[at:at + owner_size]
        at += (owner_size + 3) // 4 * 4
        text = notes[at:at + text_size]
        at += (text_size + 3) // 4 * 4
        if owner != NOTE_OWNER or kind != NOTE_TYPE:
            raise ValueError("a note that is not FDO's dlopen note")
        for feature in json.loads(text.rstrip(b"\0")):
            found.update(feature["soname"])
    return sorted(found)


def main():
    try:
        with open(sys.argv[1], "rb") as file:
            names = sonames(section(file.read(), b".note.dlopen"))
    except (OSError, ValueError, KeyError, TypeError) as error:
        print(f"{sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    if not names:
        print(f"{sys.argv[1]}: the dlopen note names no library", file=sys.stderr)
        return 1
    print("\n".join(names))
    return 0


if __name__ == "__main__":
    sys.exit(main())
