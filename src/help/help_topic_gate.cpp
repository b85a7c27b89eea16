/*
 * Checks one topic's markup against TopicLimits before it is shown. It reports the first problem
 * with its byte offset, along with the size, deepest nesting, deepest table nesting and weighted
 * table work it measured. CheckTopic builds a Checker for one call. Run first refuses oversized or
 * ill-formed UTF-8 text, then alternates text runs and tags, charging each run through Count at
 * the current table depth. Tag parses one tag and keeps open_ and tables_ in step through Open and
 * Close.
 */
#include "help/help_topic_gate.h"

#include <algorithm>
#include <string>
#include <vector>

namespace help {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
// Returns the offset of the first byte that is not, or npos.
std::size_t FirstBadUtf8(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // Leads C0, C1 and F5..FF start no sequence. E0 and F0 raise the low bound of the second byte
    // to refuse overlong forms, ED lowers its high bound to refuse surrogates, and F4 lowers it to
    // stop values past U+10FFFF. For ED A0 80 the second byte exceeds 9F, so the offset of ED is
    // returned.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) return i;
    for (int k = 2; k < length; ++k)
      if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return i;
    i += length;
  }
  return std::string_view::npos;
}

// Elements that never hold others.
bool IsEmptyElement(std::string_view name) { return name == "br" || name == "hr" || name == "img" || name == "meta"; }

class Checker {
 public:
  Checker(std::string_view topic, const TopicLimits& limits) : text_(topic), limits_(limits) {
    result_.bytes = topic.size();
  }

  TopicCheck Run() {
    // Size is checked before the UTF-8 scan, and the offset reported for an oversized topic is the
    // limit itself.
    if (text_.size() > limits_.maxBytes) return Stop(TopicProblem::TooLarge, limits_.maxBytes);
    if (const auto bad = FirstBadUtf8(text_); bad != std::string_view::npos) return Stop(TopicProblem::NotUtf8, bad);
    std::size_t textStart = 0;
    while (pos_ < text_.size()) {
      const auto open = text_.find('<', pos_);
      const std::size_t textEnd = open == std::string_view::npos ? text_.size() : open;
      if (!Count(textEnd - textStart)) return result_;
      if (open == std::string_view::npos) break;
      pos_ = open;
      const std::size_t tagStart = pos_;
      if (!Tag()) return result_;
      // A tag's own bytes are charged at the depth after the tag, so "<table>" is weighted by its
      // own table and "</table>" by the depth outside it.
      if (!Count(pos_ - tagStart)) return result_;
      textStart = pos_;
    }
    return result_;
  }

 private:
  TopicCheck Stop(TopicProblem problem, std::size_t offset) {
    result_.problem = problem;
    result_.offset = offset;
    return result_;
  }
  bool Fail(TopicProblem problem, std::size_t offset) {
    Stop(problem, offset);
    return false;
  }

  // Adds the layout work of `length` bytes at the current table nesting.
  bool Count(std::size_t length) {
    if (tables_ == 0) return true;  // text outside tables is bounded by the size alone
    // Each byte costs 2 to the power of the table depth: ten bytes inside two nested tables add
    // 40.
    const std::uint64_t weight = std::uint64_t{1} << std::min(tables_, 62);
    const std::uint64_t room = limits_.maxTableWork - std::min(result_.tableWork, limits_.maxTableWork);
    // Comparing weight with room / length tests whether weight * length > room without
    // overflowing; on failure, tableWork is set one past the limit.
    if (length > 0 && weight > room / length) {
      result_.tableWork = limits_.maxTableWork + 1;
      return Fail(TopicProblem::TooMuchInTables, pos_);
    }
    result_.tableWork += weight * length;
    return true;
  }

