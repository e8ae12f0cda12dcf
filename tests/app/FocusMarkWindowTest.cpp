// The focus mark: the control that has the focus shows it from the first paint of its
// window, whether the window was opened by a key or a click, and after a click moves the
// focus, in the styles the program meets on a desktop. Every kind of control marks it
// so that it is seen at a glance: each pixel the mark changes stands out 3:1 from what
// it replaces, and the mark frames the control or its caption; a box shows its selection
// so, and only while it has the focus. tests/CMakeLists.txt runs these again at scale
// 1.5 and 144 dpi.

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/WindowRegistry.h"
#include "support/DesktopTheme.h"
#include "support/Rendered.h"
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

// A look a desktop gives the program: a style, and Qt's own colours or a dark scheme.
struct Look {
  const char* style;
  bool dark;
};

std::string NameOf(const Look& look) { return std::string(look.style) + (look.dark ? "Dark" : ""); }
void PrintTo(const Look& look, std::ostream* out) { *out << NameOf(look); }

// The dark scheme for the test's span, or the colours as they are.
class Colours {
 public:
  explicit Colours(bool dark) {
    if (dark)
      m_theme = std::make_unique<testing_support::DesktopTheme>(testing_support::DarkerScheme(),
                                                                QApplication::font());
  }

 private:
  std::unique_ptr<testing_support::DesktopTheme> m_theme;
};

class FocusMarkTest : public ::testing::TestWithParam<Look> {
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

  Style m_style{GetParam().style};
  Colours m_colours{GetParam().dark};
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

QImage Shown(QWidget* control) {
  return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

Looks FocusedAndNot(QWidget* control) {
  Looks looks;
  looks.focused = Shown(control);
  control->clearFocus();
  looks.unfocused = Shown(control);
  return looks;
}

// What the focus changes of a control's pixels, in device pixels.
struct Mark {
  QRect bounds;          // of the pixels that change
  int changed = 0;
  int faint = 0;         // of them, those that stand out less than 3:1
  double faintest = 21;  // the least contrast of a changed pixel with what it replaces
};

// `counts(before)` says which pixels count: all, or those of the background.
template <typename Counts>
Mark MarkOf(const Looks& looks, Counts counts) {
  Mark mark;
  const QImage& a = looks.focused;
  const QImage& b = looks.unfocused;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      const QRgb now = a.pixel(x, y);
      const QRgb before = b.pixel(x, y);
      if (now == before || !counts(before)) continue;
      const double contrast = testing_support::Contrast(now, before);
      ++mark.changed;
      mark.bounds |= QRect(x, y, 1, 1);
      mark.faintest = std::min(mark.faintest, contrast);
      if (contrast < 3.0) ++mark.faint;
    }
  }
  return mark;
}

Mark MarkOf(const Looks& looks) {
  return MarkOf(looks, [](QRgb) { return true; });
}

