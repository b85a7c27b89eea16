// Button pictures compiled into the programs. Their magenta background is
// the key colour and becomes transparent.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace widgets {

// "reading-bbBoth", "launcher-bChing", ...; a null pixmap when there is none.
QPixmap Glyph(const QString& name);
QIcon GlyphIcon(const QString& name);

// A program's icon in all its sizes: "quillon" or "nougat".
QIcon ProgramIcon(const QString& program);

}  // namespace widgets
