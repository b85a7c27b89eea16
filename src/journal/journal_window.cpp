/*
 * The journal manager dialog. The drive combo DCB1 and the directory list DLB1 choose a directory,
 * FLB1 lists its files through the mask set by the radio buttons, and activating a file loads it
 * into Memo1 through LoadEntry. Edits are tracked by the memo document's modified flag; loading,
 * starting a new file and closing all check it and save through SaveByName. The button and radio
 * handlers run wrapped in platform::ReportErrors. Closing stores the directory shown as the
 * journal directory, and the window position, in the settings file, once per form.
 */
#include "journal/journal_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStorageInfo>

#include "help/help_links.h"
#include "journal/qt_journal_commands.h"
#include "platform/application.h"
#include "platform/ui.h"
#include "platform/window_place.h"
#include "settings/settings.h"
#include "widgets/controls.h"

namespace journal {
namespace {

constexpr int kClientWidth = 594;
constexpr int kClientHeight = 408;

constexpr const char* kFileListHint =
    "These are standard Windows file selector components. Simply select the drive and directory containing your "
    "desired journal entry and double-click on its filename to load it into the editor.";
constexpr const char* kMemoHint =
    "This is a standard Windows text editor that behaves much like Notepad. You can use it to view, edit or print "
    "your journal entries. Right-clicking over the editing area pops up a menu of additional commands.";
constexpr const char* kShowallHint =
    "This will \"filter\" the list of files in the current directory to display all files regardless of their "
    "extensions. This is the preferred option if you use long filenames or unusual extensions for your journal "
    "entries.";
constexpr const char* kTxtHint =
    "This will \"filter\" the list of files so that only files whose names end in .TXT can be seen in the files "
    "list. This narrows the view to help you home in on your files, but is only of use if you use the .TXT "
    "extension for all your journal entries.";
constexpr const char* kEditorHint =
    "When pressed, this loads the current journal entry into the editor you have defined as your external text "
    "editor. This button is only enabled if you have defined an external editor from the Options menu.";
constexpr const char* kNewfileHint =
    "This will clear the editing area of the current file and allow you to start a fresh journal entry. You will "
    "be prompted before the editor is cleared if you have not saved your most recent changes.";
constexpr const char* kSaveHint =
    "This saves the current journal entry using the name you previously assigned to it. This button is only "
    "active when you have an open journal entry which does not already have a filename.";
constexpr const char* kSaveAsHint =
    "This button allows you to save the current journal entry to a new file whose name you can specify when the "
    "save dialog opens.";
constexpr const char* kPrintHint =
    "This button allows you to send the current journal entry to the printer. You may prefer to save the entry "
    "and apply special formatting in your word processor and print from there. The editor cannot apply any "
    "special formatting effects.";
constexpr const char* kHelpHint = "This button displays the help topic for this dialog.";
constexpr const char* kHintsHint =
    "Check this box to turn hinting on or off for the current dialog. Hints are off by default since the hinting "
    "function tends to be annoying when you want to usethe software.";

// The mounted volume that holds `directory`: the longest root that starts its path.
QString VolumeOf(const QString& directory) {
  // When the path has no valid storage info, the file system root is taken as its volume.
  return QStorageInfo(directory).isValid() ? QStorageInfo(directory).rootPath() : QDir::rootPath();
}

// This is the length the memo's enable thresholds use. Line breaks do not count, so "abc\n" gives
// 3 and "abcd" gives 4.
int TextLengthWithoutBreaks(const QString& text) { return static_cast<int>(text.size() - text.count(QLatin1Char('\n'))); }

}  // namespace

TJournalform::TJournalform(settings::AppState& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName("Journalform");
  setWindowTitle("Journal manager");
  QFont font("Helv");
  font.setPointSize(8);
  font.setBold(true);
  setFont(font);
  setFixedSize(kClientWidth, kClientHeight);

  Label1 = widgets::PlaceControl<QLabel>(this, "Label1", "Journal entries:", {16, 16, 145, 16});
  DCB1 = new QComboBox(this);
  DCB1->setObjectName("DCB1");
  DCB1->setGeometry(16, 32, 145, 21);
  DCB1->setToolTip(kFileListHint);
  DLB1 = new QListWidget(this);
  DLB1->setObjectName("DLB1");
  DLB1->setGeometry(16, 56, 145, 97);
  DLB1->setToolTip(kFileListHint);
  FLB1 = new QListWidget(this);
  FLB1->setObjectName("FLB1");
  FLB1->setGeometry(164, 32, 161, 121);
  FLB1->setSelectionMode(QAbstractItemView::SingleSelection);
  for (QListWidget* list : {DLB1, FLB1}) list->setIconSize({16, 16});
  FLB1->setToolTip(kFileListHint);

  Label3 = widgets::PlaceControl<QLabel>(this, "Label3", "Journal options:", {340, 16, 237, 16});
  rShowall = widgets::PlaceControl<QRadioButton>(this, "rShowall", "Show all files in listbox", {340, 44, 237, 17});
  rShowall->setToolTip(kShowallHint);
  rTxt = widgets::PlaceControl<QRadioButton>(this, "rTxt", "Show files with .txt extensions only", {340, 68, 237, 17});
  rTxt->setToolTip(kTxtHint);
  rTxt->setChecked(true);
  bEditor = widgets::PlaceControl<QPushButton>(this, "bEditor", "&Load entry into external editor", {344, 108, 233, 23});
  bEditor->setToolTip(kEditorHint);

  Label2 = widgets::PlaceControl<QLabel>(this, "Label2", "S&elected journal entry:", {16, 164, 561, 16});
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(16, 180, 561, 177);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);
  Memo1->setToolTip(kMemoHint);
  Label2->setBuddy(Memo1);

