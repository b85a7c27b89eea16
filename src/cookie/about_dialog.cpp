/*
 * Builds the frameless about box in code. The widgets are created back to front: a gradient
 * covering the whole box, raised two-line lettering, the program icon on both sides, white centred
 * notes, a red underlined link line with a click area over its text, and an OK button. FormCreate
 * then sets the title and icon and centres the box on the cookie window's frame. A click on the
 * link goes through OpenWebPage, which asks before starting anything and reports when no browser
 * could start.
 */
#include "cookie/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "cookie/nougat_settings.h"
#include "cookie/web_link.h"
#include "platform/ui.h"
#include "widgets/click_area.h"
#include "widgets/enter_key.h"
#include "widgets/fountain_fill.h"
#include "widgets/glyphs.h"
#include "widgets/label_effect.h"

namespace cookie {
namespace {

// Every geometry below is in this space: Image2 at x 438 is 32 px wide, which leaves the same 20
// px margin that Image1 has on the left.
constexpr QSize kClientSize{490, 274};

// Word wrap lets Label2's long note break within its 430 px width.
QLabel* MakeCentred(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(palette);
  return label;
}

}  // namespace

TAboutDlg::TAboutDlg(const QRect& cookieBounds, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("AboutDlg");
  QFont font("MS Sans Serif");
  font.setPointSize(8);
  setFont(font);
  setFixedSize(kClientSize);

  // The gradient is created first so that the sibling widgets created after it paint on top of it.
  FountainFill1 = new widgets::FountainFill(this);
  FountainFill1->setObjectName("FountainFill1");
  FountainFill1->setGeometry(0, 0, kClientSize.width(), kClientSize.height());
  FountainFill1->SetSteps(64);
  FountainFill1->SetColours(QColor(120, 190, 190), QColor(0, 56, 64));

  LabelEffect1 = new widgets::LabelEffect(this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setGeometry(60, 10, 370, 96);
  QFont lettering("Arial");
  lettering.setPixelSize(35);
  lettering.setBold(true);
  lettering.setItalic(true);
  LabelEffect1->setFont(lettering);
  LabelEffect1->SetColours(QColor(230, 180, 30), QColor(255, 240, 150), QColor(90, 60, 0));
  LabelEffect1->SetCaption("nougat\nfortune cookie");

  // One 32 by 32 pixmap is rendered once and then set on both images.
  const QPixmap icon = widgets::ProgramIcon("nougat").pixmap(32, 32);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(20, 42, 32, 32);
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setGeometry(438, 42, 32, 32);
  for (QLabel* image : {Image1, Image2}) image->setPixmap(icon);

  Label2 = MakeCentred(this, "Label2",
                       "nougat is made purely for your personal enjoyment, like the slip of paper in a fortune "
                       "cookie. It is no serious tool for I Ching study or divination.",
                       {30, 112, 430, 44});
  Label1 = MakeCentred(this, "Label1", "For more information and free downloads, visit:", {30, 162, 430, 16});
  Label3 = MakeCentred(this, "Label3", kMakersAddress, {30, 180, 430, 20});
  QFont link = Label3->font();
  link.setBold(true);
  link.setItalic(true);
  link.setUnderline(true);
  link.setPointSize(10);
  Label3->setFont(link);
  QPalette red = Label3->palette();
  red.setColor(QPalette::WindowText, QColor(255, 40, 40));
  Label3->setPalette(red);
  auto* click = new widgets::ClickArea(this);
  click->setObjectName("Label3Click");
  // The click area covers only the text plus 8 px, centred in the label: an advance of 200 gives
  // width 208 at x 30 + (430 - 208) / 2 = 141.
  const int linkWidth = Label3->fontMetrics().horizontalAdvance(Label3->text()) + 8;
  click->setGeometry(Label3->x() + (Label3->width() - linkWidth) / 2, Label3->y(), linkWidth, Label3->height());
  click->setCursor(Qt::PointingHandCursor);
  connect(click, &widgets::ClickArea::Click, this, &TAboutDlg::Label3Click);
  Label4 = MakeCentred(this, "Label4", "(Click to connect with your web browser)", {30, 200, 430, 16});

  Button1 = new QPushButton("&OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(207, 234, 75, 25);
  Button1->setDefault(true);
  widgets::PressWithEnter(*Button1);
  connect(Button1, &QPushButton::clicked, this, &TAboutDlg::Button1Click);
  // FormCreate runs last because it centres the box using the size fixed above.
  FormCreate(cookieBounds);
}

void TAboutDlg::FormCreate(const QRect& cookieBounds) {
  setWindowTitle(QString("About ") + kApplicationTitle);
  setWindowIcon(widgets::ProgramIcon("nougat"));
  // The box has no frame, so its size is its outer size.
  move(platform::CenteredOn(cookieBounds, size()).topLeft());  // no border, no caption bar
}

void TAboutDlg::Button1Click() { accept(); }

// The label's own text is opened, so the link always follows what is shown.
void TAboutDlg::Label3Click() { OpenWebPage(Label3->text()); }

void OpenWebPage(const QString& address) {
  platform::Ui& ui = platform::CurrentUi();
  // Any answer other than Yes, including closing the question, cancels the launch.
  if (ui.ShowMessage(nullptr, kConnectTitle, kConnectQuestion, platform::MessageIcon::Question,
                     platform::MessageButtons::YesNo) != platform::MessageResult::Yes) {
    return;
  }
  const WebLaunch launch = PlanWebLaunch(ui.BrowserCommand().toStdString());
  // A direct launch hands the address to OpenDocument; otherwise the planned program is started
  // with the address as its argument.
  const bool started =
      launch.direct ? ui.OpenDocument(address) : ui.StartProgram(QString::fromStdString(launch.program), address);
  if (started) return;
  // The failure message repeats the address so the user can enter it by hand.
  ui.ShowMessage(nullptr, kLaunchFailedTitle,
                 "Your default browser could not be executed automatically. You can still connect manually to " +
                     address + " by entering this URL in your browser.",
                 platform::MessageIcon::Error, platform::MessageButtons::Ok);
}

}  // namespace cookie
