// Pasting and dropping into both kinds of text box, through real widgets and events: the
// paste keys, the context menu's Paste and a drop. A clipboard or a drop without text
// changes nothing (Qt's own controls crash on data without formats, which is what the
// X11 clipboard returns when nobody owns it); text of any size arrives cut to the paste
// limit (bench/LargeInputBench times it).

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/Deadline.h"
#include "ui/Form.h"

namespace {

// Ctrl+Shift+Insert and the middle button paste the X11 selection, which the offscreen
// platform has not: the end-to-end tests try them.
enum class Way { CtrlV, ShiftInsert, ContextMenu, Drop };

const char* Name(Way way) {
  switch (way) {
    case Way::CtrlV: return "Ctrl+V";
    case Way::ShiftInsert: return "Shift+Insert";
    case Way::ContextMenu: return "context menu";
    case Way::Drop: return "drop";
  }
  return "?";
}

constexpr Way kWays[] = {Way::CtrlV, Way::ShiftInsert, Way::ContextMenu, Way::Drop};

// What a case puts on the clipboard, or into the drop.
using Content = std::function<QMimeData*()>;

QMimeData* Text(const QString& text) {
  auto* data = new QMimeData;
  data->setText(text);
  return data;
}

class PasteWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_form = std::make_unique<ui::Form>(
        ui::FormDescription{.name = "Form99", .caption = "Paste", .frame = {0, 0, 6000, 3000}});
    m_multi = m_form->AddTextBox("c", "Multi", {120, 120, 1800, 600}, {});
    m_line = m_form->AddTextBox("decimal", "Line", {120, 1200, 1800, 400}, {.multiLine = false});
    m_form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form->Widget()));
  }
  void TearDown() override { QGuiApplication::clipboard()->clear(); }

  struct Box {
    const char* name;
    mutable ui::TextBox handle;  // a handle; setting its text changes the box, not it
    QWidget* widget;
    QWidget* dropTarget;  // a plain text edit takes drops on its viewport
  };

  Box Multi() {
    auto* edit = m_form->Widget()->findChild<QPlainTextEdit*>("c");
    return {"multi-line box", m_multi, edit, edit->viewport()};
  }
  Box Line() {
    auto* edit = m_form->Widget()->findChild<QWidget*>("decimal");
    return {"one-line box", m_line, edit, edit};
  }

  // Types `before` into the box, then pastes or drops `content` the given way, with the
  // caret at the end.
  static void Put(const Box& box, const std::string& before, Way way, const Content& content) {
    box.widget->setFocus();
    box.handle.SetText(before);
    QTest::keyClick(box.widget, Qt::Key_End, Qt::ControlModifier);
    if (way == Way::Drop) {
      std::unique_ptr<QMimeData> data(content());
      const QPointF end(box.dropTarget->width() - 2, box.dropTarget->height() - 2);
      QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton,
                            Qt::NoModifier);
      QApplication::sendEvent(box.dropTarget, &enter);
      QDropEvent drop(end, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box.dropTarget, &drop);
      return;
    }
    QGuiApplication::clipboard()->setMimeData(content());
    switch (way) {
      case Way::CtrlV:
        QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
        break;
      case Way::ShiftInsert:
        QTest::keyClick(box.widget, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case Way::ContextMenu: {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                    box.widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box.widget, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(nullptr, menu) << "no context menu";
        for (QAction* action : menu->actions()) {
          if (action->text().startsWith("&Paste") && action->isEnabled()) action->trigger();
        }
        const QPointer<QMenu> closed(menu);
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closed.isNull()) << "a closed context menu is kept for good";
        break;
      }
      case Way::Drop:
        break;
    }
  }

  std::unique_ptr<ui::Form> m_form;
  ui::TextBox m_multi;
  ui::TextBox m_line;
};

TEST_F(PasteWindowTest, NothingButTextEntersABox) {
  struct Case {
    const char* name;
    Content content;
  };
  const Case cases[] = {
      {"data without any format, as from an X11 clipboard nobody owns",
       [] { return new QMimeData; }},
      {"an image and no text",
       [] {
         auto* data = new QMimeData;
         data->setImageData(QImage(4, 4, QImage::Format_RGB32));
         return data;
       }},
      {"an empty text", [] { return Text(""); }},
  };
  for (const Case& c : cases) {
    for (const Box& box : {Multi(), Line()}) {
      for (Way way : kWays) {
        SCOPED_TRACE(std::string(c.name) + ", " + box.name + ", " + Name(way));
        Put(box, "7", way, c.content);
        EXPECT_EQ("7", box.handle.Text());
      }
    }
  }
}

TEST_F(PasteWindowTest, APasteOfAnySizeArrivesCutToTheLimit) {
  const qsizetype limit = ui::kPasteLimit;
  const QString oneFive = QString("1.5\n").repeated(1'000'000);  // 4 MB
  const QString lineBreaks(10 * 1024 * 1024, u'\n');               // 10 MB
  const QString longLine = QString("1234567890").repeated(1024 * 1024);
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two units
  const QString straddling = QString(limit - 1, u'8') + face + "9";
  struct Case {
    const char* name;
    QString pasted;
    std::string before;
    QString expected;  // what the box then holds
  };
  const Case cases[] = {
      {"a short number, appended", "12.5", "7", "712.5"},
      {"4 MB of 1.5 lines", oneFive, "", oneFive.left(limit)},
      {"10 MB of line breaks", lineBreaks, "", lineBreaks.left(limit)},
      {"10 MB on one line", longLine, "", longLine.left(limit)},
      {"exactly the limit", longLine.left(limit), "", longLine.left(limit)},
      // The limit is a thousand characters: more than any value needs.
      {"a thousand characters arrive whole", QString(1000, u'7'), "", QString(1000, u'7')},
      {"the thousand and first is left out", QString(1001, u'7'), "", QString(1000, u'7')},
      {"a character across the limit is left out whole", straddling, "",
       straddling.left(limit - 1)},
  };
  for (const Case& c : cases) {
    for (const Box& box : {Multi(), Line()}) {
      for (Way way : kWays) {
        SCOPED_TRACE(std::string(c.name) + ", " + box.name + ", " + Name(way));
        EXPECT_TRUE(testing_support::EndsWithinHangDeadline([&] {
          Put(box, c.before, way, [&] { return Text(c.pasted); });
          QApplication::processEvents();  // the layout and paint the paste brought
        }));
        const QString held = QString::fromStdString(box.handle.Text());
        EXPECT_TRUE(held == c.expected) << "the box holds " << held.size() << " units, "
                                        << c.expected.size() << " expected, beginning \""
                                        << held.left(12).toStdString() << "\"";
      }
    }
  }
}

TEST_F(PasteWindowTest, APasteReplacesTheSelection) {
  for (const Box& box : {Multi(), Line()}) {
    SCOPED_TRACE(box.name);
    box.widget->setFocus();
    box.handle.SetText("3.60000");
    QTest::keyClick(box.widget, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText("100");
    QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ("100", box.handle.Text());
  }
}

}  // namespace