  HintsOn = widgets::PlaceControl<QCheckBox>(this, "HintsOn", "H&ints", {16, 371, 97, 17});
  HintsOn->setToolTip(kHintsHint);
  bNewfile = widgets::PlaceControl<QPushButton>(this, "bNewfile", "&New file", {136, 368, 67, 23});
  bNewfile->setToolTip(kNewfileHint);
  bSave = widgets::PlaceControl<QPushButton>(this, "bSave", "&Save", {208, 368, 67, 23});
  bSave->setToolTip(kSaveHint);
  bSaveAs = widgets::PlaceControl<QPushButton>(this, "bSaveAs", "Save &as...", {280, 368, 83, 23});
  bSaveAs->setToolTip(kSaveAsHint);
  bPrint = widgets::PlaceControl<QPushButton>(this, "bPrint", "&Print", {368, 368, 67, 23});
  bPrint->setToolTip(kPrintHint);
  bHelp = widgets::PlaceControl<QPushButton>(this, "bHelp", "&Help", {440, 368, 67, 23});
  bHelp->setToolTip(kHelpHint);
  bClose = widgets::PlaceControl<QPushButton>(this, "bClose", "&Close", {512, 368, 67, 23});
  // With auto-default off, no push button becomes the dialog's default on focus, so Enter does not
  // press one.
  for (QPushButton* button : {bEditor, bNewfile, bSave, bSaveAs, bPrint, bHelp, bClose}) button->setAutoDefault(false);

  // Connects a signal to a member handler wrapped in platform::ReportErrors. The signal's
  // arguments are dropped, since the handlers take none.
  const auto handle = [this](auto* control, auto signal, void (TJournalform::*handler)()) {
    connect(control, signal, this, [this, handler] { platform::ReportErrors([this, handler] { (this->*handler)(); }); });
  };
  // DCB1 also changes while FormCreate fills it and while DLB1Change selects a volume. DCB1Change
  // ignores the first through ready_, and the second is silenced by a signal blocker.
  connect(DCB1, &QComboBox::currentIndexChanged, this, [this] { platform::ReportErrors([this] { DCB1Change(); }); });
  connect(DLB1, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The path is copied out before the call because DLB1Change clears DLB1, which deletes the
    // activated item.
    const QString chosen = item->data(Qt::UserRole).toString();
    platform::ReportErrors([this, chosen] { DLB1Change(chosen); });
  });
  connect(FLB1, &QListWidget::itemActivated, this, [this] { platform::ReportErrors([this] { FLB1DblClick(); }); });
  handle(rShowall, &QRadioButton::clicked, &TJournalform::rShowallClick);
  handle(rTxt, &QRadioButton::clicked, &TJournalform::rTxtClick);
  handle(bEditor, &QPushButton::clicked, &TJournalform::bEditorClick);
  handle(bNewfile, &QPushButton::clicked, &TJournalform::bNewfileClick);
  handle(bSave, &QPushButton::clicked, &TJournalform::bSaveClick);
  handle(bSaveAs, &QPushButton::clicked, &TJournalform::bSaveAsClick);
  handle(bPrint, &QPushButton::clicked, &TJournalform::bPrintClick);
  handle(bHelp, &QPushButton::clicked, &TJournalform::bHelpClick);
  handle(bClose, &QPushButton::clicked, &TJournalform::bCloseClick);
  // Memo1Change and the hints box are connected directly, without ReportErrors.
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TJournalform::Memo1Change);
  connect(HintsOn, &QCheckBox::clicked, this, [](bool checked) { platform::SetHintsEnabled(checked); });
  FormCreate();
}

