// TPickedMsg, the question after a pick: does the hexagram go into the primary or the
// secondary half? Only its two buttons close it.
#pragma once

#include <QDialog>
#include <QRect>

class QLabel;
class QPushButton;

namespace widgets {
class TTransparentBitmap;
}

namespace reading {

class TPickedMsg : public QDialog {
  Q_OBJECT

 public:
  explicit TPickedMsg(const QRect& parentBounds, QWidget* parent = nullptr);

  bool PickAsPrimary() const { return pickAsPrimary_; }

  void Button1Click();
  void Button2Click();

  // Esc and the window's close request are ignored: the user must choose.
  void reject() override;

  widgets::TTransparentBitmap* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

 private:
  void FormCreate();

  QRect parentBounds_;
  bool pickAsPrimary_ = true;
};

}  // namespace reading
