/*
 * Shows help topics read from help files in named windows, each a browser over numbered pages with
 * a search panel beside it. RunMacro parses the macro and calls Jump, which finds the file, reads
 * its window list and the topic, passes the topic through CheckTopic and hands it to ShowIn; each
 * failure on the way becomes a report page shown the same way through Report. ShowIn creates or
 * reuses the window through OpenWindow, adds the page under a fresh number and opens the window.
 * Links and search choices come back as signals to FollowLink and ChooseSearchResult, which jump
 * again against the file of the page shown. Search indexes are built once per file and kept in
 * indexes_.
 */
#include "help/qt_help_viewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <set>
#include <utility>
#include <variant>

#include "archive/reader.h"
#include "help/help_topic_gate.h"
#include "platform/ui.h"

namespace help {
namespace {

constexpr QSize kDefaultMainSize{640, 480};
constexpr QSize kDefaultSecondarySize{480, 360};
// The panel opens at this width, but never wider than half the splitter.
constexpr int kSearchPanelWidth = 210;

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// Both parts are escaped, so text from a help file or an exception message shows as text, never as
// markup.
QString PageHtml(const QString& heading, const QString& text) {
  return QStringLiteral("<h3>%1</h3><p>%2</p>").arg(heading.toHtmlEscaped(), text.toHtmlEscaped());
}

// The error_code form of exists does not throw; an error while checking counts as not found.
bool FileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(path), error);
}

// Lets a help window opened from a modal dialog take input while the dialog
// still runs, as a help viewer of its own would. The blocked state is settled
// when a window is shown, so a window on screen is hidden here, for the
// caller to show again.
void KeepUsableOverModalDialog(QWidget& window) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || modal == &window || modal->windowHandle() == nullptr) return;
  // winId makes Qt create the native window, so windowHandle below is not null.
  window.winId();
  QWindow* handle = window.windowHandle();
  // Already tied to this dialog: nothing to do, and the window stays visible.
  if (handle == nullptr || handle->transientParent() == modal->windowHandle()) return;
  // Hidden first because the transient parent settles blocking only when the window is next shown;
  // Open shows it again.
  if (window.isVisible()) window.hide();
  handle->setTransientParent(modal->windowHandle());
}

// Each page a window shows has an address of its own in the browser's
// history, "helppage://page<n>/"; the browser asks the window for its text.
constexpr QLatin1StringView kPageScheme("helppage");
constexpr QLatin1StringView kPageHostPrefix("page");

QUrl PageAddress(int number) {
  QUrl address;
  address.setScheme(kPageScheme);
  address.setHost(kPageHostPrefix + QString::number(number));
  address.setPath(QStringLiteral("/"));
  return address;
}

