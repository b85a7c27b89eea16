#include "archive/decoders.h"

#include <algorithm>
#include <array>

#include "archive/inflate.h"
#include "archive/legacy_methods.h"
#include "archive/reader.h"

namespace archive {
namespace {

// A stored member has no end marker to check its size against, so sizes
// that disagree are refused before a byte is read.
void CopyStored(BitInput& input, MemberOutput& output, std::uint16_t /*flags*/) {
  if (input.BitsLeft() != output.Limit() * 8) throw DamagedDataError("stored sizes disagree");
  for (std::uint64_t left = output.Limit(); left > 0;) {
    const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, kPieceSize));
    output.MakeRoom(piece);
    if (!input.ReadAlignedBytes(output.pos(), piece)) throw DamagedDataError("compressed data ends too early");
    output.pos() += piece;
    left -= piece;
  }
}

void UnshrinkMember(BitInput& input, MemberOutput& output, std::uint16_t /*flags*/) { Unshrink(input, output); }

// Methods 2 to 5 are one decoder with compression factors 1 to 4.
template <unsigned kFactor>
void UnreduceMember(BitInput& input, MemberOutput& output, std::uint16_t /*flags*/) {
  Unreduce(input, output, kFactor);
}

void ExplodeMember(BitInput& input, MemberOutput& output, std::uint16_t flags) {
  Explode(input, output, (flags & kFlagLargeWindow) != 0, (flags & kFlagLiteralTree) != 0);
}

void InflateMember(BitInput& input, MemberOutput& output, std::uint16_t /*flags*/) { Inflate(input, output); }

// Indexed by method number. Method 7 is reserved (for tokenizing) and has
// no decoder.
constexpr std::array<MethodDecoder, 9> kDecoders{{
    {CopyStored, "copy", false},
    {UnshrinkMember, "unshrink", true},
    {UnreduceMember<1>, "unreduce", true},
    {UnreduceMember<2>, "unreduce", true},
    {UnreduceMember<3>, "unreduce", true},
    {UnreduceMember<4>, "unreduce", true},
    {ExplodeMember, "explode", true},
    {nullptr, nullptr, false},
    {InflateMember, "inflate", true},
}};

}  // namespace

const MethodDecoder* FindMethodDecoder(std::uint16_t method) {
  if (method >= kDecoders.size() || kDecoders[method].decode == nullptr) return nullptr;
  return &kDecoders[method];
}

}  // namespace archive