void TJournalform::FormCreate() {
  // ready_ stays false until the end so DCB1Change does not react while the combo is filled: the
  // first addItem makes index 0 current and emits currentIndexChanged.
  currentFile_.clear();
  ready_ = false;
  const settings::ProfileFile profile(app_.paths.SettingsFile);

  const QString journalDir = QString::fromStdString(app_.paths.JournalDir);
  // A journal directory that is missing or is not a directory gives way to the home directory.
  const QString start = QFileInfo(journalDir).isDir() ? QDir(journalDir).absolutePath() : QDir::homePath();
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady()) DCB1->addItem(volume.rootPath());
  }
  // This also selects the start directory's volume in DCB1, adding it when no mounted volume
  // matched.
  DLB1Change(start);
  saveDialogDirectory_ = start;

  const QString editor =
      QString::fromStdString(profile.ReadString(settings::kOptionsSection, settings::key::kExternalEditor));
  // Enabled only for a configured path that names an existing regular file. LaunchExternalEditor
  // checks this again when the button is pressed.
  bEditor->setEnabled(!editor.isEmpty() && QFileInfo(editor).isFile());

  const settings::WindowPosition position =
      settings::ReadWindowPosition(profile, settings::PositionedWindow::JournalBrowser);
  platform::PlaceWindow(*this, {position.left, position.top});

  Memo1->setLineWrapMode(app_.flags.JournalWordwrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  if (app_.flags.JournalCustomFont) {
    const settings::JournalFont stored = settings::ReadJournalFont(profile);
    QFont memoFont = Memo1->font();
    // Only the stored values that are set override the memo font. An empty family, a size of 0 or
    // less, and unset bold or italic leave the current value.
    if (!stored.family.empty()) memoFont.setFamily(QString::fromStdString(stored.family));
    if (stored.pointSize > 0) memoFont.setPointSize(stored.pointSize);
    if (stored.addBold) memoFont.setBold(true);
    if (stored.addItalic) memoFont.setItalic(true);
    Memo1->setFont(memoFont);
  }
  // Nothing is loaded yet, so the entry buttons stay off until text is typed or a file is loaded.
  Memo1->document()->setModified(false);
  for (QPushButton* button : {bPrint, bSaveAs, bNewfile, bSave}) button->setEnabled(false);
  ready_ = true;
}

void TJournalform::showEvent(QShowEvent* event) {
  // Only a show that the program requests, not one from the window system such as a restore,
  // resets hints: they are switched off application-wide and the box is unchecked.
  if (!event->spontaneous()) {
    platform::SetHintsEnabled(false);
    HintsOn->setChecked(false);
  }
  QDialog::showEvent(event);
}

bool TJournalform::Modified() const { return Memo1->document()->isModified(); }

void TJournalform::DCB1Change() {
  // Ignored while the form is being built and while the combo has no current item.
  if (!ready_ || DCB1->currentIndex() < 0) return;
  DLB1Change(DCB1->currentText());
}