std::optional<int> PageNumber(const QUrl& address) {
  // Any other address gives no number: "page7" gives 7, while "pagex" gives none because toInt
  // fails.
  if (address.scheme() != kPageScheme || !address.host().startsWith(kPageHostPrefix)) return std::nullopt;
  bool ok = false;
  const int number = address.host().mid(kPageHostPrefix.size()).toInt(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

class PageBrowser final : public QTextBrowser {
 public:
  using PageText = std::function<std::optional<QString>(int page)>;
  PageBrowser(QWidget* parent, PageText text) : QTextBrowser(parent), text_(std::move(text)) {}

 protected:
  // Only HTML requests for page addresses are answered here; a page number no longer in pages_
  // yields an empty QVariant, and images and other addresses go to the standard loader.
  QVariant loadResource(int type, const QUrl& name) override {
    if (const auto number = PageNumber(name); number && type == QTextDocument::HtmlResource) {
      const auto text = text_(*number);
      return text ? QVariant(*text) : QVariant();
    }
    return QTextBrowser::loadResource(type, name);
  }

 private:
  PageText text_;
};

// Why a topic is refused, for the reader.
QString Refusal(int context, const std::string& file, const TopicCheck& check) {
  // Default limits, the same ones Jump checks with, so the numbers in the message match the check.
  const TopicLimits limits;
  const QString topic = QtHelpViewer::tr("Topic %1 of the help file %2").arg(context).arg(ToQt(file));
  switch (check.problem) {
    case TopicProblem::TooLarge:
      return QtHelpViewer::tr("%1 is %2 KB long; a help topic may be at most %3 KB.")
          .arg(topic)
          .arg((check.bytes + 1023) / 1024)
          .arg(limits.maxBytes / 1024);
    case TopicProblem::NotUtf8:
      return QtHelpViewer::tr("%1 is not UTF-8 text (byte %2).").arg(topic).arg(check.offset);
    case TopicProblem::Malformed:
      return QtHelpViewer::tr("%1 has markup that cannot be read safely (at byte %2).").arg(topic).arg(check.offset);
    case TopicProblem::NestedTooDeep:
      return QtHelpViewer::tr("%1 nests its elements more than %2 deep.").arg(topic).arg(limits.maxNesting);
    case TopicProblem::TablesNestedTooDeep:
      return QtHelpViewer::tr("%1 nests tables more than %2 deep.").arg(topic).arg(limits.maxTableNesting);
    case TopicProblem::TooMuchInTables:
      return QtHelpViewer::tr("%1 holds more in nested tables than can be laid out in reasonable time.").arg(topic);
    case TopicProblem::None:
      break;
  }
  // Reached only for None, which Jump never passes here; the topic's name alone is returned.
  return topic;
}

// The client size a window gets: what the help file asks for, but never
// more than fits, frame and title bar included, in the screen's free area.
QSize FitOnScreen(QSize wanted, const platform::ScreenMetrics& screen) {
  const QRect area = screen.availableArea;
  // With no free area reported, the size asked for is kept.
  if (area.isEmpty()) return wanted;
  // Room is the area less two side borders, the title bar and two top and bottom borders, at least
  // 1 pixel each way. Example: area 1024×768, border width 4, caption 24 and border height 4 give
  // room 1016×736, so 1200×600 asked becomes 1016×600.
  const QSize room(std::max(1, area.width() - 2 * screen.borderWidth),
                   std::max(1, area.height() - screen.captionHeight - 2 * screen.borderHeight));
  return wanted.boundedTo(room);
}

// The pointer shows the program busy while it lives.
class BusyPointer {
 public:
  // Each instance pushes one override cursor and its destructor pops it, so nested instances
  // unwind in order; copying is deleted so no pop happens twice.
  BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyPointer() { QApplication::restoreOverrideCursor(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
};

}  // namespace

// Any exception from the archive reader passes out of the lambda to the caller, where Jump turns
// it into a report page.
HelpMemberLoader ArchiveHelpMemberLoader() {
  return [](const std::string& helpFile, const std::string& member) {
    std::vector<std::uint8_t> bytes;
    archive::LoadArchiveMember(helpFile, member, bytes);
    return bytes;
  };
}

HelpTopicReader ArchiveHelpTopicReader() {
  return [](const std::string& helpFile, const std::function<void(int, std::string_view)>& visit) {
    archive::TArchiveReader reader;
    reader.KeepZipOpen = true;
    reader.DoProcessMessages = false;  // no input arrives while the index is built
    reader.SetZipName(helpFile);
    reader.Open();
    std::vector<std::uint8_t> bytes;
    for (const archive::TArchiveEntry& entry : reader.Entries()) {
      const auto link = ParseTopicLink(entry.fileName);
      // Only members at the archive's root whose name is exactly TopicMemberName of the parsed
      // context are read; a name that parses to a context but is spelt differently is skipped.
      if (!entry.directory.empty() || !link || entry.fileName != TopicMemberName(link->context)) continue;
      // One buffer is reused for every member, so the view handed to visit points into it and
      // holds only during that call.
      bytes.clear();
      reader.ExtractToStream(bytes, entry.FullName());
      visit(link->context, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
  };
}

HelpWindow::HelpWindow(const QString& name)
    : QWidget(nullptr, Qt::Window),
      bBack_(new QPushButton(tr("&Back"), this)),
      bForward_(new QPushButton(tr("&Forward"), this)),
      bSearch_(new QPushButton(tr("&Search"), this)),
      splitter_(new QSplitter(Qt::Horizontal, this)),
      searchPanel_(new HelpSearchPanel(splitter_)),
      browser_(new PageBrowser(splitter_, [this](int number) -> std::optional<QString> {
        // The browser reaches pages only through this lookup, so a page erased by
        // ForgetPagesOutOfHistory cannot be loaded again.
        const auto found = pages_.find(number);
        return found == pages_.end() ? std::nullopt : std::optional(found->second.html);
      })) {
  setObjectName(QStringLiteral("help_") + name);
  setAttribute(Qt::WA_QuitOnClose, false);  // an open help window never keeps the program running
  bBack_->setObjectName(QStringLiteral("bBack"));
  bForward_->setObjectName(QStringLiteral("bForward"));
  bBack_->setEnabled(false);
  bForward_->setEnabled(false);
  bSearch_->setObjectName(QStringLiteral("bSearch"));
  // Checkable so the button shows whether the panel is open; its clicked(bool) carries the new
  // state to the lambda below.
  bSearch_->setCheckable(true);
  bSearch_->setToolTip(tr("Find topics by the words in them (Ctrl+F)"));
  browser_->setObjectName(QStringLiteral("browser"));
  browser_->setOpenLinks(false);  // links are jumps by context number, followed by the viewer
  splitter_->setChildrenCollapsible(false);
  // Only the page stretches when the window grows; the panel keeps its width.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  searchPanel_->setMinimumWidth(120);
  // Hidden until OpenSearch, which sizes the splitter only when it finds the panel hidden.
  searchPanel_->hide();

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bBack_);
  buttons->addWidget(bForward_);
  buttons->addWidget(bSearch_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(buttons);
  layout->addWidget(splitter_, 1);

  connect(bBack_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(bForward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, bBack_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, bForward_, &QPushButton::setEnabled);
  // Every history change drops pages no back or forward step can reach, so pages_ stays as small
  // as the history.
  connect(browser_, &QTextBrowser::historyChanged, this, &HelpWindow::ForgetPagesOutOfHistory);
  connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::AnchorClicked);

  // The search always runs against the file of the page shown at that moment; with no page or no
  // search bound, the answer is empty and the panel reports that no topic was found.
  searchPanel_->SetSearch([this](const QString& query) {
    const Page* page = CurrentPage();
    const std::string file = page != nullptr ? page->file : std::string();
    return search_ ? search_(file, query) : HelpSearchAnswer{file, {}, {}};
  });
  connect(bSearch_, &QPushButton::clicked, this, [this](bool checked) { checked ? OpenSearch() : CloseSearch(); });
  // Ctrl+F or the platform's Find key opens the panel, or just refocuses its field when it is
  // already open.
  connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, &HelpWindow::OpenSearch);
  connect(searchPanel_, &HelpSearchPanel::closeRequested, this, &HelpWindow::CloseSearch);
  connect(searchPanel_, &HelpSearchPanel::topicChosen, this, &HelpWindow::ChooseSearchResult);
}

void HelpWindow::OpenSearch() {
  if (searchPanel_->isHidden()) {
    searchPanel_->show();
    const int total = splitter_->width();
    // Example: a 600-pixel splitter gives the panel 210 and the page 390; a 300-pixel one asks 150
    // for the panel.
    splitter_->setSizes({std::min(kSearchPanelWidth, total / 2), std::max(0, total - kSearchPanelWidth)});
  }
  bSearch_->setChecked(true);
  // Run repeats the query already in the field, so the results match the file of the page shown
  // now.
  searchPanel_->Run();  // the first search of a help file builds its index
  searchPanel_->Field()->setFocus(Qt::ShortcutFocusReason);
  searchPanel_->Field()->selectAll();
}

void HelpWindow::CloseSearch() {
  searchPanel_->hide();
  bSearch_->setChecked(false);
  // Focus goes back to the page so keys scroll it once the panel is gone.
  browser_->setFocus();
}

void HelpWindow::ChooseSearchResult(const QString& file, int context) {
  const Page* page = CurrentPage();
  if (page != nullptr && page->context == context && ToQt(page->file) == file) return;  // on show already
  emit searchResultChosen(this, file, context);
}

void HelpWindow::ShowPage(Page page) {
  // Numbers only grow, so a new page never reuses an address still in the history, and setSource
  // always sees a new address and adds a history step.
  const int number = ++lastPage_;
  // The page goes into pages_ before setSource because the browser loads the address through
  // loadResource, which looks it up there.
  pages_.emplace(number, std::move(page));
  browser_->setSource(PageAddress(number), QTextDocument::HtmlResource);
}

const HelpWindow::Page* HelpWindow::CurrentPage() const {
  const auto number = PageNumber(browser_->source());
  // An address that is no page, or a page already forgotten, gives nullptr.
  const auto found = number ? pages_.find(*number) : pages_.end();
  return found == pages_.end() ? nullptr : &found->second;
}

void HelpWindow::Open() {
  // A window still visible keeps its place; only one reopened after a hide gets the place and size
  // recorded at that hide.
  if (!isVisible() && leftAt_) {
    move(leftAt_->topLeft());
    resize(leftAt_->size());
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) leftAt_ = QRect(pos(), size());  // not when minimised
  QWidget::hideEvent(event);
}

// The browser resolves a link against the address of the page; a link the
// page wrote without a scheme comes back to the form it was written in.
void HelpWindow::AnchorClicked(const QUrl& link) {
  // The fragment is dropped so a link to a place in the same page compares equal by path.
  const QUrl page = browser_->source().adjusted(QUrl::RemoveFragment);
  // A link with its own scheme, or to another page's address, is passed on unchanged.
  if (link.scheme() != page.scheme() || link.host() != page.host()) {
    emit linkClicked(this, link);
    return;
  }
  if (link.path() == page.path() && !link.hasQuery()) {  // a place within the page shown
    // A fragment link is followed in the browser and becomes a history step; a link to the page
    // itself with no fragment does nothing.
    if (link.hasFragment()) browser_->setSource(link, QTextDocument::HtmlResource);
    return;
  }
  QString written = link.path().mid(1);
  if (link.hasQuery()) written += QLatin1Char('?') + link.query();
  if (link.hasFragment()) written += QLatin1Char('#') + link.fragment();
  emit linkClicked(this, QUrl(written));
}

void HelpWindow::ForgetPagesOutOfHistory() {
  std::set<int> inHistory;
  // Steps run from the oldest back entry through 0, the page shown, to the newest forward entry.
  for (int step = -browser_->backwardHistoryCount(); step <= browser_->forwardHistoryCount(); ++step) {
    if (const auto number = PageNumber(browser_->historyUrl(step))) inHistory.insert(*number);
  }
  // Pages no step names are erased; their numbers are never handed out again.
  std::erase_if(pages_, [&inHistory](const auto& entry) { return !inHistory.contains(entry.first); });
}

QtHelpViewer::QtHelpViewer(HelpMemberLoader loader, QString programDir, HelpTopicReader topicReader)
    : loader_(std::move(loader)), programDir_(std::move(programDir)), topicReader_(std::move(topicReader)) {}

QtHelpViewer::~QtHelpViewer() = default;

void QtHelpViewer::RunMacro(help::HelpParent /*parent*/, const std::string& helpFile, const std::string& macro) {
  const auto parsed = ParseHelpMacro(macro);
  if (const auto* error = std::get_if<HelpMacroError>(&parsed)) {
    // A macro that cannot be parsed is reported in the main window with no window definition,
    // since no file has been read yet.
    Report(std::string(kMainHelpWindow), nullptr, helpFile, tr("Help command not understood"),
           ToQt(error->message));
    return;
  }
  Jump(std::get<HelpJump>(parsed), helpFile);
}

HelpWindow* QtHelpViewer::Window(std::string_view name) const {
  const auto found = windows_.find(name);
  return found == windows_.end() ? nullptr : found->second.get();
}

void QtHelpViewer::Jump(const HelpJump& jump, const std::string& currentFile) {
  const std::string file = ResolveHelpFile(jump.file, currentFile, programDir_.toStdString());
  // An empty window name means the main window.
  const std::string windowName = jump.window.empty() ? std::string(kMainHelpWindow) : jump.window;
  if (!FileExists(file)) {
    Report(windowName, nullptr, file, tr("Help file not found"),
           tr("The help file %1 cannot be found.").arg(ToQt(file)));
    return;
  }
  try {
    // The window list is read on every jump; nothing from an earlier jump is reused.
    const auto list = loader_(file, kHelpWindowListMember);
    if (list.empty()) {
      Report(windowName, nullptr, file, tr("Help file damaged"),
             tr("The help file %1 is damaged or is not a help file: it holds no window list.").arg(ToQt(file)));
      return;
    }
    const auto parsed = ParseHelpWindows(std::string_view(reinterpret_cast<const char*>(list.data()), list.size()));
    if (const auto* error = std::get_if<HelpMacroError>(&parsed)) {
      Report(windowName, nullptr, file, tr("Help file damaged"),
             tr("The help file %1 cannot be used. %2").arg(ToQt(file), ToQt(error->message)));
      return;
    }
    const auto& definitions = std::get<HelpWindowDefinitions>(parsed);
    const HelpWindowDefinition* definition = FindHelpWindow(definitions, windowName);
    // An unknown secondary window is reported in the main window, with its definition if the file
    // has one; a main window the file does not define is no error and opens with defaults.
    if (definition == nullptr && windowName != kMainHelpWindow) {
      Report(std::string(kMainHelpWindow), FindHelpWindow(definitions, kMainHelpWindow), file,
             tr("Help window not defined"),
             tr("The help file %1 defines no window named \"%2\".").arg(ToQt(file), ToQt(windowName)));
      return;
    }
    const auto topic = loader_(file, TopicMemberName(jump.context));
    // An empty member counts as missing, so a topic that exists but is empty is reported as not
    // found.
    if (topic.empty()) {
      Report(windowName, definition, file, tr("Topic not found"),
             tr("Topic %1 is not in the help file %2.").arg(jump.context).arg(ToQt(file)));
      return;
    }
    const std::string_view text(reinterpret_cast<const char*>(topic.data()), topic.size());
    // Checked with default limits, the same limits Refusal quotes.
    if (const TopicCheck check = CheckTopic(text); !check.Passed()) {
      Report(windowName, definition, file, tr("Topic cannot be shown"),
             Refusal(jump.context, file, check) + QLatin1Char(' ') + tr("It is not shown."));
      return;
    }
    // The text is decoded as UTF-8, which CheckTopic has just accepted.
    ShowIn(windowName, definition,
           {file, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), jump.context});
  } catch (const std::exception& error) {
    Report(windowName, nullptr, file, tr("Help file cannot be read"),
           tr("The help file %1 cannot be read: %2").arg(ToQt(file), QString::fromLocal8Bit(error.what())));
  }
}

void QtHelpViewer::FollowLink(HelpWindow* from, const QUrl& link) {
  const std::string fromName = NameOf(from);
  const HelpWindow::Page* page = from->CurrentPage();
  // With no page shown, the link resolves with an empty current file.
  const std::string file = page != nullptr ? page->file : std::string();
  auto jump = ParseTopicLink(link.toString().toStdString());
  if (!jump) {
    Report(fromName, nullptr, file, tr("Link not understood"),
           tr("The link %1 does not name a help topic.").arg(link.toString()));
    return;
  }
  // A link that names no window opens in the window it was clicked in.
  if (jump->window.empty()) jump->window = fromName;
  Jump(*jump, file);
}

void QtHelpViewer::ChooseSearchResult(HelpWindow* from, const QString& file, int context) {
  // The jump names no file, so it resolves against the searched file, passed as the current one.
  Jump({std::string(), NameOf(from), context}, file.toStdString());
}

HelpSearchAnswer QtHelpViewer::Search(const std::string& file, const QString& query) {
  HelpSearchAnswer answer{file, {}, {}};
  // Indexes are kept for the run; a file that cannot be found or read is not stored, so the next
  // search tries again.
  auto index = indexes_.find(file);
  if (index == indexes_.end()) {
    if (!FileExists(file)) {
      answer.failure = tr("The help file %1 cannot be found.").arg(ToQt(file));
      return answer;
    }
    try {
      // The busy pointer lasts until the index is built or the reader throws.
      const BusyPointer busy;
      HelpSearchIndex built;
      topicReader_(file, [&built](int context, std::string_view topic) {
        if (CheckTopic(topic).Passed()) built.AddTopic(context, topic);  // a topic refused is not offered
      });
      index = indexes_.emplace(file, std::move(built)).first;
    } catch (const std::exception& error) {
      answer.failure =
          tr("The help file %1 cannot be searched: %2").arg(ToQt(file), QString::fromLocal8Bit(error.what()));
      return answer;
    }
  }
  answer.results = index->second.Search(query.toStdString());
  return answer;
}

HelpWindow& QtHelpViewer::OpenWindow(const std::string& name, const HelpWindowDefinition* definition) {
  // operator[] inserts an empty slot on first use, so a null slot means the window is new.
  auto& slot = windows_[name];
  const bool created = slot == nullptr;
  if (created) {
    slot = std::make_unique<HelpWindow>(ToQt(name));
    connect(slot.get(), &HelpWindow::linkClicked, this, &QtHelpViewer::FollowLink);
    connect(slot.get(), &HelpWindow::searchResultChosen, this, &QtHelpViewer::ChooseSearchResult);
    // Every window searches through this viewer, so all windows share one index per file.
    slot->SetSearch([this](const std::string& file, const QString& query) { return Search(file, query); });
  }
  HelpWindow& window = *slot;
  const QString title = definition != nullptr ? ToQt(definition->title) : QString();
  // The title is set on every show from this jump's definition; with none, or an empty title, it
  // is "Help".
  window.setWindowTitle(title.isEmpty() ? tr("Help") : title);
  // Size is set only when the window is created; later jumps keep the size the reader gave it.
  if (created) {
    const QSize fallback = name == kMainHelpWindow ? kDefaultMainSize : kDefaultSecondarySize;
    const QSize wanted = definition != nullptr ? QSize(definition->width, definition->height) : fallback;
    const platform::ScreenMetrics screen = platform::CurrentUi().Screen();
    const QSize fitted = FitOnScreen(wanted, screen);
    window.resize(fitted);
    if (fitted != wanted) window.move(screen.availableArea.topLeft());  // as large as the screen: at its corner
  }
  return window;
}

void QtHelpViewer::ShowIn(const std::string& windowName, const HelpWindowDefinition* definition,
                          HelpWindow::Page page) {
  HelpWindow& window = OpenWindow(windowName, definition);
  window.ShowPage(std::move(page));
  // The page is added first; the modal check may then hide the window, and Open shows it again.
  KeepUsableOverModalDialog(window);
  window.Open();
}

void QtHelpViewer::Report(const std::string& windowName, const HelpWindowDefinition* definition,
                          const std::string& file, const QString& heading, const QString& text) {
  // Report pages have context 0 and keep the file, so links and search from them still resolve
  // against it.
  ShowIn(windowName, definition, {file, PageHtml(heading, text)});
}

std::string QtHelpViewer::NameOf(const HelpWindow* window) const {
  // A window not found here is treated as the main one.
  for (const auto& [name, held] : windows_)
    if (held.get() == window) return name;
  return std::string(kMainHelpWindow);
}

}  // namespace help
