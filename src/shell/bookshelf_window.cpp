/*
 * Builds the bookshelf dialog. It has three fixed buttons that open help topics and kUserBookCount
 * user slots, each slot holding a path and a title read from the settings file. The constructor
 * builds the controls, sets their hints, connects them and then loads the position and books.
 * Right-clicking a slot records it in rightClicked_ before the popup opens, so every menu action
 * works on that slot. Each change is written to the settings file at once, and the label is
 * refreshed when the title changes. The window position is saved whenever the dialog finishes.
 */
#include "shell/bookshelf_window.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include "help/help_links.h"
#include "platform/application.h"
#include "platform/ui.h"
#include "platform/window_place.h"
#include "settings/settings.h"
#include "widgets/controls.h"
#include "widgets/glyphs.h"

namespace shell {
namespace {

// Fixed client size, set in the constructor so the absolute geometries below always fit.
constexpr int kClientWidth = 474;
constexpr int kClientHeight = 363;
constexpr int kButtonSide = 25;
constexpr int kButtonLeft = 16;
constexpr int kLabelLeft = 48;
constexpr int kLabelWidth = 297;
constexpr int kLabelHeight = 21;
// A button at top 28 gets its label at top 34.
constexpr int kLabelDrop = 6;  // a label's top below its button's
// Slot tops, indexed by slot - 1, step by 32 like the fixed buttons at 28, 60 and 92.
constexpr int kCustomTops[kUserBookCount] = {132, 164, 196, 228, 260};

const char* const kFixedHint =
    "These top three buttons are \"hard-wired\". They link to e-books contained within QUILLON.HLP and cannot be "
    "modified. As long as the application's helpfile is not moved, these buttons will always load the specified "
    "e-book.";
const char* const kCustomHint =
    "These five buttons are user-configurable. Right-click the button to see both the path to the current e-book "
    "and to access the configuration dialog for user-defined e-books. For more help with e-book configuration, "
    "consult the online help.";
const char* const kHintsHint =
    "Check this box to turn hinting on or off for the current dialog. Hints are off by default since the hinting "
    "function tends to be annoying when you want to usethe software.";

const char* const kOpenTitle = "Select program or e-book";
const char* const kLaunchFailedTitle = "E-book load failed";
const char* const kNotConfiguredTitle = "Configuration aborted";
const char* const kNotConfiguredText =
    "New e-book not configured. You must specify a file or program in order to configure an e-book for this menu.";
const char* const kTitleBoxTitle = "Custom book title";
const char* const kTitlePrompt = "Enter button description:";
const char* const kNoTitleTitle = "Invalid button description";
const char* const kRemoveTitle = "Confirmation requested";
const char* const kRemoveText = "Really remove this user-defined item?";

QString LaunchFailedText(const QString& path) {
  return "Unable to launch specified e-book (" + path +
         "). Program may have been moved, may already be open, or Windows may be unable to locate or run this "
         "program at this time.";
}

QString NoTitleText(const QString& defaultTitle) {
  return "You must enter a description for this button or use the default description (" + defaultTitle + ").\n" +
         "Press CANCEL to accept the default or OK to retry.";
}

// Settings text and Qt text convert through std::string in both directions.
QString FromSetting(const std::string& text) { return QString::fromStdString(text); }
std::string ToSetting(const QString& text) { return text.toStdString(); }

// Where programs carry no extension, a program is a file the user may execute.
bool IsExecutableFile(const QString& path) {
#ifdef Q_OS_WIN
  Q_UNUSED(path);
  return false;
#else
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
#endif
}

QToolButton* MakeBookButton(QWidget* parent, const char* name, const QString& picture, int top) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setGeometry(kButtonLeft, top, kButtonSide, kButtonSide);
  button->setIcon(widgets::GlyphIcon(picture));
  // The icon is as large as the button, so it fills the face.
  button->setIconSize({kButtonSide, kButtonSide});  // the picture is the whole face, drawn unscaled
  return button;
}

QLabel* MakeBookLabel(QWidget* parent, const char* name, const QString& text, int buttonTop) {
  auto* label = widgets::PlaceControl<QLabel>(parent, name, text,
                                              {kLabelLeft, buttonTop + kLabelDrop, kLabelWidth, kLabelHeight});
  // Plain text, so a title from the settings file is shown literally rather than read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

// BuildControls must come first because SetHints and ConnectHandlers use its pointers; FormCreate
// comes last because ShowSlot writes to the lCus labels.
TBooksform::TBooksform(settings::AppState& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName("TBooksform");
  setWindowTitle("Writings of the sages");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(QFont("Helv", 8, QFont::Bold));
  setFixedSize(kClientWidth, kClientHeight);
  BuildControls();
  SetHints();
  ConnectHandlers();
  FormCreate();
}

void TBooksform::BuildControls() {
  GroupBox1 = new QGroupBox("Currently available e-books", this);
  GroupBox1->setObjectName("GroupBox1");
  GroupBox1->setGeometry(16, 12, 441, 301);
  bQuillon = MakeBookButton(GroupBox1, "bQuillon", "books-bQuillon", 28);
  bArtofwar = MakeBookButton(GroupBox1, "bArtofwar", "books-bArtofwar", 60);
  bTao = MakeBookButton(GroupBox1, "bTao", "books-bTao", 92);
  Label1 = MakeBookLabel(GroupBox1, "Label1", "The I Ching", 28);
  Label2 = MakeBookLabel(GroupBox1, "Label2", "The Art of War", 60);
  Label3 = MakeBookLabel(GroupBox1, "Label3", "The Tao Te Ching", 92);
  Bevel1 = new QFrame(GroupBox1);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(14, 122, 409, 2);
  // Slots are 1-based: slot n gets button "bCusn" with picture "books-bCusn" and label "lCusn",
  // stored at index n - 1.
  for (int slot = 1; slot <= kUserBookCount; ++slot) {
    const QByteArray button = "bCus" + QByteArray::number(slot);
    const QByteArray label = "lCus" + QByteArray::number(slot);
    const int top = kCustomTops[slot - 1];
    bCus[slot - 1] = MakeBookButton(GroupBox1, button.constData(), "books-" + QString::fromLatin1(button), top);
    // A right click then emits customContextMenuRequested, which ConnectHandlers routes to
    // bCusMouseDown.
    bCus[slot - 1]->setContextMenuPolicy(Qt::CustomContextMenu);
    lCus[slot - 1] = MakeBookLabel(GroupBox1, label.constData(), QString(), top);
  }

  HintsOn = new QCheckBox("&Hints", this);
  HintsOn->setObjectName("HintsOn");
  // Width comes from the size hint so the whole caption fits.
  HintsOn->setGeometry(16, 328, HintsOn->sizeHint().width(), 17);
  bHelp = widgets::PlaceControl<QPushButton>(this, "bHelp", "&Help", {304, 324, 75, 23});
  bClose = widgets::PlaceControl<QPushButton>(this, "bClose", "&Close", {384, 324, 75, 23});
  // With autoDefault off, neither button becomes the default just by taking focus.
  bHelp->setAutoDefault(false);
  bClose->setAutoDefault(false);

  PM1 = new QMenu(this);
  PM1->setObjectName("PM1");
  Configure1 = PM1->addAction("&Configure");
  Configure1->setObjectName("Configure1");
  Remove1 = PM1->addAction("&Remove");
  Remove1->setObjectName("Remove1");
  Changepath1 = PM1->addAction("C&hange path");
  Changepath1->setObjectName("Changepath1");
  // The launch item's text is filled in for each right click by bCusMouseDown.
  mPath = PM1->addAction(QString());
  mPath->setObjectName("mPath");
}

void TBooksform::SetHints() {
  for (QToolButton* fixed : {bQuillon, bArtofwar, bTao}) fixed->setToolTip(kFixedHint);
  for (QToolButton* custom : bCus) custom->setToolTip(kCustomHint);
  HintsOn->setToolTip(kHintsHint);
}

void TBooksform::ConnectHandlers() {
  connect(bQuillon, &QToolButton::clicked, this, &TBooksform::bQuillonClick);
  connect(bArtofwar, &QToolButton::clicked, this, &TBooksform::bArtofwarClick);
  connect(bTao, &QToolButton::clicked, this, &TBooksform::bTaoClick);
  for (int slot = 1; slot <= kUserBookCount; ++slot) {
    QToolButton* button = bCus[slot - 1];
    // Each lambda captures its own slot number by value, so one handler serves every slot.
    connect(button, &QToolButton::clicked, this, [this, slot] { bCusClick(slot); });
    connect(button, &QToolButton::customContextMenuRequested, this,
            [this, slot, button](const QPoint& at) { bCusMouseDown(slot, button->mapToGlobal(at)); });
  }
  connect(Configure1, &QAction::triggered, this, &TBooksform::Configure1Click);
  connect(Remove1, &QAction::triggered, this, &TBooksform::Remove1Click);
  connect(Changepath1, &QAction::triggered, this, &TBooksform::Changepath1Click);
  connect(mPath, &QAction::triggered, this, &TBooksform::mPathClick);
  connect(HintsOn, &QCheckBox::clicked, this, &TBooksform::HintsOnClick);
  connect(bHelp, &QPushButton::clicked, this, &TBooksform::bHelpClick);
  connect(bClose, &QPushButton::clicked, this, &TBooksform::bCloseClick);
  // F1 opens the same help topic as the Help button.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &TBooksform::bHelpClick);
}

void TBooksform::FormCreate() {
  // BookShelf shares the Writings keys, so a first run places the window at left 140, top 50.
  const settings::ProfileFile profile(app_.paths.SettingsFile);
  const settings::WindowPosition position =
      settings::ReadWindowPosition(profile, settings::PositionedWindow::BookShelf);
  platform::PlaceWindow(*this, {position.left, position.top});
  books_ = ReadCustomBooks(profile);
  for (int slot = 1; slot <= kUserBookCount; ++slot) ShowSlot(slot);
}

void TBooksform::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Runs on every show: hints are switched off globally and the box is unticked, whatever they were
// before.
void TBooksform::FormShow() {
  platform::SetHintsEnabled(false);
  HintsOn->setChecked(false);
}

// Accept, reject and Esc all end in done, so the position is saved however the dialog closes.
void TBooksform::done(int result) {
  FormClose();
  QDialog::done(result);
}

void TBooksform::FormClose() {
  settings::ProfileFile profile(app_.paths.SettingsFile);
  settings::WriteWindowPosition(profile, settings::PositionedWindow::BookShelf, {x(), y()});
}

// Only the title is shown; a slot with no title gets an empty label.
void TBooksform::ShowSlot(int slot) { lCus[slot - 1]->setText(FromSetting(books_[slot - 1].title)); }

void TBooksform::bQuillonClick() {
  help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::topic::kBook1);
}

void TBooksform::bArtofwarClick() {
  help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::topic::kBook2);
}

