/*
 * Builds compressed streams for the shrink and implode methods so tests can make inputs the
 * fixtures lack. Shrink runs an LZW coder whose dictionary lives in parallel parent, suffix and
 * free arrays of 8192 slots, with a hash map from (prefix code, byte) to code for lookups. Its
 * codes widen from 9 bits through escape pairs, and slots come back through partial clears.
 * Implode first splits the input greedily into literals and back references, then counts symbols
 * and derives length-limited canonical codes. It writes their run-length tree descriptions and
 * then the token stream. Both encoders write through a BitWriter and take its bytes at the end.
 */
#include "test_encoders.h"

#include <algorithm>
#include <map>
#include <queue>
#include <unordered_map>

#include "support/bit_writer.h"

namespace ziptest {
namespace {

using testing_support::BitWriter;

// ------------------------------------------------------------------ Shrink

class Shrinker {
 public:
  // w is the code of the longest prefix matched so far, extended byte by byte through children_
  // while a child exists. A one-byte input emits just that byte, and an empty one gives no output.
  Bytes Run(const Bytes& data, std::size_t clearInterval) {
    if (data.empty()) return {};
    int w = data[0];
    std::size_t sinceClear = 0;
    for (std::size_t i = 1; i < data.size(); ++i) {
      const std::uint8_t c = data[i];
      const auto found = children_.find(Key(w, c));
      if (found != children_.end()) {
        w = found->second;
        continue;
      }
      // The prefix is sent before any clear, so the decoder receives it while its table still
      // holds it.
      Emit(w);
      // A full table must be cleared before the decoder needs a new code.
      // Other clears wait for a code the clear keeps, so that no new code
      // hangs from a freed one.
      const bool due = clearInterval > 0 && ++sinceClear >= clearInterval;
      // Example: with clearInterval 100, the hundredth code point after a clear is due, but if w
      // there is a leaf the clear would free, it is put off. sinceClear keeps counting, so the
      // next point where w survives clears.
      if (TableFull() || (due && (w < 257 || Parents()[static_cast<std::size_t>(w)]))) {
        // The escape 256 followed by 2 asks for a partial clear. codeSize_ is not reset, so codes
        // keep their current width.
        PutControl(2);
        PartialClear();
        sinceClear = 0;
      }
      // The code is added after the clear, so it takes the lowest slot the clear freed.
      Add(w, c);
      w = c;
    }
    // The last prefix is flushed, and no code is added for it.
    Emit(w);
    return out_.Take();
  }

 private:
  // Parents reach at most 8191, so the key fits in 21 bits and distinct pairs never collide.
  static int Key(int parent, std::uint8_t c) { return parent << 8 | c; }

  void PutControl(unsigned what) {
    out_.Put(256, codeSize_);
    out_.Put(what, codeSize_);
  }
  // The width grows only when needed: code 512 at 9 bits first sends 256,1 in 9 bits and is then
  // written in 10. It stops at 13 bits because codes stay below 8192.
  void Emit(int code) {
    while (code >= (1 << codeSize_)) {
      PutControl(1);
      ++codeSize_;
    }
    out_.Put(static_cast<std::uint32_t>(code), codeSize_);
  }
  // Takes the lowest free slot at or after nextFree_. With none left it adds nothing, which Run
  // prevents by clearing once TableFull holds.
  void Add(int w, std::uint8_t c) {
    while (nextFree_ < 8192 && !free_[static_cast<std::size_t>(nextFree_)]) ++nextFree_;
    if (nextFree_ >= 8192) return;
    const auto k = static_cast<std::size_t>(nextFree_);
    parent_[k] = w;
    suffix_[k] = c;
    free_[k] = false;
    ++used_;
    // A code hanging from a freed one keeps the freed code's old string only
    // until that is given out again: never use it.
    if (w < 257 || !free_[static_cast<std::size_t>(w)]) children_[Key(w, c)] = nextFree_;
  }
  // 7935 slots, 257 to 8191, because codes 0 to 256 are the bytes and the escape.
  bool TableFull() const { return used_ == 8192 - 257; }
  // Codes continued by a code in use.
  std::vector<bool> Parents() const {
    std::vector<bool> isParent(8192, false);
    for (std::size_t k = 257; k < 8192; ++k) {
      if (!free_[k]) isParent[static_cast<std::size_t>(parent_[k])] = true;
    }
    return isParent;
  }
  // Frees each in-use code that no in-use code continues. Its map entry is erased only if it still
  // names this slot, since another code may hold the same key.
  void PartialClear() {
    const std::vector<bool> isParent = Parents();
    for (std::size_t k = 257; k < 8192; ++k) {
      if (!free_[k] && !isParent[k]) {
        const auto entry = children_.find(Key(parent_[k], suffix_[k]));
        if (entry != children_.end() && entry->second == static_cast<int>(k)) children_.erase(entry);
        free_[k] = true;
        --used_;
      }
    }
    nextFree_ = 257;
  }

