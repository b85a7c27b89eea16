// Writes resources/pictures/README.md: how the pictures are made and a table
// of every file the generator wrote.
#include <fstream>
#include <map>
#include <stdexcept>

#include "artwork.h"

namespace artwork {
namespace {

// Ends with the header and separator row of the Files table, so WriteReadme appends one row per
// record directly after it.
constexpr const char* kIntroduction = R"(# Pictures

Every picture here, and the companion's bitmaps in `resources/nougat/bitmaps/`,
is drawn by the generator in `tools/artwork/` and committed, so that building
the programs needs no fonts or drawing tools. This file is written by the
generator too; edit the generator, not this file.

## Regenerating

The generator needs Debian's `fonts-noto-cjk` (for the hexagram names), besides
the fonts that `scripts/install-deps.sh` installs. It is not part of the normal
build:

    apt-get install fonts-noto-cjk
    cmake -S . -B build-art -G Ninja -DQUILLON_ARTWORK=ON
    ninja -C build-art artwork
    build-art/bin/artwork .

The argument is the repository's top directory; every file below is rewritten,
and the same fonts give the same bytes. Look at the results before committing
them; `tests/archive/pictures_test.cpp` then checks every file's size, depth and
key colour and that each figure matches its name.

## Formats and key colours

All `.bmp` files are uncompressed Windows bitmaps with a 40-byte information
header, at the bit depth listed. Key colours are exact and mark the pixels
that take the colour of the window behind the picture:

- `archive/t*.bmp`: maroon (128, 0, 0).
- `archive/*g.bmp`, `icons/PickedMsg.bmp`, `icons/CustMsg.bmp`, `resources/nougat/bitmaps/IDB_*.bmp`: white (255, 255, 255).
- `buttons/*.bmp`, `icons/quillon.bmp`, `icons/nougat.bmp`: magenta (255, 0, 255), which is also
  the bottom-left pixel of each. A glyph has the size of its button (the journal menu
  arrow, the companion's line buttons and its cast button excepted) and keeps its
  drawing inside a margin, so it can be drawn over the whole button face.
- `icons/CH*.bmp` have no key colour; they are drawn as they are.

Soft edges are blended against a light window grey (236, 236, 236).

The data archive `quillon.bin` is built from `archive/` by `archive.cmake`
(target `quillon_data`, part of every build) into `bin/` of the build
directory, beside the programs, with the `zip` tool: members t0..t7, 1g..64g,
splash, in that order, deflated, with a fixed time stamp and mode so the
archive is the same on every build. The companion's `IDB_*.bmp` are packed into
its program by the companion's own build step.

## Files

| File | Size | Bits per pixel | Content |
|---|---|---|---|
)";

}  // namespace

// Uses the records gathered by every earlier Output write, so it must run after all the other
// makers. The README itself is not recorded, so it never lists itself.
void WriteReadme(const Output& output) {
  const auto path = output.Root() / "resources/pictures/README.md";
  // Opened in text mode and truncated, so each run replaces the whole file.
  std::ofstream file(path, std::ios::trunc);
  file << kIntroduction;
  for (const PictureRecord& record : output.Records()) {
    // Paths inside this directory are given relative to it, others from the top.
    const std::string here = "resources/pictures/";
    // Calling rfind at position 0 only tests for the prefix. resources/pictures/icons/CH1.bmp is
    // shown as icons/CH1.bmp, while resources/nougat/bitmaps/IDB_1.bmp keeps its full path.
    const std::string shown =
        record.path.rfind(here, 0) == 0 ? record.path.substr(here.size()) : record.path;
    // Each record becomes one table row. A depth of 32 is tagged as PNG because only WritePng
    // records that depth.
    file << "| `" << shown << "` | " << record.width << " x " << record.height << " | "
         << record.bitsPerPixel << (record.bitsPerPixel == 32 ? " (PNG with alpha)" : "") << " | "
         << record.content << " |\n";
  }
  // Checked once, after all rows are written. A failure to open or write leaves the stream failed
  // and ends here in an exception, which main prints before exiting with status 1.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace artwork
