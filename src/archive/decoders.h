// The decoders of the compression methods, looked up by the method number a
// member's directory record gives. Adding a method means adding a row to the
// table in decoders.cpp.
#pragma once

#include <cstdint>

#include "archive/decoder_io.h"

namespace archive {

// Decodes one member. `flags` are the member's general-purpose flags, which
// carry the implode options. Throws DamagedDataError on data it cannot
// decode.
using DecodeFunction = void (*)(BitInput& input, MemberOutput& output, std::uint16_t flags);

struct MethodDecoder {
  DecodeFunction decode;
  const char* name;         // the decoder in the out-of-memory message
  bool yieldsBeforePieces;  // stored data is copied without pausing for the user interface
};

// Methods 0 stored, 1 shrunk, 2..5 reduced, 6 imploded and 8 deflated;
// nullptr for any other method.
const MethodDecoder* FindMethodDecoder(std::uint16_t method);

}  // namespace archive
