#include "archive/legacy_methods.h"
#include "zip_decoder_fuzzer.h"

// The first byte also picks the dictionary size and the number of trees.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool largeWindow = data[0] & 1;
  const bool literalTree = data[0] & 2;
  FuzzDecoder(data, size, [=](archive::BitInput& in, archive::MemberOutput& out) {
    archive::Explode(in, out, largeWindow, literalTree);
  });
  return 0;
}
