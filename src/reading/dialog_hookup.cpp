/*
 * Wires the reading window's request signals to the dialogs that answer them. Each connection uses
 * the window as its context object, so Qt drops it when the window is destroyed. A pick goes
 * through ChooseHexagram and WritePickedHexagram before the window is uncovered and redrawn.
 */
#include "reading/dialog_hookup.h"

#include <QFrame>

#include "reading/ching.h"
#include "reading/hexpick.h"
#include "reading/lateral.h"
#include "reading/nusubj.h"
#include "reading/pick_logic.h"

namespace reading {
namespace {

// The picked hexagram goes into its half, which is shown uncovered.
void PickIntoReading(TChingform& window) {
  const std::optional<PickChoice> choice = ChooseHexagram(window.ParentBounds(), &window);
  // A cancelled picker, or a write that WritePickedHexagram refuses, leaves the window and its
  // cover unchanged.
  if (!choice || !WritePickedHexagram(window.State(), choice->kingWen, choice->target)) return;
  // The cover slides aside before ShowReading, keeping its current height.
  window.pCover->move(kCoverHiddenX, window.pCover->y());
  window.ShowReading();
}

}  // namespace

void ConnectReadingDialogs(TChingform& window) {
  // Each lambda captures the window by reference; this is valid because the connection ends with
  // the window.
  QObject::connect(&window, &TChingform::PickRequested, &window, [&window] { PickIntoReading(window); });
  QObject::connect(&window, &TChingform::SeventhLineRequested, &window,
                   [&window] { ShowSeventhLine(&window, window.ParentBounds(), window.Random()); });
  QObject::connect(&window, &TChingform::QuestionPromptRequested, &window, [&window] {
    AskQuestion(&window, window.ParentBounds(), [&window](const QString& text) { window.PasteIntoJournal(text); });
  });
  QObject::connect(&window, &TChingform::CenteringMessageRequested, &window,
                   [&window] { ShowCenteringMessage(&window); });
}

}  // namespace reading
