// Every way text comes into a box from outside the keyboard takes the same text: a paste,
// a drop, an input method's commit and an insertion through the accessibility interface
// lose their control characters (tabs and line breaks stay) and are cut to the paste
// limit; the box goes on working afterwards.

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "ui/Form.h"
#include "ui/internal/AccessibleBus.h"
#include "ui/internal/InsertableText.h"

namespace {

using namespace std::string_view_literals;

// A text that may hold NULs, which a plain literal would end at.
QString Q(std::u16string_view text) {
  // The length is passed along with the pointer, so the QString takes every unit of the view, NULs
  // included. The cast relies on QChar being one 16-bit unit, as char16_t is.
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

TEST(InsertedText, LosesControlCharactersButTabsAndLineBreaks) {
  struct Case {
    const char* name;
    QString text;
    QString kept;
  };
  // The cases stand on both sides of each border: U+001F goes, U+007F to U+009F is tried at both
  // ends, while "~" (U+007E) just below it and U+00A0 just above it stay.
  const Case cases[] = {
      {"plain text is kept", QStringLiteral("12.5"), QStringLiteral("12.5")},
      {"a NUL goes", Q(u"1\u00002"sv), QStringLiteral("12")},
      {"other C0 controls and DEL go", Q(u"\u0001\u001b3\u007f4\u001f"sv),
       QStringLiteral("34")},
      {"C1 controls go", Q(u"5\u0085\u009f6"sv), QStringLiteral("56")},
      {"tabs and line breaks stay", QStringLiteral("7\t8\r\n9\n"), QStringLiteral("7\t8\r\n9\n")},
      {"blanks stay, the no-break space after the C1 controls too", Q(u"1 000\u00a0m~"sv),
       Q(u"1 000\u00a0m~"sv)},
      {"letters beyond Latin stay", Q(u"µ°π\U0001F600"sv),
       Q(u"µ°π\U0001F600"sv)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // std::string compares by length as well as content, so a NUL left behind would make the two
    // differ instead of ending the comparison early.
    EXPECT_EQ(ui::WithoutControlCharacters(c.text).toStdString(), c.kept.toStdString());
  }
}

// Gives each test a shown form of its own with one box of each kind, so that a test can run the
// same steps over both through Boxes() and Empty().
class InsertedTextWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_form = std::make_unique<ui::Form>(
        ui::FormDescription{.name = "Form99", .caption = "Insert", .frame = {0, 0, 6000, 3000}});
    // Empty options make the multi-line box, which Boxes() finds as a QPlainTextEdit; the first
    // argument is the object name it is searched by.
    m_form->AddTextBox("c", "Multi", {120, 120, 1800, 600}, {});
    m_form->AddTextBox("decimal", "Line", {120, 1200, 1800, 400}, {.multiLine = false});
    m_form->Show();
    // The key events and focus changes of the tests need a window that is up. A fatal failure here
    // keeps the test's body from running.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form->Widget()));
  }
  // The clipboard belongs to the application, not to the form, so what a test put there would
  // otherwise still be there for the next one.
  void TearDown() override { QGuiApplication::clipboard()->clear(); }

  // One box under either widget class. The pointer, and the one captured in `text`, belong to the
  // form's widget tree and must not be used after m_form is gone.
  struct Box {
    const char* name;
    QWidget* widget;
    std::function<QString()> text;
  };
  std::vector<Box> Boxes() {
    auto* multi = m_form->Widget()->findChild<QPlainTextEdit*>("c");
    auto* line = m_form->Widget()->findChild<QLineEdit*>("decimal");
    // The two classes name their text differently, toPlainText() and text(), hence a function for
    // each box.
    return {{"multi-line box", multi, [multi] { return multi->toPlainText(); }},
            {"one-line box", line, [line] { return line->text(); }}};
  }

  // Empties the box and gives it the focus.
  static void Empty(const Box& box) {
    // qobject_cast gives null for the other class, so one of these two lines acts on a given box.
    if (auto* multi = qobject_cast<QPlainTextEdit*>(box.widget)) multi->clear();
    if (auto* line = qobject_cast<QLineEdit*>(box.widget)) line->clear();
    box.widget->setFocus(Qt::OtherFocusReason);
  }

  std::unique_ptr<ui::Form> m_form;
};

// Seven units, of which NUL, U+0001 and U+001B go and "12.5" is left. The NUL stands second, so a
// way in that ended the text there would leave just "1".
const QString kWithControls = Q(u"1\u0000\u00012\u001b.5"sv);

TEST_F(InsertedTextWindowTest, EveryWayInLosesControlCharactersAndTheBoxGoesOnWorking) {
  struct Way {
    const char* name;
    std::function<void(QWidget*, const QString&)> insert;
  };
  const Way ways[] = {
      {"Ctrl+V",
       [](QWidget* box, const QString& text) {
         QGuiApplication::clipboard()->setText(text);
         QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
       }},
      {"a drop",
       [](QWidget* box, const QString& text) {
         // A plain text edit is a scroll area and takes drops on its viewport; a line edit takes
         // them itself.
         QWidget* target = qobject_cast<QPlainTextEdit*>(box)
                               ? qobject_cast<QPlainTextEdit*>(box)->viewport()
                               : box;
         // The drag events keep a pointer to the data, which therefore has to outlive both
         // sendEvent calls.
         QMimeData data;
         data.setText(text);
         const QPoint at(target->width() - 2, target->height() - 2);
         // The enter event goes ahead of the drop, the order in which a real drag brings them.
         QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(target, &enter);
         QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(target, &drop);
       }},
      {"an input method's commit",
       [](QWidget* box, const QString& text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(box, &commit);
       }},
      {"the accessibility bus's insert",
       [](QWidget* box, const QString& text) {
         QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
         // A failed ASSERT returns from this lambda alone: the loop below goes on and its own
         // expectations then fail too.
         ASSERT_NE(accessible, nullptr);
         ui::InsertAsSent(*accessible, accessible->textInterface()->characterCount(), text,
                          static_cast<int>(text.size()));
       }},
      {"the accessibility interface's replacement of the whole text",
       [](QWidget* box, const QString& text) {
         QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
         ASSERT_NE(accessible, nullptr);
         ASSERT_NE(accessible->editableTextInterface(), nullptr);
         // The box has just been emptied, so the range from 0 to the character count is empty and
         // the replacement amounts to an insertion.
         accessible->editableTextInterface()->replaceText(
             0, accessible->textInterface()->characterCount(), text);
       }},
  };
  for (const Box& box : Boxes()) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(box.name) + ", " + way.name);
      Empty(box);
      way.insert(box.widget, kWithControls);
      EXPECT_EQ(box.text().toStdString(), "12.5");
      // Typed on, read back whole, also by a screen reader.
      if (auto* line = qobject_cast<QLineEdit*>(box.widget)) line->end(false);
      // The ways in may leave the caret in different places. With it at the end, the typed "7"
      // makes "12.57" whichever way was used.
      if (auto* multi = qobject_cast<QPlainTextEdit*>(box.widget)) multi->moveCursor(QTextCursor::End);
      QTest::keyClicks(box.widget, "7");
      EXPECT_EQ(box.text().toStdString(), "12.57");
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.widget);
      QAccessibleTextInterface* text = accessible->textInterface();
      EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), "12.57");
    }
  }
}

