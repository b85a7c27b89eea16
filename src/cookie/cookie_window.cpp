/*
 * Main window of the fortune cookie program. BuildControls lays out fixed widgets, and FormCreate
 * disables copying, saving and the line buttons, restores the saved position and shows the
 * question picture. New fortune casts into cast_, and ShowFortune fills the pictures, names and
 * interpretation boxes from the compressed resources and the string table. Copy and Save rebuild
 * the reading in the hidden Memo4 and send it to the clipboard or a file. The help dialog can set
 * aboutRequest, which opens the about box once help closes. Closing the window writes its position
 * back and quits the application.
 */
#include "cookie/cookie_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolButton>
#include <string>

#include "cookie/about_dialog.h"
#include "cookie/cookie_reading.h"
#include "cookie/quick_help_dialog.h"
#include "hexagram/reading_texts.h"
#include "hexagram/tables.h"
#include "nougat_strings.h"
#include "platform/application.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/window_place.h"
#include "settings/ini_file.h"
#include "widgets/enter_key.h"
#include "widgets/glyphs.h"
#include "widgets/transparent_bitmap.h"
#include "widgets/balloon_hint.h"

namespace cookie {
namespace {

constexpr int kClientWidth = 470;
constexpr int kClientHeight = 420;
// An interpretation that wraps to 11 lines or more gets a vertical scroll bar.
constexpr int kMostLinesWithoutScrollBar = 10;
// White pixels of the hexagram pictures are drawn as transparent.
constexpr int kWhite = widgets::ColorCode(255, 255, 255);

constexpr const char* kLineHint =
    "These buttons are only active if the corresponding lines in the primary and secondary hexagrams are different. "
    "When the same lines in the primary and secondary hexagram are different, this represents a passage over which "
    "you may have some control.";
constexpr const char* kNewFortuneHint = "This casts a new pair of hexagrams and updates the readings and readouts.";
constexpr const char* kPassageHint =
    "When you press an active button from the strip above, you see the meaning of the line in the first hexagram, "
    "and you get a clue about the passage you will experience in getting from the circumstances in the first "
    "hexagram to the second.";

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  widgets::PressWithEnter(*button);
  return button;
}

// Both scroll bars start off; ShowInterpretation switches the vertical one for each text. Tab
// moves focus instead of typing a tab.
QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, QRect geometry) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setGeometry(geometry);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setTabChangesFocus(true);
  return memo;
}

// Used only for the saved file, after the text has been converted to control text.
QString WithCrLf(const QString& text) {
  QString out = platform::ToControlText(text);
  out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return out;
}

}  // namespace

// Each LF-separated paragraph is laid out on its own at the given width; a word longer than the
// width breaks anywhere instead of overflowing.
int WrappedLineCount(const QString& text, const QFont& font, int width) {
  int count = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      ++count;
    }
    layout.endLayout();
  }
  return count;
}

