// What a screen reader meets on a Form: a window, the controls it holds but those read by
// another, and rich text read the way it looks.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ReadingAids.h"
#include "support/TestDoubles.h"
#include "ui/Form.h"

namespace {

using testing_support::AccessibleName;

// The interface belongs to Qt's own cache, so callers must not delete it. Qt answers null for an
// object it has no interface for, hence the ASSERT_NE before the window's is used.
QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Walks the children by index and checks that each one leads back: the parent finds it at the same
// index, and it names that parent. The names returned are object names, such as "Command1", not
// what is spoken. A null child fails the test and is skipped, so the list comes out shorter.
std::vector<std::string> ChildNames(QAccessibleInterface* parent) {
  std::vector<std::string> names;
  for (int i = 0; i < parent->childCount(); ++i) {
    QAccessibleInterface* child = parent->child(i);
    EXPECT_NE(child, nullptr) << i;
    if (child == nullptr) continue;
    EXPECT_EQ(parent->indexOfChild(child), i);
    EXPECT_EQ(child->parent(), parent);
    names.push_back(child->object()->objectName().toStdString());
  }
  return names;
}

TEST(FormAccessibilityTest, AFormIsAWindowWithItsCaptionAsName) {
  for (const ui::FrameKind kind :
       {ui::FrameKind::Sizable, ui::FrameKind::FixedSingle, ui::FrameKind::FixedDialog}) {
    ui::Form form({"Form7", "Quantora - Units of Mass", {0, 0, 4000, 3000}, kind});
    form.AddButton("Command1", "OK", {120, 120, 1092, 492});
    form.Show();
    QAccessibleInterface* window = Accessible(form.Widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Quantora - Units of Mass");
    // Compares the whole list, so an extra child fails as surely as a missing one.
    EXPECT_EQ(ChildNames(window), std::vector<std::string>{"Command1"});
  }
}

// A name set in two labels is read once: the second label is drawn but not met on its own.
TEST(FormAccessibilityTest, ALabelReadByAnotherIsNotMetOnItsOwn) {
  ui::Form form({"Form8", "", {0, 0, 6000, 3000}});
  form.AddLabel("Label1", "Q", {0, 0, 1200, 1200}, {.accessibleName = "Quantora"});
  form.AddLabel("Label2", "uantora", {1300, 0, 4000, 1200}, {.readByAnother = true});
  form.AddButton("Command1", "OK", {120, 1500, 1092, 492});
  form.Show();
  QAccessibleInterface* window = Accessible(form.Widget());
  // Label2 is made between these two, yet takes no index: Command1 follows Label1 directly. The
  // outer parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(ChildNames(window), (std::vector<std::string>{"Label1", "Command1"}));
  // Child 0 is Label1. It draws only "Q", so the name must come from accessibleName, not from the
  // text.
  EXPECT_EQ(window->child(0)->text(QAccessible::Name).toStdString(), "Quantora");
  auto* second = testing_support::Find<QLabel>(form, "Label2");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isVisible()) << "still drawn";
  // Qt answers -1 for an interface that is not among the children, so the way up from the label
  // agrees with the walk down from the window.
  EXPECT_EQ(window->indexOfChild(Accessible(second)), -1);
}

// The window's default button is the last one made so: only it is drawn and reported as
// the default, and Enter presses it alone.
TEST(FormAccessibilityTest, OnlyTheLastDefaultButtonIsTheDefault) {
  ui::Form form({"Form9", "Default", {0, 0, 6000, 3000}});
  ui::Button first = form.AddButton("Command1", "First", {120, 120, 1092, 492});
  ui::Button second = form.AddButton("Command2", "Second", {1500, 120, 1092, 492});
  int firstPressed = 0;
  int secondPressed = 0;
  // The handlers hold references to the counters, which must stay in scope for as long as a click
  // can come.
  first.OnClick([&] { ++firstPressed; });
  second.OnClick([&] { ++secondPressed; });
  form.SetDefaultButton(first);
  form.SetDefaultButton(second);
  form.Show();
  auto* firstButton = testing_support::Find<QPushButton>(form, "Command1");
  auto* secondButton = testing_support::Find<QPushButton>(form, "Command2");
  ASSERT_NE(firstButton, nullptr);
  ASSERT_NE(secondButton, nullptr);
  EXPECT_FALSE(firstButton->isDefault());
  EXPECT_TRUE(secondButton->isDefault());
  EXPECT_FALSE(Accessible(firstButton)->state().defaultButton);
  EXPECT_TRUE(Accessible(secondButton)->state().defaultButton);
  // The key is sent to the window, not to either button, so a press counted below comes from the
  // window's choice of default.
  QTest::keyClick(form.Widget(), Qt::Key_Return);
  EXPECT_EQ(firstPressed, 0);
  EXPECT_EQ(secondPressed, 1);
}

TEST(FormAccessibilityTest, RichTextReadsRaisedTextAfterACaret) {
  struct Case {
    const char* name;
    const char* html;
    const char* spoken;
  };
  const Case cases[] = {
      {"a raised exponent", "e.g. 2 x 10<sup>12</sup> , use", "e.g. 2 x 10^12 , use"},
      {"a raised negative exponent", "10<sup>&minus;12</sup>", "10^\u221212"},
      {"paragraphs on lines of their own", "<p>one</p><p>10<sup>3</sup></p>", "one\n10^3"},
      {"table rows on lines, cells joined by blanks",
       "<table><tr><td>10<sup>3</sup></td><td>kilo</td><td>k</td></tr>"
       "<tr><td>10</td><td>deka</td><td>da</td></tr></table>",
       "10^3 kilo k\n10 deka da"},
      {"plain words unchanged", "<b>Help</b>", "Help"},
  };
  // One window, never shown, serves all the cases, so the names are read without anything being on
  // the screen.
  ui::Form form({"Form16", "Help", {0, 0, 6000, 3000}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case's name is also the label's object name. It must differ from case to case, since the
    // earlier labels stay in the form and Find looks up by name.
    ui::Label label = form.AddLabel(c.name, c.html, {0, 0, 4000, 2000}, {.richText = true});
    auto* widget = testing_support::Find<QLabel>(form, c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(AccessibleName(widget), c.spoken);
    label.SetText("x<sup>2</sup>");
    EXPECT_EQ(AccessibleName(widget), "x^2")
        << "a new text reads anew";
  }

  // A name given outright is kept.
  ui::Label named = form.AddLabel("Label1", "<p>Q</p>", {0, 0, 1200, 1200},
                                  {.richText = true, .accessibleName = "Quantora"});
  // A name derived from the new text would be "Q.", so reading "Quantora" below shows that SetText
  // left the given name alone.
  named.SetText("<p>Q.</p>");
  EXPECT_EQ(AccessibleName(testing_support::Find<QLabel>(form, "Label1")), "Quantora");
}

}  // namespace