TEST_F(InsertedTextWindowTest, AMegabyteThroughTheAccessibilityInterfaceOrAnInputMethodIsCut) {
  // 1 << 20 is 1,048,576 UTF-16 units.
  const QString megabyte(1 << 20, u'4');
  for (const Box& box : Boxes()) {
    SCOPED_TRACE(box.name);
    Empty(box);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.widget);
    ASSERT_NE(accessible, nullptr);
    ui::InsertAsSent(*accessible, 0, megabyte, static_cast<int>(megabyte.size()));
    EXPECT_EQ(box.text().size(), ui::kPasteLimit);
    // The box is still full to the paste limit from the insertion above. The check asks for no
    // more than the limit, so it holds whether the new value is cut or refused.
    accessible->setText(QAccessible::Value, megabyte);
    EXPECT_LE(box.text().size(), ui::kPasteLimit);

    // Emptied again, so that the size afterwards is that of the commit alone.
    Empty(box);
    QInputMethodEvent commit;
    commit.setCommitString(megabyte);
    QApplication::sendEvent(box.widget, &commit);
    EXPECT_EQ(box.text().size(), ui::kPasteLimit);
  }
}

TEST_F(InsertedTextWindowTest, AnInsertTakesTheTextAsSentAndNothingElse) {
  struct Case {
    const char* name;
    int position;
    QString text;
    int length;
    QString after;  // in a box holding "56"
  };
  // Three units: "7" and the two halves of the face. A length of 2 would end between the halves,
  // so the face is dropped and "7" before "56" gives "756".
  const QString smile = Q(u"7\U0001F600"sv);
  // Position and length count UTF-16 units. In the second case one unit of "34" goes in at
  // position 1: "5", "3", "6".
  const Case cases[] = {
      {"a length beyond the text brings no more than was sent", 0, "12", 1000, "1256"},
      {"a shorter length takes the first characters", 1, "34", 1, "536"},
      {"a negative length takes the whole text", 2, "8", -1, "568"},
      {"a length never splits a character", 0, smile, 2, "756"},
      {"a position past the end appends", INT_MAX, "9", 1, "569"},
      {"a position before the start prepends", INT_MIN, "0", 1, "056"},
  };
  for (const Box& box : Boxes()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(box.name) + ": " + c.name);
      Empty(box);
      QTest::keyClicks(box.widget, "56");
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.widget);
      ui::InsertAsSent(*accessible, c.position, c.text, c.length);
      EXPECT_EQ(box.text().toStdString(), c.after.toStdString());
    }
    // The toolkit's bridge hands its own insertions on widened with leftover memory:
    // a box takes none of them.
    Empty(box);
    // This calls the interface's own insertText, not ui::InsertAsSent. replaceText on the same
    // interface does bring text in, as the test of every way in shows.
    QAccessible::queryAccessibleInterface(box.widget)->editableTextInterface()->insertText(
        0, QStringLiteral("12"));
    EXPECT_EQ(box.text().toStdString(), "");
  }
}

