#include <array>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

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
    children_.fill(0);
    leafSlot_.fill(kNotLeaf);
    std::vector<std::uint16_t> all;
    for (unsigned code = kFirstFreeCode; code < kCodeCount; ++code) all.push_back(static_cast<std::uint16_t>(code));
    freeCodes_ = FreeCodes(std::greater<>(), std::move(all));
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

  // The new code is the lowest free one.
  void AddCode(unsigned parent, std::uint8_t last) {
    if (freeCodes_.empty()) return;  // the table is full until a clear
    const unsigned code = freeCodes_.top();
    freeCodes_.pop();
    parent_[code] = static_cast<std::int16_t>(parent);
    suffix_[code] = last;
    free_[code] = false;
    if (children_[parent]++ == 0) DropLeaf(parent);
    if (children_[code] == 0) AddLeaf(code);
  }

  // Frees every code in use that no code in use continues (the leaves). A
  // freed code keeps its string until it is given out again. The leaves are
  // kept in a list, so a clear costs in proportion to what it frees rather
  // than to the size of the table.
  void PartialClear() {
    std::vector<std::uint16_t> freed;
    freed.swap(leaves_);
    for (const std::uint16_t code : freed) {
      leafSlot_[code] = kNotLeaf;
      free_[code] = true;
      freeCodes_.push(code);
    }
    for (const std::uint16_t code : freed) {
      const auto parent = static_cast<unsigned>(parent_[code]);
      if (--children_[parent] == 0 && parent >= kFirstFreeCode && !free_[parent]) AddLeaf(parent);
    }
  }

  void AddLeaf(unsigned code) {
    leafSlot_[code] = static_cast<std::uint16_t>(leaves_.size());
    leaves_.push_back(static_cast<std::uint16_t>(code));
  }

  void DropLeaf(unsigned code) {
    const std::uint16_t slot = leafSlot_[code];
    if (slot == kNotLeaf) return;
    leaves_[slot] = leaves_.back();
    leafSlot_[leaves_[slot]] = slot;
    leaves_.pop_back();
    leafSlot_[code] = kNotLeaf;
  }

  BitInput& in_;
  MemberOutput& out_;
  unsigned codeSize_ = kMinCodeSize;
  using FreeCodes = std::priority_queue<std::uint16_t, std::vector<std::uint16_t>, std::greater<>>;
  static constexpr std::uint16_t kNotLeaf = 0xFFFF;

  FreeCodes freeCodes_;  // free codes, lowest first
  std::array<std::uint16_t, kCodeCount> children_;  // codes in use that continue each code
  std::vector<std::uint16_t> leaves_;               // codes in use from 257 up without children
  std::array<std::uint16_t, kCodeCount> leafSlot_;  // where each leaf stands in leaves_
  std::array<std::int16_t, kCodeCount> parent_;
  std::array<bool, kCodeCount> free_;
  std::array<std::uint8_t, kCodeCount> suffix_{};
  std::array<std::uint8_t, kCodeCount> stack_{};
};

}  // namespace

void Unshrink(BitInput& input, MemberOutput& output) { std::make_unique<Unshrinker>(input, output)->Run(); }

}  // namespace archive
