// Enter and keypad Enter press a focused button, as Space does.
#pragma once

class QAbstractButton;

namespace widgets {

void PressWithEnter(QAbstractButton& button);

}  // namespace widgets
