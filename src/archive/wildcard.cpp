/*
 * Matches a name against a shell-style pattern, ignoring ASCII case. Parse turns the lowered
 * pattern into tokens for literal characters, "?", "*" and bracketed sets. MatchWildcard walks the
 * text and the tokens side by side and backtracks only to the most recent "*". A malformed pattern
 * matches nothing.
 */
#include <optional>

#include "archive/names.h"
#include "archive/reader.h"
#include "platform/text.h"

namespace archive {
namespace {

// One step of a pattern: a literal character, "?", "*" or a set.
struct Token {
  enum Kind { Literal, AnyOne, AnyRun, Set } kind = Literal;
  char literal = 0;
  bool negated = false;
  std::string ranges;  // pairs of low and high ends
};

// Nothing when the pattern is malformed.
std::optional<std::vector<Token>> Parse(std::string_view pattern) {
  std::vector<Token> tokens;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    Token token;
    const char c = pattern[i];
    if (c == '?') {
      token.kind = Token::AnyOne;
    } else if (c == '*') {
      token.kind = Token::AnyRun;
    } else if (c == '[') {
      token.kind = Token::Set;
      ++i;
      // A "!" or "^" right after "[" negates the set.
      if (i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^')) {
        token.negated = true;
        ++i;
      }
      for (;; ++i) {
        // Also reached by a "[" at the very end of the pattern.
        if (i >= pattern.size()) return std::nullopt;  // no closing bracket
        // "[]" closes an empty set, which matches no character, or every character when it is
        // negated.
        if (pattern[i] == ']') break;
        char low = pattern[i];
        char high = low;
        if (i + 1 < pattern.size() && pattern[i + 1] == '-') {
          if (i + 2 >= pattern.size() || pattern[i + 2] == ']') return std::nullopt;  // range without upper end
          high = pattern[i + 2];
          i += 2;
          // The ends are compared as unsigned bytes, so "[z-a]" means the same as "[a-z]" and
          // bytes above 127 sort after ASCII.
          if (static_cast<unsigned char>(low) > static_cast<unsigned char>(high)) std::swap(low, high);
        }
        // A single character is stored as a range whose two ends are equal.
        token.ranges += low;
        token.ranges += high;
      }
    } else {
      token.literal = c;
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

bool MatchesOne(const Token& token, char c) {
  switch (token.kind) {
    case Token::Literal: return token.literal == c;
    case Token::AnyOne: return true;
    case Token::Set: {
      bool inSet = false;
      const auto value = static_cast<unsigned char>(c);
      for (std::size_t k = 0; k + 1 < token.ranges.size(); k += 2) {
        if (value >= static_cast<unsigned char>(token.ranges[k]) && value <= static_cast<unsigned char>(token.ranges[k + 1])) {
          inSet = true;
        }
      }
      return inSet != token.negated;
    }
    // A "*" never reaches this function from MatchWildcard, because the loop handles it before
    // calling.
    case Token::AnyRun: break;
  }
  return false;
}

}  // namespace

bool MatchWildcard(std::string_view pattern, std::string_view text) {
  const auto tokens = Parse(platform::LowerAscii(pattern));
  if (!tokens) return false;
  const std::string lowerText = platform::LowerAscii(text);
  // Every token but "*" takes exactly one character, so going back to the
  // last "*" and letting it take one more character is enough.
  std::size_t t = 0;
  std::size_t c = 0;
  std::optional<std::size_t> starToken;
  std::size_t starText = 0;
  while (c < lowerText.size()) {
    if (t < tokens->size() && (*tokens)[t].kind == Token::AnyRun) {
      // The text position is not advanced here, so the star first tries to match an empty run.
      starToken = t++;
      starText = c;
    } else if (t < tokens->size() && MatchesOne((*tokens)[t], lowerText[c])) {
      ++t;
      ++c;
    } else if (starToken) {
      // For "*.txt" against "a.txt", "." fails on "a", so the star takes "a" and matching resumes
      // at ".".
      t = *starToken + 1;
      c = ++starText;
    } else {
      return false;
    }
  }
  while (t < tokens->size() && (*tokens)[t].kind == Token::AnyRun) ++t;
  return t == tokens->size();
}

}  // namespace archive
