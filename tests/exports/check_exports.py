#!/usr/bin/env python3
"""Checks that the shared libraries export their C interface and nothing else.

Every symbol that a library defines in its dynamic table must be declared ZEB_API in one of
the public headers, and every name so declared must be exported by one of the libraries, or
a program that calls it would not link. The headers are read through the C preprocessor, as
a program that includes them all sees them, with ZEB_API spelled out as the library spells it.

    check_exports.py --cc CC --nm NM --include DIR LIBRARY...
"""
import argparse
import pathlib
import re
import subprocess
import sys

EXPORT_MARK = '__attribute__((visibility("default")))'

# What the linker itself puts into every shared object's dynamic table.
LINKER_SYMBOLS = {"_init", "_fini", "_edata", "_end", "__bss_start"}

# What the sanitizers add to an instrumented library: one indicator for each exported global.
SANITIZER_PREFIXES = ("__odr_asan", "__asan", "__ubsan", "__sancov")

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def top_level_declarations(text):
    """Splits preprocessed C into its top-level declarations, skipping braced bodies."""
    depth = 0
    current = []
    for char in text:
        if char == "{":
            depth += 1
        elif char == "}":
            depth -= 1
        elif char == ";" and depth == 0:
            yield "".join(current)
            current = []
            continue
        if depth == 0 and char not in "{}":
            current.append(char)


def declared_name(declaration):
    """The name a function or object declaration introduces."""
    paren = declaration.find("(")
    if paren < 0:
        names = IDENTIFIER.findall(re.sub(r"\[[^\]]*\]", "", declaration))
        return names[-1] if names else None
    # A pointer declarator, as in "void (*hook)(int)": the name follows the star.
    pointer = re.match(r"\(\s*\*\s*(" + IDENTIFIER.pattern + ")", declaration[paren:])
    if pointer:
        return pointer.group(1)
    before = IDENTIFIER.findall(declaration[:paren])
    return before[-1] if before else None


def public_names(cc, include_dir):
    headers = sorted(pathlib.Path(include_dir, "zeb").glob("*.h"))
    source = "".join(f'#include "zeb/{h.name}"\n' for h in headers)
    text = subprocess.run(
        [cc, "-E", "-P", "-DZEB_BUILDING_LIBRARY", "-I", include_dir, "-x", "c", "-"],
        input=source, capture_output=True, text=True, check=True).stdout
    names = set()
    for declaration in top_level_declarations(text):
        if EXPORT_MARK in declaration:
            name = declared_name(declaration.replace(EXPORT_MARK, " "))
            if name:
                names.add(name)
    return names


def exported_symbols(nm, library):
    lines = subprocess.run([nm, "-D", "--defined-only", library], capture_output=True,
                           text=True, check=True).stdout.splitlines()
    return {line.split()[-1].split("@")[0] for line in lines if line.strip()}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cc", required=True)
    parser.add_argument("--nm", required=True)
    parser.add_argument("--include", required=True)
    parser.add_argument("libraries", nargs="+")
    args = parser.parse_args()

    declared = public_names(args.cc, args.include)
    if not declared:
        sys.exit("no ZEB_API declarations found under " + args.include)
    failed = False
    exported = set()
    for library in args.libraries:
        symbols = exported_symbols(args.nm, library)
        exported |= symbols
        strays = sorted(
            symbol for symbol in symbols
            if symbol not in declared and symbol not in LINKER_SYMBOLS
            and not symbol.startswith(SANITIZER_PREFIXES))
        for symbol in strays:
            print(f"{pathlib.Path(library).name}: {symbol} is exported but declared in no "
                  "public header")
        failed = failed or bool(strays)
    for name in sorted(declared - exported):
        print(f"{name} is declared ZEB_API but no library exports it")
        failed = True
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
