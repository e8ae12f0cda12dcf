// A rich text to be read: it looks exactly as the same label does, takes the focus, and
// gives a screen reader its lines and a caret that the arrow keys move, through real key
// and mouse events.


#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestDoubles.h"
#include "ui/Form.h"

namespace {

using testing_support::Find;
using testing_support::ProcessDeferred;

// Holds one of each structure whose spoken form differs from its markup: paragraphs, list items,
// superscripts and a table row.
constexpr char kHtml[] =
    "<p style=\"margin-top:0px; margin-bottom:6px\">To convert units,</p>"
    "<ul style=\"margin-top:0px; margin-bottom:6px\"><li>Choose a category</li>"
    "<li>Press Enter</li></ul>"
    "<p>e.g. 2 x 10<sup>12</sup> is 2E12.</p>"
    "<table><tr><td>10<sup>3</sup></td><td>kilo</td><td>k</td></tr></table>";
// What kHtml must read as: each paragraph, list item and table row is a line of its own, cells are
// joined by a space, and a superscript is spelled with a caret, so 10<sup>12</sup> reads 10^12.
// The tests take caret offsets from this string; it is plain ASCII, so byte offsets equal
// character offsets.
constexpr char kSpoken[] =
    "To convert units,\nChoose a category\nPress Enter\ne.g. 2 x 10^12 is 2E12.\n10^3 kilo k";

const ui::LabelStyle kStyle{
    .font = {ui::faces::kArial, 8.5}, .opaque = true, .accessibleName = "Help text"};

// A window holding the text, then a default button that counts its presses.
struct TextWindow {
  // Both variants share object name, text and frame; only the kind of control differs.
  explicit TextWindow(bool reading) {
    if (reading)
      form.AddReadingText("Image1", kHtml, {96, 96, 5784, 2400}, kStyle);
    else
      form.AddLabel("Image1", kHtml, {96, 96, 5784, 2400},
                    {.font = kStyle.font, .opaque = true, .richText = true});
    ui::Button ok = form.AddButton("Command2", "OK", {2925, 2700, 1095, 330});
    // The handler keeps this object's address, so a TextWindow must stay where it was built.
    ok.OnClick([this] { ++pressed; });
    form.SetDefaultButton(ok);
    form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    ProcessDeferred();
    text = Find(form, "Image1");
  }
  QAccessibleTextInterface* Text() const {
    return QAccessible::queryAccessibleInterface(text)->textInterface();
  }
  // The line the caret is on. The line's text may carry its newline, hence the trimming; start and
  // end are outputs the call demands and nothing here reads.
  std::string Line() const {
    int start = 0;
    int end = 0;
    QAccessibleTextInterface* reader = Text();
    return reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end)
        .trimmed()
        .toStdString();
  }

  ui::Form form{{"Form16", "Quantora - Help", {0, 0, 6300, 3600}, ui::FrameKind::FixedDialog,
                 true, ui::kWhite}};
  QWidget* text = nullptr;
  int pressed = 0;
};

TEST(ReadingText, LooksExactlyAsTheLabelDoesUntilItHasTheFocus) {
  TextWindow label(false);
  TextWindow reading(true);
  ASSERT_EQ(reading.form.Widget()->focusWidget(), reading.text) << "the first tab stop";
  const QImage focused = reading.text->grab().toImage();
  // The focus mark is part of the picture, so the focus must go before the comparison with the
  // label.
  reading.text->clearFocus();
  const QImage unfocused = reading.text->grab().toImage();
  EXPECT_EQ(unfocused, label.text->grab().toImage());
  EXPECT_NE(focused, unfocused) << "the focus mark";
}

TEST(ReadingText, GivesAScreenReaderItsLinesAsTheyReadWithACaretOnReadOnlyText) {
  TextWindow window(true);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.text);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::EditableText);
  EXPECT_TRUE(accessible->state().readOnly);
  EXPECT_TRUE(accessible->state().multiLine);
  EXPECT_TRUE(accessible->state().focused);
  EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), "Help text");
  QAccessibleTextInterface* text = window.Text();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), kSpoken);
  EXPECT_EQ(text->cursorPosition(), 0);
  EXPECT_EQ(window.Line(), "To convert units,");
  // Its lines stand where they are drawn, one below the other.
  const QRect first = text->characterRect(0);
  const QRect second = text->characterRect(static_cast<int>(std::string(kSpoken).find("Choose")));
  EXPECT_FALSE(first.isEmpty());
  EXPECT_GT(second.top(), first.bottom() - 1);
  EXPECT_EQ(text->offsetAtPoint(second.center()), std::string(kSpoken).find("Choose"));

  // Past the end, a screen reader is answered with the last line; the text has one run of
  // attributes, the whole of it, and no selection.
  const int count = text->characterCount();
  EXPECT_EQ(text->characterRect(count + 10), text->characterRect(count));
  int start = -1;
  int end = -1;
  text->attributes(5, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, count);
  start = end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, 0);
  EXPECT_EQ(text->selectionCount(), 0);
}

