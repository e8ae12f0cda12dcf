// Save Settings changes nothing on show, so the window says it saved to a screen reader;
// a save that fails says why in a message box instead. Driven by real key events.

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "settings/DisplaySettings.h"
#include "settings/SettingsWindow.h"
#include "support/ReadingAids.h"
#include "support/TestDoubles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Find;
using testing_support::ProcessDeferred;

class SettingsAnnouncementTest : public ::testing::Test {
 protected:
  ~SettingsAnnouncementTest() override {
    if (m_form) m_form->OnClosed({});
    QCoreApplication::processEvents();
  }

  void OpenAndPressEnter() {
    testing_support::OpenOnFreshForm(m_window, m_form, m_open);
    ProcessDeferred();
    QWidget* focus = m_form->Widget()->focusWidget();
    ASSERT_EQ(focus, Find<QScrollBar>(*m_form, "HScroll1"));
    QTest::keyClick(focus, Qt::Key_Return);  // Save Settings, the default button
    ProcessDeferred();
  }

  std::string Told() { return testing_support::Announced(Find(*m_form, "Announcer")); }

  testing_support::TemporaryCurrentDirectory m_directory;
  settings::DisplaySettings m_settings;
  testing_support::RecordingMessageBox m_messages;
  testing_support::RecordingShell m_shell;
  settings::SettingsWindow m_window{m_settings, m_messages, m_shell};
  std::unique_ptr<ui::Form> m_form;
  bool m_open = false;
};

TEST_F(SettingsAnnouncementTest, SaveSettingsSaysItSaved) {
  OpenAndPressEnter();
  EXPECT_TRUE(fs::exists("settings.qu"));
  EXPECT_TRUE(m_messages.shown.empty());
  EXPECT_EQ(Told(), "Settings saved");
  EXPECT_TRUE(m_open);
}

TEST_F(SettingsAnnouncementTest, AFailedSaveSaysSoInItsMessageAlone) {
  fs::create_directory("settings.qu");
  OpenAndPressEnter();
  EXPECT_EQ(m_messages.shown.size(), 1u);
  EXPECT_EQ(Told(), "");
}

}  // namespace
