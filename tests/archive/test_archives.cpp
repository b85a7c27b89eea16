/*
 * Builds ZIP archives byte by byte for the reader tests, and provides fixture paths, file reading,
 * CRCs, temporary files and a call to the unzip tool. BuildArchive writes each local header with
 * its data (plus a descriptor when flag bit 3 is set), then the central records, then an optional
 * end record. It returns the offset of each part so tests can patch fields in place. BuildOptions
 * make damaged directories on demand.
 */
#include "test_archives.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "archive/crc32.h"

namespace ziptest {
namespace {

// Little-endian: low byte first.
void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}
void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}
void PutText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

}  // namespace

std::string FixturePath(const std::string& relative) {
  return std::string(QUILLON_SOURCE_DIR) + "/tests/archive/fixtures/" + relative;
}

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::uint32_t Crc(const Bytes& bytes) { return archive::Crc32(bytes.data(), bytes.size()); }

TempFile::TempFile(const Bytes& contents, const std::string& suffix) {
  // Seeded once per process; the random number in the name keeps repeated tests from reusing one
  // file.
  static std::mt19937_64 random{std::random_device{}()};
  path_ = (std::filesystem::temp_directory_path() / ("quillon-zip-test-" + std::to_string(random()) + suffix)).string();
  std::ofstream out(path_, std::ios::binary);
  out.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
}

TempFile::~TempFile() {
  std::error_code error;
  // The error_code overload reports failure instead of throwing, so the destructor never throws.
  std::filesystem::remove(path_, error);
}

MemberSpec Stored(const std::string& name, const Bytes& bytes) {
  // CRC and declared size come from the bytes; tests change method, size or data afterwards to
  // create mismatches.
  return MemberSpec{name, 0, 0, bytes, Crc(bytes), static_cast<std::uint32_t>(bytes.size())};
}

ArchiveLayout BuildArchive(const std::vector<MemberSpec>& members, const BuildOptions& options) {
  ArchiveLayout layout;
  Bytes& out = layout.bytes;
  out.assign(options.leadingJunk, 0x20);
  // Offsets are stored as if the junk were not there, as when a program
  // stub is put in front of a finished archive.
  const auto stored = [&](std::size_t position) { return static_cast<std::uint32_t>(position - options.leadingJunk); };
  for (const MemberSpec& m : members) {
    // localOffsets hold real buffer positions, junk included, so tests can patch them; only the
    // offsets written into records leave the junk out.
    layout.localOffsets.push_back(static_cast<std::uint32_t>(out.size()));
    Put32(out, 0x04034B50);
    Put16(out, 20);
    Put16(out, m.flags);
    Put16(out, m.method);
    Put32(out, 0x50210000);  // 2020-01-01 00:00
    // With bit 3 set, the local header carries zeros and the real CRC and sizes follow the data;
    // the central record always has them.
    const bool descriptor = m.flags & 8;
    Put32(out, descriptor ? 0 : m.crc);
    Put32(out, descriptor ? 0 : static_cast<std::uint32_t>(m.data.size()));
    Put32(out, descriptor ? 0 : m.size);
    Put16(out, static_cast<std::uint32_t>(m.name.size()));
    Put16(out, 0);
    PutText(out, m.name);
    out.insert(out.end(), m.data.begin(), m.data.end());
    if (descriptor) {
      Put32(out, 0x08074B50);
      Put32(out, m.crc);
      Put32(out, static_cast<std::uint32_t>(m.data.size()));
      Put32(out, m.size);
    }
  }
  layout.centralOffset = static_cast<std::uint32_t>(out.size());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const MemberSpec& m = members[i];
    Put32(out, 0x02014B50);
    Put16(out, 20);
    Put16(out, 20);
    Put16(out, m.flags);
    Put16(out, m.method);
    Put32(out, 0x50210000);
    Put32(out, m.crc);
    Put32(out, static_cast<std::uint32_t>(m.data.size()));
    Put32(out, m.size);
    Put16(out, static_cast<std::uint32_t>(m.name.size()));
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    Put32(out, 0);
    Put32(out, stored(layout.localOffsets[i]));
    PutText(out, m.name);
  }
  // endOffset is set even without an end record, where it equals the buffer's length.
  layout.endOffset = static_cast<std::uint32_t>(out.size());
  if (options.writeEnd) {
    Put32(out, 0x06054B50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(members.size()));
    Put16(out, static_cast<std::uint32_t>(members.size()));
    Put32(out, layout.endOffset - layout.centralOffset);
    // Only the stored value moves, so the directory stays in place while the end record points
    // elsewhere.
    Put32(out, static_cast<std::uint32_t>(stored(layout.centralOffset) + options.centralOffsetShift));
    Put16(out, static_cast<std::uint32_t>(options.comment.size()));
    PutText(out, options.comment);
  }
  return layout;
}

bool UnzipPrint(const std::string& archivePath, Bytes& out) {
  out.clear();
  const std::string command = "unzip -p '" + archivePath + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  std::array<std::uint8_t, 65536> chunk;
  std::size_t got = 0;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.insert(out.end(), chunk.begin(), chunk.begin() + got);
  // True only when the pipe opened and unzip exited with status zero; out keeps whatever was read
  // either way.
  return pclose(pipe) == 0;
}

}  // namespace ziptest
