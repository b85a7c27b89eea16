// TAboutDlg, the companion program's about box: raised lettering on a
// gradient, a few words about the program and the link to the makers' page.
#pragma once

#include <QDialog>
#include <QRect>

class QLabel;
class QPushButton;

namespace widgets {
class ClickArea;
class FountainFill;
class LabelEffect;
}  // namespace widgets

namespace cookie {

inline constexpr const char* kMakersAddress = "http://www.example.com/nougat/";
inline constexpr const char* kConnectTitle = "Confirming Internet connection";
inline constexpr const char* kConnectQuestion =
    "Connect to the makers' home page now? Your web browser will be started.";
inline constexpr const char* kLaunchFailedTitle = "Unable to launch URL...aborting.";

class TAboutDlg : public QDialog {
 public:
  // Centred on `cookieBounds`, the cookie window's frame.
  explicit TAboutDlg(const QRect& cookieBounds, QWidget* parent = nullptr);

  void Button1Click();
  void Label3Click();

  widgets::FountainFill* FountainFill1 = nullptr;
  widgets::LabelEffect* LabelEffect1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Button1 = nullptr;

 private:
  void FormCreate(const QRect& cookieBounds);
};

// Asks, then opens `address` with the registered browser command, or through
// the shell when none is registered; tells the user when nothing could start.
void OpenWebPage(const QString& address);

}  // namespace cookie