void TBooksform::bTaoClick() { help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::topic::kBook3); }

void TBooksform::bCusClick(int slot) { Launch(FromSetting(books_[slot - 1].path)); }

// Uses the slot recorded by the last right click.
void TBooksform::mPathClick() { Launch(FromSetting(books_[rightClicked_ - 1].path)); }

// A program that cannot be started is reported; a document the desktop
// cannot open is not.
void TBooksform::Launch(const QString& path) {
  // Of the three outcomes, only a program that fails to start is reported; Nothing returns
  // quietly.
  switch (ChooseLaunch(ToSetting(path), IsExecutableFile(path))) {
    case LaunchKind::Nothing:
      return;
    case LaunchKind::Program:
      // The program is started with no arguments.
      if (!platform::CurrentUi().StartProgram(path, QString())) {
        platform::CurrentUi().ShowMessage(this, kLaunchFailedTitle, LaunchFailedText(path),
                                          platform::MessageIcon::Error, platform::MessageButtons::Ok);
      }
      return;
    case LaunchKind::Document:
      platform::CurrentUi().OpenDocument(path);
      return;
  }
}

void TBooksform::bCusMouseDown(int slot, QPoint globalPointer) {
  rightClicked_ = slot;
  const QString path = FromSetting(books_[slot - 1].path);
  // An ampersand in the path is shown as it is, not taken for a shortcut.
  mPath->setText("&Launch " + QString(path).replace('&', "&&"));
  // The launch item is hidden for a slot with no path, while the other three items stay.
  mPath->setVisible(!path.isEmpty());
  // Opens 2 pixels to the right of the pointer.
  PM1->popup(globalPointer + QPoint(2, 0));
}

