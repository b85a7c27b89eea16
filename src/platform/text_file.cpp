/*
 * Reads text files by their byte-order mark and writes them back in the same form, and replaces
 * files by writing a temporary sibling and then renaming it. Decoding turns malformed input into
 * U+FFFD and marks the result Unknown. ReplacementFile follows links to the final target, checks
 * that the target may be written, copies its mode to the temporary file, and leaves the flush,
 * close and rename to Commit. Each failure path calls Discard, which closes and deletes the
 * temporary file.
 */
#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/cp1252.h"

namespace platform {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// UTF-8 with every malformed sequence read as U+FFFD, one per bad byte.
DecodedText DecodeUtf8(std::string_view bytes) {
  DecodedText decoded{std::string(), TextEncoding::Utf8};
  decoded.text.reserve(bytes.size());
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    if (const auto cp = NextUtf8CodePoint(bytes, pos)) {
      AppendUtf8(decoded.text, *cp);
    } else {
      AppendUtf8(decoded.text, kReplacement);
      decoded.encoding = TextEncoding::Unknown;
      // Skipping one byte lets decoding resume: in 'A', 0xC3, 'B' the cut-short 0xC3 gives one
      // U+FFFD and decoding continues at 'B'.
      ++pos;
    }
  }
  return decoded;
}

DecodedText DecodeUtf16(std::string_view bytes, bool bigEndian) {
  DecodedText decoded{std::string(), bigEndian ? TextEncoding::Utf16Be : TextEncoding::Utf16Le};
  decoded.text.reserve(bytes.size());
  auto unit = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
  };
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const char32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Example: the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        AppendUtf8(decoded.text, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        i += 2;
        continue;
      }
    }
    // A lone low surrogate, or a high surrogate not followed by a low one, becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(decoded.text, kReplacement);
      decoded.encoding = TextEncoding::Unknown;
    } else {
      AppendUtf8(decoded.text, u);
    }
  }
  if (i < bytes.size()) {  // an odd byte at the end
    AppendUtf8(decoded.text, kReplacement);
    decoded.encoding = TextEncoding::Unknown;
  }
  return decoded;
}

std::string EncodeUtf16(std::string_view utf8, bool bigEndian) {
  // The output always starts with the mark, so DecodeTextFileAs reads it back in the same byte
  // order.
  std::string out(bigEndian ? kUtf16BeMark : kUtf16LeMark);
  out.reserve(2 + utf8.size() * 2);
  auto put = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8);
    const char low = static_cast<char>(u & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  };
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    auto cp = NextUtf8CodePoint(utf8, pos);
    if (!cp) {
      // Malformed UTF-8 is written as U+FFFD, one for each byte skipped.
      cp = kReplacement;
      ++pos;
    }
    if (*cp >= 0x10000) {
      // This reverses the pairing in DecodeUtf16: U+1F600 gives D83D and then DE00.
      put(0xD800 + ((*cp - 0x10000) >> 10));
      put(0xDC00 + ((*cp - 0x10000) & 0x3FF));
    } else {
      put(*cp);
    }
  }
  return out;
}

// The file a path finally names: links are followed one by one, relative
// ones from the folder of the link, so that a link to a file not made yet
// names where that file will be. Nothing when the chain does not end.
std::optional<std::filesystem::path> FinalTarget(const std::filesystem::path& path, std::error_code& error) {
  constexpr int kMostLinks = 40;
  std::filesystem::path current = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    const auto status = std::filesystem::symlink_status(current, error);
    // A missing file is not an error here; its path stands as the place where the file will be
    // created.
    if (error == std::errc::no_such_file_or_directory) error.clear();
    if (error) return std::nullopt;
    if (!std::filesystem::is_symlink(status)) return current;
    const std::filesystem::path next = std::filesystem::read_symlink(current, error);
    if (error) return std::nullopt;
    // A relative link is resolved from the link's own folder, not from the working folder.
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return std::nullopt;
}

// A file that is there may be replaced only when it could be written in
// place: the system lets this user open it for writing, and its mode gives
// write access to someone (a user the system lets write anything still
// leaves a file alone that its owner made read-only).
std::error_code MayReplace(const std::filesystem::path& target, std::filesystem::perms& mode) {
  std::error_code error;
  const auto status = std::filesystem::status(target, error);
  // If there is no file yet, there is nothing to check and creating it is allowed.
  if (error) return error == std::errc::no_such_file_or_directory ? std::error_code() : error;
  if (std::filesystem::is_directory(status)) return std::make_error_code(std::errc::is_a_directory);
  mode = status.permissions();
  constexpr auto kAnyWrite =
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;
  // Only the mode bits are checked here; whether this user may write is found by actually opening
  // the file below.
  if ((mode & kAnyWrite) == std::filesystem::perms::none) return std::make_error_code(std::errc::permission_denied);
  errno = 0;
  // The file is opened for reading and writing without truncation, so the check leaves its
  // contents unchanged.
  if (!std::fstream(target, std::ios::in | std::ios::out | std::ios::binary)) {
    return std::error_code(errno != 0 ? errno : EACCES, std::generic_category());
  }
  return {};
}