void TJournalform::DLB1Change(const QString& directory) {
  // All later listing, and the journal directory saved on close, use this absolute form.
  directory_ = QDir(directory).absolutePath();
  DLB1->clear();
  const QFileIconProvider icons;
  // The volume's directory in the drive list, and the path from its root
  // down to the directory, then the directory's subdirectories.
  const QString root = QDir(VolumeOf(directory_)).absolutePath();
  {
    const QSignalBlocker quiet(DCB1);
    // The blocker keeps these changes from reaching DCB1Change, which would list the volume's root
    // instead of `directory`.
    if (DCB1->findText(root) < 0) DCB1->addItem(root);
    DCB1->setCurrentIndex(DCB1->findText(root));
  }
  QStringList chain;
  // Walks upward, prepending each directory, until it reaches the volume root, a file system root
  // or a failed cdUp. For root "/" and "/home/me" the chain is "/", "/home", "/home/me".
  for (QDir up(directory_);;) {
    chain.prepend(up.absolutePath());
    if (up.absolutePath() == root || up.isRoot() || !up.cdUp()) break;
  }
  int depth = 0;
  for (const QString& path : chain) {
    // The first entry shows its full path and the others show their name, indented two spaces per
    // level, so the example lists "/", "  home", "    me".
    const QString name = depth == 0 ? path : QDir(path).dirName();
    auto* item = new QListWidgetItem(icons.icon(QFileIconProvider::Folder), QString(depth * 2, ' ') + name, DLB1);
    item->setData(Qt::UserRole, path);
    ++depth;
  }
  // The current row is the directory itself, set before its subdirectories are added.
  DLB1->setCurrentRow(DLB1->count() - 1);
  const QDir dir(directory_);
  for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
    // depth equals the chain length here, so subdirectories sit one level below the directory.
    auto* item = new QListWidgetItem(icons.icon(QFileIconProvider::Folder), QString(depth * 2, ' ') + sub.fileName(), DLB1);
    item->setData(Qt::UserRole, sub.absoluteFilePath());
  }
  FillFileList();
}

void TJournalform::FillFileList() {
  FLB1->clear();
  const QFileIconProvider icons;
  // "*.*" is every file, with or without a dot, as the mask means elsewhere.
  const QStringList filters{mask_ == "*.*" ? QString("*") : mask_};
  // Only files are listed, sorted by name without regard to case. Each item keeps its absolute
  // path for FLB1DblClick.
  for (const QFileInfo& file : QDir(directory_).entryInfoList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
    auto* item = new QListWidgetItem(icons.icon(QFileIconProvider::File), file.fileName(), FLB1);
    item->setData(Qt::UserRole, file.absoluteFilePath());
  }
}

void TJournalform::rShowallClick() {
  mask_ = "*.*";
  FillFileList();
}

void TJournalform::rTxtClick() {
  mask_ = "*.txt";
  FillFileList();
}

bool TJournalform::AskToSave() {
  const auto answer = platform::CurrentUi().ShowMessage(
      this, "Modified journal entry", "Current entry has changed. Save current entry before closing?",
      platform::MessageIcon::Question, platform::MessageButtons::YesNo);
  // Any answer other than Yes, including a box closed without choosing, counts as No.
  if (answer != platform::MessageResult::Yes) return false;
  return true;
}

bool TJournalform::WriteTo(const QString& path) {
  // The memo's plain text goes to SaveEntry. The modified flag is cleared only when ReportErrors
  // returns true for that call.
  const bool written = platform::ReportErrors([&] { SaveEntry(path, Memo1->toPlainText()); });
  if (written) Memo1->document()->setModified(false);
  return written;
}

bool TJournalform::SaveByName() {
  if (currentFile_.isEmpty()) {
    bSaveAsClick();
  } else {
    bSaveClick();
  }
  // Success is read from the modified flag, so a cancelled Save as dialog or a failed write gives
  // false.
  return !Modified();
}

void TJournalform::FLB1DblClick() {
  QListWidgetItem* item = FLB1->currentItem();
  if (item == nullptr) return;
  // The changes are saved first; an entry that could not be saved stays.
  if (Modified() && (!AskToSave() || !SaveByName())) return;
  // Answering No also keeps the current entry. The file is loaded only when nothing changed, or
  // after a Yes followed by a successful save.
  const QString path = item->data(Qt::UserRole).toString();
  const QString text = LoadEntry(path);
  Memo1->setPlainText(text);
  Memo1->document()->setModified(false);
  currentFile_ = path;
  // setPlainText has already run Memo1Change, which enables Save for text of four or more
  // characters. These three are enabled for any loaded file, even an empty one.
  for (QPushButton* button : {bPrint, bSaveAs, bNewfile}) button->setEnabled(true);
}

