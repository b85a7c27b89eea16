/*
 * Builds the options dialog, in which every control stores its setting the moment it changes;
 * Close only accepts and there is nothing to undo. The constructor builds the two group boxes and
 * the footer, sets the fixed hints, connects the handlers and then calls FormCreate, which loads
 * the state from app_.flags and the settings file. Handlers write through a ProfileFile made fresh
 * by Settings for each use, update the matching field of app_.flags, and some emit signals about
 * the casting method, word wrap, journal options or chosen font. dialogReady_ is false only while
 * FormCreate loads.
 */
#include "settings/options_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QToolButton>

#include "platform/application.h"
#include "platform/dialog_place.h"
#include "platform/ui.h"
#include "quillon_strings.h"
#include "help/help_links.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "widgets/ellipsis_edit.h"
#include "widgets/multiline_checkbox.h"
#include "widgets/controls.h"

namespace settings {
namespace {

constexpr int kClientWidth = 506;
constexpr int kClientHeight = 295;
constexpr int kCheckHeight = 17;
constexpr int kRadioHeight = 16;
constexpr int kBevelWidth = 209;

const char* const kCenteringTitle = "Centering message";
const char* const kCenteringPrompt = "Enter or erase centering message:";
const char* const kChangeRecorded = "Change recorded";
const char* const kMessageSaved = "Personal centering message saved";
const char* const kMessageErased = "Personal centering erased...message reset to default.";
const char* const kEditorDialogTitle = "Select external editor:";
#ifdef Q_OS_WIN
const char* const kEditorFilter = "Application files (*.exe)";
#else
// Programs here carry no extension.
const char* const kEditorFilter = "Application files (*)";
#endif

// Loads a string resource by id and converts it from UTF-8.
QString StringResource(int id) { return QString::fromStdString(QuillonStrings().Load(id)); }

// Settings are stored as UTF-8 text.
std::string ToSetting(const QString& text) { return text.toStdString(); }

// A check box or radio button as wide as its caption, cut at the edge of its parent.
template <typename Button>
Button* MakeButton(const char* name, const QString& caption, QWidget* parent, int left, int top, int height) {
  auto* button = new Button(caption, parent);
  button->setObjectName(name);
  // Four pixels are left at the right edge: at left 12 in a 233-pixel group the room is 217, so a
  // caption needing 250 pixels gets 217.
  const int room = parent->width() - left - 4;
  button->setGeometry(left, top, qMin(button->sizeHint().width(), room), height);
  return button;
}

widgets::MultiLineCheckBox* MakeMultiLine(const char* name, const QString& caption, QWidget* parent,
                                          const QRect& place) {
  return widgets::PlaceControl<widgets::MultiLineCheckBox>(parent, name, caption, place);
}

QPushButton* MakePush(const char* name, const QString& caption, QWidget* parent, const QRect& place) {
  auto* button = widgets::PlaceControl<QPushButton>(parent, name, caption, place);
  // Keeps Enter on bOK, the default button, whatever push button has focus.
  button->setAutoDefault(false);
  return button;
}

QFrame* MakeBevel(const char* name, QWidget* parent, int left, int top) {
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  // At 209 pixels from left 12 the line ends at 221, inside the 233-pixel groups.
  line->setGeometry(left, top, kBevelWidth, 2);
  return line;
}

// Points of the chosen font; a font given in pixels is converted at the screen's resolution.
int PointSizeOf(const QFont& font) {
  // Qt reports a non-positive point size for a font set in pixels, which then goes to the
  // conversion below.
  if (font.pointSizeF() > 0) return qRound(font.pointSizeF());
  const int dpi = platform::CurrentUi().Screen().logicalDpiX;
  // For example 16 pixels at 96 dpi give 12 points; an unknown resolution is taken as 96 dpi and
  // the result is at least 1.
  return qMax(1, qRound(font.pixelSize() * 72.0 / (dpi > 0 ? dpi : 96)));
}

}  // namespace

TChingOptions::TChingOptions(AppState& app, const QRect& centreOn, QWidget* parent)
    : QDialog(parent), app_(app), centreOn_(centreOn), journalFont_("Fixedsys", 8) {
  setObjectName("TChingOptions");
  setWindowTitle("I Ching options");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setFont(QFont("Helv", 8, QFont::Bold));
  setFixedSize(kClientWidth, kClientHeight);
  // The widgets must exist before hints and connections use them, and handlers are connected
  // before FormCreate so that loading writes the loaded values back.
  BuildJournalGroup();
  BuildCastingGroup();
  BuildFooter();
  SetHints();
  ConnectHandlers();
  FormCreate();
}

TChingOptions::~TChingOptions() = default;

// The whole screen as a rectangle starting at the origin.
QRect TChingOptions::ScreenBounds() { return {QPoint(0, 0), platform::CurrentUi().Screen().size}; }

// A frame of the dialog's fixed size centred on the rectangle given at construction.
QRect TChingOptions::PlacedFrame() const { return platform::CentredFrame(centreOn_, size()); }

// A new ProfileFile each time; since it rereads the file on every call, nothing here goes stale.
ProfileFile TChingOptions::Settings() const { return ProfileFile(app_.paths.SettingsFile); }

void TChingOptions::BuildJournalGroup() {
  JOptions = new QGroupBox("&Journalling options", this);
  JOptions->setObjectName("JOptions");
  JOptions->setGeometry(16, 12, 233, 237);
  InsertDate = MakeButton<QCheckBox>("InsertDate", "Insert date/time at top of entry", JOptions, 12, 20, kCheckHeight);
  SubjectPrompt = MakeMultiLine(
      "SubjectPrompt", "Prompt for subject/question before casting (auto-inserted into journal entry)", JOptions,
      {12, 44, 205, 45});
  Bevel2 = MakeBevel("Bevel2", JOptions, 12, 98);
  cWordwrap = MakeButton<QCheckBox>("cWordwrap", "Word wrap in journal window", JOptions, 12, 108, kCheckHeight);
  cCustfont = MakeButton<QCheckBox>("cCustfont", "Use custom font for the journal", JOptions, 12, 132, kCheckHeight);
  // Indented under cCustfont; its enabled state follows that box.
  bCustfont = MakePush("bCustfont", "&Select font", JOptions, {32, 155, 185, 19});
  cUseCustom = MakeButton<QCheckBox>("cUseCustom", "Use a custom journal editor", JOptions, 12, 180, kCheckHeight);
  ExtEditor = new widgets::EllipsisEdit(JOptions);
  ExtEditor->setObjectName("ExtEditor");
  ExtEditor->setGeometry(12, 200, 213, 21);
  // Read-only, so the path changes only through the ellipsis file picker.
  ExtEditor->setReadOnly(true);
  ExtEditor->setText(kNoEditorText);
}

void TChingOptions::BuildCastingGroup() {
  IOptions = new QGroupBox("&I Ching casting options", this);
  IOptions->setObjectName("IOptions");
  IOptions->setGeometry(256, 12, 233, 237);
  // Sharing IOptions as parent makes these three radio buttons mutually exclusive.
  ModernMethod = MakeButton<QRadioButton>("ModernMethod", "Modern method (default)", IOptions, 12, 24, kRadioHeight);
  CoinMethod = MakeButton<QRadioButton>("CoinMethod", "Coin method", IOptions, 12, 40, kRadioHeight);
  YarrowMethod = MakeButton<QRadioButton>("YarrowMethod", "Yarrow stalk method", IOptions, 12, 56, kRadioHeight);
  Bevel3 = MakeBevel("Bevel3", IOptions, 12, 79);
  cDisallow = MakeMultiLine("cDisallow",
                            "Do not allow casts where primary and secondary hexagrams are the same", IOptions,
                            {12, 88, 205, 45});
  Bevel4 = MakeBevel("Bevel4", IOptions, 12, 139);
  cCenter = MakeMultiLine("cCenter", "Prompt for centering prior to any divination function", IOptions,
                          {12, 148, 205, 33});
  // Indented under cCenter, which enables it.
  cUsePersonal = MakeButton<QCheckBox>("cUsePersonal", "Use personal message", IOptions, 32, 180, kCheckHeight);
  bEditPersonal = MakePush("bEditPersonal", "&Edit/erase personal message", IOptions, {32, 204, 189, 23});
}

void TChingOptions::BuildFooter() {
  HintsOn = MakeButton<QCheckBox>("HintsOn", "Hi&nts", this, 16, 260, kCheckHeight);
  bHelp = MakePush("bHelp", "&Help", this, {336, 256, 75, 23});
  bOK = MakePush("bOK", "&Close", this, {416, 256, 75, 23});
  // Enter closes the dialog.
  bOK->setDefault(true);
  // The journal-saving pair lies outside the window and is never shown.
  ConcatEntry = MakeButton<QRadioButton>("ConcatEntry", "Append all entries to current file", this, 16,
                                         kClientHeight + 8, kRadioHeight);
  SeparateEntry = MakeButton<QRadioButton>("SeparateEntry", "Save each entry to a new file", this, 16,
                                           kClientHeight + 28, kRadioHeight);
  // As the only radio buttons placed directly on the dialog, the pair is exclusive; hidden, they
  // still load and store the append setting.
  ConcatEntry->hide();
  SeparateEntry->hide();
}

void TChingOptions::SetHints() {
  // Fixed hint texts; the hints of CoinMethod, ModernMethod, SubjectPrompt and the saving pair
  // come from string resources in FormCreate.
  YarrowMethod->setToolTip(
      "When selected, the 'yarrow method' will be used to determine he secondary hexagram (determines changing yang "
      "lines based on a 3 in 16 probability of a change; yin lines change 1 time in 16). For more information, see "
      "the online help.");
  cDisallow->setToolTip(
      "Using the default casting method, one time in sixty-four you will receive the same hexagram as both primary "
      "and secondary. This may not be appropriate for certain casting methods, so this default can be modified by "
      "checking this box.");
  cCenter->setToolTip(
      "When checked, a messagebox will appear which reminds you to center yourself prior to the cast. It is said "
      "that the value of the divination often depends on the sincerity and detachment of the diviner.");
  cUsePersonal->setToolTip(
      "You may prefer to use your own personal reminder to center yourself prior to casting. To enable this "
      "feature, check this box and press the button below (but read its hint first) to enter your own centering "
      "message.");
  bEditPersonal->setToolTip(
      "Enter your own centering message by pressing this button and filling in the edit box in the input window. "
      "Reset the centering message to the default by erasing the message that appears in the pop-up edit box.");
  InsertDate->setToolTip(
      "When selected, this option automatically inserts the exact time and date of the cast into the journalling "
      "window when the cast is made. It's a convenience feature, since time and date insertion is also available "
      "from the Journal menu.");
  cWordwrap->setToolTip(
      "By default, word wrap is turned ON for the journal editor, but this results in strange-looking lines when "
      "entries are viewed here. You can turn word wrap OFF if you like, but it's not normally recommended.");
  cCustfont->setToolTip(
      "By default, the program uses the Fixedsys font for displaying journal text. Check this option and any custom "
      "font you define using the Select button will be used instead of Fixedsys.");
  bCustfont->setToolTip(
      "This opens the font selector dialog for selecting custom fonts for use with the journal editors. You can "
      "select any font on your system for this purpose.");
  cUseCustom->setToolTip(
      "Many people find the journal window too small to be useful. If you like, you can launch your own editor and "
      "paste readings and data from the program into the external editor. This option activates and deactivates "
      "your custom editor.");
  ExtEditor->setToolTip(
      "This displays the path (if any) to your custom editor. Click the '...' button to change editors at any "
      "time. If the control reads FILE NOT FOUND, you should reselect your editor because the application can no "
      "longer find it.");
  HintsOn->setToolTip("Enables or disables hinting for the options screen.");
}

void TChingOptions::ConnectHandlers() {
  connect(CoinMethod, &QRadioButton::toggled, this, &TChingOptions::CoinMethodClick);
  connect(YarrowMethod, &QRadioButton::toggled, this, &TChingOptions::YarrowMethodClick);
  connect(ModernMethod, &QRadioButton::toggled, this, &TChingOptions::ModernMethodClick);
  for (QRadioButton* saving : {ConcatEntry, SeparateEntry}) {
    // Moving the selection emits toggled(false) on one button and toggled(true) on the other; only
    // the second writes, and ConcatEntryClick reads ConcatEntry's state whichever button fired.
    connect(saving, &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) ConcatEntryClick();
    });
  }
  connect(InsertDate, &QCheckBox::toggled, this, &TChingOptions::InsertDateClick);
  connect(SubjectPrompt, &QCheckBox::toggled, this, &TChingOptions::SubjectPromptClick);
  connect(cWordwrap, &QCheckBox::toggled, this, &TChingOptions::cWordwrapClick);
  connect(cCustfont, &QCheckBox::toggled, this, &TChingOptions::cCustfontClick);
  connect(bCustfont, &QPushButton::clicked, this, &TChingOptions::bCustfontClick);
  connect(cUseCustom, &QCheckBox::toggled, this, &TChingOptions::cUseCustomClick);
  // The editor box reports its '...' button through this signal.
  connect(ExtEditor, &widgets::EllipsisEdit::ElipsisClick, this, &TChingOptions::ExtEditorElipsisClick);
  connect(cDisallow, &QCheckBox::toggled, this, &TChingOptions::cDisallowClick);
  connect(cCenter, &QCheckBox::toggled, this, &TChingOptions::cCenterClick);
  connect(cUsePersonal, &QCheckBox::toggled, this, &TChingOptions::cUsePersonalClick);
  connect(bEditPersonal, &QPushButton::clicked, this, &TChingOptions::bEditPersonalClick);
  connect(HintsOn, &QCheckBox::toggled, this, &TChingOptions::HintsOnClick);
  connect(bHelp, &QPushButton::clicked, this, &TChingOptions::bHelpClick);
  connect(bOK, &QPushButton::clicked, this, &TChingOptions::bOKClick);
  // F1 anywhere in the dialog opens the same help as the Help button.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, &TChingOptions::bHelpClick);
}

