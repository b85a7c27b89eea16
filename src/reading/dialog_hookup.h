// Joins the reading window to its dialogs: the picker, the seventh-line
// window, the question prompt and the centering message open when the
// window asks for them.
#pragma once

namespace reading {

class TChingform;

void ConnectReadingDialogs(TChingform& window);

}  // namespace reading
