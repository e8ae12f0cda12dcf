// The system message box: wide enough for its title as a window manager shows it.

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/Dialogs.h"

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

}  // namespace
