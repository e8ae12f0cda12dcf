// The announcer: what a window says to a screen reader about a result away from the focus.
// A screen reader meets it as a notification and speaks it as it is shown, so each
// announcement must show it anew, and it must show nothing to the eye.

#include "ui/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "support/TestDoubles.h"
#include "ui/Form.h"

namespace {

using testing_support::ProcessDeferred;

// Counts the times a widget is shown.
class Shows : public QObject {
 public:
  explicit Shows(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++count;
    return false;
  }
};

class AnnouncerTest : public ::testing::Test {
 protected:
  AnnouncerTest() {
    m_form.AddButton("Command1", "OK", {120, 120, 1092, 492});
    m_announcer = m_form.AddAnnouncer("Announcer");
    m_widget = testing_support::Find(m_form, "Announcer");
    m_form.Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.Widget()));
    ProcessDeferred();
  }
  ~AnnouncerTest() override { QCoreApplication::processEvents(); }

  QAccessibleInterface* Accessible() { return QAccessible::queryAccessibleInterface(m_widget); }
  std::string Told() { return Accessible()->text(QAccessible::Name).toStdString(); }

  ui::Form m_form{{"Form2", "Announcing", {0, 0, 4000, 3000}}};
  ui::Announcer m_announcer;
  QWidget* m_widget = nullptr;
};

TEST_F(AnnouncerTest, IsANotificationThatSaysNothingUntilItIsGivenSomething) {
  ASSERT_NE(m_widget, nullptr);
  QAccessibleInterface* accessible = Accessible();
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Notification);
  EXPECT_EQ(Told(), "");
  EXPECT_FALSE(m_widget->isVisible()) << "hidden, so that opening the window says nothing";
  EXPECT_EQ(m_widget->focusPolicy(), Qt::NoFocus);
  EXPECT_TRUE(m_widget->testAttribute(Qt::WA_TransparentForMouseEvents));
  // A screen reader finds it among the window's controls.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_form.Widget());
  EXPECT_GE(window->indexOfChild(accessible), 0);
}

TEST_F(AnnouncerTest, EachAnnouncementShowsItAgainOnceTheEventIsDoneEvenInTheSameWords) {
  Shows shows(m_widget);
  m_announcer.Announce("5.");
  EXPECT_EQ(shows.count, 0) << "said after the current event, after any change of focus";
  ProcessDeferred();
  EXPECT_EQ(shows.count, 1);
  EXPECT_EQ(Told(), "5.");
  EXPECT_TRUE(m_widget->isVisible());

  m_announcer.Announce("5.");
  ProcessDeferred();
  EXPECT_EQ(shows.count, 2) << "the same words are said again";

  // Two within one event: the later one alone is said.
  m_announcer.Announce("first");
  m_announcer.Announce("second");
  ProcessDeferred();
  EXPECT_EQ(shows.count, 3);
  EXPECT_EQ(Told(), "second");
}

TEST_F(AnnouncerTest, ShowsNothingToTheEye) {
  const QImage before = m_form.Widget()->grab().toImage();
  m_announcer.Announce("Settings saved");
  ProcessDeferred();
  ASSERT_TRUE(m_widget->isVisible());
  EXPECT_EQ(m_form.Widget()->grab().toImage(), before);
}

TEST_F(AnnouncerTest, SaysNothingWhileItsWindowIsHiddenOrClosing) {
  Shows shows(m_widget);
  m_form.Widget()->hide();
  m_announcer.Announce("hidden");
  ProcessDeferred();
  EXPECT_EQ(shows.count, 0);

  m_form.Widget()->show();
  ProcessDeferred();
  m_announcer.Announce("closing");
  m_form.Close();
  ProcessDeferred();
  EXPECT_EQ(shows.count, 0);
  EXPECT_NE(Told(), "closing");
}

TEST_F(AnnouncerTest, WithNobodyListeningSaysAndShowsNothingUntilSomeoneListens) {
  // As the toolkit tells it when the last screen reader goes, and when one starts.
  struct Unheard {
    Unheard() { QAccessible::setActive(false); }
    ~Unheard() { QAccessible::setActive(true); }
  };
  Shows shows(m_widget);
  {
    const Unheard unheard;
    m_announcer.Announce("unheard");
    ProcessDeferred();
    EXPECT_EQ(shows.count, 0) << "no screen updates for nobody";
    EXPECT_FALSE(m_widget->isVisible());
    EXPECT_EQ(Told(), "");
  }
  m_announcer.Announce("heard");
  ProcessDeferred();
  EXPECT_EQ(shows.count, 1);
  EXPECT_EQ(Told(), "heard");
}

}  // namespace