std::error_code LastError() { return std::error_code(errno != 0 ? errno : EIO, std::generic_category()); }

}  // namespace

std::string EncodeTextFile(std::string_view utf8) {
  // Windows-1252 is tried first; only text it cannot hold gets the UTF-8 mark.
  if (auto legacy = Utf8ToCp1252(utf8)) return *legacy;
  return std::string(kUtf8Mark).append(utf8);
}

std::string DecodeTextFile(std::string_view bytes) { return DecodeTextFileAs(bytes).text; }

DecodedText DecodeTextFileAs(std::string_view bytes) {
  // With no mark, the bytes are read as Windows-1252, where every byte has a meaning.
  if (bytes.starts_with(kUtf8Mark)) return DecodeUtf8(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16LeMark)) return DecodeUtf16(bytes.substr(kUtf16LeMark.size()), false);
  if (bytes.starts_with(kUtf16BeMark)) return DecodeUtf16(bytes.substr(kUtf16BeMark.size()), true);
  return {Cp1252ToUtf8(bytes), TextEncoding::Cp1252};
}

std::string EncodeTextFileAs(std::string_view utf8, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf16Le) return EncodeUtf16(utf8, false);
  if (encoding == TextEncoding::Utf16Be) return EncodeUtf16(utf8, true);
  // Cp1252 and Utf8 both go through the choice again, so a UTF-8 file whose text now fits
  // Windows-1252 is written as Windows-1252.
  return EncodeTextFile(utf8);
}

std::error_code ReplaceFile(const std::string& path, std::string_view bytes) {
  // Errors from opening or writing come out of Commit; the destructor removes the temporary file
  // if Commit did not succeed.
  ReplacementFile file(path);
  file.Write(bytes.data(), bytes.size());
  return file.Commit();
}

ReplacementFile::ReplacementFile(const std::string& path) {
  if (path.empty()) {
    error_ = std::make_error_code(std::errc::no_such_file_or_directory);
    return;
  }
  const auto target = FinalTarget(path, error_);
  if (!target) return;
  auto mode = std::filesystem::perms::unknown;
  if ((error_ = MayReplace(*target, mode))) return;
  target_ = target->string();
  // The temporary file sits beside the final target on the same file system, so the rename
  // replaces the target in one step.
  temporary_ = target_ + ".tmp";
  errno = 0;
  file_ = std::fopen(temporary_.c_str(), "wb");
  if (file_ == nullptr) {
    error_ = LastError();
    return;
  }
  // mode stays unknown when there was no file yet; the new file then keeps the default
  // permissions.
  if (mode != std::filesystem::perms::unknown) {
    std::filesystem::permissions(temporary_, mode & std::filesystem::perms::mask, error_);
  }
  if (error_) Discard();
}

ReplacementFile::~ReplacementFile() {
  if (!committed_) Discard();
}

bool ReplacementFile::Write(const void* data, std::size_t size) {
  if (error_ || file_ == nullptr) return false;
  errno = 0;
  // A short write stores its error and drops the temporary file; later Write and Commit calls then
  // fail with that error.
  if (size > 0 && std::fwrite(data, 1, size, file_) != size) {
    error_ = LastError();
    Discard();
  }
  return !error_;
}

std::error_code ReplacementFile::Commit() {
  // Without an open file, this returns the stored error, or bad_file_descriptor when there is
  // none, as after a successful Commit.
  if (error_ || file_ == nullptr) return error_ ? error_ : std::make_error_code(std::errc::bad_file_descriptor);
  errno = 0;
  if (std::fflush(file_) != 0) error_ = LastError();
  errno = 0;
  // The file is closed even after a failed flush, but the first error is the one kept.
  if (std::fclose(file_) != 0 && !error_) error_ = LastError();
  file_ = nullptr;
  // The rename happens only after a clean flush and close, so a file that failed either step never
  // replaces the target.
  if (!error_) std::filesystem::rename(temporary_, target_, error_);
  if (error_) {
    Discard();
  } else {
    committed_ = true;
  }
  return error_;
}

// Running it again does no harm: the file pointer is cleared and removing a missing temporary file
// is ignored.
void ReplacementFile::Discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }
}

}  // namespace platform
