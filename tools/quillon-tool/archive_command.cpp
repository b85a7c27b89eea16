// quillon-tool archive: the directory of a ZIP archive, or the bytes one
// member name yields, exactly as the program reads them.
#include <cstdio>
#include <iostream>

#include "archive/reader.h"
#include "commands.h"

namespace {

// Message boxes of the reader go to stderr; any of them means the output is
// incomplete.
class ConsoleReaderEvents final : public archive::ReaderEvents {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override {
    std::cerr << "quillon-tool: " << caption << ": " << text << "\n";
    shown = true;
  }
  bool shown = false;
};

std::string Hex8(std::uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
  return text;
}

int ListCommand(const std::string& path) {
  ConsoleReaderEvents events;
  const std::vector<archive::TArchiveEntry> entries = archive::ListArchive(path, events);
  for (const archive::TArchiveEntry& entry : entries) {
    std::cout << entry.FullName() << '\t' << entry.method << '\t' << entry.compressedSize << '\t'
              << entry.uncompressedSize << '\t' << Hex8(entry.crc32) << '\n';
  }
  return events.shown ? 1 : 0;
}

int CatCommand(const std::string& path, const std::string& name) {
  ConsoleReaderEvents events;
  std::vector<std::uint8_t> bytes;
  archive::LoadArchiveMember(path, name, bytes, events);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
  return events.shown ? 1 : 0;
}

}  // namespace

int RunArchiveCommand(const Arguments& args) {
  if (args.empty()) return UsageError("archive needs 'list' or 'cat'");
  try {
    if (args[0] == "list") {
      if (args.size() != 2) return UsageError("archive list takes one ARCHIVE");
      return ListCommand(args[1]);
    }
    if (args[0] == "cat") {
      if (args.size() != 3) return UsageError("archive cat takes ARCHIVE and NAME");
      return CatCommand(args[1], args[2]);
    }
  } catch (const archive::ArchiveError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return UsageError("unknown archive command '" + args[0] + "'");
}
