// Named controls at fixed places, as the windows lay them out: the name is the
// control's object name, by which tests and the window's own code find it.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace widgets {

template <typename Control>
Control* PlaceControl(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
  auto* control = new Control(caption, parent);
  control->setObjectName(name);
  control->setGeometry(geometry);
  return control;
}

}  // namespace widgets
