// The search panel of a help window: a field for words, the topics that hold
// them, best first, and a line that says what was found. Typing searches at
// once; a click on a topic, or Return, chooses it; Down moves from the field
// into the list; Escape closes the panel.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "help/help_search.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace help {

struct HelpSearchAnswer {
  std::string file;  // the help file searched; its topics are the results
  std::vector<SearchResult> results;
  QString failure;   // why the file could not be searched, if it could not
};

// Answers a query; the window binds it to the help file of its page.
using HelpSearch = std::function<HelpSearchAnswer(const QString& query)>;

class HelpSearchPanel final : public QWidget {
  Q_OBJECT

 public:
  explicit HelpSearchPanel(QWidget* parent);

  void SetSearch(HelpSearch search) { search_ = std::move(search); }
  // Puts `query` in the field and searches for it, as typing it does.
  void SetQuery(const QString& query);
  // Searches again for the words in the field.
  void Run();
  // Opens the topic in row `row` of the results, as a click on it does.
  void ChooseRow(int row);

  QLineEdit* Field() const { return eSearch_; }
  QListWidget* Results() const { return lbResults_; }
  QLabel* Status() const { return lSearchStatus_; }

 signals:
  void topicChosen(const QString& file, int context);
  void closeRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Choose(QListWidgetItem* item);

  QLineEdit* eSearch_;
  QListWidget* lbResults_;
  QLabel* lSearchStatus_;
  HelpSearch search_;
  QString file_;  // the help file of the results shown
};

}  // namespace help
