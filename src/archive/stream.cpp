/*
 * Implements the seeking and reading of the archive streams. The base Seek turns an origin and
 * offset into an absolute target and rejects targets before the start. It calls the derived MoveTo
 * only when the position would change. The file stream serves reads from an 8192-byte buffer that
 * it refills from the file, and sends larger remainders straight to the file. Its position is
 * where the file stands less the buffered bytes not yet read. The memory stream copies from
 * borrowed bytes.
 */
#include "archive/stream.h"

#include <array>
#include <cstring>
#include <filesystem>

#include "archive/error.h"

namespace archive {

std::string StreamMessage(int number) {
  static constexpr std::array<const char*, 7> kMessages{
      "Seek error",
      "Invalid seek origin (%d)",
      "Putback overflow",
      "Cannot find resource",
      "Cannot access resource",
      "Seek past end of resource stream",
      "Cannot write to a resource stream",
  };
  // Numbers count from 1, so zero, negatives and anything above 7 give an empty string.
  if (number < 1 || number > static_cast<int>(kMessages.size())) return {};
  return kMessages[static_cast<std::size_t>(number - 1)];
}

std::int64_t TArchiveStream::Seek(std::int64_t offset, SeekOrigin origin) {
  std::int64_t target = 0;
  switch (origin) {
    case SeekOrigin::Begin: target = offset; break;
    case SeekOrigin::Current: target = Position() + offset; break;
    // With a size of 100, an offset of 10 or -10 both give 90.
    case SeekOrigin::End: target = Size() - (offset < 0 ? -offset : offset); break;
    default: {
      // A number cast to the enum from outside its range.
      std::string message = StreamMessage(2);
      // An origin cast from 5 yields "Invalid seek origin (5)".
      message.replace(message.find("%d"), 2, std::to_string(static_cast<int>(origin)));
      throw ArchiveError(ArchiveErrorKind::Stream, message);
    }
  }
  if (target < 0) throw ArchiveError(ArchiveErrorKind::Stream, StreamMessage(1));
  if (target != Position()) MoveTo(target);
  return target;
}

TBufferedFileStream::TBufferedFileStream(const std::string& path) : buffer_(new std::uint8_t[kBufferSize]) {
  file_.pubsetbuf(nullptr, 0);  // this class does the buffering
  std::error_code error;
  if (std::filesystem::is_directory(path, error) || !file_.open(path, std::ios::in | std::ios::binary)) {
    throw ArchiveError(ArchiveErrorKind::CannotOpen, "Cannot open file " + path);
  }
  const auto end = file_.pubseekoff(0, std::ios::end, std::ios::in);
  const auto start = file_.pubseekoff(0, std::ios::beg, std::ios::in);
  if (end == std::streampos(-1) || start == std::streampos(-1)) {
    throw ArchiveError(ArchiveErrorKind::CannotOpen, "Cannot open file " + path);
  }
  size_ = static_cast<std::int64_t>(end);
}

std::size_t TBufferedFileStream::ReadFile(std::uint8_t* to, std::size_t size) {
  const auto got = file_.sgetn(reinterpret_cast<char*>(to), static_cast<std::streamsize>(size));
  // A failed sgetn counts as no bytes, so filePosition_ only ever grows by bytes actually
  // delivered.
  const std::size_t delivered = got > 0 ? static_cast<std::size_t>(got) : 0;
  filePosition_ += static_cast<std::int64_t>(delivered);
  return delivered;
}

std::size_t TBufferedFileStream::Read(void* buffer, std::size_t size) {
  auto* to = static_cast<std::uint8_t*>(buffer);
  std::size_t delivered = 0;
  while (delivered < size) {
    if (bufferNext_ == bufferLength_) {
      // Large reads bypass the buffer.
      if (size - delivered >= kBufferSize) {
        // The buffer stays exhausted, so Position equals filePosition_ afterwards, and a short
        // direct read can only mean the end of the file.
        const std::size_t got = ReadFile(to + delivered, size - delivered);
        delivered += got;
        break;
      }
      bufferNext_ = 0;
      bufferLength_ = ReadFile(buffer_.get(), kBufferSize);
      // Zero means end of file, and the caller gets fewer bytes than asked.
      if (bufferLength_ == 0) break;
    }
    const std::size_t length = std::min(size - delivered, bufferLength_ - bufferNext_);
    std::memcpy(to + delivered, buffer_.get() + bufferNext_, length);
    bufferNext_ += length;
    delivered += length;
  }
  return delivered;
}

void TBufferedFileStream::MoveTo(std::int64_t position) {
  // A target inside the buffered bytes keeps the buffer.
  const std::int64_t bufferStart = filePosition_ - static_cast<std::int64_t>(bufferLength_);
  // After one refill from 0, filePosition_ is 8192 and bufferStart is 0, so moving to 5000 only
  // sets bufferNext_ to 5000.
  if (position >= bufferStart && position <= filePosition_) {
    bufferNext_ = static_cast<std::size_t>(position - bufferStart);
    return;
  }
  // Emptying the buffer first makes Position equal the new filePosition_.
  bufferNext_ = bufferLength_ = 0;
  const auto reached = file_.pubseekoff(position, std::ios::beg, std::ios::in);
  if (reached == std::streampos(-1)) throw ArchiveError(ArchiveErrorKind::Stream, StreamMessage(1));
  filePosition_ = position;
}

std::size_t TMemoryArchiveStream::Read(void* buffer, std::size_t size) {
  // Seek accepts any target past the size, and a read there returns nothing.
  if (position_ >= static_cast<std::int64_t>(size_)) return 0;
  const std::size_t length = std::min(size, size_ - static_cast<std::size_t>(position_));
  if (length > 0) std::memcpy(buffer, data_ + position_, length);
  position_ += static_cast<std::int64_t>(length);
  return length;
}

}  // namespace archive