// The window has a title, a system menu, a minimize button and a close button, but no maximize
// button.
TCookie::TCookie(NougatState& state, const ResourceModule& resources, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      resources_(resources) {
  setObjectName("Cookie");
  QFont font("MS Sans Serif");
  font.setPointSize(8);
  setFont(font);
  setFixedSize(kClientWidth, kClientHeight);
  BuildControls();
  // The program's hints show as balloons, as in the main program.
  BH1 = new widgets::TBalloonHint(this);
  BH1->setObjectName("BH1");
  widgets::SetUpMainWindowBalloons(*BH1);
  // Runs after the controls and BH1 exist, because it touches them.
  FormCreate();
}

void TCookie::BuildControls() {
  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameShape(QFrame::Box);
  Bevel1->setFrameShadow(QFrame::Sunken);

  QFont bold = font();
  bold.setBold(true);
  Label8 = MakeLabel(this, "Label8", "Where you are...", {16, 12, 203, 16});
  Label6 = MakeLabel(this, "Label6", "Where you're going...", {251, 12, 203, 16});
  Label8->setFont(bold);
  Label6->setFont(bold);

  const auto makePicture = [this](const char* name, QRect geometry) {
    auto* picture = new widgets::TTransparentBitmap(this);
    picture->setObjectName(name);
    picture->setGeometry(geometry);
    picture->SetTransparentColor(kWhite);
    return picture;
  };
  PrimaryPicture = makePicture("PrimaryPicture", {16, 32, 48, 44});
  SecondaryPicture = makePicture("SecondaryPicture", {251, 32, 48, 44});

  QFont nameFont("Arial");
  nameFont.setPixelSize(24);
  nameFont.setBold(true);
  lMaindesc = MakeLabel(this, "lMaindesc", QString(), {68, 38, 151, 32});
  lSecdesc = MakeLabel(this, "lSecdesc", QString(), {303, 38, 151, 32});
  for (QLabel* name : {lMaindesc, lSecdesc}) {
    name->setFont(nameFont);
    name->setAlignment(Qt::AlignCenter);
  }

  Memo1 = MakeMemo(this, "Memo1", {16, 100, 203, 153});
  Memo2 = MakeMemo(this, "Memo2", {251, 100, 203, 153});
  Label3 = MakeLabel(this, "Label3", "&Primary hexagram interpretation:", {16, 82, 203, 16});
  Label7 = MakeLabel(this, "Label7", "&Secondary hexagram interpretation:", {251, 82, 203, 16});
  Label3->setBuddy(Memo1);
  Label7->setBuddy(Memo2);

  Label2 = MakeLabel(this, "Label2", "The passage:", {16, 262, 203, 16});
  for (int n = 1; n <= 6; ++n) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString("l%1").arg(n));
    button->setGeometry(16 + 34 * (n - 1), 280, 30, 30);
    button->setIcon(widgets::GlyphIcon(QString("cookie-l%1").arg(n)));
    button->setIconSize({22, 22});
    button->setToolTip(kLineHint);
    widgets::PressWithEnter(*button);
    // Each lambda captures its own n, so each button reports its own line.
    connect(button, &QToolButton::clicked, this, [this, n] { LineClick(n); });
    // Line n is stored at index n - 1.
    lines[static_cast<std::size_t>(n) - 1] = button;
  }

  bNewfortune = MakeButton(this, "bNewfortune", "&New fortune", {251, 266, 203, 44});
  bNewfortune->setIcon(widgets::GlyphIcon("cookie-bNewfortune"));
  bNewfortune->setIconSize({32, 32});
  bNewfortune->setFont(bold);
  bNewfortune->setToolTip(kNewFortuneHint);
  connect(bNewfortune, &QPushButton::clicked, this, &TCookie::bNewfortuneClick);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::Panel);
  Panel1->setFrameShadow(QFrame::Sunken);
  Panel1->setGeometry(16, 318, 438, 52);
  Label1 = MakeLabel(Panel1, "Label1", QString(), {4, 2, 430, 48});
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setToolTip(kPassageHint);

  bCopy = MakeButton(this, "bCopy", "&Copy reading", {16, 380, 98, 25});
  bSave = MakeButton(this, "bSave", "Save &as...", {120, 380, 86, 25});
  HintsOn = new QCheckBox("&Hints", this);
  HintsOn->setObjectName("HintsOn");
  HintsOn->setGeometry(216, 384, 60, 17);
  bHelp = MakeButton(this, "bHelp", "H&elp", {284, 380, 82, 25});
  bQuit = MakeButton(this, "bQuit", "E&xit", {372, 380, 82, 25});
  connect(bCopy, &QPushButton::clicked, this, &TCookie::bCopyClick);
  connect(bSave, &QPushButton::clicked, this, &TCookie::bSaveClick);
  connect(HintsOn, &QCheckBox::clicked, this, &TCookie::HintsOnClick);
  connect(bHelp, &QPushButton::clicked, this, &TCookie::bHelpClick);
  connect(bQuit, &QPushButton::clicked, this, &TCookie::bQuitClick);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape clicks Exit, so it goes through bQuitClick and the same close path.
  connect(escape, &QShortcut::activated, bQuit, &QPushButton::click);

  // The scratch buffer in which a reading text is put together; never shown.
  Memo4 = new QPlainTextEdit(this);
  Memo4->setObjectName("Memo4");
  // Placed past the 470 px client edge, hidden and unfocusable, so it never shows or takes input.
  Memo4->setGeometry(kClientWidth + 10, 0, 100, 50);
  Memo4->setFocusPolicy(Qt::NoFocus);
  Memo4->hide();
}

void TCookie::FormCreate() {
  setWindowIcon(widgets::ProgramIcon("nougat"));
  setWindowTitle(kApplicationTitle);
  bCopy->setEnabled(false);
  bSave->setEnabled(false);
  for (QToolButton* line : lines) line->setEnabled(false);
  // Clears any earlier request, so an about box opens only when asked for during this window's
  // help.
  state_.aboutRequest = false;
  // Hints start off, and the check box is set to match.
  platform::ConfigureHints(false, kHintDelayMs, kHintVisibleMs);
  HintsOn->setChecked(false);
  CheckFontSize();
  // Inset by 3 px on each side, giving 464 by 414, and lowered beneath every other control.
  Bevel1->setGeometry(3, 3, width() - 6, height() - 6);
  Bevel1->lower();
  const settings::ProfileFile profile(state_.settingsFile);
  // The defaults apply when the settings file lacks the keys.
  const int top = profile.ReadInt(kWindowPositionSection, kCookieTopKey, kDefaultTop);
  const int left = profile.ReadInt(kWindowPositionSection, kCookieLeftKey, kDefaultLeft);
  platform::PlaceWindow(*this, {left, top});
  LoadPicture(PrimaryPicture, kQuestionPicture);
  LoadPicture(SecondaryPicture, kQuestionPicture);
  LoadInterpretations();
}

