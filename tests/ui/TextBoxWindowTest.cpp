// Selecting and reading the values in text boxes, through real boxes on a real Form with
// real mouse events: what a double- and a triple-click select, and how a value that does
// not fit its box can still be read whole.

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/ReadingAids.h"
#include "support/TestDoubles.h"
#include "ui/Form.h"
#include "ui/internal/TextBoxes.h"

namespace {

using testing_support::AccessibleDescription;
using testing_support::ShownToolTip;

// Exposes where the line edit draws its caret, to click at a given character.
class ProbedLineBox : public ui::LineBoxWidget {
 public:
  using ui::LineBoxWidget::LineBoxWidget;
  QPoint MiddleOfCharacter(int index) {
    setCursorPosition(index);
    const QPoint left = cursorRect().center();
    setCursorPosition(index + 1);
    return QPoint((left.x() + cursorRect().center().x()) / 2, left.y());
  }
};

class TextBoxTest : public ::testing::Test {
 protected:
  TextBoxTest() { Build(); }

  // A fresh window: clicks on the last one are forgotten.
  void Build() {
    m_form.reset();
    m_form = std::make_unique<ui::Form>(
        ui::FormDescription{.name = "Form1", .caption = "Boxes", .frame = {0, 0, 6000, 3000}});
    m_handle = m_form->AddTextBox("c(0)", "Feet", {120, 120, 2412, 360},
                                  {.font = {ui::faces::kTimesNewRoman, 10.2}});
    m_lineHandle = m_form->AddTextBox("decimal", "Decimal places", {120, 720, 2412, 384},
                                      {.font = {ui::faces::kTimesNewRoman, 12},
                                       .multiLine = false});
    m_box = testing_support::Find<QPlainTextEdit>(*m_form, "c(0)");
    m_line = new ProbedLineBox(m_form->Widget());
    m_line->setGeometry(8, 100, 160, 26);
    m_form->Show();
  }