// Checking a control runs its handler, which writes back the value just read;
// unchecked controls stay as they are and write nothing.
void TChingOptions::FormCreate() {
  dialogReady_ = false;
  CoinMethod->setToolTip(StringResource(kCoinMethodHintId));
  ModernMethod->setToolTip(StringResource(kModernMethodHintId));
  SubjectPrompt->setToolTip(StringResource(kSubjectPromptHintId));
  ConcatEntry->setToolTip(StringResource(kConcatEntryHintId));
  SeparateEntry->setToolTip(StringResource(kSeparateEntryHintId));

  const ProfileFile settings = Settings();
  const OptionFlags& flags = app_.flags;
  // Most boxes load from app_.flags, but the casting method, editor path, append choice and
  // personal-message flag are read from the file.
  SubjectPrompt->setChecked(flags.PromptForQuestion);
  // Checking a radio button here also writes the method and emits CastingMethodChanged while the
  // dialog is still being constructed.
  switch (ReadCastingMethod(settings)) {
    case hexagram::CastingMethod::Coin:
      CoinMethod->setChecked(true);
      break;
    case hexagram::CastingMethod::Yarrow:
      YarrowMethod->setChecked(true);
      break;
    case hexagram::CastingMethod::Modern:
      ModernMethod->setChecked(true);
      break;
  }
  cDisallow->setChecked(flags.NoDuplicateHexes);
  // Shown directly, not through a handler, so nothing is written for it.
  ShowEditorPath(QString::fromStdString(settings.ReadString(kOptionsSection, key::kExternalEditor)));
  cUseCustom->setChecked(flags.UseExternalEditor);
  ExtEditor->setEnabled(cUseCustom->isChecked());
  InsertDate->setChecked(flags.InsertDate);
  // One key for the pair, read and written alike.
  if (settings.ReadInt(kOptionsSection, key::kAppendEntry, 0) == 1) {
    ConcatEntry->setChecked(true);
  } else {
    SeparateEntry->setChecked(true);
  }
  cCenter->setChecked(flags.CenterBeforeCasting);
  // The personal-message box is usable only with centering on.
  cUsePersonal->setEnabled(flags.CenterBeforeCasting);
  // Only a stored value of exactly 1 counts as on.
  cUsePersonal->setChecked(settings.ReadInt(kOptionsSection, key::kCustomMessage, 0) == 1);
  // Set here after both boxes are loaded, which is why cUsePersonalClick leaves it alone while
  // dialogReady_ is false.
  bEditPersonal->setEnabled(cUsePersonal->isChecked() && cCenter->isChecked());
  cCustfont->setChecked(flags.JournalCustomFont);
  bCustfont->setEnabled(flags.JournalCustomFont);
  cWordwrap->setChecked(flags.JournalWordwrap);
  // From here on cUsePersonalClick consults cCenter when enabling the edit button.
  dialogReady_ = true;
}

