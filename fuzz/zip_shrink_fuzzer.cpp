/*
 * Hands each fuzz input to FuzzDecoder, which runs Unshrink on the bytes after the two
 * declared-size bytes.
 */
#include "archive/legacy_methods.h"
#include "zip_decoder_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzDecoder(data, size, [](archive::BitInput& in, archive::MemberOutput& out) { archive::Unshrink(in, out); });
  return 0;
}
