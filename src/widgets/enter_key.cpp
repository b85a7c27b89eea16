/*
 * Makes Return and keypad Enter click a button by installing on it a key filter that the button
 * owns; the filter lives as long as the button does.
 */
#include "widgets/enter_key.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace widgets {
namespace {

class EnterPresses final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // The filter is only installed on the button that owns it, so the cast holds; returning true
    // keeps the key from reaching the button itself.
    static_cast<QAbstractButton*>(watched)->click();
    return true;
  }
};

}  // namespace

void PressWithEnter(QAbstractButton& button) { button.installEventFilter(new EnterPresses(&button)); }

}  // namespace widgets
