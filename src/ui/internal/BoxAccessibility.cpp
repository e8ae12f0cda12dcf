#include "ui/internal/BoxAccessibility.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "ui/Deferred.h"
#include "ui/Form.h"  // kPasteLimit
#include "ui/internal/AccessibleBus.h"
#include "ui/internal/InsertableText.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui {
namespace {

// The toolkit's own interface of a box, with every way to put text in it filtered. It
// owns the toolkit's interface, which the accessibility cache keeps as well and deletes
// only through it.
class BoxAccessible final : public QAccessibleInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit BoxAccessible(QAccessibleInterface* inner)
      : m_inner(inner), m_innerId(QAccessible::uniqueId(inner)) {}
  ~BoxAccessible() override { QAccessible::deleteAccessibleInterface(m_innerId); }

  // The interface.
  bool isValid() const override { return m_inner->isValid(); }
  QObject* object() const override { return m_inner->object(); }
  QWindow* window() const override { return m_inner->window(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return m_inner->relations(match);
  }
  QAccessibleInterface* focusChild() const override { return m_inner->focusChild(); }
  QAccessibleInterface* childAt(int x, int y) const override { return m_inner->childAt(x, y); }
  QAccessibleInterface* parent() const override { return m_inner->parent(); }
  QAccessibleInterface* child(int index) const override { return m_inner->child(index); }
  int childCount() const override { return m_inner->childCount(); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return m_inner->indexOfChild(child);
  }
  QString text(QAccessible::Text t) const override { return m_inner->text(t); }
  void setText(QAccessible::Text t, const QString& text) override {
    m_inner->setText(t, t == QAccessible::Value ? Taken(text) : text);
  }
  QRect rect() const override { return m_inner->rect(); }
  QAccessible::Role role() const override { return m_inner->role(); }
  QAccessible::State state() const override { return m_inner->state(); }
  QColor foregroundColor() const override { return m_inner->foregroundColor(); }
  QColor backgroundColor() const override { return m_inner->backgroundColor(); }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && m_inner->textInterface())
      return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface && m_inner->editableTextInterface())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return m_inner->interface_cast(type);
  }
  void virtual_hook(int id, void* data) override { m_inner->virtual_hook(id, data); }

  // Its text, as the toolkit's box reads it.
  void selection(int index, int* start, int* end) const override {
    Text()->selection(index, start, end);
  }
  int selectionCount() const override { return Text()->selectionCount(); }
  void addSelection(int start, int end) override {
    Text()->addSelection(Within(start), Within(end));
  }
  void removeSelection(int index) override { Text()->removeSelection(index); }
  void setSelection(int index, int start, int end) override {
    Text()->setSelection(index, Within(start), Within(end));
  }
  int cursorPosition() const override { return Text()->cursorPosition(); }
  void setCursorPosition(int position) override { Text()->setCursorPosition(Within(position)); }
  QString text(int start, int end) const override {
    start = Within(start);
    return Text()->text(start, std::max(start, Within(end)));
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    return Text()->textBeforeOffset(offset, boundary, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    return Text()->textAfterOffset(offset, boundary, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    return Text()->textAtOffset(ItemOffset(*Text(), offset, boundary), boundary, start, end);
  }
  int characterCount() const override { return Text()->characterCount(); }
  QRect characterRect(int offset) const override {
    // Asked for every offset of a range, however far past the text it reaches: the
    // toolkit's box would look each one up in its document, and warn of it.
    if (offset < 0 || offset >= Text()->characterCount()) return {};
    return Text()->characterRect(offset);
  }
  int offsetAtPoint(const QPoint& point) const override { return Text()->offsetAtPoint(point); }
  void scrollToSubstring(int start, int end) override { Text()->scrollToSubstring(start, end); }
  QString attributes(int offset, int* start, int* end) const override {
    const QString attributes = Text()->attributes(offset, start, end);
    // The toolkit's one-line box has no attributes and gives each offset a run of none
    // of its characters: a screen reader that reads a text run by run read nothing of
    // it. Its text is one run.
    if (attributes.isEmpty() && *end <= *start) {
      *start = 0;
      *end = characterCount();
    }
    return attributes;
  }

  // Edited, with what comes in taken as a paste is.
  void deleteText(int start, int end) override {
    start = Within(start);
    end = Within(end);
    if (end > start) Editable()->deleteText(start, end);
  }
  void insertText(int offset, const QString& text) override {
    // The bridge's own InsertText widens the text it was sent with leftover memory.
    if (InsertingAsSent()) Editable()->insertText(Within(offset), Taken(text));
  }
  void replaceText(int start, int end, const QString& text) override {
    start = Within(start);
    Editable()->replaceText(start, std::max(start, Within(end)), Taken(text));
  }

 private:
  QAccessibleTextInterface* Text() const { return m_inner->textInterface(); }
  // An offset from outside, brought into the text: the toolkit's one-line box would pad
  // its text with blanks up to an offset past its end, gigabytes of them.
  int Within(int offset) const { return std::clamp(offset, 0, Text()->characterCount()); }
  QAccessibleEditableTextInterface* Editable() const { return m_inner->editableTextInterface(); }

  static QString Taken(const QString& text) {
#if defined(__GLIBC__)
    // The message that brought megabytes is freed once this call is over; what glibc
    // keeps of it then goes back to the system.
    if (text.size() > kPasteLimit) RunAfterCurrentEvent([] { ::malloc_trim(0); });
#endif
    return InsertableText(text);
  }

  QAccessibleInterface* m_inner;
  QAccessible::Id m_innerId;
};

QAccessibleInterface* BoxFactory(const QString&, QObject* object) {
  // Asked again from within, for the toolkit's own interface.
  static bool asking = false;
  if (asking || (!qobject_cast<QPlainTextEdit*>(object) && !qobject_cast<QLineEdit*>(object)))
    return nullptr;
  asking = true;
  QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
  asking = false;
  if (inner == nullptr || inner->editableTextInterface() == nullptr) return nullptr;
  return new BoxAccessible(inner);
}

}  // namespace

void InstallBoxAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(BoxFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