void TChingOptions::showEvent(QShowEvent* event) {
  // The base class runs first; FormShow then runs on every show, not only the first.
  QDialog::showEvent(event);
  FormShow();
}

void TChingOptions::FormShow() {
  // Hints go off whenever the dialog appears; HintsOn, unchecked by default, turns them back on.
  platform::SetHintsEnabled(false);
  move(PlacedFrame().topLeft());
}

void TChingOptions::ShowEditorPath(const QString& path) {
  // Three cases: no stored path shows kNoEditorText, an existing file shows its path, and anything
  // else, such as a missing file or a folder, shows kEditorNotFoundPrefix before the path.
  if (path.isEmpty()) {
    ExtEditor->setText(kNoEditorText);
  } else if (QFileInfo(path).isFile()) {
    ExtEditor->setText(path);
  } else {
    ExtEditor->setText(kEditorNotFoundPrefix + path);
  }
  // Scrolls back so the start of a long path is visible.
  ExtEditor->setCursorPosition(0);
}

void TChingOptions::WriteOptionFlag(const char* key, bool& flag, bool on) {
  // Writes the key through WriteFlag, then sets the in-memory flag to match.
  ProfileFile settings = Settings();
  WriteFlag(settings, key, on);
  flag = on;
}

void TChingOptions::WriteCastingMethod(hexagram::CastingMethod method) {
  // Stored as the method's text form from CastingMethodText.
  Settings().WriteString(kOptionsSection, key::kCastingMethod, hexagram::CastingMethodText(method));
  emit CastingMethodChanged(method);
}