// Where a line stands follows the text's width: narrowed, the first paragraph wraps, and
// every line stays within the text, below the one before it; a text made that narrow from
// the start has its lines in the same places.
TEST(ReadingText, ItsLinesStandWhereTheyAreDrawnAtEveryWidth) {
  const auto places = [](TextWindow& window) {
    QAccessibleTextInterface* text = window.Text();
    const std::string spoken = kSpoken;
    std::vector<QRect> lines;
    for (std::size_t at = 0; at != std::string::npos; at = spoken.find('\n', at + 1)) {
      const int offset = static_cast<int>(at == 0 ? 0 : at + 1);
      const QRect global = text->characterRect(offset);
      lines.emplace_back(window.text->mapFromGlobal(global.topLeft()), global.size());
    }
    return lines;
  };
  TextWindow wide(true);
  const std::vector<QRect> before = places(wide);
  constexpr int kNarrow = 70;  // "To convert units," needs about half again as much
  wide.text->resize(kNarrow, wide.text->height());
  const std::vector<QRect> narrowed = places(wide);
  EXPECT_GT(narrowed.front().height(), before.front().height()) << "the first line wraps";
  for (std::size_t i = 0; i < narrowed.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_LE(narrowed[i].right(), kNarrow);
    if (i > 0) {
      EXPECT_GT(narrowed[i].top(), narrowed[i - 1].bottom());
    }
  }
  TextWindow narrow(true);
  narrow.text->resize(kNarrow, narrow.text->height());
  EXPECT_EQ(places(narrow), narrowed);

  // A larger font at the same width, the lines lower down and taller; the same font again,
  // the places of before.
  TextWindow larger(true);
  QFont font = larger.text->font();
  const QFont own = font;
  font.setPointSizeF(font.pointSizeF() * 2);
  larger.text->setFont(font);
  const std::vector<QRect> enlarged = places(larger);
  EXPECT_GT(enlarged.back().bottom(), before.back().bottom());
  EXPECT_GT(enlarged.front().height(), before.front().height());
  larger.text->setFont(own);
  EXPECT_EQ(places(larger), before);
}

// A new text is read as it now stands, at the same width and in the same font.
TEST(ReadingText, ANewTextIsReadAsItNowStands) {
  TextWindow window(true);
  auto* label = qobject_cast<QLabel*>(window.text);
  ASSERT_NE(label, nullptr);
  label->setText(QStringLiteral("<p>one</p><p>two</p>"));
  QAccessibleTextInterface* text = window.Text();
  EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "one\ntwo");

  // An empty text has no line: nothing to stand at, and the arrow keys are the window's.
  label->setText(QString());
  EXPECT_EQ(text->characterCount(), 0);
  EXPECT_TRUE(text->characterRect(0).isEmpty());
  QTest::keyClick(window.text, Qt::Key_Down);
  EXPECT_EQ(text->cursorPosition(), 0);
  window.text->repaint();
}

// What the caret's moves tell a screen reader is heard in the end-to-end tests: offscreen,
// no screen reader listens, and the toolkit tells nobody.
TEST(ReadingText, TheArrowKeysMoveTheCaretByLineWordAndCharacter) {
  TextWindow window(true);
  const std::string spoken = kSpoken;
  const auto at = [&](const char* text) { return static_cast<int>(spoken.find(text)); };
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int caret;
    const char* line;
  };
  const Step steps[] = {
      {Qt::Key_Down, Qt::NoModifier, at("Choose"), "Choose a category"},
      {Qt::Key_Down, Qt::NoModifier, at("Press"), "Press Enter"},
      {Qt::Key_Up, Qt::NoModifier, at("Choose"), "Choose a category"},
      {Qt::Key_Up, Qt::NoModifier, 0, "To convert units,"},
      {Qt::Key_Up, Qt::NoModifier, 0, "To convert units,"},
      {Qt::Key_Down, Qt::NoModifier, at("Choose"), "Choose a category"},
      {Qt::Key_Right, Qt::ControlModifier, at("a category"), "Choose a category"},
      {Qt::Key_Left, Qt::NoModifier, at(" a category"), "Choose a category"},
      {Qt::Key_End, Qt::ControlModifier, static_cast<int>(spoken.size()), "10^3 kilo k"},
      {Qt::Key_Down, Qt::NoModifier, static_cast<int>(spoken.size()), "10^3 kilo k"},
      {Qt::Key_Home, Qt::NoModifier, at("10^3"), "10^3 kilo k"},
      {Qt::Key_PageUp, Qt::NoModifier, 0, "To convert units,"},
      {Qt::Key_End, Qt::NoModifier, at("\n"), "To convert units,"},
      {Qt::Key_Right, Qt::NoModifier, at("Choose"), "Choose a category"},
      {Qt::Key_Home, Qt::ControlModifier, 0, "To convert units,"},
      {Qt::Key_Left, Qt::NoModifier, 0, "To convert units,"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.line);
    QTest::keyClick(window.text, step.key, step.modifiers);
    EXPECT_EQ(window.Text()->cursorPosition(), step.caret);
    EXPECT_EQ(window.Line(), step.line);
  }
}

TEST(ReadingText, EnterAndTabAreTheWindowsAndAClickPutsTheCaretOnItsLine) {
  TextWindow window(true);
  QTest::keyClick(window.text, Qt::Key_Return);
  EXPECT_EQ(window.pressed, 1) << "Enter presses the default button";
  QAccessibleTextInterface* text = window.Text();
  const int press = static_cast<int>(std::string(kSpoken).find("Press"));
  // characterRect answers in screen coordinates, while mouseClick wants the widget's own.
  QTest::mouseClick(window.text, Qt::LeftButton, {},
                    window.text->mapFromGlobal(text->characterRect(press).center()));
  EXPECT_EQ(window.Line(), "Press Enter");
  // Tab must leave the text for the button.
  QTest::keyClick(window.text, Qt::Key_Tab);
  EXPECT_EQ(window.form.Widget()->focusWidget(), Find(window.form, "Command2"));
}

}  // namespace
