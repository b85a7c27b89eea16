// The groups of pictures the generator draws.
#pragma once

#include "canvas.h"

namespace artwork {

// resources/pictures/archive: t0..t7, 1g..64g and splash.bmp.
void MakeArchivePictures(Output& output);
// resources/pictures/icons: the picker's CH icons, the dialogs' pictures and
// the programs' icons.
void MakeIcons(Output& output);
// resources/pictures/buttons: the glyphs of the picture buttons.
void MakeButtonGlyphs(Output& output);
// resources/nougat/bitmaps: the companion's hexagram and question-mark bitmaps.
void MakeCookieBitmaps(Output& output);
// A fortune cookie, the companion's icon, drawn at size x size.
QImage DrawFortuneCookie(int size);

// resources/pictures/README.md from the record of written files.
void WriteReadme(const Output& output);

}  // namespace artwork
