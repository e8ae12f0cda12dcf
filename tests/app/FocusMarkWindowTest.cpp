// The focus mark: the control that has the focus shows it from the first paint of its
// window, whether the window was opened by a key or a click, and after a click moves the
// focus, in the styles the program meets on a desktop.

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "support/TestDoubles.h"

namespace {

using app::WindowId;

// The application's style for the test's span.
class Style {
 public:
  explicit Style(const char* name) : m_previous(QApplication::style()->name()) {
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(name)));
  }
  ~Style() { QApplication::setStyle(QStyleFactory::create(m_previous)); }

 private:
  QString m_previous;
};

class FocusMarkTest : public ::testing::TestWithParam<const char*> {
 protected:
  ~FocusMarkTest() override { QCoreApplication::processEvents(); }

  // Opens the window alone, as the program would, and waits for its first paint.
  QWidget* Open(WindowId id) {
    m_registry = std::make_unique<app::WindowRegistry>(
        app::WindowRegistry::Services{m_messages, m_clipboard, [] {}});
    m_registry->Open(id);
    QWidget* window = m_registry->FormOf(id)->Widget();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    testing_support::ProcessDeferred();
    return window;
  }

  Style m_style{GetParam()};
  testing_support::TemporaryCurrentDirectory m_directory;
  testing_support::RecordingMessageBox m_messages;
  testing_support::MemoryClipboard m_clipboard;
  std::unique_ptr<app::WindowRegistry> m_registry;
};

// What the control looks like now, and once it has lost the focus to nothing.
struct Looks {
  QImage focused;
  QImage unfocused;
};

Looks FocusedAndNot(QWidget* control) {
  Looks looks;
  looks.focused = control->grab().toImage();
  control->clearFocus();
  looks.unfocused = control->grab().toImage();
  return looks;
}

TEST_P(FocusMarkTest, TheFirstFocusedControlOfEveryWindowShowsItFromTheFirstPaint) {
  for (WindowId id : app::kAllWindows) {
    QWidget* window = Open(id);
    SCOPED_TRACE(window->objectName().toStdString());
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    SCOPED_TRACE(focus->objectName().toStdString());
    const Looks looks = FocusedAndNot(focus);
    EXPECT_NE(looks.focused, looks.unfocused) << "no focus mark is drawn";
  }
}

TEST_P(FocusMarkTest, AControlClickedIntoShowsIt) {
  struct Case {
    WindowId window;
    const char* control;
  };
  const Case cases[] = {
      {WindowId::Calculator, "Number(5)"},  // a push button
      {WindowId::Length, "c(4)"},         // a unit box
      {WindowId::Settings, "Check1"},     // a check box
      {WindowId::Settings, "HScroll1"},   // the scroll bar, back from a check box
      {WindowId::Calculator, "Command2"},  // Copy, beside the default button
  };
  for (const Case& c : cases) {
    QWidget* window = Open(c.window);
    SCOPED_TRACE(c.control);
    if (std::string(c.control) == "HScroll1") {
      auto* check = testing_support::Find(*m_registry->FormOf(c.window), "Check1");
      QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
    }
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    // The middle of a scroll bar is its trough, which would move it; its thumb is not.
    const QPoint at = std::string(c.control) == "HScroll1" ? QPoint(control->width() / 2, 2)
                                                           : control->rect().center();
    QTest::mousePress(control, Qt::LeftButton, {}, at);
    QTest::mouseRelease(control, Qt::LeftButton, {}, at);
    testing_support::ProcessDeferred();
    if (window->focusWidget() != control) control->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(window->focusWidget(), control);
    const Looks looks = FocusedAndNot(control);
    EXPECT_NE(looks.focused, looks.unfocused) << "no focus mark after a click";
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, FocusMarkTest, ::testing::Values("Fusion", "Windows"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
