#!/usr/bin/env python3
"""Packs the game's WebAssembly into its JavaScript, compressed, with the
facts the page takes from the C++.

Usage: pack_wasm.py GLUE.js GAME.wasm OUT.js FACTS-COMMAND...

The page must open from file://, where a browser fetches no .wasm file, so
the WebAssembly travels inside vizer.js. Written there as plain base64 it
would gzip a quarter worse than the binary (base64 hides the byte patterns
that gzip finds), so it goes gzip-compressed first, in base64, and the page
unpacks it with the browser's own DecompressionStream before it starts the
game (createVizer.packedWasm). The facts (createVizer.facts) are the JSON
that FACTS-COMMAND writes (node running page_facts.cpp's program), there
for the page before the game runs. The output is the same for the same
input.
"""
import base64
import gzip
import json
import subprocess
import sys


def main():
    glue_path, wasm_path, out_path = sys.argv[1:4]
    facts = json.loads(subprocess.run(sys.argv[4:], check=True, capture_output=True,
                                      text=True).stdout)
    with open(glue_path, encoding="utf-8") as glue_file:
        glue = glue_file.read()
    with open(wasm_path, "rb") as wasm_file:
        packed = gzip.compress(wasm_file.read(), compresslevel=9, mtime=0)
    text = base64.b64encode(packed).decode("ascii")
    with open(out_path, "w", encoding="utf-8") as out:
        out.write(glue.rstrip("\n"))
        out.write(f'\ncreateVizer.packedWasm="{text}";\n')
        out.write(f'createVizer.facts={json.dumps(facts, separators=(",", ":"))};\n')


if __name__ == "__main__":
    main()
