// The system message box: wide enough for its title as a window manager shows it.

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <string_view>

#include <gtest/gtest.h>

#include "ui/Dialogs.h"
#include "ui/internal/WindowManagerHints.h"

namespace {

TEST(SystemMessageBox, IsWideEnoughForItsTitleBesideTheTitleBarButtons) {
  struct Case {
    const char* name;
    const char* prompt;
    const char* title;
  };
  const Case cases[] = {
      {"division by zero", "Can't divide by zero", "Calculator"},
      {"a short prompt under a long title", "No", "Quantora - Settings of the display"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int width = 0;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      width = box->width();
      shownTitle = box->windowTitle();
      box->accept();
    });
    ui::SystemMessageBox().Show(c.prompt, ui::MessageStyle::Exclamation, c.title);
    EXPECT_EQ(shownTitle, QString::fromLatin1(c.title));
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The title in bold, an icon and three buttons of about the title bar's height.
    EXPECT_GE(width, metrics.horizontalAdvance(shownTitle) + 4 * 2 * metrics.height());
  }
}

// The X resources are any client's to write: whatever they hold, the title's room is
// reckoned from a number or from none.
TEST(SystemMessageBox, ReadsTheWindowManagersDpiFromTheXResourcesOnlyWhereItIsANumber) {
  struct Case {
    const char* name;
    std::string_view resources;
    double dpi;
  };
  const Case cases[] = {
      {"as a desktop writes it", "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 144},
      {"blanks and no line end", "Xft.dpi: 120.5", 120.5},
      {"missing", "Xft.hinting:\t1\n", 0},
      {"another resource that begins alike", "Xft.dpiScale:\t2\n", 0},
      {"empty", "Xft.dpi:\n", 0},
      {"not a number", "Xft.dpi:\tlarge\n", 0},
      {"not positive", "Xft.dpi:\t-96\nXft.dpi:\t0\n", 0},
      {"infinite", "Xft.dpi:\tinf\n", 0},
      {"a later line that is right", "Xft.dpi:\tx\nXft.dpi:\t96\n", 96},
      {"a NUL within", std::string_view("Xft.dpi:\t9\0" "6\n", 12), 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::XResourceNumber(c.resources, "Xft.dpi"), c.dpi);
  }
}

}  // namespace