std::string Describe(const Mark& mark) {
  std::ostringstream out;
  out << mark.changed << " pixels changed within " << mark.bounds.width() << "x"
      << mark.bounds.height() << ", " << mark.faint << " of them fainter than 3:1 (the faintest "
      << mark.faintest << ":1)";
  return out.str();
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

// Every kind of control that takes the focus, each where it stands on a background of its
// window's or of the desktop's: each pixel the mark changes, it changes by 3:1 at least,
// and it frames what it marks: most of the control's width, or of a reading text the
// line being read, and a caption's height.
TEST_P(FocusMarkTest, EveryKindOfControlsMarkStandsOutFromWhatItReplaces) {
  struct Case {
    WindowId window;
    const char* control;
    bool framesALine = false;
  };
  const Case cases[] = {
      {WindowId::MainMenu, "Command13"},    // a push button, two lines of caption
      {WindowId::Calculator, "Number(7)"},  // a small one
      {WindowId::Calculator, "Operator(4)"},  // the default button
      {WindowId::Calculator, "Command2"},   // a low one, its caption in italics
      {WindowId::Calculator, "Command7"},   // pi, in a font of its own
      {WindowId::Settings, "HScroll1"},     // the scroll bar
      {WindowId::Settings, "Check1"},       // a check box on teal
      {WindowId::Settings, "Command1"},     // the default button, beside OK
      {WindowId::Help, "Image1", true},          // a reading text, white
      {WindowId::SIPrefixes, "Picture1", true},  // another
      {WindowId::StartScreen, "Command1"},  // on the stone picture's window
  };
  for (const Case& c : cases) {
    QWidget* window = Open(c.window);
    SCOPED_TRACE(window->objectName().toStdString() + "." + c.control);
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.control));
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(window->focusWidget(), control);
    const Mark mark = MarkOf(FocusedAndNot(control));
    SCOPED_TRACE(Describe(mark));
    const double ratio = control->devicePixelRatioF();
    const int line = control->fontMetrics().height();
    EXPECT_EQ(mark.faint, 0) << "the mark is faint against what it replaces";
    EXPECT_GE(mark.bounds.width(), (c.framesALine ? 4 * line : control->width() / 2) * ratio)
        << "the mark is narrow";
    EXPECT_GE(mark.bounds.height(), line * ratio * 0.75) << "the mark is low";
  }
}

// A box shows its focus by its selection, entered by Tab, and by its caret: each stands
// out 3:1 from the box's background. It shows neither once the focus has gone on, and
// its selection again when Tab brings the focus back.
TEST_P(FocusMarkTest, ABoxShowsItsSelectionOnlyWhileItHasTheFocus) {
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);  // a caret that does not blink, for the pictures
  struct Case {
    WindowId window;
    const char* box;
    const char* before;  // the control that Tab leaves for the box
    const char* text;
  };
  const Case cases[] = {
      {WindowId::Length, "c(1)", "c(0)", "12.5"},       // the desktop's colours
      {WindowId::Settings, "decimal", "HScroll1", "8"},  // teal, and one line
  };
  for (const Case& c : cases) {
    QWidget* window = Open(c.window);
    SCOPED_TRACE(c.box);
    auto* box = window->findChild<QWidget*>(QString::fromLatin1(c.box));
    auto* before = window->findChild<QWidget*>(QString::fromLatin1(c.before));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(before, nullptr);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, c.text);
    before->setFocus(Qt::MouseFocusReason);
    const QImage plain = Shown(box);
    const QRgb background = testing_support::CommonestColour(plain, plain.rect());

    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), box);
    const QImage selected = Shown(box);
    const Mark selection =
        MarkOf({selected, plain}, [background](QRgb was) { return was == background; });
    SCOPED_TRACE("the selection: " + Describe(selection));
    EXPECT_GT(selection.changed, 0) << "Tab shows no selection";
    EXPECT_EQ(selection.faint, 0);

    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_NE(window->focusWidget(), box);
    EXPECT_EQ(Shown(box), plain) << "the box keeps showing its selection or caret";

    QTest::keyClick(window->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(window->focusWidget(), box);
    EXPECT_EQ(Shown(box), selected) << "Shift+Tab back shows the selection again";

    // Clicked into, it shows its caret.
    before->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    ASSERT_EQ(window->focusWidget(), box);
    const Mark caret = MarkOf({Shown(box), plain});
    SCOPED_TRACE("the caret: " + Describe(caret));
    EXPECT_GT(caret.changed, 0) << "no caret shows";
    EXPECT_EQ(caret.faint, 0);
  }
  QApplication::setCursorFlashTime(flashTime);
}

INSTANTIATE_TEST_SUITE_P(Looks, FocusMarkTest,
                         ::testing::Values(Look{"Fusion", false}, Look{"Windows", false},
                                           Look{"Fusion", true}, Look{"Windows", true}),
                         [](const auto& look) { return NameOf(look.param); });

}  // namespace
