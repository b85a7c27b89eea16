// THexPicker, the hexagram picker: all 64 hexagrams in King Wen order, each with its
// icon, name, theme and meaning; and the command that forces the chosen one
// into a half of the reading.
#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <array>
#include <optional>

#include "hexagram/picking.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace reading {

inline constexpr int kPickerItemHeight = 40;

// The picture of King Wen hexagram 1..64 drawn beside its entry; a null
// pixmap when it cannot be read.
QPixmap PickerIcon(int kingWen);

// The font for one line of an entry `width` pixels wide: the list's own, its
// letters narrowed a little when the line would not fit otherwise.
QFont PickerLineFont(const QFont& font, const QString& text, int width);

class THexPicker : public QDialog {
  Q_OBJECT

 public:
  explicit THexPicker(const QRect& parentBounds, QWidget* parent = nullptr);

  // The King Wen number chosen, 0 while none is.
  int PickedNumber() const { return pickedNumber_; }

  void ListBox1DblClick();
  void Button1Click();

  QListWidget* ListBox1 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Button1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();

  QRect parentBounds_;
  int pickedNumber_ = 0;
};

struct PickChoice {
  int kingWen = 0;
  hexagram::PickTarget target = hexagram::PickTarget::Primary;
};

// The picker, then the question of which half takes the hexagram; nothing
// when the picker was left without a choice.
std::optional<PickChoice> ChooseHexagram(const QRect& parentBounds, QWidget* readingWindow);

}  // namespace reading