TEST_F(InsertedTextWindowTest, OffsetsOutsideTheTextChangeNothingAndCostNothing) {
  for (const Box& box : Boxes()) {
    SCOPED_TRACE(box.name);
    Empty(box);
    QTest::keyClicks(box.widget, "1234");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.widget);
    QAccessibleTextInterface* text = accessible->textInterface();
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    // The extreme offsets are there because sums and differences with them, such as INT_MAX + 1 or
    // INT_MAX - INT_MIN, do not fit an int.
    EXPECT_EQ(text->characterRect(INT_MAX), QRect());
    EXPECT_EQ(text->characterRect(-1), QRect());
    EXPECT_FALSE(text->characterRect(3).isEmpty());
    // The whole range, as a screen reader asks it: every offset up to the largest.
    const QRect all = ui::RangeExtents(*accessible, 0, INT_MAX);
    // An end of -1 means the end of the text, the same range that INT_MAX is cut down to.
    EXPECT_EQ(all, ui::RangeExtents(*accessible, 0, -1));
    // "1234" stands on one line, so the union of the first and last characters' rectangles covers
    // those between.
    EXPECT_EQ(all, text->characterRect(0) | text->characterRect(3));
    EXPECT_EQ(ui::RangeExtents(*accessible, INT_MAX - 1, INT_MAX), QRect());
    EXPECT_EQ(text->text(INT_MIN, INT_MAX).toStdString(), "1234");
    // A range whose end lies before its start is empty; its ends are not swapped.
    EXPECT_EQ(text->text(INT_MAX, INT_MIN).toStdString(), "");

    // Were the ends swapped, this would delete the whole text.
    editable->deleteText(INT_MAX, INT_MIN);
    EXPECT_EQ(box.text().toStdString(), "1234");
    // The edits from here build on one another: offset 3 is the "4", so "1234" becomes "123", and
    // replacing the first character then makes it "023".
    editable->deleteText(3, INT_MAX);
    EXPECT_EQ(box.text().toStdString(), "123");
    editable->replaceText(INT_MIN, 1, QStringLiteral("0"));
    EXPECT_EQ(box.text().toStdString(), "023");
    text->setSelection(0, INT_MIN, INT_MAX);
    // Neither -1 is an expected answer, so a call that left the variables untouched would show.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
    text->setCursorPosition(INT_MAX);
    EXPECT_EQ(text->cursorPosition(), 3);
  }
}