void TCookie::CheckFontSize() {
  settings::ProfileFile profile(state_.settingsFile);
  // The warning is skipped on normal fonts or once "1" is stored; answering Yes stores "1", so the
  // warning never appears again.
  if (!LargeFontsActive(platform::CurrentUi().Screen().logicalDpiX)) return;
  if (profile.ReadInt(kOptionsSection, kNoFontWarningKey, 0) == 1) return;
  const auto answer = platform::CurrentUi().ShowMessage(this, kFontWarningTitle, kFontWarningText,
                                                        platform::MessageIcon::Warning,
                                                        platform::MessageButtons::YesNo);
  if (answer == platform::MessageResult::Yes) profile.WriteString(kOptionsSection, kNoFontWarningKey, "1");
}

void TCookie::LoadPicture(widgets::TTransparentBitmap* picture, const std::string& name) {
  archive::BmpImage bitmap;
  // On failure the picture keeps what it showed before.
  if (!LoadCompressedBitmap(resources_, name, bitmap)) {
    platform::CurrentUi().ShowMessage(this, kResourceErrorTitle, kImageLoadFailure, platform::MessageIcon::Warning,
                                      platform::MessageButtons::Ok);
    return;
  }
  picture->SetBitMap(widgets::ToQImage(bitmap));
}

