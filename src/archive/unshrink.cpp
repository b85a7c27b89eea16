#include <array>
#include <memory>

#include "archive/legacy_methods.h"

namespace archive {
namespace {

constexpr unsigned kCodeCount = 8192;
constexpr unsigned kControlCode = 256;
constexpr unsigned kFirstFreeCode = 257;
constexpr unsigned kMinCodeSize = 9;
constexpr unsigned kMaxCodeSize = 13;
constexpr std::int16_t kNoParent = -1;

[[noreturn]] void Damaged(const char* what) { throw DamagedDataError(what); }

class Unshrinker {
 public:
  Unshrinker(BitInput& input, MemberOutput& output) : in_(input), out_(output) {
    for (unsigned code = 0; code < 256; ++code) suffix_[code] = static_cast<std::uint8_t>(code);
    parent_.fill(kNoParent);
    free_.fill(true);
  }

  void Run() {
    if (in_.BitsLeft() < codeSize_) return;
    unsigned previous = in_.Take(codeSize_);
    if (previous >= 256) Damaged("first code is not a byte");
    out_.Put(static_cast<std::uint8_t>(previous));
    while (in_.BitsLeft() >= codeSize_) {
      const unsigned code = in_.Take(codeSize_);
      if (code == kControlCode) {
        RunControl();
        continue;
      }
      std::uint8_t first;
      if (IsFree(code)) {
        // The code the encoder has just defined: the previous string plus
        // its own first byte.
        first = Emit(previous);
        out_.Put(first);
      } else {
        first = Emit(code);
      }
      AddCode(previous, first);
      previous = code;
    }
  }

 private:
  bool IsFree(unsigned code) const { return code >= kFirstFreeCode && free_[code]; }

  void RunControl() {
    if (in_.BitsLeft() < codeSize_) Damaged("control code cut short");
    switch (in_.Take(codeSize_)) {
      case 1:
        if (codeSize_ == kMaxCodeSize) Damaged("code size beyond 13 bits");
        ++codeSize_;
        break;
      case 2: PartialClear(); break;
      default: Damaged("unknown control code");
    }
  }

  // Writes the string of `code` and returns its first byte. A freed code on
  // the way still stands for its old string until it is given out again.
  std::uint8_t Emit(unsigned code) {
    std::size_t length = 0;
    while (code >= kFirstFreeCode) {
      if (parent_[code] == kNoParent) Damaged("code refers to an unused code");
      if (length == kCodeCount) Damaged("code refers to itself");
      stack_[length++] = suffix_[code];
      code = static_cast<unsigned>(parent_[code]);
    }
    if (code == kControlCode) Damaged("code refers to the control code");
    const auto first = static_cast<std::uint8_t>(code);
    out_.Put(first);
    while (length > 0) out_.Put(stack_[--length]);
    return first;
  }

  void AddCode(unsigned parent, std::uint8_t last) {
    while (nextFree_ < kCodeCount && !free_[nextFree_]) ++nextFree_;
    if (nextFree_ == kCodeCount) return;  // the table is full until a clear
    parent_[nextFree_] = static_cast<std::int16_t>(parent);
    suffix_[nextFree_] = last;
    free_[nextFree_] = false;
  }

  // Frees every code that no code in use continues. A freed code keeps its
  // string until it is given out again.
  void PartialClear() {
    std::array<bool, kCodeCount> isParent{};
    for (unsigned code = kFirstFreeCode; code < kCodeCount; ++code) {
      if (!free_[code]) isParent[static_cast<unsigned>(parent_[code])] = true;
    }
    for (unsigned code = kFirstFreeCode; code < kCodeCount; ++code) {
      if (!isParent[code]) free_[code] = true;
    }
    nextFree_ = kFirstFreeCode;
  }

  BitInput& in_;
  MemberOutput& out_;
  unsigned codeSize_ = kMinCodeSize;
  unsigned nextFree_ = kFirstFreeCode;
  std::array<std::int16_t, kCodeCount> parent_;
  std::array<bool, kCodeCount> free_;
  std::array<std::uint8_t, kCodeCount> suffix_{};
  std::array<std::uint8_t, kCodeCount> stack_{};
};

}  // namespace

void Unshrink(BitInput& input, MemberOutput& output) { std::make_unique<Unshrinker>(input, output)->Run(); }

}  // namespace archive
