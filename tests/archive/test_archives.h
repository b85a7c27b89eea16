// Helpers of the archive reader's tests: fixture paths, temporary files,
// archives assembled byte by byte, and the independent decoder `unzip -p`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ziptest {

using Bytes = std::vector<std::uint8_t>;

std::string FixturePath(const std::string& relative);
Bytes ReadFile(const std::filesystem::path& path);
Bytes Text(const std::string& text);
std::uint32_t Crc(const Bytes& bytes);

// A file under the system's temporary folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(const Bytes& contents, const std::string& suffix = ".zip");
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct MemberSpec {
  std::string name;
  std::uint16_t method = 0;
  std::uint16_t flags = 0;
  Bytes data;                  // as stored (compressed)
  std::uint32_t crc = 0;       // of the uncompressed bytes
  std::uint32_t size = 0;      // uncompressed
};

// A stored member of the given bytes.
MemberSpec Stored(const std::string& name, const Bytes& bytes);

struct ArchiveLayout {
  Bytes bytes;
  std::vector<std::uint32_t> localOffsets;
  std::uint32_t centralOffset = 0;
  std::uint32_t endOffset = 0;
};

struct BuildOptions {
  std::string comment;
  bool writeEnd = true;
  std::int64_t centralOffsetShift = 0;  // added to the offset the end record stores
  std::size_t leadingJunk = 0;          // bytes before the first local header, left out of the offsets
};

ArchiveLayout BuildArchive(const std::vector<MemberSpec>& members, const BuildOptions& options = {});

// What `unzip -p` extracts from the archive file; false when unzip cannot
// run or reports an error.
bool UnzipPrint(const std::string& archivePath, Bytes& out);

}  // namespace ziptest
