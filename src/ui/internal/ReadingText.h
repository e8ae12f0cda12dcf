#pragma once
// A rich text to be read, not only looked at (the Help text, the table of SI prefixes). It
// is drawn exactly as a label draws it, but it takes the focus, and a screen reader reads
// it as a text with a caret: line by line with the arrow keys, or all at once. Its lines
// are those a screen reader reads in a label (ui/internal/Accessibility.h): each paragraph, list
// item and table row one line, a raised 12 read as "^12". While it has the focus, a
// dotted frame in the text's own colour stands around the line the caret is on; the keys
// it does not use (Enter, Tab) go on to its window. Only src/ui and tests include this.

#include <QLabel>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

#include "ui/internal/Painted.h"

namespace ui {

class ReadingText final : public Filled<QLabel> {
 public:
  explicit ReadingText(QWidget* parent);

  // The text as it is read, its lines joined by line breaks.
  const QString& Spoken() const;
  int Caret() const { return m_caret; }
  // Moves the caret, as a screen reader may ask, and tells it so.
  void SetCaret(int offset);
  // Where character `offset` stands: on the line it belongs to, in the widget.
  QRect LineArea(int offset) const;
  int OffsetAt(QPoint point) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Line {
    int start = 0;  // offsets into the spoken text
    int end = 0;    // the line break after it not included
    QRect area;     // where its words stand, in the widget
    QRect frame;    // the focus mark around them
  };
  // The text laid out as the label lays it out, and read: what depends only on the text,
  // the font and the width, and so is the same each time a window opens.
  struct Reading {
    QString html;
    QString font;
    int width = -1;
    QString spoken;
    std::vector<Line> lines;
  };
  static std::shared_ptr<const Reading> ReadingOf(const QString& html, const QFont& font,
                                                  int width, bool wrap);
  const Reading& Read() const;
  int LineOf(int offset) const;

  mutable std::shared_ptr<const Reading> m_reading;
  int m_caret = 0;
};

// Made through Form::AddReadingText, which styles it as a label.
ReadingText* MakeReadingText(QWidget* form);

}  // namespace ui
