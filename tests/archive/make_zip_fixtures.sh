#!/usr/bin/env bash
# Makes the archives in tests/archive/fixtures/made/ with Debian's zip and
# Python's zipfile, and their manifest (member, size and CRC-32 computed by
# Python's zlib from the source files, not by our reader). The output is
# committed; run this again only to change the cases.
#   tests/archive/make_zip_fixtures.sh
set -euo pipefail
cd "$(dirname "$0")"
out=$PWD/fixtures/made
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out"

# The source tree: text, binary and random bytes, folders, upper-case names,
# an empty file; all made from fixed seeds, all dated 2020-01-01.
python3 - "$work/src" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(1998)
words = "the quick brown fox jumps over a lazy dog while hexagram lines change".split()
def text(n):
    return (" ".join(rng.choice(words) for _ in range(n)) + "\r\n").encode()
files = {
    "README.TXT": text(3000),
    "pics/T3.BMP": bytes(rng.randrange(4) * 60 for _ in range(20000)),
    "pics/64g.bmp": bytes((i * 7 + (i >> 5)) & 0xFF for i in range(70000)),
    "pics/deep/Noise.bin": bytes(rng.randrange(256) for _ in range(5000)),
    "EMPTY.DAT": b"",
    "runs.txt": b"A" * 40000 + b"ABAB" * 3000,
}
for name, data in files.items():
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "wb").write(data)
PY
find "$work/src" -exec touch -d '2020-01-01 00:00:00' {} +

comment=$'Comment that holds the end record signature: PK\x05\x06 (a decoy)'
for level in 0 1 6 9; do
  (cd "$work/src" && TZ=UTC zip -q -X -r -"$level" "$out/zip-level$level.zip" README.TXT pics EMPTY.DAT runs.txt)
done
printf '%s' "$comment" | (cd "$work/src" && TZ=UTC zip -q -X -z "$out/zip-level6.zip")
# Written to a pipe, zip cannot seek back: sizes and CRC follow the data.
(cd "$work/src" && TZ=UTC zip -q -X -r - README.TXT pics runs.txt > "$out/zip-streamed.zip")

python3 - "$work/src" "$out" <<'PY'
import io, os, subprocess, sys, zipfile, zlib
src, out = sys.argv[1], sys.argv[2]
names = ["README.TXT", "pics/T3.BMP", "pics/64g.bmp", "pics/deep/Noise.bin", "EMPTY.DAT", "runs.txt"]
def add_all(archive, method, level):
    for name in names:
        info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
        info.compress_type = method
        archive.writestr(info, open(os.path.join(src, name), "rb").read(), compresslevel=level)
for method, level, tag in [(zipfile.ZIP_STORED, None, "stored"), (zipfile.ZIP_DEFLATED, 1, "deflate1"),
                           (zipfile.ZIP_DEFLATED, 9, "deflate9")]:
    with zipfile.ZipFile(os.path.join(out, f"python-{tag}.zip"), "w") as archive:
        add_all(archive, method, level)

class Unseekable(io.RawIOBase):
    """Python writes data descriptors when it cannot seek back."""
    def __init__(self, f): self.f = f
    def writable(self): return True
    def write(self, b): return self.f.write(b)
with open(os.path.join(out, "python-descriptors.zip"), "wb") as f:
    with zipfile.ZipFile(Unseekable(f), "w") as archive:
        add_all(archive, zipfile.ZIP_DEFLATED, 6)

with open(os.path.join(out, "manifest.tsv"), "w") as manifest:
    manifest.write("archive\tmember\tsize\tcrc32\n")
    for archive_name in sorted(os.listdir(out)):
        if not archive_name.endswith(".zip"):
            continue
        # Listed by unzip: Python's zipfile takes the decoy in the comment
        # for the end record.
        listing = subprocess.run(["unzip", "-Z1", os.path.join(out, archive_name)], capture_output=True,
                                 text=True, check=True).stdout.split("\n")
        for name in filter(None, listing):
            if name.endswith("/"):
                continue
            data = open(os.path.join(src, name), "rb").read()
            manifest.write(f"{archive_name}\t{name}\t{len(data)}\t{zlib.crc32(data):08x}\n")
PY
ls -l "$out"
