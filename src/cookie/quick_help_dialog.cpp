/*
 * Builds the companion program's quick help dialog: a fixed-size layout of icon, vertical
 * lettering, a read-only text box holding readme.txt, two labels and two buttons. The constructor
 * lays out every widget and then calls FormCreate, which centres the dialog on the cookie window
 * and loads the help text. OK only accepts. About first sets aboutRequest in the shared
 * NougatState and then accepts, so the flag stays behind in that state once the dialog closes.
 */
#include "cookie/quick_help_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/data_files.h"
#include "platform/dialog_place.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "widgets/enter_key.h"
#include "widgets/glyphs.h"
#include "widgets/label_effect.h"

namespace cookie {
namespace {

constexpr QSize kClientSize{560, 294};

}  // namespace

TQuickHelp::TQuickHelp(NougatState& state, const QRect& cookieBounds, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state) {
  setObjectName("QuickHelp");
  QFont font("MS Sans Serif");
  font.setPointSize(8);
  setFont(font);
  // The size is fixed, so the absolute child geometries below always fit inside the 560 by 294
  // client area.
  setFixedSize(kClientSize);

  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(12, 10, 32, 32);
  Image1->setPixmap(widgets::ProgramIcon("nougat").pixmap(32, 32));

  LabelEffect1 = new widgets::LabelEffect(this);
  LabelEffect1->setObjectName("LabelEffect1");
  LabelEffect1->setGeometry(8, 50, 44, 190);
  QFont lettering("Arial");
  lettering.setPixelSize(28);
  lettering.setBold(true);
  lettering.setItalic(true);
  LabelEffect1->setFont(lettering);
  LabelEffect1->SetAngle(90);
  LabelEffect1->SetColours(QColor(200, 150, 20), QColor(255, 230, 120), QColor(110, 70, 0));
  LabelEffect1->SetCaption("Quick help");

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(64, 10, 481, 221);
  Memo1->setReadOnly(true);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont fixed("Courier New");
  fixed.setPixelSize(10);  // the longest lines of the help text fit without wrapping
  Memo1->setFont(fixed);

  Label1 = new QLabel("nougat is a small companion to the quillon I Ching suite.", this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(64, 240, 300, 16);
  PsnlCopr = new QLabel("Written for your personal enjoyment; share it freely.", this);
  PsnlCopr->setObjectName("PsnlCopr");
  PsnlCopr->setGeometry(64, 258, 300, 16);

  Button1 = new QPushButton("&OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(388, 250, 75, 25);
  Button1->setDefault(true);  // Esc closes the dialog as well
  Button2 = new QPushButton("&About", this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(470, 250, 75, 25);
  for (QPushButton* button : {Button1, Button2}) widgets::PressWithEnter(*button);
  connect(Button1, &QPushButton::clicked, this, &TQuickHelp::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TQuickHelp::Button2Click);
  // This call must stay last: it needs size() from setFixedSize and it fills Memo1, so both must
  // already be set up.
  FormCreate(cookieBounds);
}

void TQuickHelp::FormCreate(const QRect& cookieBounds) {
  // The dialog is placed by the top-left corner of the frame that CentredFrame computes from the
  // cookie window's bounds and this dialog's size.
  move(platform::CentredFrame(cookieBounds, size()).topLeft());
  LoadHelpText();
  setWindowTitle(QString(kApplicationTitle) + " quick help");
}

// readme.txt beside the program, else in the installed data folder; a
// notice in its place when there is none.
void TQuickHelp::LoadHelpText() {
  namespace fs = std::filesystem;
  // Only the file name of this path goes into the not-found notice.
  const fs::path program = state_.programPath;
  const fs::path helpFile = platform::FindDataFile(state_.programPath, "readme.txt");
  const QString helpName = QString::fromStdString(helpFile.string());
  std::error_code error;
  // With the error_code overload, a failing filesystem query returns false and shows the notice
  // instead of throwing.
  if (!fs::exists(helpFile, error)) {
    // Both places searched are named: beside the program and the installed data folder.
    Memo1->setPlainText(helpName + " could not be found in " + QString::fromStdString(program.filename().string()) +
                        "'s directory or in " + QString::fromStdString(platform::DataFolders(state_.programPath)[1]) +
                        ". Unable " + "to load quick help.");
    return;
  }
  // Binary mode keeps the file's bytes untranslated for DecodeTextFile.
  std::ifstream in(helpFile, std::ios::binary);
  // An unopenable stream or a path that is not a regular file, such as a directory, is reported,
  // and Memo1 stays empty.
  if (!in || !fs::is_regular_file(helpFile, error)) {
    platform::CurrentUi().ReportError("Cannot open file " + helpName);
    return;
  }
  // Reads the whole file into memory before it is decoded.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Memo1->setPlainText(platform::ToControlText(QString::fromStdString(platform::DecodeTextFile(bytes))));
}

void TQuickHelp::Button1Click() { accept(); }

void TQuickHelp::Button2Click() {
  // The flag must be set before accept() so that it is already in the state when the dialog
  // finishes.
  state_.aboutRequest = true;
  accept();
}

}  // namespace cookie
