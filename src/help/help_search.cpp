/*
 * Turns a help topic's markup into the text a reader sees, splits text into lower-cased words, and
 * keeps an index that answers word queries with ranked topics. ReadTopicText walks the markup once
 * and sends each decoded character to a title, first-heading or body TextSink, using ReadTag and
 * ReadReference for markup. SearchWords decodes UTF-8 again to cut words.
 * HelpSearchIndex::AddTopic stores each topic's sorted title words and posts per-topic body counts
 * under each word in words_. Search then walks that sorted map by prefix to tally and rank topics.
 */
#include "help/help_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

namespace help {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// One code point of UTF-8 at `text[i]` and its length; a byte that starts
// no well-formed sequence reads as U+FFFD, one byte long.
std::pair<char32_t, std::size_t> DecodeUtf8(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  // Lead bytes 0x80..0xBF give length 0 and read as U+FFFD, as does a sequence that runs past the
  // end.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return {0xFFFD, 1};
  // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t c = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {0xFFFD, 1};
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms are rejected by the smallest value each length may carry: C0 80 decodes to 0,
  // which is under 0x80, so it reads as U+FFFD.
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0xFFFD, 1};
  return {c, length};
}

// Characters outside ASCII that are part of words: letters of any script,
// but not punctuation, symbols, box drawing, blanks or the replacement.
bool IsWordCharacter(char32_t c) {
  if (c < 0x80) return IsAsciiLetter(static_cast<char>(c)) || IsAsciiDigit(static_cast<char>(c));
  // U+0080..U+00BF, the multiplication sign and the division sign are not letters; everything else
  // above U+00BF counts unless a range below excludes it.
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;  // punctuation, symbols, arrows, box drawing, shapes
  if (c >= 0x3000 && c <= 0x303F) return false;  // punctuation of East Asian scripts
  if (c >= 0xFE00 && c <= 0xFE0F) return false;  // variation selectors
  if (c >= 0xFFF0) return false;                  // specials, the replacement character
  return true;
}

char32_t LowerLetter(char32_t c) {
  if (c < 0x80) return static_cast<unsigned char>(LowerAscii(static_cast<char>(c)));
  // Latin-1 capitals lie 0x20 below their small letters, so U+00C4 becomes U+00E4; U+00D7 is the
  // multiplication sign and is left alone.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  return c;
}

struct NamedReference {
  std::string_view name;
  char32_t character;
};
// Blanks and punctuation as the topics write them, and accented letters.
constexpr NamedReference kNamedReferences[] = {
    {"amp", U'&'},      {"lt", U'<'},        {"gt", U'>'},        {"quot", U'"'},       {"apos", U'\''},
    {"nbsp", U' '},     {"mdash", U'\u2014'}, {"ndash", U'\u2013'}, {"hellip", U'\u2026'}, {"lsquo", U'\u2018'},
    {"rsquo", U'\u2019'}, {"ldquo", U'\u201C'}, {"rdquo", U'\u201D'}, {"middot", U'\u00B7'}, {"copy", U'\u00A9'},
    {"laquo", U'\u00AB'}, {"raquo", U'\u00BB'}, {"auml", U'\u00E4'},  {"ouml", U'\u00F6'},   {"uuml", U'\u00FC'},
    {"Auml", U'\u00C4'},  {"Ouml", U'\u00D6'},  {"Uuml", U'\u00DC'},  {"szlig", U'\u00DF'},  {"eacute", U'\u00E9'},
    {"egrave", U'\u00E8'}, {"aacute", U'\u00E1'}, {"agrave", U'\u00E0'}, {"ccedil", U'\u00E7'},
};

