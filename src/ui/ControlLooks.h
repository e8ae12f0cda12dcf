#pragma once
// What the adapter's controls show that Qt's own API does not tell: the background a
// control paints itself, the colours of an etched frame, what a label that fits its text
// draws. For the tests and benchmarks that check the windows' looks; windows need none of
// it.

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace ui {

// The dark and light lines of an etched outline on a background of the given colour:
// each stands out from it, the dark one below it and the light one above.
QColor EtchShadow(QColor background);
QColor EtchLight(QColor background);

// The background colour `control` paints itself (a label, check box or frame on a fixed
// colour); invalid where it paints none and shows what is behind it.
QColor PaintedFill(const QWidget* control);

// For a label whose one line may outgrow it (LabelStyle::fitText): the text it draws, and
// the font it draws it in. Empty, and the default font, for any other widget.
QString FittedText(const QWidget* label);
QFont FittedFont(const QWidget* label);

// The caption a window gave a push button, as it gave it: before it was wrapped onto
// lines, with its "&&" not yet shown as "&". Empty for any other widget.
QString ButtonCaption(const QWidget* button);

}  // namespace ui
