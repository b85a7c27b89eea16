// LZSS over a 4 KB ring buffer whose literals and match lengths are coded
// with an adaptive Huffman tree and whose match positions use a fixed prefix
// code for their upper six bits. Before the first byte the ring holds spaces
// and writing starts at position 4036.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "cookie/res_compress_io.h"

namespace cookie {

// Decodes until `expandedSize` bytes are written (a match that would pass it
// is cut there). Past the end of the payload zero bits are read, so the output
// always reaches `expandedSize`; a negative size writes nothing.
void LzhExpand(PayloadReader& input, ExpandedWriter& output, std::int64_t expandedSize);

std::vector<std::uint8_t> LzhCompress(std::span<const std::uint8_t> data);

}  // namespace cookie