// A character reference at `text[i]` ("&...;"): its character (nothing for
// one that names none) and its length; a "&" that starts none reads as itself.
std::pair<std::optional<char32_t>, std::size_t> ReadReference(std::string_view text, std::size_t i) {
  constexpr std::size_t kLongest = 12;  // "&" and ";" included
  // The ";" is searched for only within twelve bytes of the "&", so a long run of letters after
  // "&" reads as a plain "&", and the letters stay text.
  const auto near = text.substr(i, kLongest).find(';');
  if (near == std::string_view::npos) return {U'&', 1};
  const std::size_t semicolon = i + near;
  const std::string_view inside = text.substr(i + 1, semicolon - i - 1);
  const std::size_t length = semicolon - i + 1;
  // Numeric form: "&#x2501;" reads the hex digits 2501 and yields U+2501 with length 8; "&#65;"
  // yields "A".
  if (inside.size() > 1 && inside[0] == '#') {
    const bool hex = inside[1] == 'x' || inside[1] == 'X';
    const std::string_view digits = inside.substr(hex ? 2 : 1);
    if (digits.empty()) return {std::nullopt, length};
    std::uint32_t value = 0;
    for (const char c : digits) {
      const char lower = LowerAscii(c);
      int digit = -1;
      if (IsAsciiDigit(c)) digit = c - '0';
      if (hex && lower >= 'a' && lower <= 'f') digit = lower - 'a' + 10;
      // Stopping once value passes 0x10FFFF keeps the next multiplication within 32 bits.
      if (digit < 0 || value > 0x10FFFF) return {std::nullopt, length};
      value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    // Zero, surrogates and values past U+10FFFF name no character, so the whole reference is
    // consumed and yields nothing.
    if (value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {std::nullopt, length};
    return {static_cast<char32_t>(value), length};
  }
  // Names must be ASCII letters and must match in case, so "&Auml;" and "&auml;" differ; an
  // unknown letter name is still consumed whole and yields nothing.
  if (inside.empty() || !std::all_of(inside.begin(), inside.end(), IsAsciiLetter)) return {U'&', 1};
  for (const auto& reference : kNamedReferences)
    if (reference.name == inside) return {reference.character, length};
  return {std::nullopt, length};
}

// Elements inside a line of text: their tags do not part words.
bool IsInline(std::string_view name) {
  static constexpr std::string_view kInline[] = {"a",    "b",     "i",   "u",   "em",   "strong", "font", "tt",
                                                  "span", "small", "big", "sub", "sup",  "code",   "s",    "strike"};
  return std::find(std::begin(kInline), std::end(kInline), name) != std::end(kInline);
}

bool IsHeading(std::string_view name) { return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6'; }

// Appends text, turning every run of blanks into one space.
class TextSink {
 public:
  void Add(char32_t c) {
    // A blank only sets blank_ and is written as one space before the next visible character, so
    // leading and trailing blanks never reach text_.
    if (c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\f' || c == U'\u00A0') {
      blank_ = !text_.empty();
      return;
    }
    if (blank_) text_ += ' ';
    blank_ = false;
    AppendUtf8(text_, c);
  }
  // Called at block tags, so that words on either side of them stay apart without a doubled space.
  void Blank() { blank_ = !text_.empty(); }
  const std::string& Text() const { return text_; }
  bool Empty() const { return text_.empty(); }

 private:
  std::string text_;
  bool blank_ = false;
};

struct Tag {
  std::string name;  // lower case; empty for a comment or declaration
  bool closing = false;
};

// The tag at `text[i]` ("<" then a letter, "/" or "!") and its length.
std::pair<Tag, std::size_t> ReadTag(std::string_view text, std::size_t i) {
  Tag tag;
  std::size_t pos = i + 1;
  // A comment runs to "-->" or, if unclosed, to the end of the text; a comment and a "<!"
  // declaration both leave name empty.
  if (text.substr(i).starts_with("<!--")) {
    const auto end = text.find("-->", i + 4);
    return {tag, end == std::string_view::npos ? text.size() - i : end + 3 - i};
  }
  if (text[pos] == '/') {
    tag.closing = true;
    ++pos;
  }
  while (pos < text.size() && (IsAsciiLetter(text[pos]) || IsAsciiDigit(text[pos])))
    tag.name += LowerAscii(text[pos++]);
  char quote = 0;
  // A quoted attribute value may hold ">" without ending the tag; an unclosed quote or tag takes
  // the rest of the text.
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return {tag, pos + 1 - i};
    }
  }
  return {tag, text.size() - i};
}

bool StartsTag(std::string_view text, std::size_t i) {
  if (i + 1 >= text.size()) return false;
  const char next = text[i + 1];
  // A "<" that is not followed by a letter, "!" or "/" plus a letter, as in "a < b", is read as an
  // ordinary character.
  return IsAsciiLetter(next) || next == '!' || (next == '/' && i + 2 < text.size() && IsAsciiLetter(text[i + 2]));
}

}  // namespace

TopicText ReadTopicText(std::string_view html) {
  TextSink title, heading, body;
  std::string skipping;  // "title", "script" or "style" while inside one: not part of the body
  enum class Heading { NotYet, Open, Done } firstHeading = Heading::NotYet;
  std::string headingName;

  std::size_t i = 0;
  while (i < html.size()) {
    if (html[i] == '<' && StartsTag(html, i)) {
      const auto [tag, length] = ReadTag(html, i);
      i += length;
      // While inside title, script or style, only their own closing tag matters; all other tags
      // are dropped without parting words.
      if (!skipping.empty()) {
        if (tag.closing && tag.name == skipping) skipping.clear();
        continue;
      }
      if (!tag.closing && (tag.name == "title" || tag.name == "script" || tag.name == "style")) {
        skipping = tag.name;
        continue;
      }
      // Only the first h1..h6 is captured, and only until the closing tag of the same level; its
      // text also stays in the body.
      if (IsHeading(tag.name) && !tag.closing && firstHeading == Heading::NotYet) {
        firstHeading = Heading::Open;
        headingName = tag.name;
      } else if (tag.closing && firstHeading == Heading::Open && tag.name == headingName) {
        firstHeading = Heading::Done;
      }
      // Non-inline tags, including comments, whose name is empty, separate words: "a<br>b" gives
      // "a b", while "a<b>b</b>" gives "ab".
      if (!IsInline(tag.name)) {
        body.Blank();
        heading.Blank();
      }
      continue;
    }
    char32_t character = 0;
    std::size_t length = 1;
    if (html[i] == '&') {
      const auto [read, readLength] = ReadReference(html, i);
      character = read.value_or(U' ');
      length = readLength;
    } else {
      std::tie(character, length) = DecodeUtf8(html, i);
    }
    i += length;
    // Title text goes only to the title sink; script and style text is dropped.
    if (skipping == "title") {
      title.Add(character);
    } else if (skipping.empty()) {
      body.Add(character);
      if (firstHeading == Heading::Open) heading.Add(character);
    }
  }
  return {title.Empty() ? heading.Text() : title.Text(), body.Text()};
}

