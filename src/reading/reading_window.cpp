/*
 * TChingform is the reading window. Its constructor builds the line figures, caption labels,
 * trigram and pictogram pictures, command buttons and the journal with its menu, then FormCreate
 * sizes and places the window and applies stored options. Casts run through
 * hexagram::RunCastCommand on the shared state_ and random_, with the window passed in as well.
 * ShowReading then redraws each half that the state marks for display from state_ and captions_.
 * Journal commands pass their text through the clipboard and two hidden scratch controls. The
 * window position is read in FormCreate and written in closeEvent.
 */
#include "reading/reading_window.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <stdexcept>

#include "archive/reader.h"
#include "hexagram/tables.h"
#include "platform/application.h"
#include "platform/ui.h"
#include "platform/window_place.h"
#include "quillon_strings.h"
#include "help/help_links.h"
#include "reading/picker_dialog.h"
#include "reading/seventh_line_dialog.h"
#include "reading/question_dialog.h"
#include "hexagram/picking.h"
#include "journal/journal_files.h"
#include "journal/overwrite_or_append_dialog.h"
#include "journal/qt_journal_commands.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "widgets/click_area.h"
#include "widgets/enter_key.h"
#include "widgets/glyphs.h"
#include "widgets/transparent_bitmap.h"

namespace reading {
namespace {

constexpr int kClientWidth = 592;
constexpr int kClientHeight = 426;
// Maroon is the transparent colour of the trigram pictures; white is that of the pictograms.
constexpr int kMaroon = widgets::ColorCode(128, 0, 0);
constexpr int kWhite = widgets::ColorCode(255, 255, 255);

constexpr const char* kPrimaryLineHint =
    "Clicking any line in either hexagram opens the interpretation of that line in the help window. The "
    "interpretation can be copied from the helpfile to the journal. Right-clicking opens an options menu. Ruling "
    "lines are indicated by a different color.";
constexpr const char* kSecondaryLineHint =
    "Clicking any line in the bottom hexagram opens the interpretation of that line in the help window. "
    "Right-clicking here does not, however, reveal the line's changing/unchanging status since only the primary "
    "hexagram's lines have this property.";
constexpr const char* kJournalHint =
    "Enter journal notes for this cast in the memo window here. You can copy directly from the helpfile and paste "
    "into this area to build the journal entry, or simply enter preformatted information using the Journal Menu "
    "options. Each cast starts a new entry.";
constexpr const char* kJournalFileFilter = "Text files (*.txt);;All files (*)";
constexpr const char* kJournalMenuHint =
    "Press this button to open a menu of journal options. The menu options should be self-explanatory, but if not, "
    "experiment with them to see what they do.";

// member points at the TChingform field that receives the button, so one loop can both build and
// store every button.
struct ButtonLayout {
  QToolButton* TChingform::*member;
  const char* name;
  int column, row;
  const char* hint;
};

// The columns are 1 or 2 and the rows 1 to 5, which BuildButtons turns into pixel positions.
const ButtonLayout kButtons[] = {
    {&TChingform::bbBoth, "bbBoth", 1, 1,
     "Casts both the primary (top) and secondary (bottom) hexagrams, producing a complete reading. This is the "
     "normal casting mode for doing actual readings. "},
    {&TChingform::bbPick, "bbPick", 2, 1,
     "This opens a pictorial representation of all 64 hexagrams, from which any one can be placed in the primary or "
     "secondary position for study."},
    {&TChingform::bbPrimary, "bbPrimary", 1, 2,
     "Casts only the primary (top) hexagram. If a secondary hexagram has already been cast, then the reading "
     "provided will reflect the differences between the new primary hexagram and the existing secondary hexagram."},
    {&TChingform::bbSecondary, "bbSecondary", 2, 2,
     "Casts only the secondary (bottom) hexagram. Generally speaking, this should only be used for study purposes, "
     "since most I Ching casting methods require that both a primary and secondary hexagram be cast "
     "simultaneously."},
    {&TChingform::bbGloss, "bbGloss", 1, 3,
     "Opens the glossary in a supplementary help window. Terms used throughout the readings are explained there."},
    {&TChingform::bbCharts, "bbCharts", 2, 3,
     "Opens the help topics menu for I Ching-related charts contained in the helpfile."},
    {&TChingform::bb7th, "bb7th", 1, 4,
     "Opens the 'seventh line' interface, which draws a short aphorism to reflect on alongside the reading."},
    {&TChingform::bbOptions, "bbOptions", 2, 4,
     "Opens the options window, where the casting method, casting prompts and journal preferences are set."},
    {&TChingform::bbHelp, "bbHelp", 1, 5, "Opens the help topics menu for the I Ching portion of the application."},
    {&TChingform::bbTutor, "bbTutor", 2, 5,
     "Displays the tutorial help topic, which walks through casting, reading both hexagrams and keeping a "
     "journal."},
};

// The size is in pixels, not points, so these captions keep their size at any logical DPI.
QFont ArialBold(int pixels) {
  QFont font("Arial");
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(alignment);
  label->setGeometry(geometry);
  return label;
}

QFrame* MakeShape(QWidget* parent, const QString& name, QRect geometry) {
  auto* shape = new QFrame(parent);
  shape->setObjectName(name);
  shape->setGeometry(geometry);
  // Auto-fill paints the frame with its palette's Window colour, which SetBrush sets; this is how
  // the line bars get their colour.
  shape->setAutoFillBackground(true);
  return shape;
}

void SetBrush(QFrame* shape, const QColor& colour) {
  QPalette palette = shape->palette();
  palette.setColor(QPalette::Window, colour);
  shape->setPalette(palette);
}

// Example: trigram 3 gives "t3.bmp"; PictogramMember(12) gives "12g.bmp".
std::string TrigramMember(int trigram) { return std::string(1, 't').append(std::to_string(trigram)).append(".bmp"); }
std::string PictogramMember(int index) { return std::to_string(index) + "g.bmp"; }

}  // namespace

TChingform::TChingform(settings::AppState& app, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      app_(app) {
  setObjectName("Chingform");
  setWindowTitle("The I Ching");
  // Closing this window does not count toward quitting the application when the last window
  // closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont font("Helv");
  font.setPointSize(8);
  font.setBold(true);
  setFont(font);
  // Pictures come from the archive file named in the settings paths; the caller's buffer is filled
  // with the member's bytes.
  loadMember_ = [this](const std::string& member, std::vector<std::uint8_t>& buffer) {
    archive::LoadArchiveMember(app_.paths.ArchivePath, member, buffer);
  };
  BuildFigures();
  BuildLabels();
  BuildPictures();
  BuildButtons();
  BuildJournal();
  // FormCreate runs last because it moves and resizes controls built by every step above.
  FormCreate();
}

TChingform::~TChingform() = default;

void TChingform::BuildFigures() {
  for (int k = 1; k <= 6; ++k) {
    for (bool primary : {true, false}) {
      const int top = (primary ? 107 : 243) - 15 * (k - 1);
      const QString bars = primary ? "rl" : "rr";
      auto& left = primary ? primaryLeft : secondaryLeft;
      auto& middle = primary ? primaryMiddle : secondaryMiddle;
      auto& right = primary ? primaryRight : secondaryRight;
      left[k - 1] = MakeShape(this, bars + QString::number(2 * k - 1), {123, top, 41, 12});
      middle[k - 1] = MakeShape(this, (primary ? "l" : "r") + QString::number(k), {163, top, 15, 12});
      right[k - 1] = MakeShape(this, bars + QString::number(2 * k), {177, top, 41, 12});
      // Middle pieces start hidden; ShowLines shows each one whose entry in state_.Lines is true.
      middle[k - 1]->hide();
    }
  }
  // Positions 1 to 6 are the primary lines from the bottom, and 7 to 12 the secondary lines; each
  // hotspot sits 3 pixels above its line's bars.
  static constexpr std::array<int, 12> kHotspotTops{104, 91, 76, 60, 45, 30, 240, 227, 212, 196, 181, 167};
  for (int p = 1; p <= 12; ++p) {
    auto* area = new widgets::ClickArea(this);
    area->setObjectName(p <= 2 ? QString("HS%1").arg(p) : QString("hs%1").arg(p));
    area->setGeometry(122, kHotspotTops[p - 1], 96, 14);
    area->setCursor(Qt::PointingHandCursor);
    area->setToolTip(p <= 6 ? kPrimaryLineHint : kSecondaryLineHint);
    // p is captured by value, so each hotspot reports its own position.
    connect(area, &widgets::ClickArea::Click, this, [this, p] { LineClick(p); });
    hotspots[p - 1] = area;
  }
  Linepop = new QMenu(this);
  Linepop->setObjectName("Linepop");
  // The status text is filled in by LineClick before each popup.
  mLinestatus = Linepop->addAction(QString());
  mLinestatus->setObjectName("mLinestatus");
  mLineint = Linepop->addAction("&Line interpretation");
  mLineint->setObjectName("mLineint");
  connect(mLineint, &QAction::triggered, this, &TChingform::mLineintClick);
}

void TChingform::BuildLabels() {
  const auto centred = Qt::AlignHCenter | Qt::AlignTop;
  Label3 = MakeLabel(this, "Label3", "Primary hexagram:", {123, 12, 110, 14});
  Label2 = MakeLabel(this, "Label2", "Secondary hexagram:", {123, 148, 120, 14});
  Label4 = MakeLabel(this, "Label4", "Graph/pictogram:", {469, 12, 110, 14});
  Label5 = MakeLabel(this, "Label5", "Graph/pictogram:", {471, 148, 110, 14});
  // Both names show hexagram::kNotSelected until a cast or pick replaces them through
  // ApplyCaptions.
  lMainName = MakeLabel(this, "lMainName", hexagram::kNotSelected, {263, 8, 164, 25}, centred);
  lSecName = MakeLabel(this, "lSecName", hexagram::kNotSelected, {263, 144, 164, 25}, centred);
  lMainName->setFont(ArialBold(21));
  lSecName->setFont(ArialBold(21));
  lMainSymb = MakeLabel(this, "lMainSymb", QString(), {263, 36, 164, 25}, centred);
  lSecSymb = MakeLabel(this, "lSecSymb", QString(), {263, 172, 164, 25}, centred);
  lMainSymb->setFont(ArialBold(16));
  lSecSymb->setFont(ArialBold(16));
  lMaindesc = MakeLabel(this, "lMaindesc", QString(), {232, 88, 233, 37}, centred);
  lSecdesc = MakeLabel(this, "lSecdesc", QString(), {228, 224, 233, 26}, centred);
  lMaindesc->setWordWrap(true);
  lSecdesc->setWordWrap(true);
  lTopTrig = MakeLabel(this, "lTopTrig", QString(), {284, 64, 121, 14}, centred);
  lBottomTrig = MakeLabel(this, "lBottomTrig", QString(), {284, 200, 121, 14}, centred);

  Bevel1 = new QFrame(this);
  Bevel1->setObjectName("Bevel1");
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(124, 136, 445, 2);
}

void TChingform::BuildPictures() {
  const auto makePicture = [this](const char* name, QRect geometry, int key) {
    auto* picture = new widgets::TTransparentBitmap(this);
    picture->setObjectName(name);
    picture->setGeometry(geometry);
    picture->SetTransparentColor(key);
    picture->setCursor(Qt::PointingHandCursor);
    return picture;
  };
  tTopLeft = makePicture("tTopLeft", {237, 60, 50, 22}, kMaroon);
  tBottomLeft = makePicture("tBottomLeft", {233, 196, 50, 22}, kMaroon);
  tTopRight = makePicture("tTopRight", {406, 60, 50, 22}, kMaroon);
  tBottomRight = makePicture("tBottomRight", {406, 196, 50, 22}, kMaroon);
  iTopGraph = makePicture("iTopGraph", {472, 28, 100, 100}, kWhite);
  iBottomGraph = makePicture("iBottomGraph", {472, 164, 100, 100}, kWhite);

  // The slot is read from state_ at click time, so the topic follows the latest cast.
  const auto trigramTopic = [this](int slot) {
    help::ShowTopicInLineWindow(platform::CurrentUi().Help(), app_.helpFile,
                          help::TrigramTopic(state_.Trigrams[slot]));
  };
  // Slots 1 and 2 are the primary's right and left trigrams, and 3 and 4 the secondary's, the same
  // mapping ShowReading uses when it loads them.
  connect(tTopLeft, &widgets::TTransparentBitmap::Click, this, [=] { trigramTopic(2); });
  connect(tTopRight, &widgets::TTransparentBitmap::Click, this, [=] { trigramTopic(1); });
  connect(tBottomLeft, &widgets::TTransparentBitmap::Click, this, [=] { trigramTopic(4); });
  connect(tBottomRight, &widgets::TTransparentBitmap::Click, this, [=] { trigramTopic(3); });
  // For an index of 0, PictogramTopic returns the base topic.
  connect(iTopGraph, &widgets::TTransparentBitmap::Click, this, [this] {
    help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::PictogramTopic(state_.PrimaryIndex));
  });
  connect(iBottomGraph, &widgets::TTransparentBitmap::Click, this, [this] {
    help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::PictogramTopic(state_.SecondaryIndex));
  });