void TChingOptions::CoinMethodClick(bool checked) {
  // Switching methods emits toggled for both the old and the new button; only the newly checked
  // one writes.
  if (checked) WriteCastingMethod(hexagram::CastingMethod::Coin);
}

void TChingOptions::YarrowMethodClick(bool checked) {
  if (checked) WriteCastingMethod(hexagram::CastingMethod::Yarrow);
}

void TChingOptions::ModernMethodClick(bool checked) {
  if (checked) WriteCastingMethod(hexagram::CastingMethod::Modern);
}

void TChingOptions::InsertDateClick(bool checked) {
  WriteOptionFlag(key::kInsertDate, app_.flags.InsertDate, checked);
}

void TChingOptions::ConcatEntryClick() {
  // The append choice has no app_.flags field and lives only in the file.
  ProfileFile settings = Settings();
  WriteFlag(settings, key::kAppendEntry, ConcatEntry->isChecked());
}

void TChingOptions::SubjectPromptClick(bool checked) {
  WriteOptionFlag(key::kPromptForQuestion, app_.flags.PromptForQuestion, checked);
}

void TChingOptions::cWordwrapClick(bool checked) {
  WriteOptionFlag(key::kJournalWordwrap, app_.flags.JournalWordwrap, checked);
  // Emitted after the setting and the flag are updated.
  emit JournalWordwrapChanged(checked);
}

