// Decoders of the early ZIP methods: shrink (1), reduce (2..5) and
// implode (6). Each throws DamagedDataError on data it cannot decode and
// never writes more than `output` allows.
#pragma once

#include "archive/decoder_io.h"

namespace archive {

// Dynamic LZW with 9- to 13-bit codes; runs until the input is used up.
void Unshrink(BitInput& input, MemberOutput& output);

// Follower sets and run/copy expansion with compression factor 1..4; stops
// once the output holds the declared size.
void Unreduce(BitInput& input, MemberOutput& output, unsigned factor);

// Sliding dictionary of 8 KB (else 4 KB), with a literal tree (three trees)
// or raw literals (two trees); stops once the output holds the declared size.
void Explode(BitInput& input, MemberOutput& output, bool largeWindow, bool literalTree);

}  // namespace archive