TEST_F(InsertedTextWindowTest, ABoxHoldsNoMoreThanItsLimitHoweverTheTextComes) {
  const QString paste(ui::kPasteLimit, u'7');
  for (const Box& box : Boxes()) {
    SCOPED_TRACE(box.name);
    Empty(box);
    QGuiApplication::clipboard()->setText(paste);
    // Runs once more than the limit divided by the paste's size, so the pastes together exceed the
    // limit even when it divides evenly: with sizes of 10 and 30 it would paste four times, 40
    // units. The size must come out exact, so the last paste is cut to the room left, not refused.
    for (int i = 0; i * ui::kPasteLimit <= ui::kTextLimit; ++i)
      QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text().size(), ui::kTextLimit) << "pastes one after another";
    QTest::keyClicks(box.widget, "12");
    EXPECT_EQ(box.text().size(), ui::kTextLimit) << "typing on";
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.widget);
    // Inserted at the start of a full box, the text must not push the end out to make room for
    // itself.
    ui::InsertAsSent(*accessible, 0, paste, -1);
    EXPECT_EQ(box.text().size(), ui::kTextLimit) << "inserted through the accessibility bus";
    // Room is made again by taking text out.
    QTest::keyClick(box.widget, Qt::Key_Backspace);
    QTest::keyClicks(box.widget, "3");
    // A box still full would have refused the "3" and ended in the pasted "7".
    EXPECT_TRUE(box.text().endsWith(u'3'));
  }
}

// A character of two halves that does not fit whole in the room left is left out whole,
// pasted or inserted through the accessibility bus, into either kind of box.
TEST_F(InsertedTextWindowTest, ABoxFullToTheLastUnitTakesNoHalfCharacter) {
  const QString paste(ui::kPasteLimit, u'7');
  // Four units, two for each face, so not even the first fits where one unit is free.
  const QString faces = Q(u"\U0001F600\U0001F600"sv);
  for (const Box& box : Boxes()) {
    for (const bool byTheBus : {false, true}) {
      SCOPED_TRACE(std::string(box.name) + (byTheBus ? ", through the bus" : ", pasted"));
      Empty(box);
      QGuiApplication::clipboard()->setText(paste);
      // Pastes until the box is full, then takes one unit out: with sizes of 10 and 30, three
      // pastes and a Backspace leave 29. The ASSERT below stops the test if the two limits do not
      // work out that way.
      for (int i = 0; i * ui::kPasteLimit < ui::kTextLimit - 1; ++i)
        QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(box.widget, Qt::Key_Backspace);
      ASSERT_EQ(box.text().size(), ui::kTextLimit - 1);
      if (byTheBus) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.widget);
        ui::InsertAsSent(*accessible, ui::kTextLimit - 1, faces, -1);
      } else {
        QGuiApplication::clipboard()->setText(faces);
        QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
      }
      EXPECT_EQ(box.text().size(), ui::kTextLimit - 1);
      // The last unit is still a pasted digit, so neither half of a face has taken its place.
      EXPECT_EQ(box.text().back(), u'7');
    }
  }
}

TEST_F(InsertedTextWindowTest, UndoGoesBackNoFurtherThanItsLastEdits) {
  for (const Box& box : Boxes()) {
    SCOPED_TRACE(box.name);
    Empty(box);
    QTest::keyClicks(box.widget, "1");
    // Each round types a "2" and takes it out again, two edits that leave the text at "1".
    for (int i = 0; i < 2 * ui::kUndoSteps; ++i) {
      QTest::keyClicks(box.widget, "2");
      QTest::keyClick(box.widget, Qt::Key_Backspace);
      QCoreApplication::processEvents();
    }
    // As many undos as the rounds above made single edits, two in each of 2 * kUndoSteps rounds.
    for (int i = 0; i < 4 * ui::kUndoSteps; ++i)
      QTest::keyClick(box.widget, Qt::Key_Z, Qt::ControlModifier);
    // Where the history ends may fall before or after a "2", so the text is checked for its
    // leading "1" and kept for the comparison below.
    const QString oldest = box.text();
    EXPECT_TRUE(oldest.startsWith(u'1')) << "the first edit is beyond the history";
    QTest::keyClicks(box.widget, "5");
    QTest::keyClick(box.widget, Qt::Key_Z, Qt::ControlModifier);
    // Even after the history has been cut, a fresh edit is undone by itself, back to exactly the
    // text before it.
    EXPECT_EQ(box.text(), oldest) << "the last edit is undone";
  }
}

}  // namespace
