/*
 * Builds a new context menu for a line edit, reading the box's state once to decide which entries
 * are enabled. A chosen entry calls the line edit's own slot, except Paste, which runs the
 * caller's function. A read-only box gets just Copy and Select All.
 */
#include "ui/internal/LineBoxMenu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace ui {
namespace {

// An entry as the toolkit's line edit words it (in its translation, where one is loaded),
// with its shortcut after a tab.
QAction* Entry(QMenu& menu, const char* text, QKeySequence::StandardKey key, const char* icon,
               bool enabled) {
  // `text` has to match the toolkit's source string, ampersand included, or translate() returns it
  // untranslated.
  QString caption = QCoreApplication::translate("QLineEdit", text);
  const QKeySequence shortcut(key);
  // Delete passes UnknownKey, whose sequence is empty, so its caption gets no tab.
  if (!shortcut.isEmpty() && QGuiApplication::styleHints()->showShortcutsInContextMenus())
    caption += u'\t' + shortcut.toString(QKeySequence::NativeText);
  QAction* action = menu.addAction(caption);
  action->setObjectName(QString::fromLatin1(icon));
  action->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
  action->setEnabled(enabled);
  return action;
}

}  // namespace

QMenu* LineBoxContextMenu(QLineEdit& box, std::function<void()> paste, bool canPaste) {
  // The box owns the menu: unless the caller deletes it sooner, each one lasts as long as the box.
  auto* menu = new QMenu(&box);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const bool editable = !box.isReadOnly();
  const bool selected = box.hasSelectedText();
  // In any other echo mode Cut and Copy are disabled, keeping hidden text off the clipboard;
  // Delete needs only a selection.
  const bool shown = box.echoMode() == QLineEdit::Normal;
  QLineEdit* target = &box;
  if (editable) {
    QObject::connect(Entry(*menu, "&Undo", QKeySequence::Undo, "edit-undo", box.isUndoAvailable()),
                     &QAction::triggered, target, &QLineEdit::undo);
    QObject::connect(Entry(*menu, "&Redo", QKeySequence::Redo, "edit-redo", box.isRedoAvailable()),
                     &QAction::triggered, target, &QLineEdit::redo);
    menu->addSeparator();
    QObject::connect(Entry(*menu, "Cu&t", QKeySequence::Cut, "edit-cut", selected && shown),
                     &QAction::triggered, target, &QLineEdit::cut);
  }
  QObject::connect(Entry(*menu, "&Copy", QKeySequence::Copy, "edit-copy", selected && shown),
                   &QAction::triggered, target, &QLineEdit::copy);
  if (editable) {
    QObject::connect(Entry(*menu, "&Paste", QKeySequence::Paste, "edit-paste", canPaste),
                     &QAction::triggered, target, [paste = std::move(paste)] { paste(); });
    QObject::connect(Entry(*menu, "Delete", QKeySequence::UnknownKey, "edit-delete", selected),
                     &QAction::triggered, target, &QLineEdit::del);
  }
  if (!menu->isEmpty()) menu->addSeparator();
  // Comparing lengths is enough: 5 of 5 characters selected disables Select All, 3 of 5 leaves it
  // enabled.
  const bool all = box.selectedText().size() == box.text().size();
  QObject::connect(Entry(*menu, "Select All", QKeySequence::SelectAll, "select-all",
                         !box.text().isEmpty() && !all),
                   &QAction::triggered, target, &QLineEdit::selectAll);
  return menu;
}

}  // namespace ui