  std::unique_ptr<ui::Form> m_form;
  ui::TextBox m_handle;
  ui::TextBox m_lineHandle;
  QPlainTextEdit* m_box = nullptr;
  ProbedLineBox* m_line = nullptr;
};

// What a double-click in the middle of a character selects, in either kind of box.
TEST_F(TextBoxTest, DoubleClickSelectsTheWholeNumberUnderThePointer) {
  struct Case {
    const char* name;
    const char* text;
    int character;
    const char* selected;
  };
  const Case cases[] = {
      {"a digit after the point", "3.60000", 4, "3.60000"},
      {"the point itself", "3.60000", 1, "3.60000"},
      {"the sign of a negative exponent", "1.5E-07", 4, "1.5E-07"},
      {"the letter of a positive exponent", "1.5E+07", 3, "1.5E+07"},
      {"a lowercase exponent without sign", "2e12", 3, "2e12"},
      {"the sign before the number", "-2.5", 0, "-2.5"},
      {"a number after the blank Clear leaves", " 25", 2, "25"},
      {"the second of two numbers", "12 34.5", 6, "34.5"},
      {"a number that runs into letters", "12abc", 0, "12"},
      {"an E with no digits after it is no exponent", "1.5E", 1, "1.5"},
      {"letters alone: the toolkit's own word", "12 abc", 4, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();  // else the first click could make a triple-click with the last case's
    {
      SCOPED_TRACE("multi-line box");
      m_handle.SetText(c.text);
      testing_support::DoubleClickCharacter(m_box, c.character);
      EXPECT_EQ(m_box->textCursor().selectedText().toStdString(), c.selected);
    }
    {
      SCOPED_TRACE("one-line box");
      m_line->setText(QString::fromUtf8(c.text));
      testing_support::MultiClick(m_line, m_line->MiddleOfCharacter(c.character));
      EXPECT_EQ(m_line->selectedText().toStdString(), c.selected);
    }
  }
}

// Typing after a double-click replaces the number, and a hand that moves a pixel while
// the button is still down keeps the whole number selected.
TEST_F(TextBoxTest, WhatTheDoubleClickChoseSurvivesAJitterAndIsReplacedByTyping) {
  m_handle.SetText("1.5E-07");
  const QPoint at = testing_support::MiddleOfCharacter(m_box, 2);
  QWidget* viewport = m_box->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, {}, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  QTest::mousePress(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseMove(viewport, at + QPoint(1, 1));
  EXPECT_EQ(m_box->textCursor().selectedText().toStdString(), "1.5E-07") << "while held";
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at + QPoint(1, 1));
  EXPECT_EQ(m_box->textCursor().selectedText().toStdString(), "1.5E-07") << "released";

  QTest::keyClicks(m_box, QStringLiteral("42"));
  EXPECT_EQ(m_box->toPlainText().toStdString(), "42");
}

// Dragging on from a double-click extends the number it chose, from its far end, and back
// over the number selects the number again, the caret at its start.
TEST_F(TextBoxTest, DraggingOnFromADoubleClickExtendsTheNumberItChose) {
  m_handle.SetText("x 12.5 y 7");
  const auto pointAt = [&](int position) {
    QTextCursor cursor(m_box->document());
    cursor.setPosition(position);
    return m_box->cursorRect(cursor).center();
  };
  const QPoint at = testing_support::MiddleOfCharacter(m_box, 3);
  QWidget* viewport = m_box->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, {}, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  QTest::mousePress(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  struct Step {
    const char* to;
    QPoint point;
    const char* selected;
    int caret;
  };
  const Step steps[] = {
      {"the end of the text", pointAt(10), "12.5 y 7", 10},
      {"the start of the text", pointAt(0), "x 12.5", 0},
      {"inside the number", testing_support::MiddleOfCharacter(m_box, 4), "12.5", 2},
      {"the number's own end", pointAt(6), "12.5", 2},
      {"the number's own start", pointAt(2), "12.5", 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.to);
    QTest::mouseMove(viewport, step.point);
    EXPECT_EQ(m_box->textCursor().selectedText().toStdString(), step.selected);
    EXPECT_EQ(m_box->textCursor().position(), step.caret);
  }
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointAt(2));
  EXPECT_EQ(m_box->textCursor().selectedText().toStdString(), "12.5") << "released";
}

// A click soon after a double-click but away from it is a click of its own: the caret goes
// there and nothing is selected.
TEST_F(TextBoxTest, AClickAwayFromADoubleClickIsNoTripleClick) {
  m_handle.SetText("12.5 and 3");
  testing_support::DoubleClickCharacter(m_box, 1);
  ASSERT_EQ(m_box->textCursor().selectedText().toStdString(), "12.5");
  const QPoint away = testing_support::MiddleOfCharacter(m_box, 9);
  ASSERT_GT((away - testing_support::MiddleOfCharacter(m_box, 1)).manhattanLength(),
            QApplication::startDragDistance());
  QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, away);
  EXPECT_FALSE(m_box->textCursor().hasSelection());
}

TEST_F(TextBoxTest, TripleClickSelectsTheWholeText) {
  m_handle.SetText("12 x 3.5E2");
  testing_support::TripleClickCharacter(m_box, 8);
  EXPECT_EQ(m_box->textCursor().selectedText().toStdString(), "12 x 3.5E2");

  // A pasted second line is part of the whole text too.
  m_handle.SetText("12\n34");
  testing_support::TripleClickCharacter(m_box, 0);
  EXPECT_EQ(m_box->textCursor().selectedText(), QStringLiteral("12\u202934"));
}

// The box keeps its selection while its own context menu is up, as it does while its
// window is inactive: the focus stays with it, and the menu acts on that selection. It
// lets it go once the focus has gone on to another control.
TEST_F(TextBoxTest, AMenuOverTheBoxKeepsItsSelectionAndTheNextControlDropsIt) {
  m_handle.SetText("12.5");
  m_form->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_form->Widget()));
  m_box->setFocus(Qt::TabFocusReason);
  m_box->selectAll();
  QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              m_box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(m_box->viewport(), &menuEvent);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu";
  EXPECT_TRUE(m_box->textCursor().hasSelection()) << "the menu took the selection away";
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(m_box->textCursor().selectedText().toStdString(), "12.5");

  // Some platforms leave the window inactive once the popup has gone; activated again,
  // it gives the box back the focus, with its selection.
  m_form->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(m_form->Widget()));
  ASSERT_TRUE(m_box->hasFocus());
  EXPECT_EQ(m_box->textCursor().selectedText().toStdString(), "12.5");
  QTest::keyClick(m_box, Qt::Key_Tab);
  ASSERT_FALSE(m_box->hasFocus());
  EXPECT_FALSE(m_box->textCursor().hasSelection());
}

