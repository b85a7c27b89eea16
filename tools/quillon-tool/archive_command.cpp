// quillon-tool archive: the directory of a ZIP archive, or the bytes one
// member name yields, exactly as the program reads them.
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>

#include "archive/reader.h"
#include "commands.h"
#include "platform/text_file.h"

namespace {

// Message boxes of the reader go to stderr; any of them means the output is
// incomplete.
class ConsoleReaderEvents final : public archive::ReaderEvents {
 public:
  void ShowMessage(const std::string& caption, const std::string& text) override {
    std::cerr << "quillon-tool: " << caption << ": " << text << "\n";
    shown = true;
  }
  // The entries that were read are still listed and extracted.
  void DirectoryCutShort(std::uint32_t read, std::uint32_t declared) override {
    std::cerr << "quillon-tool: warning: the directory ends after " << read << " of its " << declared
              << " entries\n";
  }
  bool shown = false;
};

// A member name as one harmless field: control characters (C0, DEL and C1,
// tab and line breaks among them) become \xNN, so that a name can neither
// start a line of its own nor move the terminal.
std::string Escaped(const std::string& name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    const bool c1 = byte == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0 &&
                    static_cast<unsigned char>(name[i + 1]) >= 0x80;
    if (byte < 0x20 || byte == 0x7F) {
      char text[5];
      std::snprintf(text, sizeof text, "\\x%02x", byte);
      out += text;
    } else if (c1) {
      char text[5];
      std::snprintf(text, sizeof text, "\\x%02x", static_cast<unsigned char>(name[++i]));
      out += text;
    } else {
      out += name[i];
    }
  }
  return out;
}

// Decoded bytes to stdout or a replacement file as they come.
class OutputSink final : public archive::MemberSink {
 public:
  explicit OutputSink(platform::ReplacementFile* file) : file_(file) {}
  void Write(const std::uint8_t* data, std::size_t size) override {
    if (file_ != nullptr) {
      file_->Write(data, size);
    } else if (std::fwrite(data, 1, size, stdout) != size) {
      failed_ = true;
    }
  }
  bool Failed() const { return failed_ || (file_ != nullptr && file_->Error()); }

 private:
  platform::ReplacementFile* file_;
  bool failed_ = false;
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
    std::cout << Escaped(entry.FullName()) << '\t' << entry.method << '\t' << entry.compressedSize << '\t'
              << entry.uncompressedSize << '\t' << Hex8(entry.crc32) << '\n';
  }
  return events.shown ? 1 : 0;
}

// Members are written out as they are decoded, so no more than about a
// megabyte of one is held in memory. To a file OUT, through a temporary file
// that replaces OUT only when every member has passed its checks.
int CatCommand(const std::string& path, const std::string& name, const std::string* outPath) {
  ConsoleReaderEvents events;
  std::optional<platform::ReplacementFile> file;
  if (outPath) {
    file.emplace(*outPath);
    if (file->Error()) {
      std::cerr << "quillon-tool: cannot create file " << *outPath << ": " << file->Error().message() << "\n";
      return 1;
    }
  }
  OutputSink sink(file ? &*file : nullptr);
  archive::WriteArchiveMember(path, name, sink, events);
  if (!file) std::fflush(stdout);
  if (sink.Failed() || (file && !events.shown && file->Commit())) {
    std::cerr << "quillon-tool: cannot write " << (outPath ? *outPath : std::string("the output")) << "\n";
    return 1;
  }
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
      if (args.size() != 3 && args.size() != 4) return UsageError("archive cat takes ARCHIVE, NAME and maybe OUT");
      return CatCommand(args[1], args[2], args.size() == 4 ? &args[3] : nullptr);
    }
  } catch (const archive::ArchiveError& error) {
    std::cerr << error.what() << "\n";
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "quillon-tool: out of memory\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "quillon-tool: " << error.what() << "\n";
    return 1;
  }
  return UsageError("unknown archive command '" + args[0] + "'");
}
