/*
 * Builds and runs the small modal question asked after a hexagram is picked. The constructor lays
 * out a fixed-size form with a picture, the question and two buttons, then centres it on the
 * caller's bounds. Each button records the answer in pickAsPrimary_ and accepts the dialog. The
 * caller then reads PickAsPrimary().
 */
#include "reading/pick_target_dialog.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "platform/dialog_place.h"
#include "widgets/transparent_bitmap.h"

namespace reading {
namespace {

constexpr int kClientWidth = 402;
constexpr int kClientHeight = 120;
// White pixels of the picture are drawn as transparent.
constexpr int kWhite = widgets::ColorCode(255, 255, 255);

// A missing or damaged picture leaves the control blank; the question still works.
void LoadPicture(widgets::TTransparentBitmap& image) {
  const QImage picture = widgets::ResourcePicture(":/picker/PickedMsg.bmp");
  if (!picture.isNull()) image.SetBitMap(picture);
}

}  // namespace

TPickedMsg::TPickedMsg(const QRect& parentBounds, QWidget* parent) : QDialog(parent), parentBounds_(parentBounds) {
  setObjectName("TPickedMsg");
  setWindowTitle("Hexagram target");
  // CustomizeWindowHint with only the title hint leaves the title bar without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(QFont("Helv", 8, QFont::Bold));
  setFixedSize(kClientWidth, kClientHeight);

  Image1 = new widgets::TTransparentBitmap(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(24, 24, 32, 32);
  Image1->SetTransparentColor(kWhite);
  // Loaded after the transparent colour is set on the control.
  LoadPicture(*Image1);

  Label1 = new QLabel("Do you want this hexagram applied as the primary or secondary hexagram?", this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Label1->setGeometry(72, 24, 306, 32);

  Button1 = new QPushButton("&Primary", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(112, 76, 85, 25);
  // Enter presses Primary, since it is the default button.
  Button1->setDefault(true);
  Button2 = new QPushButton("&Secondary", this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(205, 76, 85, 25);
  // Without this, Secondary could become the default when it has focus and take Enter instead of
  // Primary.
  Button2->setAutoDefault(false);

  connect(Button1, &QPushButton::clicked, this, &TPickedMsg::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TPickedMsg::Button2Click);
  FormCreate();
}

// Called at the end of construction, once size() holds the fixed client size that CentredFrame
// centres.
void TPickedMsg::FormCreate() { move(platform::CentredFrame(parentBounds_, size()).topLeft()); }


// Primary is also the answer reported before any button is pressed, because pickAsPrimary_ starts
// true.
void TPickedMsg::Button1Click() {
  pickAsPrimary_ = true;
  accept();
}

// Both buttons accept, so the dialog's result code does not tell them apart; only PickAsPrimary()
// does.
void TPickedMsg::Button2Click() {
  pickAsPrimary_ = false;
  accept();
}

// Esc and a close request of the window both end here; only the buttons close it.
void TPickedMsg::reject() {}


}  // namespace reading
