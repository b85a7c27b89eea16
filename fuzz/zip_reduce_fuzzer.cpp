#include "archive/legacy_methods.h"
#include "zip_decoder_fuzzer.h"

// The first byte also picks the compression factor.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const unsigned factor = data[0] % 4 + 1;
  FuzzDecoder(data, size, [factor](archive::BitInput& in, archive::MemberOutput& out) { archive::Unreduce(in, out, factor); });
  return 0;
}
