// Test-only encoders for the methods the fixtures do not cover in every
// variant. Their output is checked against `unzip -p`, so the tests do not
// rest on the encoders' own idea of the format.
#pragma once

#include "test_archives.h"

namespace ziptest {

// Shrinking: LZW with 9..13-bit codes. Besides clearing when the table is
// full, a partial clear is sent after every `clearInterval` codes (0: only
// when full).
Bytes Shrink(const Bytes& data, std::size_t clearInterval = 0);

// Imploding with a 4 KB or 8 KB dictionary and two or three trees.
Bytes Implode(const Bytes& data, bool largeWindow, bool literalTree);

}  // namespace ziptest
