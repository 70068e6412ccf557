#!/usr/bin/python3
# Prints a Windows program's version information (its VERSIONINFO resource),
# one "NAME<TAB>VALUE" line each, as python3-pefile reads it: the four
# version numbers of its fixed part, as FILEVERSION and PRODUCTVERSION
# (dotted), each string of its string tables as LANGUAGE/NAME (LANGUAGE the
# table's language and code page, in hex), and Translation. Debian's own
# Python, the one its python3-pefile is for. Exits 1 when there is none.
#   version_info.py PROGRAM.exe
import sys

import pefile

pe = pefile.PE(sys.argv[1], fast_load=True)
pe.parse_data_directories(
    directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
if not getattr(pe, "VS_FIXEDFILEINFO", None):
    sys.exit(f"{sys.argv[1]}: no version information")


def dotted(ms, ls):
    return f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"


fixed = pe.VS_FIXEDFILEINFO[0]
print(f"FILEVERSION\t{dotted(fixed.FileVersionMS, fixed.FileVersionLS)}")
print(f"PRODUCTVERSION\t{dotted(fixed.ProductVersionMS, fixed.ProductVersionLS)}")
for info in pe.FileInfo[0]:
    if info.Key == b"StringFileInfo":
        for table in info.StringTable:
            for name, value in table.entries.items():
                print(f"{table.LangID.decode()}/{name.decode()}\t{value.decode()}")
    elif info.Key == b"VarFileInfo":
        for var in info.Var:
            for name, value in var.entry.items():
                print(f"{name.decode()}\t{value}")