  pCover = new QFrame(this);
  pCover->setObjectName("pCover");
  // The cover starts over the figures at kCoverShownX; Uncover and bResetClick move it only
  // sideways.
  pCover->setGeometry(kCoverShownX, 12, 457, 253);
  pCover->setAutoFillBackground(true);
  auto* caption = new QLabel("Ready to cast...", pCover);
  caption->setFont(ArialBold(48));
  caption->setAlignment(Qt::AlignCenter);
  caption->setGeometry(0, 0, 457, 253);
}

void TChingform::BuildButtons() {
  pButtons = new QFrame(this);
  pButtons->setObjectName("pButtons");
  pButtons->setFrameShape(QFrame::Panel);
  pButtons->setFrameShadow(QFrame::Raised);
  pButtons->setGeometry(12, 13, 89, 212);
  for (const ButtonLayout& layout : kButtons) {
    auto* button = new QToolButton(pButtons);
    button->setObjectName(layout.name);
    // Example: row 5, column 2 gives (45, 168), and its 40-pixel height ends at 208, inside the
    // 212-pixel panel.
    button->setGeometry(layout.column == 1 ? 4 : 45, 4 + 41 * (layout.row - 1), 40, 40);
    button->setToolTip(layout.hint);
    button->setIcon(widgets::GlyphIcon(QString("reading-") + layout.name));
    button->setIconSize({32, 32});
    widgets::PressWithEnter(*button);
    // Each button must be stored before the connections below, which read the fields.
    this->*layout.member = button;
  }
  const auto help = [this](int topic) { help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, topic); };
  connect(bbBoth, &QToolButton::clicked, this, &TChingform::bbBothClick);
  connect(bbPrimary, &QToolButton::clicked, this, &TChingform::bbPrimaryClick);
  connect(bbSecondary, &QToolButton::clicked, this, &TChingform::bbSecondaryClick);
  connect(bbPick, &QToolButton::clicked, this, &TChingform::bbPickClick);
  connect(bb7th, &QToolButton::clicked, this, &TChingform::bb7thClick);
  // The dialog is centred on this window's frame and parented to it.
  connect(bbOptions, &QToolButton::clicked, this, [this] { RunOptionsDialog(ParentBounds(), this); });
  connect(bbGloss, &QToolButton::clicked, this,
          [this] { help::ShowGlossary(platform::CurrentUi().Help(), app_.helpFile); });
  connect(bbCharts, &QToolButton::clicked, this, [=] { help(help::topic::kCharts); });
  connect(bbHelp, &QToolButton::clicked, this, [=] { help(help::topic::kContents); });
  connect(bbTutor, &QToolButton::clicked, this, [=] { help(help::topic::kTutorial); });

  bReset = new QPushButton("&Reset", this);
  bReset->setObjectName("bReset");
  bReset->setGeometry(16, 222, 75, 23);
  connect(bReset, &QPushButton::clicked, this, &TChingform::bResetClick);
  widgets::PressWithEnter(*bReset);
  HintsOn = new QCheckBox("H&ints", this);
  HintsOn->setObjectName("HintsOn");
  HintsOn->setGeometry(16, 248, 75, 17);
  // The checkbox only switches hints for the whole application; showEvent turns them off again.
  connect(HintsOn, &QCheckBox::clicked, this, [](bool checked) { platform::SetHintsEnabled(checked); });
  bClose = new QPushButton("&Close", this);
  bClose->setObjectName("bClose");
  bClose->setGeometry(470, 393, 103, 23);
  // Closing goes through closeEvent, which stores the position.
  connect(bClose, &QPushButton::clicked, this, &QWidget::close);
  widgets::PressWithEnter(*bClose);
  // Regular weight, a pixel smaller than the window's font, so the hint fits
  // between the two buttons with the metrically wider substitute font.
  QFont regular("Helv");
  regular.setPixelSize(10);
  regular.setWeight(QFont::Normal);
  lRC = MakeLabel(this, "lRC", "Right-click in edit window for access to additional editing commands",
                  {124, 396, 344, 14}, Qt::AlignHCenter | Qt::AlignTop);
  lRC->setFont(regular);
}