void TJournalform::Memo1Change() {
  // Buttons are only enabled here, never disabled, so deleting text back below four characters
  // leaves them on.
  if (TextLengthWithoutBreaks(Memo1->toPlainText()) >= 4) {
    for (QPushButton* button : {bSave, bSaveAs, bPrint}) button->setEnabled(true);
  }
}

void TJournalform::bNewfileClick() {
  if (Modified() && (!AskToSave() || !SaveByName())) return;
  Memo1->clear();
  // clear() emits textChanged, but an empty memo is below the threshold, so bSave keeps the state
  // it had.
  Memo1->document()->setModified(false);
  currentFile_.clear();
  bPrint->setEnabled(false);
  bSaveAs->setEnabled(false);
}

// An entry without a name is given one, as the button's hint promises.
void TJournalform::bSaveClick() {
  if (currentFile_.isEmpty()) return bSaveAsClick();
  // bSave turns off after a successful write, and the next text change of four or more characters
  // turns it on again.
  if (WriteTo(currentFile_)) bSave->setEnabled(false);
}

void TJournalform::bSaveAsClick() {
  const auto chosen = platform::CurrentUi().GetSaveFileName(this, "Specify name and location for journal entry:",
                                                            saveDialogDirectory_, QString());
  if (!chosen) return;
  // This is updated after any dialog that was not cancelled, even when the write then fails.
  saveDialogDirectory_ = directory_;
  if (!WriteTo(*chosen)) return;
  // The name is taken only after a successful write, so a failed Save as leaves the entry unnamed
  // or under its old name.
  currentFile_ = *chosen;
}

void TJournalform::bPrintClick() { PrintMemo(*Memo1); }

void TJournalform::bEditorClick() {
  // Three characters or fewer, not counting breaks, do nothing.
  if (TextLengthWithoutBreaks(Memo1->toPlainText()) <= 3) return;
  if (currentFile_.isEmpty()) {
    bSaveAsClick();
  } else {
    bSaveClick();
  }
  // The whole memo text goes to the clipboard, even when the save above was cancelled or failed.
  Memo1->selectAll();
  platform::CurrentUi().SetClipboardText(Memo1->toPlainText());
  // The editor gets currentFile_ as its argument, which is empty when the entry still has no name.
  if (LaunchExternalEditor(this, app_, currentFile_)) {
    ShowEntryCopied();
  } else {
    ShowEditorNotLaunched(this);
  }
}

void TJournalform::bHelpClick() {
  help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::topic::kJournalBrowser);
}

void TJournalform::bCloseClick() {
  // Only a Yes followed by a failed save keeps the dialog open. No closes it and drops the
  // changes.
  if (Modified() && AskToSave() && !SaveByName()) return;  // an entry that could not be saved stays open
  close();
}

void TJournalform::KeepDirectoryAndPlace() {
  // closeEvent and done can both run for one closing, and closed_ makes the settings get written
  // only once.
  if (closed_) return;
  closed_ = true;
  FormCloseQuery();
  FormClose();
}

void TJournalform::closeEvent(QCloseEvent* event) {
  KeepDirectoryAndPlace();
  QDialog::closeEvent(event);
}

void TJournalform::done(int result) {
  KeepDirectoryAndPlace();
  QDialog::done(result);
}

void TJournalform::FormCloseQuery() {
  // The directory shown last becomes the journal directory, both in the program state and in the
  // settings file.
  app_.paths.JournalDir = directory_.toStdString();
  settings::ProfileFile profile(app_.paths.SettingsFile);
  profile.WriteString(settings::kOptionsSection, settings::key::kJournalLastDir, app_.paths.JournalDir);
}

void TJournalform::FormClose() {
  settings::ProfileFile profile(app_.paths.SettingsFile);
  // The position saved is the frame's top-left corner.
  settings::WriteWindowPosition(profile, settings::PositionedWindow::JournalBrowser, {x(), y()});
}

}  // namespace journal
