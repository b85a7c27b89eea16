// The real window system behind the seam: boxes and hints as the user sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QInputDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/application.h"
#include "platform/qt_ui.h"
#include "support/qt_app.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// Finds the tool tip window by its class name among the top-level widgets, and returns null when
// none is showing.
QWidget* VisibleToolTip() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->inherits("QTipLabel") && widget->isVisible()) return widget;
  }
  return nullptr;
}

// Shorter than the screen is wide, so the tool tip would not wrap on its own.
TEST(QtUiTest, AHintOfSeveralSentencesWraps) {
  const QString hint =
      "Casts both the primary and secondary hexagrams, producing a complete reading. This is the normal mode.";
  QWidget widget;
  widget.setToolTip(hint);
  widget.show();
  // Hints are switched on here and off again at the end, so later tests start with them off.
  SetHintsEnabled(true);
  // Sends a tool tip event directly, at a point inside the widget, instead of waiting for the
  // hover delay.
  QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(&widget, &event);
  QWidget* tip = VisibleToolTip();
  ASSERT_NE(tip, nullptr);
  // This guards the premise: the hint fits on one screen-wide line, so any wrapping comes from the
  // code under test.
  ASSERT_LT(tip->fontMetrics().horizontalAdvance(hint), tip->screen()->geometry().width());
  // Narrower than the unwrapped text and taller than two lines of text means the hint was wrapped.
  EXPECT_LT(tip->width(), tip->fontMetrics().horizontalAdvance(hint));
  EXPECT_GT(tip->height(), 2 * tip->fontMetrics().height());
  SetHintsEnabled(false);
}

TEST(QtUiTest, AnInputBoxShowsItsWholeCaption) {
  const QString title = "Enter the message to show before each cast";
  int width = 0;
  // GetText blocks in a modal box. A timer queued before the call inspects and cancels the box
  // from inside that box's event loop.
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    width = box->width();
    box->reject();
  });
  QtUi ui;
  EXPECT_FALSE(ui.GetText(nullptr, title, "Message:", "").has_value());
  // The box must be more than 60 pixels wider than the caption text alone.
  EXPECT_GT(width, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 60);
}

// Each "\n" adds two to the length: "a\nb" gives 4, and so does "\n\n".
TEST(FileTextLength, CountsLineBreaksTwice) {
  EXPECT_EQ(FileTextLength(""), 0);
  EXPECT_EQ(FileTextLength("why"), 3);
  EXPECT_EQ(FileTextLength("a\nb"), 4);
  EXPECT_EQ(FileTextLength("\n\n"), 4);
}

// The registered browser is the desktop entry that the user's mimeapps.list
// names for http addresses, found among the data folders' applications.
TEST(QtUiTest, TheBrowserCommandIsTheRegisteredDesktopEntrysExecLine) {
  testing_support::TempDir dir;
  const std::filesystem::path config = dir.path() / "config", data = dir.path() / "data";
  std::filesystem::create_directories(data / "applications");
  std::filesystem::create_directories(config);
  // All four XDG variables point into the temporary tree, so only the files written below are
  // read.
  for (const auto& [name, value] : {std::pair{"XDG_CONFIG_HOME", config}, std::pair{"XDG_CONFIG_DIRS", config},
                                    std::pair{"XDG_DATA_HOME", data}, std::pair{"XDG_DATA_DIRS", data}}) {
    qputenv(name, QByteArray::fromStdString(value.string()));
  }
  QtUi ui;
  // With no mimeapps.list yet, an empty command comes back.
  EXPECT_EQ(ui.BrowserCommand(), "");
  // gone.desktop has no file, so the next listed entry, web.desktop, must be used. The text/html
  // association in the other section must not be.
  testing_support::WriteAll((config / "mimeapps.list").string(),
                            "[Added Associations]\ntext/html=other.desktop\n"
                            "[Default Applications]\nx-scheme-handler/http=gone.desktop;web.desktop;\n");
  testing_support::WriteAll((data / "applications" / "web.desktop").string(),
                            "[Desktop Entry]\nName=Web\nExec=/opt/web/browse --new %u\n[Desktop Action x]\nExec=no\n");
  // Only the Exec line of the [Desktop Entry] group is taken, not the one under the action group.
  EXPECT_EQ(ui.BrowserCommand(), "/opt/web/browse --new %u");
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) qunsetenv(name);
}

}  // namespace
}  // namespace platform
