// Feeds arbitrary bytes to the check a help topic passes before it is shown
// and to the search index. A topic that passes stays within the limits it
// passed, and passes any larger limits too; the index finds the topic by each
// word of its title.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "help/help_search.h"
#include "help/help_topic_gate.h"

namespace {

bool Within(const help::TopicCheck& check, const help::TopicLimits& limits) {
  return check.bytes <= limits.maxBytes && check.nesting <= limits.maxNesting &&
         check.tableNesting <= limits.maxTableNesting && check.tableWork <= limits.maxTableWork;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view topic(reinterpret_cast<const char*>(data), size);

  help::TopicLimits small;
  small.maxBytes = 4096;
  small.maxNesting = 12;
  small.maxTableNesting = 2;
  small.maxTableWork = 2000;
  const help::TopicCheck tight = help::CheckTopic(topic, small);
  const help::TopicCheck usual = help::CheckTopic(topic);
  if (tight.bytes != size || usual.bytes != size) std::abort();
  if (tight.Passed() && !Within(tight, small)) std::abort();
  if (usual.Passed() && !Within(usual, help::TopicLimits())) std::abort();
  if (tight.Passed() && !usual.Passed()) std::abort();
  if (!tight.Passed() && tight.offset > size) std::abort();

  help::HelpSearchIndex index;
  index.AddTopic(7, topic);
  const help::TopicText text = help::ReadTopicText(topic);
  int asked = 0;
  for (const std::string& word : help::SearchWords(text.title)) {
    if (word.empty() || ++asked > 4) break;
    const auto results = index.Search(word);
    if (results.size() != 1 || results[0].context != 7 || results[0].wordsInTitle != 1) std::abort();
  }
  if (!index.Search("").empty()) std::abort();
  return 0;
}
