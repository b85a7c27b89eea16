// quillon-tool compress / expand: writes and reads compressed resource items.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>
#include <iterator>
#include <optional>
#include <vector>

#include "commands.h"
#include "cookie/res_compress.h"
#include "platform/text_file.h"

namespace {

using cookie::CompressionMethod;

std::optional<CompressionMethod> ParseMethod(const std::string& text) {
  if (text == "non") return CompressionMethod::Non;
  if (text == "rle") return CompressionMethod::Rle;
  if (text == "lzh") return CompressionMethod::Lzh;
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return std::nullopt;  // a folder opens, but reads nothing sane
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The most bytes an item's payload can expand to. Stored data expands to
// itself. An RLE run "b 0x94 m" gives at most 255 bytes for three (127 a
// byte, counting the run byte). The densest LZH code is a match of 60 bytes
// in ten bits (a one-bit length symbol, three bits of position prefix and
// six plain bits): 48 bytes a byte, and one more match for the last bits.
std::int64_t MostExpanded(CompressionMethod method, std::int64_t payload) {
  switch (method) {
    case CompressionMethod::Non: return payload;
    case CompressionMethod::Rle: return payload * 127 + 1;
    case CompressionMethod::Lzh: return payload * 48 + 60;
  }
  return payload;
}

// Refuses an item whose header claims more than its payload could ever give:
// the decoder would otherwise read zero bits past the end for as long as the
// claim, before the checksum told. Anything without a full header is left
// to the expander, which takes it as stored bytes.
std::optional<std::string> ImpossibleClaim(const std::vector<std::uint8_t>& item) {
  if (item.size() <= cookie::kContainerHeaderSize) return std::nullopt;
  static constexpr std::string_view kSignature("SPIS\x1A", 5);
  if (!std::equal(kSignature.begin(), kSignature.end(), item.begin())) return std::nullopt;
  if (item[12] != 0) return std::nullopt;  // the expander names what is wrong with the header
  const std::string_view name(reinterpret_cast<const char*>(item.data() + 5), 3);
  const auto method = ParseMethod(name == "NON" ? "non" : name == "RLE" ? "rle" : name == "LZH" ? "lzh" : "");
  if (!method) return std::nullopt;
  const std::int64_t claimed = static_cast<std::int32_t>(item[8] | item[9] << 8 | item[10] << 16 |
                                                          static_cast<std::uint32_t>(item[11]) << 24);
  const auto payload = static_cast<std::int64_t>(item.size() - cookie::kContainerHeaderSize);
  if (claimed <= MostExpanded(*method, payload)) return std::nullopt;
  return "The header claims " + std::to_string(claimed) + " bytes, more than " + std::to_string(payload) +
         " bytes of data can expand to";
}

// Expanded bytes go straight to the file: a header may claim up to 2 GB.
class FileSink final : public cookie::ByteSink {
 public:
  explicit FileSink(platform::ReplacementFile& out) : out_(out) {}
  void Write(const std::uint8_t* data, std::size_t count) override { out_.Write(data, count); }

 private:
  platform::ReplacementFile& out_;
};

int Fail(const std::string& message) {
  std::cerr << message << "\n";
  return 1;
}

}  // namespace

int RunCompressCommand(const Arguments& args) {
  if (args.size() != 4 || args[0] != "--method") return UsageError("compress needs --method non|rle|lzh IN OUT");
  const auto method = ParseMethod(args[1]);
  if (!method) return UsageError("unknown method '" + args[1] + "' (non, rle or lzh)");
  const auto data = ReadFile(args[2]);
  if (!data) return Fail("Cannot read " + args[2]);
  try {
    // OUT is replaced only once the whole item is written.
    const std::vector<std::uint8_t> item = cookie::MakeContainer(*method, *data);
    const std::string_view bytes(reinterpret_cast<const char*>(item.data()), item.size());
    if (platform::ReplaceFile(args[3], bytes)) return Fail("Cannot create file " + args[3]);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  return 0;
}

int RunExpandCommand(const Arguments& args) {
  if (args.size() != 2) return UsageError("expand needs IN OUT");
  const auto item = ReadFile(args[0]);
  if (!item) return Fail("Cannot read " + args[0]);
  if (const auto refusal = ImpossibleClaim(*item)) return Fail(*refusal);
  // The bytes go to a temporary file that replaces OUT only when the whole
  // item has expanded and passed its checksum; on failure OUT stays as it was.
  platform::ReplacementFile out(args[1]);
  if (out.Error()) return Fail("Cannot create file " + args[1]);
  cookie::SpanSource source(*item);
  FileSink sink(out);
  try {
    cookie::TResCompress().Expand(sink, source);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
  if (out.Error() || out.Commit()) return Fail("Cannot write file " + args[1]);
  return 0;
}
