// The reading aids both text boxes share (ui/internal/ReadingAids.h): the key handler's first look
// at each typed character, and a clipped text shown whole in the tooltip and the
// accessible description.
#include "ui/internal/ReadingAids.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QTextDocument>

#include "ui/internal/InsertableText.h"
#include "ui/internal/TypedKeys.h"

namespace ui {

namespace {

// A value is a few hundred characters at most; a pasted page is cut short here rather
// than handed whole to every tooltip and screen-reader query.
constexpr qsizetype kMostShown = 1024;
// A long number has no blank to wrap at, so the tooltip breaks it into lines this long.
constexpr qsizetype kTipLineLength = 64;

QString WholeTextShown(const QString& text) {
  if (text.size() <= kMostShown) return text;
  return LeftWhole(text, kMostShown) + QChar(0x2026);
}

QString TipText(const QString& whole) {
  QString lines;
  qsizetype run = 0;
  for (QChar ch : whole) {
    if (ch == u'\n') {
      run = 0;
    } else if (run++ == kTipLineLength) {
      lines += u'\n';
      run = 1;
    }
    lines += ch;
  }
  // As plain text, whatever markup a pasted text may look like.
  return Qt::convertFromPlainText(lines, Qt::WhiteSpacePre);
}

// `clippedText` empty: the text fits, and the box has no tooltip and only its own
// description.
void ShowWholeText(QWidget& box, const QString& description, const QString& clippedText) {
  const QString whole = WholeTextShown(clippedText);
  const QString tip = whole.isEmpty() ? QString() : TipText(whole);
  QString told = description;
  if (!whole.isEmpty()) told = description.isEmpty() ? whole : whole + u' ' + description;
  if (box.toolTip() != tip) box.setToolTip(tip);
  if (box.accessibleDescription() != told) box.setAccessibleDescription(told);
}
}  // namespace

template <class Box>
ReadingAids<Box>::ReadingAids(QWidget* parent) : Box(parent) {}

template <class Box>
void ReadingAids<Box>::FollowText() {
  QObject::connect(this, &Box::textChanged, this, [this] { ShowWholeTextWhenClipped(); });
}

template <class Box>
void ReadingAids<Box>::SetDescription(const QString& description) {
  m_description = description;
  ShowWholeTextWhenClipped();
}

template <class Box>
void ReadingAids<Box>::keyPressEvent(QKeyEvent* event) {
  const int code = TypedCharacterCode(*event);
  if (code >= 0 && onKeyPress && onKeyPress(code)) {
    event->accept();
    return;
  }
  Box::keyPressEvent(event);
}

template <class Box>
void ReadingAids<Box>::resizeEvent(QResizeEvent* event) {
  Box::resizeEvent(event);
  ShowWholeTextWhenClipped();
}

template <class Box>
void ReadingAids<Box>::changeEvent(QEvent* event) {
  Box::changeEvent(event);
  if (event->type() == QEvent::FontChange) ShowWholeTextWhenClipped();
}

template <class Box>
void ReadingAids<Box>::ShowWholeTextWhenClipped() {
  ShowWholeText(*this, m_description, Clipped() ? WholeText() : QString());
}

template class ReadingAids<QPlainTextEdit>;
template class ReadingAids<QLineEdit>;

}  // namespace ui
