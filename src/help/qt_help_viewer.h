// The program's help viewer: runs the jump macros of the help links and shows
// the topics of a help file (a ZIP archive of "<context>.htm" topics and a
// "windows.txt" list of windows) in its main window or a named secondary
// window. It reports a missing file, topic or window in its own window and
// never throws at the caller; it opens its windows without waiting for them.
// Every topic passes the check of help_topic_gate.h before it is laid out;
// one that does not is refused in the window, as a missing one is. A window
// is never made larger than the screen's free area, whatever size the help
// file asks for. Each window searches the topics of its help file (Search
// button or Ctrl+F); the index of a file is built when it is first searched.
//
// The program keeps one for its whole run and hands it to the window system:
//
//   help::QtHelpViewer help(help::ArchiveHelpMemberLoader(), QCoreApplication::applicationDirPath());
//   qtUi.SetHelpViewer(&help);
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_macro.h"
#include "help/help_search.h"
#include "help/help_viewer.h"
#include "help/qt_help_search_panel.h"

class QPushButton;
class QSplitter;
class QTextBrowser;
class QUrl;

namespace help {

// Reads one member of a help file: empty when the file has no such member;
// throws an exception whose what() is the text for the user when the file
// cannot be read.
using HelpMemberLoader =
    std::function<std::vector<std::uint8_t>(const std::string& helpFile, const std::string& member)>;

// The loader the program uses: the archive reader.
HelpMemberLoader ArchiveHelpMemberLoader();

// Hands every topic of a help file ("<context>.htm") to `visit`, with its
// context number, in the order of the file; throws like the loader.
using HelpTopicReader = std::function<void(const std::string& helpFile,
                                           const std::function<void(int context, std::string_view topic)>& visit)>;

// The reader the program uses: the archive reader, one pass over the file.
HelpTopicReader ArchiveHelpTopicReader();

inline constexpr const char* kHelpWindowListMember = "windows.txt";

// One help window: a page with back, forward and search buttons. The history
// is the browser's own: each page shown and each jump to a place within a
// page is a step, and going back returns to the place the page was scrolled
// to. A window closed and opened again comes back where it was left, at the
// size it had, for the rest of the run. The search panel opens beside the
// page; a topic chosen there is shown like a link followed.
class HelpWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(const QString& name);

  struct Page {
    std::string file;  // the help file the page came from; links resolve in it
    QString html;
    int context = 0;   // the topic shown; 0 for a report
  };
  // Searches the topics of `file` for the words of `query`.
  using Search = std::function<HelpSearchAnswer(const std::string& file, const QString& query)>;
  // Shows `page` and makes it the newest entry of the history.
  void ShowPage(Page page);
  const Page* CurrentPage() const;
  QTextBrowser* Browser() const { return browser_; }

  // Shows the window; one that was closed comes back at its last place.
  void Open();

  void SetSearch(Search search) { search_ = std::move(search); }
  // Opens the search panel over the help file of the page shown and puts
  // the cursor in its field.
  void OpenSearch();
  HelpSearchPanel* SearchPanel() const { return searchPanel_; }

 signals:
  // A link to something other than a place in the page shown, as the page wrote it.
  void linkClicked(HelpWindow* window, const QUrl& link);
  // A topic chosen in the search panel.
  void searchResultChosen(HelpWindow* window, const QString& file, int context);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void AnchorClicked(const QUrl& link);
  void ForgetPagesOutOfHistory();
  void CloseSearch();
  void ChooseSearchResult(const QString& file, int context);

  QPushButton* bBack_;
  QPushButton* bForward_;
  QPushButton* bSearch_;
  QSplitter* splitter_;
  HelpSearchPanel* searchPanel_;
  QTextBrowser* browser_;
  Search search_;
  std::map<int, Page> pages_;  // by page number; the browser's history names them
  int lastPage_ = 0;
  std::optional<QRect> leftAt_;  // where the window was when last closed
};

class QtHelpViewer final : public QObject, public help::HelpViewer {
  Q_OBJECT

 public:
  // Bare help file names are looked up in `programDir`.
  QtHelpViewer(HelpMemberLoader loader, QString programDir,
               HelpTopicReader topicReader = ArchiveHelpTopicReader());
  ~QtHelpViewer() override;

  void RunMacro(help::HelpParent parent, const std::string& helpFile, const std::string& macro) override;

  // The window of that name once it has been opened, else nullptr.
  HelpWindow* Window(std::string_view name) const;

 private:
  void Jump(const HelpJump& jump, const std::string& helpFile);
  void FollowLink(HelpWindow* from, const QUrl& link);
  void ChooseSearchResult(HelpWindow* from, const QString& file, int context);
  HelpSearchAnswer Search(const std::string& file, const QString& query);
  HelpWindow& OpenWindow(const std::string& name, const HelpWindowDefinition* definition);
  void ShowIn(const std::string& windowName, const HelpWindowDefinition* definition, HelpWindow::Page page);
  void Report(const std::string& windowName, const HelpWindowDefinition* definition, const std::string& file,
              const QString& heading, const QString& text);
  std::string NameOf(const HelpWindow* window) const;

  HelpMemberLoader loader_;
  QString programDir_;
  HelpTopicReader topicReader_;
  std::map<std::string, std::unique_ptr<HelpWindow>, std::less<>> windows_;
  std::map<std::string, HelpSearchIndex, std::less<>> indexes_;  // by help file, once searched
};

}  // namespace help