std::vector<std::string> SearchWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  std::size_t i = 0;
  // The loop runs one step past the end with a synthetic blank, so the last word is flushed:
  // "Line-6 hexagram" gives "line", "6", "hexagram".
  while (i <= text.size()) {
    char32_t c = U' ';
    std::size_t length = 1;
    if (i < text.size()) std::tie(c, length) = DecodeUtf8(text, i);
    if (IsWordCharacter(c)) {
      AppendUtf8(word, LowerLetter(c));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
    i += length;
  }
  return words;
}

void HelpSearchIndex::AddTopic(int context, std::string_view html) {
  const TopicText text = ReadTopicText(html);
  Topic topic{context, text.title, SearchWords(text.title)};
  std::sort(topic.titleWords.begin(), topic.titleWords.end());
  topic.titleWords.erase(std::unique(topic.titleWords.begin(), topic.titleWords.end()), topic.titleWords.end());

  std::map<std::string, int, std::less<>> counts;
  for (auto& word : SearchWords(text.body)) ++counts[std::move(word)];
  for (const auto& word : topic.titleWords) counts.try_emplace(word, 0);  // found by its title alone

  const std::size_t number = topics_.size();
  topics_.push_back(std::move(topic));
  // The topic's number is its index in topics_, and the map gives each distinct word exactly one
  // posting for this topic; title-only words get count 0.
  for (auto& [word, count] : counts) words_[word].push_back({number, count});
}

std::vector<SearchResult> HelpSearchIndex::Search(std::string_view query) const {
  std::vector<std::string> wanted = SearchWords(query);
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  if (wanted.empty()) return {};

  struct Tally {
    int matched = 0;     // query words found
    int lastWord = -1;   // the query word last counted in `matched`
    int hits = 0;
  };
  std::vector<Tally> tallies(topics_.size());
  // Each query word is a prefix; because words_ is sorted, every word beginning with it lies in
  // one run starting at lower_bound.
  for (int w = 0; w < static_cast<int>(wanted.size()); ++w) {
    const std::string& prefix = wanted[static_cast<std::size_t>(w)];
    for (auto entry = words_.lower_bound(prefix); entry != words_.end() && entry->first.starts_with(prefix); ++entry) {
      for (const Posting& posting : entry->second) {
        Tally& tally = tallies[posting.topic];
        // lastWord keeps a topic from counting one query word twice when several of its words
        // match it, such as "line" and "lines" for the query "lin", while hits still adds both
        // counts.
        if (tally.lastWord != w) {
          tally.lastWord = w;
          ++tally.matched;
        }
        tally.hits += posting.count;
      }
    }
  }

  std::vector<SearchResult> results;
  for (std::size_t t = 0; t < topics_.size(); ++t) {
    // Only topics matched by every distinct query word are kept.
    if (tallies[t].matched != static_cast<int>(wanted.size())) continue;
    const Topic& topic = topics_[t];
    SearchResult result{topic.context, topic.title, 0, tallies[t].hits};
    for (const std::string& prefix : wanted) {
      // In the sorted title words, the first word not below the prefix is the only one that can
      // start with it.
      const auto word = std::lower_bound(topic.titleWords.begin(), topic.titleWords.end(), prefix);
      if (word != topic.titleWords.end() && word->starts_with(prefix)) ++result.wordsInTitle;
    }
    results.push_back(std::move(result));
  }
  std::sort(results.begin(), results.end(), [](const SearchResult& a, const SearchResult& b) {
    if (a.wordsInTitle != b.wordsInTitle) return a.wordsInTitle > b.wordsInTitle;
    if (a.hits != b.hits) return a.hits > b.hits;
    // Titles are compared byte by byte with only ASCII letters lowered, and equal titles fall back
    // to the smaller context number.
    const auto titleOrder = std::lexicographical_compare(
        a.title.begin(), a.title.end(), b.title.begin(), b.title.end(),
        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
    if (titleOrder) return true;
    const auto titleAfter = std::lexicographical_compare(
        b.title.begin(), b.title.end(), a.title.begin(), a.title.end(),
        [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
    return !titleAfter && a.context < b.context;
  });
  return results;
}

}  // namespace help
