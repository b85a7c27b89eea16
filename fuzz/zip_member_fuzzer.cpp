// Whole archives: arbitrary bytes read as an archive held in memory. The
// first byte picks the requested name.
#include <array>
#include <cstdint>
#include <vector>

#include "archive/reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const std::array<const char*, 4> kNames{"*", "t3.bmp", "a\\*", "[a-c]*.?xt"};
  const std::vector<std::uint8_t> bytes(data + 1, data + size);
  archive::RecordingReaderEvents events;
  std::vector<std::uint8_t> member;
  try {
    archive::LoadArchiveMemberFromBytes(bytes, kNames[data[0] % kNames.size()], member, events);
  } catch (const archive::ArchiveError&) {
    if (!member.empty()) __builtin_trap();  // a failed call leaves nothing behind
  }
  return 0;
}
