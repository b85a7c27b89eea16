// A single-line edit with a small square "..." button inside its right end.
// The text stops short of the button, the button keeps the normal arrow
// pointer and is enabled exactly when the edit is; clicking it raises
// ElipsisClick.
#pragma once

#include <QLineEdit>

class QToolButton;

namespace widgets {

class EllipsisEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit EllipsisEdit(QWidget* parent = nullptr);

  QToolButton* EllipsisButton() const { return button_; }

 signals:
  void ElipsisClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceButton();

  QToolButton* button_ = nullptr;
};

}  // namespace widgets
