// Random-access byte streams the archive reader reads from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace archive {

// Where decoded bytes go when they are written out as they are decoded
// rather than held whole in memory.
class MemberSink {
 public:
  virtual ~MemberSink() = default;
  virtual void Write(const std::uint8_t* data, std::size_t size) = 0;
};

// The numbers are the ones "Invalid seek origin (%d)" reports.
enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

class TArchiveStream {
 public:
  virtual ~TArchiveStream() = default;
  // Delivers up to `size` bytes; fewer only at the end of the stream.
  virtual std::size_t Read(void* buffer, std::size_t size) = 0;
  // End counts back from the end: the offset's magnitude is subtracted from
  // the size, whatever its sign. An origin outside the enum fails with
  // "Invalid seek origin (%d)", a position before the start with "Seek
  // error". Returns the new position.
  std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
  virtual std::int64_t Position() const = 0;
  virtual std::int64_t Size() const = 0;

 protected:
  virtual void MoveTo(std::int64_t position) = 0;
};

// The messages of the buffered streams, by number (1..7); empty for others.
std::string StreamMessage(int number);

// The archive file, read through an 8192-byte buffer. Opened for reading
// only; the host lets other readers open it at the same time.
class TBufferedFileStream final : public TArchiveStream {
 public:
  static constexpr std::size_t kBufferSize = 8192;

  // Fails with "Cannot open file %s" (the path as given).
  explicit TBufferedFileStream(const std::string& path);

  std::size_t Read(void* buffer, std::size_t size) override;
  std::int64_t Position() const override { return filePosition_ - static_cast<std::int64_t>(bufferLength_ - bufferNext_); }
  std::int64_t Size() const override { return size_; }

 protected:
  void MoveTo(std::int64_t position) override;

 private:
  std::size_t ReadFile(std::uint8_t* to, std::size_t size);

  std::filebuf file_;
  std::int64_t size_ = 0;
  std::int64_t filePosition_ = 0;  // where the file itself stands
  std::unique_ptr<std::uint8_t[]> buffer_;
  std::size_t bufferLength_ = 0;
  std::size_t bufferNext_ = 0;
};

// An archive held in memory (tests, fuzzing, archives built on the fly);
// the bytes must outlive the stream.
class TMemoryArchiveStream final : public TArchiveStream {
 public:
  TMemoryArchiveStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t Read(void* buffer, std::size_t size) override;
  std::int64_t Position() const override { return position_; }
  std::int64_t Size() const override { return static_cast<std::int64_t>(size_); }

 protected:
  void MoveTo(std::int64_t position) override { position_ = position; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::int64_t position_ = 0;
};

}  // namespace archive
