// The byte streams the expander reads from and writes to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace cookie {

// A seekable source of bytes. Read errors are exceptions of the stream's own.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::int64_t Position() const = 0;
  virtual std::int64_t Size() const = 0;
  virtual void Seek(std::int64_t position) = 0;
  // Reads up to `count` bytes; fewer only at the end of the stream.
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t count) = 0;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void Write(const std::uint8_t* data, std::size_t count) = 0;
  // Told how many bytes an expansion is about to write.
  virtual void ExpectSize(std::size_t) {}
};

// A position within `size` bytes; seeks outside are held at the ends.
inline std::size_t ClampedPosition(std::int64_t position, std::size_t size) {
  return static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(size)));
}

// Copies up to `count` bytes from `position` on and advances it.
template <typename Bytes>
std::size_t ReadFrom(const Bytes& bytes, std::size_t& position, std::uint8_t* buffer, std::size_t count) {
  const std::size_t n = std::min(count, bytes.size() - position);
  if (n > 0) std::memcpy(buffer, bytes.data() + position, n);
  position += n;
  return n;
}

// Read-only view of bytes that outlive it (a compiled-in resource).
class SpanSource final : public ByteSource {
 public:
  explicit SpanSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  void Seek(std::int64_t position) override { position_ = ClampedPosition(position, bytes_.size()); }
  std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
    return ReadFrom(bytes_, position_, buffer, count);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Growable bytes in memory with one position for reading and writing.
class MemoryStream final : public ByteSource, public ByteSink {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  void Seek(std::int64_t position) override { position_ = ClampedPosition(position, bytes_.size()); }
  std::size_t Read(std::uint8_t* buffer, std::size_t count) override {
    return ReadFrom(bytes_, position_, buffer, count);
  }
  void Write(const std::uint8_t* data, std::size_t count) override {
    if (count == 0) return;
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    std::memcpy(bytes_.data() + position_, data, count);
    position_ += count;
  }
  // Reserves room without changing the contents. A header may claim up to
  // 2 GB, so the reservation is capped; the vector grows as needed beyond it.
  void ExpectSize(std::size_t size) override {
    constexpr std::size_t kMaxReservation = std::size_t{16} << 20;
    bytes_.reserve(position_ + std::min(size, kMaxReservation));
  }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> TakeBytes() {
    std::vector<std::uint8_t> taken;
    taken.swap(bytes_);
    position_ = 0;
    return taken;
  }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace cookie
