/*
 * Hands each fuzz input to FuzzDecoder, which runs Inflate on the bytes after the two size bytes.
 */
#include "archive/inflate.h"
#include "zip_decoder_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzDecoder(data, size, [](archive::BitInput& in, archive::MemberOutput& out) { archive::Inflate(in, out); });
  return 0;
}
