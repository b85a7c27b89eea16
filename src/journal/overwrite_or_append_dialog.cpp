/*
 * Asks whether a loaded file should overwrite the journal entry or be appended to it. The answer
 * is kept in a file-scope flag that every TCustMsg shares and that the static accessors read and
 * set. Each button stores its choice and accepts, and the dialog is centred on the rectangle the
 * caller passes.
 */
#include "journal/overwrite_or_append_dialog.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

#include "platform/dialog_place.h"
#include "widgets/controls.h"
#include "widgets/transparent_bitmap.h"

namespace journal {
namespace {

constexpr int kClientWidth = 402;
constexpr int kClientHeight = 132;
constexpr int kWhite = widgets::ColorCode(255, 255, 255);

// Starts false, meaning append, until a dialog or SetOverwriteChosen changes it.
bool overwriteChosen = false;

}  // namespace

bool TCustMsg::OverwriteChosen() { return overwriteChosen; }
void TCustMsg::SetOverwriteChosen(bool overwrite) { overwriteChosen = overwrite; }

TCustMsg::TCustMsg(const QRect& parentBounds, QWidget* parent) : QDialog(parent) {
  setObjectName("TCustMsg");
  setWindowTitle("Overwrite or append?");
  // With only the title hint there is no close button. A choice comes from the buttons, or from
  // Escape, which rejects without changing the stored choice.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(QFont("Helv", 8, QFont::Bold));
  setFixedSize(kClientWidth, kClientHeight);

  Image1 = new widgets::TTransparentBitmap(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(24, 28, 32, 32);
  // Pixels of this colour in the picture are drawn transparent.
  Image1->SetTransparentColor(kWhite);
  // A missing picture leaves the control blank; the question still works.
  const QImage picture = widgets::ResourcePicture(":/journal/CustMsg.bmp");
  if (!picture.isNull()) Image1->SetBitMap(picture);

  Label1 = widgets::PlaceControl<QLabel>(
      this, "Label1",
      "Do you want to overwrite the current journal entry or paste the selected file onto the end of the current "
      "entry?",
      {76, 24, 313, 49});
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Button1 = widgets::PlaceControl<QPushButton>(this, "Button1", "&Overwrite", {84, 88, 113, 23});
  Button1->setAutoDefault(false);
  Button2 = widgets::PlaceControl<QPushButton>(this, "Button2", "&Append", {212, 88, 109, 23});
  // Append is the default button and has focus, so Enter appends.
  Button2->setDefault(true);
  Button2->setFocus();
  connect(Button1, &QPushButton::clicked, this, &TCustMsg::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TCustMsg::Button2Click);
  move(platform::CentredFrame(parentBounds, size()).topLeft());
}

void TCustMsg::Button1Click() {
  overwriteChosen = true;
  accept();
}

void TCustMsg::Button2Click() {
  overwriteChosen = false;
  accept();
}

}  // namespace journal
