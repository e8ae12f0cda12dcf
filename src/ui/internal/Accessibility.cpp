#include "ui/internal/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>
#include <QVariant>
#include <vector>

#include "ui/internal/FormWidget.h"
#include "ui/internal/Remembered.h"

namespace ui {
namespace {

constexpr char kReadByAnother[] = "quantoraReadByAnother";
constexpr char kReadAsDialog[] = "quantoraReadAsDialog";

// A plain QWidget reads as a "filler"; a Form is a window of its own.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

  QAccessible::Role role() const override {
    return widget()->property(kReadAsDialog).toBool() ? QAccessible::Dialog : QAccessible::Window;
  }

  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    auto* widget = qobject_cast<QWidget*>(child->object());
    return widget ? static_cast<int>(Children().indexOf(widget)) : -1;
  }

 private:
  QList<QWidget*> Children() const {
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* control = qobject_cast<QWidget*>(object);
      if (control && !control->isWindow() && !IsReadByAnother(*control)) children << control;
    }
    return children;
  }
};

QAccessibleInterface* FormFactory(const QString&, QObject* object) {
  // Asked for every control, and for each of its classes: a control is no window, and
  // is let go before the costlier look at its C++ type. FormWidget has no meta-object of
  // its own, so its class is told by that type.
  if (object == nullptr || !object->isWidgetType() || !static_cast<QWidget*>(object)->isWindow())
    return nullptr;
  if (auto* form = dynamic_cast<FormWidget*>(object)) return new FormAccessible(form);
  return nullptr;
}

}  // namespace

void InstallFormAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(FormFactory);
    return true;
  }();
  (void)installed;
}

void ReadByAnother(QWidget& control) { control.setProperty(kReadByAnother, true); }

void ReadAsDialog(QWidget& form) { form.setProperty(kReadAsDialog, true); }

bool IsReadByAnother(const QWidget& control) {
  return control.property(kReadByAnother).toBool();
}

std::vector<SpokenLine> SpokenLines(const QTextDocument& document) {
  std::vector<SpokenLine> lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.length() <= 1) continue;  // empty, as around a table: nothing to say
    const QTextCursor at(block);
    const QTextTable* table = at.currentTable();
    const bool laterCell = table != nullptr && table->cellAt(at).column() > 0;
    if (lines.empty() || !laterCell) {
      lines.push_back({{}, block.blockNumber(), block.blockNumber()});
    } else {
      lines.back().text += u' ';
      lines.back().lastBlock = block.blockNumber();
    }
    QString& text = lines.back().text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().verticalAlignment() == QTextCharFormat::AlignSuperScript)
        text += u'^';
      text += fragment.text();
    }
  }
  // A line break within a paragraph starts a line of its own.
  std::vector<SpokenLine> split;
  for (SpokenLine& line : lines) {
    line.text.replace(QChar::Nbsp, u' ');
    for (const QString& part : line.text.split(QChar::LineSeparator))
      split.push_back({part, line.firstBlock, line.lastBlock});
  }
  return split;
}

namespace {

QString ReadAloud(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  QString spoken;
  for (const SpokenLine& line : SpokenLines(document)) {
    if (!spoken.isEmpty()) spoken += u'\n';
    spoken += line.text;
  }
  return spoken;
}

}  // namespace

QString SpokenText(const QString& html) {
  // A window shows the same rich texts each time it opens, and reading one through a
  // text document costs a good part of laying it out: a few are remembered.
  static Remembered<QString, QString, 8> read;
  return read.Get(html, [&html] { return ReadAloud(html); });
}

}  // namespace ui
