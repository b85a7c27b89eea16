// Finding help topics by the words in them: the text a topic shows (tags
// dropped, character references read), the words of a text, and an index of
// all topics of a help file that answers a query with the topics ranked.
// Standard library only.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace help {

struct TopicText {
  std::string title;  // the <title>, else the first heading; blanks collapsed
  std::string body;   // everything the topic shows but its title, blanks collapsed
};

// Reads a topic's markup (UTF-8) as a reader sees it: tags, comments and
// the contents of <script>, <style> and <title> dropped from the body,
// character references such as "&amp;" and "&#x2501;" replaced by their
// characters (an unknown one reads as a blank).
TopicText ReadTopicText(std::string_view html);

// The words of a text in lower case: runs of letters and digits (any
// character outside ASCII counts as a letter; the accented Latin capitals
// of U+00C0..U+00DE are lowered too).
std::vector<std::string> SearchWords(std::string_view text);

struct SearchResult {
  int context = 0;
  std::string title;
  int wordsInTitle = 0;  // query words that begin a word of the title
  int hits = 0;          // words of the body that begin with a query word

  bool operator==(const SearchResult&) const = default;
};

class HelpSearchIndex {
 public:
  void AddTopic(int context, std::string_view html);
  std::size_t TopicCount() const { return topics_.size(); }

  // The topics that hold every word of `query`, each query word matching
  // the words that begin with it, in title or body. Topics with more query
  // words in their titles come first, then those with more hits, then by
  // title and context number. A query without words finds nothing.
  std::vector<SearchResult> Search(std::string_view query) const;

 private:
  struct Topic {
    int context = 0;
    std::string title;
    std::vector<std::string> titleWords;  // sorted, unique
  };
  struct Posting {
    std::size_t topic = 0;
    int count = 0;  // in the body
  };

  std::vector<Topic> topics_;
  std::map<std::string, std::vector<Posting>, std::less<>> words_;  // word -> topics that hold it
};

}  // namespace help
