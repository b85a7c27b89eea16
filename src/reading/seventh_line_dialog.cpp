/*
 * Shows a fixed-size modal dialog in which each press of the draw button picks a random aphorism,
 * displays it and puts it on the clipboard. The constructor lays out the widgets, wires the three
 * buttons and ends with FormCreate, which centres the window and gives the draw button a randomly
 * chosen caption. bLatClick draws from the shared random source with the current clock, sends the
 * text through the hidden Edit1 to the clipboard and sets the copied flag. ShowSeventhLine runs
 * the dialog modally and, once it is gone, shows the clipboard reminder only if that flag was set.
 */
#include "reading/seventh_line_dialog.h"

#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "platform/ui.h"
#include "quillon_strings.h"
#include "platform/dialog_place.h"
#include "help/help_links.h"
#include "hexagram/seventh_line.h"
#include "settings/startup.h"
#include "widgets/controls.h"

namespace reading {
namespace {

constexpr int kClientWidth = 399;
constexpr int kClientHeight = 212;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// Loads a string resource by id and converts it from UTF-8.
QString StringText(int id) { return QString::fromStdString(QuillonStrings().Load(id)); }

}  // namespace

TLateralForm::TLateralForm(const settings::AppState& app, const QRect& parentBounds,
                           hexagram::RandomSource& random, QWidget* parent)
    : QDialog(parent), app_(app), parentBounds_(parentBounds), random_(random) {
  setObjectName("TLateralForm");
  setWindowTitle(kSeventhLineCaption);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(QFont("Helv", 8, QFont::Bold));
  setFixedSize(kClientWidth, kClientHeight);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setGeometry(12, 12, 373, 149);
  QFont aphorismFont("Arial");
  aphorismFont.setPixelSize(21);
  aphorismFont.setBold(true);
  // Set on the panel so that Label1, its child, inherits the 21-pixel bold face.
  Panel1->setFont(aphorismFont);

  Label1 = new QLabel(Panel1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(10, 12, 351, 129);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setAutoFillBackground(true);
  QPalette face = Label1->palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  Label1->setPalette(face);

  bLat = widgets::PlaceControl<QPushButton>(this, "bLat", QString(), {12, 172, 161, kButtonHeight});
  // Enter triggers a draw; the caption stays empty until FormCreate sets it.
  bLat->setDefault(true);
  bHelp = widgets::PlaceControl<QPushButton>(this, "bHelp", "&Help", {232, 172, kButtonWidth, kButtonHeight});
  // Without auto-default, focusing Help or Close does not take Enter away from the draw button.
  bHelp->setAutoDefault(false);
  bClose = widgets::PlaceControl<QPushButton>(this, "bClose", "&Close", {312, 172, kButtonWidth, kButtonHeight});
  bClose->setAutoDefault(false);

  // Staging field of the clipboard copy, out of sight.
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName("Edit1");
  Edit1->setGeometry(kClientWidth + 20, kClientHeight + 20, 121, 21);
  // Placed at 419,232, beyond the fixed 399 by 212 client area, and kept out of the tab order.
  Edit1->setFocusPolicy(Qt::NoFocus);

  connect(bLat, &QPushButton::clicked, this, &TLateralForm::bLatClick);
  connect(bHelp, &QPushButton::clicked, this, &TLateralForm::bHelpClick);
  connect(bClose, &QPushButton::clicked, this, &TLateralForm::bCloseClick);
  bLat->setFocus();
  // Runs last because it sets the caption of bLat, which must already exist.
  FormCreate();
}

void TLateralForm::FormCreate() {
  seventhLineCopied_ = false;
  // Moves to the top-left of a frame of the dialog's fixed size centred on the bounds given at
  // construction.
  move(platform::CentredFrame(parentBounds_, size()).topLeft());
  bLat->setText(StringText(hexagram::DrawButtonCaptionId(random_, platform::CurrentUi().TheClock())));
}


void TLateralForm::bLatClick() {
  Label1->setText(StringText(hexagram::DrawAphorismId(random_, platform::CurrentUi().TheClock())));
  // The label text goes through the line edit's selection, so the clipboard receives exactly what
  // is shown.
  Edit1->setText(Label1->text());
  Edit1->selectAll();
  platform::CurrentUi().SetClipboardText(Edit1->selectedText());
  seventhLineCopied_ = true;
}

void TLateralForm::bHelpClick() {
  help::ShowTopic(platform::CurrentUi().Help(), app_.helpFile, help::topic::kSeventhLine);
}

// The dialog result is not looked at; ShowSeventhLine reads only the copied flag.
void TLateralForm::bCloseClick() { reject(); }

void TLateralForm::keyPressEvent(QKeyEvent* event) {
  // F1 opens help here; every other key, such as Escape or Enter, keeps the QDialog handling.
  if (event->key() == Qt::Key_F1) {
    bHelpClick();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ShowSeventhLine(const settings::AppState& app, QWidget* readingWindow, const QRect& parentBounds, hexagram::RandomSource& random) {
  bool copied = false;
  {
    // Scoped so the dialog is destroyed before the reminder message appears.
    TLateralForm window(app, parentBounds, random, readingWindow);
    platform::CurrentUi().RunModal(window);
    copied = window.SeventhLineCopied();
  }
  if (!copied) return;
  platform::CurrentUi().ShowMessage(readingWindow, kSeventhLineCopiedTitle, kSeventhLineCopiedText,
                                    platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

}  // namespace reading