  BitWriter out_;
  unsigned codeSize_ = 9;
  int nextFree_ = 257;
  std::size_t used_ = 0;
  std::vector<int> parent_ = std::vector<int>(8192, -1);
  std::vector<std::uint8_t> suffix_ = std::vector<std::uint8_t>(8192);
  std::vector<bool> free_ = std::vector<bool>(8192, true);
  std::unordered_map<int, int> children_;
};

// ----------------------------------------------------------------- Implode

// Huffman code lengths for every symbol (all present), at most 16 bits.
std::vector<unsigned> CodeLengths(std::vector<std::uint64_t> frequencies) {
  // Huffman tree over counts raised by one, so symbols that never occur still get a code. Internal
  // nodes take indexes n, n+1, and so on, and a symbol's length is its number of ancestors.
  const std::size_t n = frequencies.size();
  for (;;) {
    using Node = std::pair<std::uint64_t, int>;
    std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
    std::vector<int> parent(2 * n, -1);
    for (std::size_t s = 0; s < n; ++s) queue.push({frequencies[s] + 1, static_cast<int>(s)});
    int next = static_cast<int>(n);
    while (queue.size() > 1) {
      const Node a = queue.top();
      queue.pop();
      const Node b = queue.top();
      queue.pop();
      parent[static_cast<std::size_t>(a.second)] = parent[static_cast<std::size_t>(b.second)] = next;
      queue.push({a.first + b.first, next++});
    }
    std::vector<unsigned> lengths(n, 0);
    unsigned longest = 0;
    for (std::size_t s = 0; s < n; ++s) {
      for (int p = parent[s]; p != -1; p = parent[static_cast<std::size_t>(p)]) ++lengths[s];
      longest = std::max(longest, lengths[s]);
    }
    if (longest <= 16) return lengths;
    // A code is deeper than the 4-bit length field of a tree description allows, so all counts are
    // halved (the +1 keeps them nonzero) and the tree is rebuilt until no length exceeds 16.
    for (auto& f : frequencies) f /= 2;
  }
}

struct ShannonFanoCode {
  std::vector<unsigned> lengths;
  std::vector<std::uint32_t> codes;  // most significant bit sent first
};

// Shorter codes first, ascending within a length, every bit then flipped:
// the codes an implode tree description stands for.
ShannonFanoCode MakeCode(const std::vector<std::uint64_t>& frequencies) {
  ShannonFanoCode code{CodeLengths(frequencies), std::vector<std::uint32_t>(frequencies.size())};
  // next[L] is the first code of length L; the arrays run to 17 because the step for length 16
  // writes next[17]. Example: lengths 1, 2, 2 give codes 0, 10, 11, which flip to 1, 01, 00.
  std::vector<std::uint32_t> count(18, 0), next(18, 0);
  for (unsigned length : code.lengths) ++count[length];
  for (unsigned length = 1; length <= 16; ++length) next[length + 1] = (next[length] + count[length]) << 1;
  for (std::size_t s = 0; s < frequencies.size(); ++s) {
    const unsigned length = code.lengths[s];
    code.codes[s] = ~next[length]++ & ((1u << length) - 1);
  }
  return code;
}

// Each byte holds a run of up to 16 equal lengths: the high nibble is run−1 and the low nibble is
// length−1. A leading byte gives the run count minus one, so 256 lengths all 8 become 15 followed
// by sixteen 0xF7.
void PutTree(BitWriter& out, const std::vector<unsigned>& lengths) {
  std::vector<std::uint8_t> runs;
  for (std::size_t s = 0; s < lengths.size();) {
    std::size_t run = 1;
    while (s + run < lengths.size() && run < 16 && lengths[s + run] == lengths[s]) ++run;
    runs.push_back(static_cast<std::uint8_t>((run - 1) << 4 | (lengths[s] - 1)));
    s += run;
  }
  out.Put(static_cast<std::uint32_t>(runs.size() - 1), 8);
  for (std::uint8_t r : runs) out.Put(r, 8);
}

struct Token {
  bool literal;
  std::uint8_t byte;
  std::size_t distance;
  std::size_t length;
};

// Greedy matcher. Positions are chained by their first minMatch bytes, and the newest 64
// candidates are tried. A match may overlap the bytes it copies, because both points are compared
// forward.
std::vector<Token> FindMatches(const Bytes& data, std::size_t window, std::size_t minMatch, std::size_t maxMatch) {
  std::vector<Token> tokens;
  std::unordered_map<std::uint32_t, std::vector<std::size_t>> seen;
  const auto key = [&](std::size_t i) {
    return static_cast<std::uint32_t>(data[i] | data[i + 1] << 8 | (minMatch > 2 ? data[i + 2] << 16 : 0));
  };
  std::size_t i = 0;
  while (i < data.size()) {
    std::size_t bestLength = 0, bestDistance = 0;
    // Only positions with minMatch bytes left are keyed, so key never reads past the end.
    if (i + minMatch <= data.size()) {
      auto& candidates = seen[key(i)];
      for (std::size_t k = candidates.size(), tried = 0; k-- > 0 && tried < 64; ++tried) {
        const std::size_t from = candidates[k];
        // Candidates are stored oldest first, so walking back, the first one out of range ends the
        // search and no distance exceeds window.
        if (i - from > window) break;
        std::size_t length = 0;
        while (i + length < data.size() && length < maxMatch && data[from + length] == data[i + length]) ++length;
        if (length > bestLength) {
          bestLength = length;
          bestDistance = i - from;
        }
      }
    }
    const std::size_t step = bestLength >= minMatch ? bestLength : 1;
    tokens.push_back(bestLength >= minMatch ? Token{false, 0, bestDistance, bestLength} : Token{true, data[i], 0, 0});
    // Positions covered by a token are entered only after its search, so each candidate lies
    // before i and every distance is at least 1.
    for (std::size_t k = i; k < i + step; ++k) {
      if (k + minMatch <= data.size()) seen[key(k)].push_back(k);
    }
    i += step;
  }
  return tokens;
}

}  // namespace

Bytes Shrink(const Bytes& data, std::size_t clearInterval) { return Shrinker().Run(data, clearInterval); }

Bytes Implode(const Bytes& data, bool largeWindow, bool literalTree) {
  // Distance−1 is split into lowBits raw bits and a high part coded by a tree. With 4096 and 6
  // bits or 8192 and 7, the high part reaches at most 63. Lengths past minMatch+62 use symbol 63
  // plus a byte of at most 255.
  const unsigned lowBits = largeWindow ? 7 : 6;
  const std::size_t minMatch = literalTree ? 3 : 2;
  const std::vector<Token> tokens = FindMatches(data, largeWindow ? 8192 : 4096, minMatch, minMatch + 63 + 255);

  std::vector<std::uint64_t> literalCount(256, 0), lengthCount(64, 0), distanceCount(64, 0);
  for (const Token& t : tokens) {
    if (t.literal) {
      ++literalCount[t.byte];
    } else {
      ++lengthCount[std::min<std::size_t>(t.length - minMatch, 63)];
      ++distanceCount[(t.distance - 1) >> lowBits];
    }
  }
  const ShannonFanoCode literals = MakeCode(literalCount);
  const ShannonFanoCode lengths = MakeCode(lengthCount);
  const ShannonFanoCode distances = MakeCode(distanceCount);

  BitWriter out;
  if (literalTree) PutTree(out, literals.lengths);
  PutTree(out, lengths.lengths);
  PutTree(out, distances.lengths);
  for (const Token& t : tokens) {
    if (t.literal) {
      // A 1 bit marks a literal and a 0 bit marks a match.
      out.Put(1, 1);
      if (literalTree) {
        out.PutCode(literals.codes[t.byte], literals.lengths[t.byte]);
      } else {
        out.Put(t.byte, 8);
      }
      continue;
    }
    out.Put(0, 1);
    const std::size_t d = t.distance - 1;
    out.Put(static_cast<std::uint32_t>(d & ((1u << lowBits) - 1)), lowBits);
    const std::size_t high = d >> lowBits;
    out.PutCode(distances.codes[high], distances.lengths[high]);
    const std::size_t l = t.length - minMatch;
    const std::size_t symbol = std::min<std::size_t>(l, 63);
    out.PutCode(lengths.codes[symbol], lengths.lengths[symbol]);
    if (symbol == 63) out.Put(static_cast<std::uint32_t>(l - 63), 8);
  }
  return out.Take();
}

}  // namespace ziptest
