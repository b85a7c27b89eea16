/*
 * Builds the frameless about box. A picture label sits at the back, with two raised-lettering
 * captions and an OK button at fixed pixel positions over it. The box is then fitted to the splash
 * picture from the data archive and centred on the primary screen.
 */
#include "shell/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "archive/bmp_reader.h"
#include "archive/reader.h"
#include "platform/ui.h"
#include "settings/startup.h"
#include "widgets/label_effect.h"
#include "widgets/transparent_bitmap.h"

namespace shell {
namespace {

// Size the box keeps until a splash picture is read; the picture's own size then replaces it.
constexpr QSize kDesignSize{418, 313};

// Every caption uses bold italic Arial sized in pixels, so the lettering keeps its size against
// the fixed layout whatever the screen's DPI.
widgets::LabelEffect* MakeEffect(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                                 int pixels) {
  auto* label = new widgets::LabelEffect(parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  QFont font("Arial");
  font.setPixelSize(pixels);
  font.setBold(true);
  font.setItalic(true);
  label->setFont(font);
  label->SetCaption(caption);
  label->SetColours(QColor(128, 128, 0), QColor(255, 255, 0), QColor(120, 90, 10));
  return label;
}

}  // namespace

TFormAbout::TFormAbout(const settings::AppState& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("FormAbout");
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  LabelEffect1 = MakeEffect(this, "LabelEffect1", "I Ching", {31, 36, 357, 61}, 48);
  LabelEffect2 = MakeEffect(this, "LabelEffect2", kAboutSubtitle, {31, 100, 357, 93}, 32);
  Button1 = new QPushButton("&OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(172, 256, 75, 23);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);  // Esc rejects, which also closes
  setFixedSize(kDesignSize);
  // Loading comes after the controls exist because it fills Image1 and may resize the whole box.
  LoadSplash(app.paths.ArchivePath);
  // Keeps the picture beneath the captions and the button.
  Image1->lower();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // Centring comes after loading so that it uses the final size.
    move(platform::CenteredOn(screen->geometry(), size()).topLeft());
  }
}

// The box keeps its design size with a plain background when the picture
// cannot be read; the reason is reported.
void TFormAbout::LoadSplash(const std::string& archivePath) {
  platform::ReportErrors([&] {
    std::vector<std::uint8_t> buffer;
    archive::LoadArchiveMember(archivePath, "splash.bmp", buffer);
    const QImage picture = widgets::ToQImage(archive::ReadBmp(buffer));
    // An image that decodes to nothing leaves the design size and an empty label.
    if (picture.isNull()) return;
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->setGeometry(0, 0, picture.width(), picture.height());
    setFixedSize(picture.size());
  });
}

}  // namespace shell
