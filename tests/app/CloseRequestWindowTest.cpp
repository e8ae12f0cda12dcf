// A window without a close box, closed by a window manager that offers to close it
// anyway (openbox draws a close button on every window, Alt+F4 asks the same): the
// request does what the window's OK does, no more and no less.

#include <QAbstractButton>
#include <QCheckBox>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "support/TestDoubles.h"

namespace {

using app::WindowId;
using testing_support::Find;

class CloseRequestTest : public ::testing::Test {
 protected:
  QWidget* Window(WindowId id) { return m_registry.FormOf(id)->Widget(); }
  static void Settle() {
    testing_support::ProcessDeferred();
    QTest::qWait(0);
  }

  testing_support::TemporaryCurrentDirectory m_directory;
  testing_support::RecordingMessageBox m_messages;
  testing_support::MemoryClipboard m_clipboard;
  app::WindowRegistry m_registry{{m_messages, m_clipboard, [] {}}};
};

TEST_F(CloseRequestTest, OnTheSettingsWindowAppliesTheChoiceClosesItAndShowsTheMainMenu) {
  m_registry.Open(WindowId::Settings);
  ui::Form& form = *m_registry.FormOf(WindowId::Settings);
  Find<QScrollBar>(form, "HScroll1")->setValue(3);
  Find<QCheckBox>(form, "Check1")->setChecked(true);

  EXPECT_FALSE(Window(WindowId::Settings)->close()) << "refused as a close, taken as OK";
  Settle();
  EXPECT_FALSE(m_registry.IsOpen(WindowId::Settings));
  EXPECT_TRUE(m_registry.IsOpen(WindowId::MainMenu));
  EXPECT_EQ(m_registry.DisplaySettings().Pattern, "0.000E-");
  EXPECT_EQ(m_registry.DisplaySettings().ScientificFlag, 0) << "OK stores no flag";
  EXPECT_FALSE(std::filesystem::exists("settings.qu")) << "OK writes no file";
}

TEST_F(CloseRequestTest, TwoRequestsInARowActOnce) {
  m_registry.Open(WindowId::StartScreen);
  QWidget* start = Window(WindowId::StartScreen);
  start->close();
  start->close();
  Settle();
  EXPECT_FALSE(m_registry.IsOpen(WindowId::StartScreen));
  EXPECT_TRUE(m_registry.IsOpen(WindowId::MainMenu));
  EXPECT_EQ(m_registry.DisplaySettings().Pattern, "0.00000") << "the settings were loaded";
}

}  // namespace
