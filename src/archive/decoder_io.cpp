#include "archive/decoder_io.h"

namespace archive {

bool BitInput::FetchPiece() {
  // Bytes left over from the last piece move to the front so that the next
  // word can still be loaded in one go.
  const std::size_t leftover = static_cast<std::size_t>(end_ - next_);
  std::memmove(buffer_.get(), next_, leftover);
  const std::size_t fetched = source_.NextPiece(buffer_.get() + leftover, kPieceSize);
  next_ = buffer_.get();
  end_ = buffer_.get() + leftover + fetched;
  return fetched > 0;
}

void BitInput::RefillSlowly() {
  if (end_ - next_ < 8 && source_.Remaining() > 0) FetchPiece();
  if (end_ - next_ >= 8) {
    Refill();
    return;
  }
  while (count_ <= 56) {
    if (next_ < end_) {
      bits_ |= std::uint64_t{*next_++} << count_;
    } else if (++overrun_ > kMaxOverrunBytes) {
      throw DamagedDataError("compressed data ends too early");
    }
    count_ += 8;
  }
}

bool BitInput::ReadAlignedBytes(std::uint8_t* out, std::size_t size) {
  while (size > 0 && count_ >= 8) {
    if (count_ <= overrun_ * 8) return false;
    *out++ = static_cast<std::uint8_t>(bits_);
    Consume(8);
    --size;
  }
  if (size == 0) return true;
  // The bit buffer is empty now; what it still holds above its count stands
  // for bytes that are about to be copied directly.
  if (overrun_ > 0) return false;
  bits_ = 0;
  while (size > 0) {
    if (next_ == end_ && !FetchPiece()) return false;
    const std::size_t length = std::min(size, static_cast<std::size_t>(end_ - next_));
    std::memcpy(out, next_, length);
    next_ += length;
    out += length;
    size -= length;
  }
  return true;
}

std::uint64_t BitInput::BitsLeft() const {
  const std::uint64_t buffered = count_ > overrun_ * 8 ? count_ - overrun_ * 8 : 0;
  return buffered + static_cast<std::uint64_t>(end_ - next_) * 8 + source_.Remaining() * 8;
}

namespace {
// Spare bytes behind the writable room, so fast copies may overshoot a little.
constexpr std::size_t kSlack = 16;
constexpr std::uint64_t kFirstRoom = 64 * 1024;
}  // namespace

MemberOutput::MemberOutput(std::vector<std::uint8_t>& out, std::uint64_t limit, MemberSink* sink)
    : out_(out), start_(out.size()), limit_(limit), sink_(sink) {
  pos_ = room_end_ = out_.data() + start_;
}

MemberOutput::~MemberOutput() {
  if (!sink_) {
    Finish();
  } else if (!finished_) {
    out_.resize(start_);
  }
}

void MemberOutput::Slide() {
  const auto held = static_cast<std::size_t>(pos_ - begin());
  if (held <= kStreamWindow) return;
  const std::size_t handed = held - kStreamWindow;
  sink_->Write(begin(), handed);
  std::memmove(begin(), begin() + handed, kStreamWindow);
  flushed_ += handed;
  pos_ = begin() + kStreamWindow;
  const auto room = static_cast<std::uint64_t>(room_end_ - begin());
  room_end_ = begin() + std::min(room, limit_ - flushed_);
}

void MemberOutput::MakeRoom(std::size_t n) {
  if (sink_ && static_cast<std::size_t>(pos_ - begin()) + n > kStreamHold) Slide();
  const auto held = static_cast<std::uint64_t>(pos_ - begin());
  const std::uint64_t room = static_cast<std::uint64_t>(room_end_ - begin());
  const std::uint64_t left = limit_ - flushed_;  // the most the room must ever hold
  if (room >= left) return;  // all the declared size is there already
  std::uint64_t wanted = std::max<std::uint64_t>({room * 2, held + n, kFirstRoom});
  if (sink_) wanted = std::min<std::uint64_t>(wanted, std::max<std::uint64_t>(kStreamHold, held + n));
  wanted = std::min(wanted, left);
  if (room >= wanted) return;
  if (wanted > out_.max_size() - start_ - kSlack) throw std::bad_alloc();
  out_.resize(start_ + static_cast<std::size_t>(wanted) + kSlack);
  pos_ = begin() + held;
  room_end_ = begin() + wanted;
}

void MemberOutput::CopyFromBack(std::size_t distance, std::size_t length) {
  if (length > limit_ - Produced()) throw DamagedDataError("member longer than its declared size");
  CopyFromBackUpToLimit(distance, length);
}

void MemberOutput::CopyFromBackUpToLimit(std::size_t distance, std::size_t length) {
  length = static_cast<std::size_t>(std::min<std::uint64_t>(length, limit_ - Produced()));
  if (static_cast<std::size_t>(room_end_ - pos_) < length) MakeRoom(length);
  if (flushed_ > 0 && distance > static_cast<std::size_t>(pos_ - begin())) {
    throw DamagedDataError("distance too far back");  // never for the methods read here
  }
  std::uint64_t produced = Produced();
  std::uint8_t* p = pos_;
  // Bytes before the member's start are zeros.
  while (length > 0 && distance > produced) {
    *p++ = 0;
    ++produced;
    --length;
  }
  const std::uint8_t* from = p - distance;
  while (length-- > 0) *p++ = *from++;
  pos_ = p;
}

void MemberOutput::Finish() {
  if (finished_) return;
  finished_ = true;
  const auto held = static_cast<std::size_t>(pos_ - begin());
  if (sink_) {
    if (held > 0) sink_->Write(begin(), held);
    flushed_ += held;
    pos_ = begin();
    out_.resize(start_);
    out_.shrink_to_fit();
    pos_ = room_end_ = out_.data() + start_;
    return;
  }
  out_.resize(start_ + held);
}

}  // namespace archive
