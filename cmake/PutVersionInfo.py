#!/usr/bin/python3
# Gives a program that NSIS made the version information of a compiled
# resource file (a .res from windres), in place of its own: NSIS puts one
# version information into both the installer and its uninstaller, and the
# uninstaller is to describe itself. The new information must fit where the
# old one is; then the NSIS check sum at the file's end is made anew, since
# NSIS checks every byte after the first 512 (python3-pefile reads the PE).
#   PutVersionInfo.py RESOURCES.res PROGRAM.exe
import struct
import sys
import zlib

import pefile

RT_VERSION = 16


def version_info_of(res_path):
    """The data of the first RT_VERSION resource in a .res file."""
    data = open(res_path, "rb").read()
    pos = 0
    while pos + 8 <= len(data):
        size, header_size = struct.unpack_from("<II", data, pos)
        # The type comes first in the header: 0xFFFF and a number, or a name.
        kind, number = struct.unpack_from("<HH", data, pos + 8)
        if kind == 0xFFFF and number == RT_VERSION:
            start = pos + header_size
            return data[start:start + size]
        pos += header_size + size
        pos += -pos % 4
    sys.exit(f"{res_path}: no version information")


def version_entry_of(pe):
    for kind in getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None) and pe.DIRECTORY_ENTRY_RESOURCE.entries or []:
        if kind.id == RT_VERSION:
            return kind.directory.entries[0].directory.entries[0].data.struct
    return None


def main(res_path, exe_path):
    info = version_info_of(res_path)
    pe = pefile.PE(exe_path)
    entry = version_entry_of(pe)
    if entry is None:
        sys.exit(f"{exe_path}: no version information to replace")
    if len(info) > entry.Size:
        sys.exit(f"{exe_path}: the new version information ({len(info)} bytes) "
                 f"does not fit in the old one's place ({entry.Size} bytes)")
    # The bytes are changed here, not through pefile's writer, which would
    # write the old version information back from what it parsed.
    data = bytearray(pe.__data__)
    offset = pe.get_offset_from_rva(entry.OffsetToData)
    data[offset:offset + entry.Size] = info + bytes(entry.Size - len(info))
    struct.pack_into("<I", data, entry.get_field_absolute_offset("Size"), len(info))
    pe.close()
    data[-4:] = struct.pack("<I", zlib.crc32(data[512:-4]))
    with open(exe_path, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: PutVersionInfo.py RESOURCES.res PROGRAM.exe")
    main(sys.argv[1], sys.argv[2])