// Cancelling, or an empty choice, gives no path; otherwise the result is made absolute and uses
// native separators.
std::optional<QString> TBooksform::AskForBook() {
  const std::optional<QString> chosen = platform::CurrentUi().GetOpenFileName(this, kOpenTitle, QString(), QString());
  if (!chosen || chosen->isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(QFileInfo(*chosen).absoluteFilePath());
}

// Cancelling the input box gives back the default title. A title of blanks
// alone describes nothing and the settings file would keep it as empty, so it
// counts as no title.
QString TBooksform::AskForTitle(int slot) {
  // Loops until the user gives a title that is not just blanks or gives up on the warning box.
  const QString defaultTitle = FromSetting(DefaultBookTitle(slot));
  for (;;) {
    const QString title =
        platform::CurrentUi().GetText(this, kTitleBoxTitle, kTitlePrompt, defaultTitle).value_or(defaultTitle);
    if (!title.trimmed().isEmpty()) return title;
    const platform::MessageResult answer =
        platform::CurrentUi().ShowMessage(this, kNoTitleTitle, NoTitleText(defaultTitle),
                                          platform::MessageIcon::Warning, platform::MessageButtons::OkCancel);
    // Cancel, or any answer other than OK, keeps the default title.
    if (answer != platform::MessageResult::Ok) return defaultTitle;
  }
}

// Without a path nothing is written and the slot stays as it was. Otherwise a title is always
// obtained, the default at worst, and memory, the settings file and the label are then updated in
// that order.
void TBooksform::Configure1Click() {
  const int slot = rightClicked_;
  const std::optional<QString> path = AskForBook();
  if (!path) {
    platform::CurrentUi().ShowMessage(this, kNotConfiguredTitle, kNotConfiguredText, platform::MessageIcon::Error,
                                      platform::MessageButtons::Ok);
    return;
  }
  const QString title = AskForTitle(slot);
  CustomBook& book = books_[slot - 1];
  book = {ToSetting(*path), ToSetting(title)};
  settings::ProfileFile profile(app_.paths.SettingsFile);
  WriteCustomBook(profile, slot, book);
  ShowSlot(slot);
}

void TBooksform::Remove1Click() {
  const int slot = rightClicked_;
  const platform::MessageResult answer = platform::CurrentUi().ShowMessage(
      this, kRemoveTitle, kRemoveText, platform::MessageIcon::Question, platform::MessageButtons::YesNo);
  // Only an explicit No keeps the item.
  if (answer == platform::MessageResult::No) return;
  settings::ProfileFile profile(app_.paths.SettingsFile);
  RemoveCustomBook(profile, slot);
  // Cleared in memory as well, so the label empties and a later right click hides the launch item.
  books_[slot - 1] = {};
  ShowSlot(slot);
}

// Cancelling keeps the old path. The title is not touched, so the label needs no refresh.
void TBooksform::Changepath1Click() {
  const int slot = rightClicked_;
  const std::optional<QString> path = AskForBook();
  if (!path) return;
  books_[slot - 1].path = ToSetting(*path);
  settings::ProfileFile profile(app_.paths.SettingsFile);
  WriteCustomBookPath(profile, slot, books_[slot - 1].path);
}

// Changes hints for the whole program, not just this dialog; FormShow turns them off again on the
// next show.
void TBooksform::HintsOnClick(bool checked) { platform::SetHintsEnabled(checked); }

void TBooksform::bHelpClick() {
  help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::topic::kBookShelf);
}

// Goes through accept and then done, so the window position is saved.
void TBooksform::bCloseClick() { accept(); }

}  // namespace shell