void TCookie::LoadInterpretations() {
  MemoryStream text;
  if (!LoadCompressedResource(resources_, kInterpretationsId, "CMPRCD", text)) {
    // An empty list makes every interpretation box come out empty.
    interpretations_.clear();
    platform::CurrentUi().ShowMessage(nullptr, QString(), kStringLoadError, platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);
    return;
  }
  const std::vector<std::uint8_t>& bytes = text.Bytes();
  // The expanded bytes are read in place as characters.
  interpretations_ = InterpretationList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TCookie::bNewfortuneClick() {
  platform::ReportErrors([this] {
    bCopy->setEnabled(true);
    bSave->setEnabled(true);
    // All six buttons are enabled here, and ShowFortune then leaves only the changing lines
    // enabled.
    for (QToolButton* line : lines) line->setEnabled(true);
    CastFortune();
    ShowFortune();
  });
}

void TCookie::CastFortune() { cookie::CastFortune(cast_, random_, platform::CurrentUi().TheClock()); }

void TCookie::ShowFortune() {
  for (int n = 1; n <= 6; ++n) lines[static_cast<std::size_t>(n) - 1]->setEnabled(cast_.IsChanging(n));
  const int primary = hexagram::KingWenFromInternal(cast_.PrimaryIndex);
  const int secondary = hexagram::KingWenFromInternal(cast_.SecondaryIndex);
  ShowInterpretation(Memo1, primary);
  ShowInterpretation(Memo2, secondary);
  LoadPicture(PrimaryPicture, PictureName(primary));
  LoadPicture(SecondaryPicture, PictureName(secondary));
  // Names are indexed by the internal hexagram index, not by the King Wen number.
  lMaindesc->setText(QString::fromStdString(NougatStrings().Load(hexagram::kNameStringBase + cast_.PrimaryIndex)));
  lSecdesc->setText(QString::fromStdString(NougatStrings().Load(hexagram::kNameStringBase + cast_.SecondaryIndex)));
  // A picture loads without repainting itself.
  update();
  PrimaryPicture->update();
  SecondaryPicture->update();
}

// A box gets a vertical scroll bar when its paragraph wraps to more than ten lines.
void TCookie::ShowInterpretation(QPlainTextEdit* memo, int kingWen) {
  memo->clear();
  const QString text = QString::fromStdString(Interpretation(interpretations_, kingWen));
  memo->setPlainText(text);
  // The text width is the contents width minus the document margin on both sides, matching the
  // width the box wraps at.
  const int width = memo->contentsRect().width() - 2 * static_cast<int>(memo->document()->documentMargin());
  const bool scrolls = WrappedLineCount(text, memo->font(), width) > kMostLinesWithoutScrollBar;
  memo->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  memo->viewport()->update();
}

void TCookie::LineClick(int line) {
  const int primary = hexagram::KingWenFromInternal(cast_.PrimaryIndex);
  // The passage shown is the primary hexagram's fortune for that line.
  Label1->setText(QString::fromStdString(NougatStrings().Load(FortuneId(primary, line))));
}

// A box's whole text goes to the reading by way of the clipboard, as a copy
// and paste would take it; an empty box leaves the clipboard alone.
QString TCookie::CarriedOverText(QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  if (text.isEmpty()) return {};
  platform::CurrentUi().SetClipboardText(text);
  return platform::CurrentUi().ClipboardText();
}

void TCookie::BuildReadingText() {
  ReadingTexts texts;
  platform::Ui& ui = platform::CurrentUi();
  // The date is taken when the text is built, while the time comes from the cast.
  texts.dateText = hexagram::DateText(ui.TheClock());
  texts.timeText = hexagram::TimeText(
      cast_.CastTime, [](int h, int m, int s) { return platform::LongTimeText(h, m, s).toStdString(); });
  texts.primaryName = lMaindesc->text().toStdString();
  texts.primaryText = CarriedOverText(Memo1).toStdString();
  texts.secondaryName = lSecdesc->text().toStdString();
  texts.secondaryText = CarriedOverText(Memo2).toStdString();
  const std::string reading = cookie::BuildReadingText(cast_, texts, NougatStrings());
  // The reading is appended at the end of Memo4; both callers clear Memo4 first, so it holds
  // exactly one reading.
  Memo4->moveCursor(QTextCursor::End);
  Memo4->insertPlainText(platform::ToControlText(QString::fromStdString(reading)));
}

void TCookie::bCopyClick() {
  platform::ReportErrors([this] {
    Memo4->clear();
    BuildReadingText();
    platform::CurrentUi().SetClipboardText(Memo4->toPlainText());
    platform::CurrentUi().ShowMessage(this, kCopiedTitle, kCopiedText, platform::MessageIcon::Information,
                                      platform::MessageButtons::Ok);
  });
}

// The reading replaces a file only once it is written whole: a failed write
// leaves the old file as it was and the reading on screen.
void TCookie::bSaveClick() {
  platform::ReportErrors([this] {
    platform::Ui& ui = platform::CurrentUi();
    const std::optional<QString> chosen = ui.GetSaveFileName(this, kSaveCaption, saveDirectory_, kSaveFilter);
    if (!chosen) return;
    QString path = QFileInfo(*chosen).absoluteFilePath();
    // Only a name with no suffix gets ".txt", so "reading" becomes "reading.txt" while "a.b" is
    // kept as it is.
    if (QFileInfo(path).suffix().isEmpty()) {
      path += ".txt";  // the default extension; the dialog asked about the name without it
      if (QFileInfo::exists(path) &&
          ui.ShowMessage(this, kSaveCaption, QFileInfo(path).fileName() + " already exists.\nDo you want to replace it?",
                         platform::MessageIcon::Warning, platform::MessageButtons::YesNo) != platform::MessageResult::Yes) {
        return;
      }
    }
    // The directory is remembered before writing, so it stays remembered even when the write
    // fails.
    saveDirectory_ = QFileInfo(path).absolutePath();
    Memo4->clear();
    BuildReadingText();
    const std::string bytes = platform::EncodeTextFile(WithCrLf(Memo4->toPlainText()).toStdString());
    if (const std::error_code error = platform::ReplaceFile(path.toStdString(), bytes)) {
      ui.ReportError("Cannot create file " + path + "\n" + QString::fromStdString(error.message()));
      return;
    }
    ui.ShowMessage(this, kSavedTitle, kSavedText + path, platform::MessageIcon::Information,
                   platform::MessageButtons::Ok);
  });
}

void TCookie::HintsOnClick() { platform::SetHintsEnabled(HintsOn->isChecked()); }

void TCookie::bHelpClick() {
  platform::ReportErrors([this] {
    {
      // The inner block destroys the help dialog before the about box opens.
      TQuickHelp help(state_, frameGeometry(), this);
      platform::CurrentUi().RunModal(help);
    }
    if (!state_.aboutRequest) return;
    state_.aboutRequest = false;
    QCoreApplication::processEvents();  // the window repaints where the help was
    TAboutDlg about(frameGeometry(), this);
    platform::CurrentUi().RunModal(about);
  });
}

void TCookie::bQuitClick() { close(); }

void TCookie::closeEvent(QCloseEvent* event) {
  settings::ProfileFile profile(state_.settingsFile);
  // Saves the position that FormCreate reads back on the next start.
  profile.WriteString(kWindowPositionSection, kCookieTopKey, std::to_string(y()));
  profile.WriteString(kWindowPositionSection, kCookieLeftKey, std::to_string(x()));
  event->accept();
  QCoreApplication::quit();  // the program ends with its main window
}

}  // namespace cookie