  // Returning "\0" past the end lets the name and blank loops stop, and the checks that follow
  // them then fail as Malformed instead of reading beyond the text.
  char At(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

  std::string Name() {
    std::string name;
    while (IsAsciiLetter(At(pos_)) || IsAsciiDigit(At(pos_))) name += Lower(text_[pos_++]);
    return name;
  }

  // One tag, comment or declaration from the "<" at pos_ to past its ">".
  bool Tag() {
    const std::size_t start = pos_++;
    if (At(pos_) == '!') return Declaration(start);
    const bool closing = At(pos_) == '/';
    if (closing) ++pos_;
    // Every "<" must begin a tag, comment or declaration; a lone "<" in text, as in "a < b", fails
    // as Malformed here.
    if (!IsAsciiLetter(At(pos_))) return Fail(TopicProblem::Malformed, start);
    const std::string name = Name();
    const char after = At(pos_);
    if (!IsBlank(after) && after != '/' && after != '>') return Fail(TopicProblem::Malformed, start);
    if (closing) {
      while (IsBlank(At(pos_))) ++pos_;
      if (At(pos_) != '>') return Fail(TopicProblem::Malformed, start);
      ++pos_;
      Close(name);
      return true;
    }
    if (!Attributes(start)) return false;
    // br, hr, img and meta are never pushed, so they need no end tag.
    return IsEmptyElement(name) || Open(name, start);
  }

  // Attributes up to and past the ">": a quote only opens a value after
  // "=", and a value holds no "<" or ">".
  bool Attributes(std::size_t start) {
    bool afterEquals = false;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '>') {
        ++pos_;
        return true;
      }
      if (c == '<') return Fail(TopicProblem::Malformed, pos_);
      if (c == '"' || c == '\'') {
        if (!afterEquals) return Fail(TopicProblem::Malformed, pos_);
        const auto end = text_.find(c, pos_ + 1);
        if (end == std::string_view::npos) return Fail(TopicProblem::Malformed, pos_);
        // A quoted value may hold neither "<" nor ">", and a quote that does not follow "="
        // (blanks are allowed between them) is malformed.
        if (text_.substr(pos_ + 1, end - pos_ - 1).find_first_of("<>") != std::string_view::npos)
          return Fail(TopicProblem::Malformed, pos_);
        pos_ = end + 1;
        afterEquals = false;
        continue;
      }
      if (c == '=') {
        afterEquals = true;
      } else if (!IsBlank(c)) {
        afterEquals = false;
      }
      ++pos_;
    }
    return Fail(TopicProblem::Malformed, start);  // the tag never ends
  }

  // "<!-- ... -->" or a declaration such as "<!DOCTYPE html>"; neither may
  // hold a "<".
  bool Declaration(std::size_t start) {
    const bool comment = text_.substr(start).starts_with("<!--");
    const auto end = comment ? text_.find("-->", start + 4) : text_.find('>', start);
    if (end == std::string_view::npos) return Fail(TopicProblem::Malformed, start);
    pos_ = end + (comment ? 3 : 1);
    if (text_.substr(start + 1, pos_ - start - 1).find('<') != std::string_view::npos)
      return Fail(TopicProblem::Malformed, start);
    return true;
  }

  bool Open(const std::string& name, std::size_t start) {
    open_.push_back(name);
    // The deepest nesting is recorded before the limit check, so a failing topic reports the depth
    // that broke it.
    result_.nesting = std::max(result_.nesting, static_cast<int>(open_.size()));
    if (static_cast<int>(open_.size()) > limits_.maxNesting) return Fail(TopicProblem::NestedTooDeep, start);
    if (name == "table") {
      ++tables_;
      result_.tableNesting = std::max(result_.tableNesting, tables_);
      if (tables_ > limits_.maxTableNesting) return Fail(TopicProblem::TablesNestedTooDeep, start);
    }
    return true;
  }

  // An end tag closes its element and every element opened inside it; one
  // that matches no open element is ignored.
  void Close(const std::string& name) {
    const auto found = std::find(open_.rbegin(), open_.rend(), name);
    if (found == open_.rend()) return;
    // keep is the index of the matched element: with open_ holding html, body, table, tr, td,
    // "</table>" keeps two, drops three and lowers tables_ by one.
    const std::size_t keep = open_.size() - static_cast<std::size_t>(found - open_.rbegin()) - 1;
    tables_ -= static_cast<int>(std::count(open_.begin() + static_cast<std::ptrdiff_t>(keep), open_.end(), "table"));
    open_.resize(keep);
  }

  std::string_view text_;
  const TopicLimits& limits_;
  TopicCheck result_;
  std::size_t pos_ = 0;
  std::vector<std::string> open_;
  int tables_ = 0;
};

}  // namespace

TopicCheck CheckTopic(std::string_view topic, const TopicLimits& limits) { return Checker(topic, limits).Run(); }

}  // namespace help