void TChingOptions::cCustfontClick(bool checked) {
  // Enabled before the write, so the button follows the box at once.
  bCustfont->setEnabled(checked);
  WriteOptionFlag(key::kJournalCustomFont, app_.flags.JournalCustomFont, checked);
  emit JournalOptionsChanged();
}

void TChingOptions::bCustfontClick() {
  const std::optional<QFont> chosen = platform::CurrentUi().GetFont(this, journalFont_);
  // Cancelling the picker changes nothing.
  if (!chosen) return;
  // Remembered so the picker opens on this font next time while the dialog stays open.
  journalFont_ = *chosen;
  ProfileFile settings = Settings();
  // Stored as family, whole point size, bold and italic; a pixel-sized font is converted by
  // PointSizeOf.
  WriteJournalFont(settings, ToSetting(chosen->family()), PointSizeOf(*chosen), chosen->bold(), chosen->italic());
  emit JournalFontChosen(*chosen);
}

void TChingOptions::cUseCustomClick(bool checked) {
  WriteOptionFlag(key::kUseExternalEditor, app_.flags.UseExternalEditor, checked);
  ExtEditor->setEnabled(checked);
}

void TChingOptions::ExtEditorElipsisClick() {
  const QString current = QString::fromStdString(Settings().ReadString(kOptionsSection, key::kExternalEditor));
  // The picker starts in the folder of the stored editor, or with no start directory when none is
  // stored.
  const QString startDir = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
  const std::optional<QString> chosen =
      platform::CurrentUi().GetOpenFileName(this, kEditorDialogTitle, startDir, kEditorFilter);
  // Cancel and an empty answer both keep the stored path.
  if (!chosen || chosen->isEmpty()) return;
  // Made absolute with native separators, so on Windows "C:/Tools/ed.exe" is stored as
  // "C:\Tools\ed.exe".
  const QString path = QDir::toNativeSeparators(QFileInfo(*chosen).absoluteFilePath());
  // Stored whether or not the custom-editor box is checked.
  Settings().WriteString(kOptionsSection, key::kExternalEditor, ToSetting(path));
  ShowEditorPath(path);
}