// Bold and italic are set explicitly, so the journal does not take the window's bold font.
QFont TChingform::DefaultJournalFont() {
  QFont font("Fixedsys");
  font.setPointSize(8);
  font.setBold(false);
  font.setItalic(false);
  return font;
}

void TChingform::BuildJournal() {
  Journal = new QPlainTextEdit(this);
  Journal->setObjectName("Journal");
  Journal->setFont(DefaultJournalFont());
  Journal->setGeometry(16, 272, 557, 121);
  Journal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Journal->setTabChangesFocus(true);  // Tab moves on to the next control
  Journal->setToolTip(kJournalHint);
  // The flag drives both Undo1's enabled state and the guard in Undo1Click.
  connect(Journal, &QPlainTextEdit::undoAvailable, this, [this](bool available) { journalCanUndo_ = available; });
  // Edit1 and Memo1 are never shown or focused; PasteIntoJournal, mOverview2Click and
  // mLoadFileClick use them as scratch controls.
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->hide();
  Edit1->setFocusPolicy(Qt::NoFocus);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->hide();
  Memo1->setFocusPolicy(Qt::NoFocus);

  JMenu = new QPushButton("&Journal menu", this);
  JMenu->setObjectName("JMenu");
  JMenu->setGeometry(16, 393, 105, 23);
  JMenu->setToolTip(kJournalMenuHint);
  JMenu->setIcon(widgets::GlyphIcon("journal-JMenu"));
  JMenu->setLayoutDirection(Qt::RightToLeft);  // the arrow right of the words
  connect(JMenu, &QPushButton::clicked, this, &TChingform::JMenuClick);

  PMJ = new QMenu(this);
  PMJ->setObjectName("PMJ");
  // Each handler runs inside ReportErrors, so an exception from a journal command is shown in a
  // box and the window goes on. A null handler leaves the action unconnected.
  const auto add = [this](QMenu* menu, const char* name, const char* caption, void (TChingform::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    if (handler != nullptr) {
      connect(action, &QAction::triggered, this, [this, handler] { platform::ReportErrors([this, handler] { (this->*handler)(); }); });
    }
    return action;
  };
  // Submenus are added with addMenu and get no handler of their own.
  Paste1 = PMJ->addMenu("&Paste...");
  Paste1->setObjectName("Paste1");
  mPasteDate = add(Paste1, "mPasteDate", "...&time and date", &TChingform::mPasteDateClick);
  mOverview = add(Paste1, "mOverview", "...&overview of reading", &TChingform::mOverviewClick);
  mClipboard = add(Paste1, "mClipboard", "...from &clipboard", &TChingform::mClipboardClick);
  Copy1 = PMJ->addMenu("Make &clipboard copy of...");
  Copy1->setObjectName("Copy1");
  mCopydate = add(Copy1, "mCopydate", "...&time and date", &TChingform::mCopydateClick);
  mOverview2 = add(Copy1, "mOverview2", "...overview of reading", &TChingform::mOverview2Click);
  Undo1 = add(PMJ, "Undo1", "&Undo", &TChingform::Undo1Click);
  PMJ->addSeparator()->setObjectName("N2");
  mLoadFile = add(PMJ, "mLoadFile", "&Load file", &TChingform::mLoadFileClick);
  mSaveFile = add(PMJ, "mSaveFile", "&Save", &TChingform::mSaveFileClick);
  mSaveAs = add(PMJ, "mSaveAs", "Save &as...", &TChingform::mSaveAsClick);
  mPrint = add(PMJ, "mPrint", "&Print", &TChingform::mPrintClick);
  // N1 is kept in a field because ApplyJournalOptions shows or hides it along with mExtEdit.
  N1 = PMJ->addSeparator();
  N1->setObjectName("N1");
  mExtEdit = add(PMJ, "mExtEdit", "&Launch external editor", &TChingform::mExtEditClick);
  mClear = add(PMJ, "mClear", "Cl&ear current reading", &TChingform::mClearClick);
}

void TChingform::FormCreate() {
  // Each new window starts without a primary hexagram, with the cover shown and raised above the
  // figures it hides.
  state_.HavePrimary = false;
  pCover->move(kCoverShownX, 12);
  pCover->raise();
  int height = kClientHeight;
  // Screens taller than 481 pixels, such as 768, get a taller window. The extra height goes to the
  // journal, and the controls below it shift down by the same amount.
  if (platform::CurrentUi().Screen().size.height() > 481) {
    height += kTallScreenExtra;
    Journal->resize(Journal->width(), Journal->height() + kTallScreenExtra);
    for (QWidget* moved : std::initializer_list<QWidget*>{JMenu, bClose, lRC}) {
      moved->move(moved->x(), moved->y() + kTallScreenExtra);
    }
  }
  // The size is fixed only after the tall-screen decision, and before PlaceWindow measures the
  // frame.
  setFixedSize(kClientWidth, height);
  const settings::ProfileFile profile(app_.paths.SettingsFile);
  const settings::WindowPosition position = settings::ReadWindowPosition(profile, settings::PositionedWindow::Reading);
  platform::PlaceWindow(*this, {position.left, position.top});
  // The casting method is read from the settings each time the window is built; the options dialog
  // changes it through SetCastingMethod.
  castingMethod_ = settings::ReadCastingMethod(profile);
  ColourRulingLines(true);   // no hexagram yet: all lines in the text colour
  ColourRulingLines(false);
  ApplyJournalOptions();
}

// Runs at start-up and again whenever the options dialog reports changed journal options.
void TChingform::ApplyJournalOptions() {
  const settings::OptionFlags& flags = app_.flags;
  // The separator and the launch command appear only when an external editor is in use.
  N1->setVisible(flags.UseExternalEditor);
  mExtEdit->setVisible(flags.UseExternalEditor);
  Journal->setLineWrapMode(flags.JournalWordwrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // Every property is set on the memo itself, so none is inherited from the
  // window's bold "Helv".
  QFont font = Journal->font();
  if (flags.JournalCustomFont) {
    const settings::JournalFont stored =
        settings::ReadJournalFont(settings::ProfileFile(app_.paths.SettingsFile));
    // An empty stored family or a size of 0 or less keeps the journal's current value; bold and
    // italic always come from the settings.
    if (!stored.family.empty()) font.setFamily(QString::fromStdString(stored.family));
    if (stored.pointSize > 0) font.setPointSize(stored.pointSize);
    font.setBold(stored.addBold);
    font.setItalic(stored.addItalic);
  } else {
    font = DefaultJournalFont();
  }
  Journal->setFont(font);
}

// The frame geometry, title bar included, is what dialogs are centred on.
QRect TChingform::ParentBounds() const { return frameGeometry(); }

void TChingform::RunOptionsDialog(const QRect& centreOn, QWidget* dialogParent) {
  settings::TChingOptions dialog(app_, centreOn, dialogParent);
  dialog.SetJournalFont(Journal->font());
  // The connections end when the dialog is destroyed at the end of this method, so changes reach
  // the window only while it is open.
  connect(&dialog, &settings::TChingOptions::CastingMethodChanged, this, &TChingform::SetCastingMethod);
  connect(&dialog, &settings::TChingOptions::JournalOptionsChanged, this, &TChingform::ApplyJournalOptions);
  connect(&dialog, &settings::TChingOptions::JournalFontChosen, this, [this](const QFont& font) { Journal->setFont(font); });
  platform::CurrentUi().RunModal(dialog);
}

void TChingform::PasteIntoJournal(const QString& text) {
  // The text is first placed in the hidden line edit and selected, then copied to the clipboard.
  Edit1->setText(text);
  Edit1->selectAll();
  platform::CurrentUi().SetClipboardText(text);
  // What is inserted is the text the clipboard returns, not `text` itself; the clipboard keeps the
  // text, as JournalPaster promises.
  Journal->insertPlainText(platform::CurrentUi().ClipboardText());
}

hexagram::CastOptions TChingform::CurrentCastOptions() const {
  const settings::OptionFlags& flags = app_.flags;
  // The braces fill hexagram::CastOptions in declaration order, so this order must follow that
  // struct's fields.
  return {castingMethod_, flags.NoDuplicateHexes, flags.CenterBeforeCasting, flags.PromptForQuestion,
          flags.InsertDate};
}

void TChingform::RunCast(hexagram::CastCommand command) {
  // The window itself goes into the context as well as the state, random source, clock and
  // options.
  hexagram::CastContext context{state_, random_, platform::CurrentUi().TheClock(), *this, CurrentCastOptions(), {}};
  // A cast that reports failure leaves the display and the cover as they were.
  if (!hexagram::RunCastCommand(command, context)) return;
  ShowReading();
  // Only a full cast uncovers the figures; casting one half leaves the cover where it is.
  if (command == hexagram::CastCommand::Both) Uncover();
}

void TChingform::bbBothClick() {
  // Each cast runs inside ReportErrors, so a failure is shown and the window stays usable.
  platform::ReportErrors([this] { RunCast(hexagram::CastCommand::Both); });
}

void TChingform::bbPrimaryClick() {
  platform::ReportErrors([this] { RunCast(hexagram::CastCommand::PrimaryOnly); });
}

void TChingform::bbSecondaryClick() {
  platform::ReportErrors([this] { RunCast(hexagram::CastCommand::SecondaryOnly); });
}

void TChingform::Uncover() { pCover->move(kCoverHiddenX, pCover->y()); }

void TChingform::bResetClick() { pCover->move(kCoverShownX, pCover->y()); }

void TChingform::bbPickClick() {
  platform::ReportErrors([this] {
    const std::optional<PickChoice> choice = ChooseHexagram(ParentBounds(), this);
    // The same steps as the PickRequested hookup, here inside ReportErrors: a cancelled pick or a
    // refused write changes nothing.
    if (!choice || !hexagram::WritePickedHexagram(state_, choice->kingWen, choice->target)) return;
    Uncover();
    ShowReading();
  });
}

// Uses the window's own random source, the same one casts use.
void TChingform::bb7thClick() { ShowSeventhLine(app_, this, ParentBounds(), random_); }

void TChingform::ShowReading() {
  // DoPrimary and DoSecondary choose which halves are redrawn, so a one-half cast leaves the other
  // half as it was.
  if (state_.DoPrimary) ShowLines(true);
  if (state_.DoSecondary) ShowLines(false);
  // One buffer is reused for every archive member loaded below.
  std::vector<std::uint8_t> buffer;
  if (state_.DoPrimary) {
    LoadPicture(tTopRight, TrigramMember(state_.Trigrams[1]), buffer);
    LoadPicture(tTopLeft, TrigramMember(state_.Trigrams[2]), buffer);
  }
  if (state_.DoSecondary) {
    LoadPicture(tBottomRight, TrigramMember(state_.Trigrams[3]), buffer);
    LoadPicture(tBottomLeft, TrigramMember(state_.Trigrams[4]), buffer);
  }
  // Captions are refreshed before ApplyCaptions reads them for each half.
  hexagram::RefreshCaptions(captions_, state_, QuillonStrings());
  if (state_.DoPrimary) {
    LoadPicture(iTopGraph, PictogramMember(state_.PrimaryIndex), buffer);
    ApplyCaptions(true);
    ColourRulingLines(true);
  }
  if (state_.DoSecondary) {
    LoadPicture(iBottomGraph, PictogramMember(state_.SecondaryIndex), buffer);
    ApplyCaptions(false);
    ColourRulingLines(false);
  }
  RepaintWholeWindow();
}

// The window's own repaint leaves opaque children alone, so the pictures are
// repainted with it: a picture loads without repainting itself.
void TChingform::RepaintWholeWindow() {
  update();
  for (auto* picture : {tTopLeft, tTopRight, tBottomLeft, tBottomRight, iTopGraph, iBottomGraph}) picture->update();
}

void TChingform::ShowLines(bool primary) {
  auto& middle = primary ? primaryMiddle : secondaryMiddle;
  const int first = primary ? 1 : 7;
  // Primary lines use state_.Lines[1..6] and secondary lines use [7..12]; element 0 is not read.
  for (int k = 0; k < 6; ++k) middle[k]->setVisible(state_.Lines[first + k]);
}

void TChingform::LoadPicture(widgets::TTransparentBitmap* target, const std::string& member,
                             std::vector<std::uint8_t>& buffer) {
  // The member's bytes go into the caller's buffer, then the picture decodes them from there.
  loadMember_(member, buffer);
  target->LoadBitMap(buffer);
}

void TChingform::ApplyCaptions(bool primary) {
  const hexagram::HalfCaptions& half = primary ? captions_.primary : captions_.secondary;
  (primary ? lMainName : lSecName)->setText(QString::fromStdString(half.name));
  (primary ? lMainSymb : lSecSymb)->setText(QString::fromStdString(half.theme));
  (primary ? lMaindesc : lSecdesc)->setText(QString::fromStdString(half.meaning));
  (primary ? lTopTrig : lBottomTrig)->setText(QString::fromStdString(half.trigrams));
}

void TChingform::ColourRulingLines(bool primary) {
  const int index = primary ? state_.PrimaryIndex : state_.SecondaryIndex;
  // Ruling lines take the palette's highlight colour and other lines the text colour, both from
  // the Active group.
  const QColor ruling = palette().color(QPalette::Active, QPalette::Highlight);
  const QColor plain = palette().color(QPalette::Active, QPalette::WindowText);
  for (int k = 1; k <= 6; ++k) {
    // An index of 0 means no hexagram yet, so every line gets the plain colour without consulting
    // the ruling-line table.
    const QColor colour = index != 0 && hexagram::IsRulingLine(index, k) ? ruling : plain;
    for (auto* shapes : primary ? std::array{&primaryLeft, &primaryMiddle, &primaryRight}
                                : std::array{&secondaryLeft, &secondaryMiddle, &secondaryRight}) {
      // A line's left bar, middle piece and right bar all get the same colour.
      SetBrush((*shapes)[k - 1], colour);
    }
  }
}

void TChingform::LineClick(int position) {
  if (position <= 6) {
    lineTopic_ = help::LineTopic(state_.PrimaryIndex, position);
    // Only primary lines have a changing or unchanging status, so the status item is shown for
    // them alone.
    mLinestatus->setText(state_.IsChanging(position) ? "Line status: changing" : "Line status: unchanging");
    mLinestatus->setVisible(true);
  } else {
    lineTopic_ = help::LineTopic(state_.SecondaryIndex, position - 6);
    mLinestatus->setVisible(false);
  }
  // lineTopic_ stays set until the next line click, for mLineintClick to open.
  Linepop->popup(LinePopupPosition(position));
}

QPoint TChingform::LinePopupPosition(int position) const {
  const QRect spot = hotspots[position - 1]->geometry();
  // The menu opens at the hotspot's top-right corner, in screen coordinates.
  return mapToGlobal(QPoint(spot.x() + spot.width(), spot.y()));
}

void TChingform::mLineintClick() {
  help::ShowTopicInLineWindow(platform::CurrentUi().Help(), app_.helpFile, lineTopic_);
}

// Example: "abc" counts 3 and is not an entry; "ab\n" counts 3 + 1 = 4 and is.
bool TChingform::JournalHasEntry() const { return platform::FileTextLength(Journal->toPlainText()) >= 4; }

void TChingform::UpdateJournalMenu() {
  // Print and both saves need at least an entry's worth of text.
  for (QAction* needsEntry : {mPrint, mSaveFile, mSaveAs}) needsEntry->setEnabled(JournalHasEntry());
  Undo1->setEnabled(journalCanUndo_);
}

void TChingform::JMenuClick() {
  // Enabled states are worked out just before each popup, so they match the journal as it is then.
  UpdateJournalMenu();
  PMJ->popup(JMenu->mapToGlobal(QPoint(JMenu->width(), 0)));
}

void TChingform::mPasteDateClick() {
  // The hexagram code gets the locale time text through this lambda, as a std::string.
  const auto format = [](int h, int m, int s) { return platform::LongTimeText(h, m, s).toStdString(); };
  PasteIntoJournal(QString::fromStdString(
      hexagram::CastStampText(state_, platform::CurrentUi().TheClock(), format, *this)));
}

void TChingform::mOverviewClick() {
  // Each piece is pasted separately, so afterwards the clipboard holds only the last piece.
  for (const std::string& piece : hexagram::OverviewPieces(state_, captions_)) {
    PasteIntoJournal(QString::fromStdString(piece));
  }
}

// Inserts at the caret without the scratch controls; the clipboard is not changed.
void TChingform::mClipboardClick() { Journal->insertPlainText(platform::CurrentUi().ClipboardText()); }

void TChingform::mCopydateClick() {
  const auto format = [](int h, int m, int s) { return platform::LongTimeText(h, m, s).toStdString(); };
  // Only the clipboard changes; the journal is left as it is.
  platform::CurrentUi().SetClipboardText(
      QString::fromStdString(hexagram::CopyStampText(state_, platform::CurrentUi().TheClock(), format)));
}

void TChingform::mOverview2Click() {
  Memo1->clear();
  // Passing through Memo1 turns CR LF into LF before the text reaches the clipboard.
  Memo1->setPlainText(platform::ToControlText(QString::fromStdString(hexagram::OverviewText(state_, captions_))));
  Memo1->selectAll();
  platform::CurrentUi().SetClipboardText(Memo1->toPlainText());
}

void TChingform::mClearClick() {
  const auto answer = platform::CurrentUi().ShowMessage(
      this, "Confirming journal entry clear", "Really clear the current reading from the journal editor?",
      platform::MessageIcon::Question, platform::MessageButtons::YesNo);
  // Any answer other than Yes keeps the journal.
  if (answer == platform::MessageResult::Yes) Journal->clear();
}

void TChingform::mLoadFileClick() {
  platform::Ui& ui = platform::CurrentUi();
  const auto chosen = ui.GetOpenFileName(this, "Select textfile to load as journal entry",
                                         QString::fromStdString(app_.paths.JournalDir), kJournalFileFilter);
  // Cancelling the file dialog skips the overwrite-or-append question as well.
  if (!chosen) return;
  journal::TCustMsg question(ParentBounds(), this);
  // The answer is read later through journal::TCustMsg::OverwriteChosen(), not from this dialog's
  // result code.
  ui.RunModal(question);
  // Read before the memo changes, so that a file that cannot be read changes nothing.
  const QString text = journal::LoadEntry(*chosen);
  if (journal::TCustMsg::OverwriteChosen()) {
    // One edit, so that Undo brings the old entry back.
    QTextCursor cursor(Journal->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    Journal->setTextCursor(cursor);
    return;
  }
  // The file goes onto the end of the entry, as the question says.
  Journal->moveCursor(QTextCursor::End);
  // A line break goes in first, so the file starts on a line of its own after the entry.
  PasteIntoJournal("\r\n");
  Memo1->setPlainText(text);
  Memo1->selectAll();
  // As in PasteIntoJournal, the loaded text reaches the journal through the clipboard, which keeps
  // it afterwards.
  ui.SetClipboardText(Memo1->toPlainText());
  Journal->insertPlainText(ui.ClipboardText());
}

void TChingform::mSaveFileClick() {
  const platform::DateTime today = platform::CurrentUi().TheClock().NowLocal();
  // The file name depends on today's local month and day; no path means none is left for today, as
  // the message below says.
  const auto path = journal::NextEntryPath(app_.paths.JournalDir, today.month, today.day);
  if (!path) {
    platform::CurrentUi().ShowMessage(
        this, "Entry limit reached for today",
        "Limit of 99 journal entries for this date has been reached. You must erase one or more journal entries "
        "before you can save this entry in date format, or select Save As instead.",
        platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    return;
  }
  const QString name = QString::fromStdString(*path);
  // The date-named file is written, then a confirmation is shown.
  journal::SaveEntry(name, Journal->toPlainText());
  journal::ShowFileSaved(this, name);
}

void TChingform::mSaveAsClick() {
  const auto chosen = platform::CurrentUi().GetSaveFileName(
      this, "Save journal entry as...", QString::fromStdString(app_.paths.JournalDir), kJournalFileFilter);
  if (!chosen) return;
  // The user's chosen path is written as given.
  journal::SaveEntry(*chosen, Journal->toPlainText());
  journal::ShowFileSaved(this, *chosen);
}

void TChingform::mPrintClick() { journal::PrintMemo(*Journal); }

void TChingform::mExtEditClick() {
  Journal->selectAll();
  // Example: "abcde" counts 5 and is refused; "abc\nd" counts 5 + 1 = 6 and goes to the editor.
  if (platform::FileTextLength(Journal->toPlainText()) < 6) {
    journal::ShowEditorNotLaunched(this);
    return;
  }
  // The editor gets the entry through the clipboard; the confirmation is shown only when
  // LaunchExternalEditor returns true.
  platform::CurrentUi().SetClipboardText(Journal->toPlainText());
  if (journal::LaunchExternalEditor(this, app_, QString())) journal::ShowEntryCopied();
}

void TChingform::RestoreDraft(const QString& path) {
  // A missing draft leaves the journal unchanged and shows no error.
  if (!QFileInfo::exists(path)) return;
  platform::ReportErrors([&] {
    const QString text = journal::LoadEntry(path);
    // The draft goes after any text already in the journal.
    Journal->moveCursor(QTextCursor::End);
    Journal->insertPlainText(text);  // an edit of its own: Undo takes it away again
  });
}

bool TChingform::KeepDraft(const QString& path) {
  // Returns false when removing or saving raised an error; ReportErrors has already shown it by
  // then.
  return platform::ReportErrors([&] {
    // An empty journal keeps no draft: an existing draft file is deleted, and a failed delete is
    // raised as an error.
    if (Journal->toPlainText().isEmpty()) {
      if (QFileInfo::exists(path) && !QFile::remove(path)) {
        throw std::runtime_error("Cannot remove the journal draft " + path.toStdString());
      }
      return;
    }
    // The draft's folder is created first, so saving into a folder that does not exist yet still
    // works.
    QDir().mkpath(QFileInfo(path).absolutePath());
    journal::SaveEntry(path, Journal->toPlainText());
  });
}

void TChingform::Undo1Click() {
  // The flag from undoAvailable guards the call, matching the menu item's state.
  if (journalCanUndo_) Journal->undo();
}

// A cast adds its own texts after whatever the user has selected, so a
// selection made to copy the journal is not replaced by them.
void TChingform::KeepJournalSelection() {
  QTextCursor cursor = Journal->textCursor();
  // Moving the caret to the selection's end also clears the selection.
  cursor.setPosition(cursor.selectionEnd());
  Journal->setTextCursor(cursor);
}

void TChingform::InsertTimeStamp() {
  KeepJournalSelection();
  // The time stamp is pasted at the caret that KeepJournalSelection has just moved.
  mPasteDateClick();
}

void TChingform::PromptForQuestion() {
  KeepJournalSelection();
  // The question and its heading go in after the selection, through PasteIntoJournal.
  AskQuestion(app_, this, ParentBounds(), [this](const QString& text) { PasteIntoJournal(text); });
}

void TChingform::ShowCenteringMessage() { reading::ShowCenteringMessage(app_, this); }

void TChingform::RefuseSecondaryCast() {
  platform::CurrentUi().ShowMessage(this, "Secondary hexagram cast failed",
                                    "No primary hexagram has been selected. Casting functions will be adversely "
                                    "affected if a primary hexagram is not selected prior to casting a secondary. "
                                    "Unable to cast this hexagram.",
                                    platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

void TChingform::WarnNoCastTime() {
  platform::CurrentUi().ShowMessage(
      this, "Cast time invalid...date only pasted",
      "No cast performed yet. Time is recorded at the time of the actual cast to 1/100th of a second.",
      platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

void TChingform::showEvent(QShowEvent* event) {
  // A restore from the task bar is not a fresh show: the cast time, the hints
  // and the launcher stay as they are.
  if (event->spontaneous()) return QWidget::showEvent(event);
  // A fresh show turns the application's hints off and unchecks the box to match.
  platform::SetHintsEnabled(false);
  HintsOn->setChecked(false);
  if (launcher_) launcher_->hide();
  // A cast time of 0 marks that no cast has happened since the window was shown.
  state_.CastTime = 0.0;
  QWidget::showEvent(event);
  // Raised and activated after the base show, so the window comes to the front.
  raise();
  activateWindow();
}

void TChingform::closeEvent(QCloseEvent* event) {
  settings::ProfileFile profile(app_.paths.SettingsFile);
  // x() and y() give the frame's top-left corner, the same corner FormCreate hands to PlaceWindow.
  settings::WriteWindowPosition(profile, settings::PositionedWindow::Reading, {x(), y()});
  // The launcher, hidden while this window is shown, comes back when it closes.
  if (launcher_) launcher_->show();
  event->accept();
}

}  // namespace reading
