// The one-line box's context menu reads as the toolkit's own line edit's: the same
// entries, words, shortcuts, separators and enabled states, whatever the box holds.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ui/internal/LineBoxMenu.h"

namespace {

// Each entry as "text|enabled|icon", a separator as "-".
std::string Entries(const QMenu& menu) {
  std::string entries;
  for (const QAction* action : menu.actions()) {
    entries += action->isSeparator()
                   ? std::string("-")
                   : action->text().toStdString() + (action->isEnabled() ? "|on|" : "|off|") +
                         action->icon().name().toStdString();
    entries += '\n';
  }
  return entries;
}

TEST(LineBoxMenu, ReadsAsTheToolkitsOwn) {
  QApplication::clipboard()->setText(QStringLiteral("5"));
  struct Case {
    const char* name;
    const char* text;
    bool selectAll;
    bool typed;  // typed in, so that Undo has something to undo
    bool readOnly;
  };
  const Case cases[] = {
      {"empty", "", false, false, false},
      {"a value, nothing selected", "12.5", false, false, false},
      {"a value, all of it selected", "12.5", true, false, false},
      {"typed in", "7", false, true, false},
      {"read-only, selected", "3", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QLineEdit box;
    if (c.typed) {
      box.insert(QString::fromLatin1(c.text));
    } else {
      box.setText(QString::fromLatin1(c.text));
    }
    if (c.selectAll) box.selectAll();
    box.setReadOnly(c.readOnly);
    const std::unique_ptr<QMenu> toolkits(box.createStandardContextMenu());
    const std::unique_ptr<QMenu> ours(ui::LineBoxContextMenu(box, [] {}, true));
    EXPECT_EQ(Entries(*ours), Entries(*toolkits));
  }
}

}  // namespace