void TChingOptions::cDisallowClick(bool checked) {
  WriteOptionFlag(key::kNoDuplicateHexes, app_.flags.NoDuplicateHexes, checked);
}

void TChingOptions::cCenterClick(bool checked) {
  // Turning centering off disables both personal-message controls; turning it on enables the edit
  // button only if the personal box is checked.
  cUsePersonal->setEnabled(checked);
  bEditPersonal->setEnabled(checked && cUsePersonal->isChecked());
  WriteOptionFlag(key::kCenterBeforeCasting, app_.flags.CenterBeforeCasting, checked);
}

void TChingOptions::cUsePersonalClick(bool checked) {
  if (!checked) {
    // Unchecking always disables the edit button; checking enables it only when centering is on
    // and loading has finished.
    bEditPersonal->setEnabled(false);
  } else if (dialogReady_) {
    bEditPersonal->setEnabled(cCenter->isChecked());
  }
  WriteOptionFlag(key::kCustomMessage, app_.flags.CustomMessage, checked);
}

// Cancelling the input box leaves the message as it was and says nothing.
void TChingOptions::bEditPersonalClick() {
  // The stored message is offered as the starting text of the input box.
  const QString current = QString::fromStdString(Settings().ReadString(kOptionsSection, key::kCenteringMessage));
  const std::optional<QString> answer =
      platform::CurrentUi().GetText(this, kCenteringTitle, kCenteringPrompt, current);
  if (!answer) return;
  // The settings file keeps no surrounding blanks, so a blank message is an erased one.
  const QString message = answer->trimmed();
  ProfileFile settings = Settings();
  if (message.isEmpty()) {
    // Removing the key leaves the default centering message in force.
    settings.DeleteKey(kOptionsSection, key::kCenteringMessage);
  } else {
    settings.WriteString(kOptionsSection, key::kCenteringMessage, ToSetting(message));
  }
  // The confirmation text depends only on whether the message was erased or saved.
  platform::CurrentUi().ShowMessage(this, kChangeRecorded, message.isEmpty() ? kMessageErased : kMessageSaved,
                                    platform::MessageIcon::None, platform::MessageButtons::Ok);
}

// The global hint switch, the same one FormShow turns off.
void TChingOptions::HintsOnClick(bool checked) { platform::SetHintsEnabled(checked); }

void TChingOptions::bHelpClick() {
  help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::topic::kOptions);
}

// Accepting only closes; every change was stored when it was made.
void TChingOptions::bOKClick() { accept(); }

}  // namespace settings