// A value that does not fit is read whole from the tooltip and the accessible description,
// after the box's own description; one that fits changes neither.
TEST_F(TextBoxTest, OnlyAClippedTextGetsATooltipAndADescription) {
  const std::string fits = "5280.00000";
  const std::string tooLong = "1609344000000060000000000.00000";
  struct Case {
    const char* name;
    const char* description;
    std::string text;
    std::string tooltip;
    std::string told;
  };
  const Case cases[] = {
      {"a value that fits", "", fits, "", ""},
      {"a value too long for the box", "", tooLong, tooLong, tooLong},
      {"a described unit with a value that fits", "astronomical units", fits, "",
       "astronomical units"},
      {"a described unit with a value too long", "astronomical units", tooLong, tooLong,
       tooLong + " astronomical units"},
      {"a pasted second line is not shown", "", "12\n34", "1234", "12\n34"},
      {"markup in the text is shown as typed", "", "<b>" + tooLong + "</b>",
       "<b>" + tooLong + "</b>", "<b>" + tooLong + "</b>"},
      {"emptied again", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_handle.SetDescription(c.description);
    m_handle.SetText(c.text);
    EXPECT_EQ(ShownToolTip(m_box->viewport()), c.tooltip);
    EXPECT_EQ(AccessibleDescription(m_box), c.told);
  }
  // A description given to a box already showing its text is told at once.
  m_handle.SetText(tooLong);
  m_handle.SetDescription("fermi");
  EXPECT_EQ(AccessibleDescription(m_box), tooLong + " fermi");
  m_handle.SetText(fits);
  m_handle.SetDescription("feet");
  EXPECT_EQ(AccessibleDescription(m_box), "feet");

  SCOPED_TRACE("one-line box");
  QLineEdit* line = testing_support::Find<QLineEdit>(*m_form, "decimal");
  m_lineHandle.SetText("10");
  EXPECT_EQ(ShownToolTip(line), "");
  EXPECT_EQ(AccessibleDescription(line), "");
  m_lineHandle.SetText(tooLong);
  EXPECT_EQ(ShownToolTip(line), tooLong);
  EXPECT_EQ(AccessibleDescription(line), tooLong);
}

// A narrower box clips what fitted before, and says so at once.
TEST_F(TextBoxTest, ResizingTheBoxRechecksTheFit) {
  m_handle.SetText("5280.00000");
  ASSERT_EQ(AccessibleDescription(m_box), "");
  m_box->resize(m_box->width() / 3, m_box->height());
  EXPECT_EQ(AccessibleDescription(m_box), "5280.00000");
  EXPECT_EQ(ShownToolTip(m_box->viewport()), "5280.00000");
  m_box->resize(m_box->width() * 3, m_box->height());
  EXPECT_EQ(AccessibleDescription(m_box), "");
}

// A pasted megabyte is cut short in the tooltip and the description, and the tooltip keeps
// to lines a screen can show.
TEST_F(TextBoxTest, AHugeTextIsCutShortForTheTooltipAndTheDescription) {
  const std::string huge(1 << 20, '7');
  m_handle.SetText(huge);
  const QString told = QString::fromStdString(AccessibleDescription(m_box));
  EXPECT_EQ(told, QString(1024, u'7') + QChar(0x2026));
  EXPECT_EQ(ShownToolTip(m_box->viewport()), told.toStdString());
  const QString tip = m_box->toolTip();
  for (const QString& line : tip.split(QStringLiteral("<br>")))
    EXPECT_LE(line.count(u'7'), 64);
}

}  // namespace
