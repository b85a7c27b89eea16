// Decoder of raw deflate streams (block types 0, 1 and 2, 32 KB window).
#pragma once

#include "archive/decoder_io.h"

namespace archive {

// Decodes one raw deflate stream up to its final block. Throws
// DamagedDataError on a bad block type or code set, a distance reaching
// before the member's start, data that ends too early, or more output than
// `output` allows.
void Inflate(BitInput& input, MemberOutput& output);

}  // namespace archive
