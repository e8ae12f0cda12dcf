#pragma once
// The focus mark, the same in every style and seen at a glance: a dotted rectangle in the
// colour of the control's caption, inside a push button, around a check box's caption,
// around a scroll bar within its edge and around the line being read in a reading text.
// Styles mark the focus faintly (Fusion's blue ring, 2.35:1 against the grey it replaces;
// its tint on teal, 1.1:1) or not at all; every control of the adapter leaves the style's
// mark out and draws this one, which stands out 3:1 at least from what lies under it.
// The boxes show their focus by their caret and their selection, whose colour is made to
// stand out from the box in the same way. Only src/ui includes this.

#include <QColor>
#include <QRect>
#include <functional>

class QPainter;

namespace ui {

// The contrast ratio of two colours, 1 to 21, as WCAG reckons it from their luminance.
double ContrastRatio(QColor a, QColor b);

// What a mark needs against what lies beneath it.
inline constexpr double kMarkContrast = 3.0;

// `preferred` where it stands out from `background` by kMarkContrast, else black or
// white, whichever stands out more (always 4.58:1 or more).
QColor StandingOut(QColor preferred, QColor background);

// A dotted rectangle just inside `logical` (in the painter's coordinates): dots and gaps
// of one line's width, on whole device pixels and as wide on every edge. No dot is drawn
// within `clearOf`, where a caption stands that the rectangle would cross (a button's
// caption of two lines reaches its edges; a line of reading text its label's).
void DrawFocusMark(QPainter& painter, const QRectF& logical, QColor colour,
                   const QRectF& clearOf = {});

// Paints what `paint` draws within `area` (the painter's coordinates) and the focus mark
// just inside `mark` over it, each dot in `preferred` where it stands out from the pixel
// it covers, else in black or white: for a control whose pixels under the mark the
// style decides (a scroll bar's arrows, groove and thumb). What `paint` draws goes
// through a picture of the area's device pixels, drawn on `backdrop`, then copied.
void PaintWithFocusMark(QPainter& painter, const QRect& area, const QRectF& mark,
                        QColor preferred, QColor backdrop,
                        const std::function<void(QPainter&)>& paint);

// A selection colour for text on `base`: `highlight` where it stands out from the base by
// kMarkContrast, else the same hue made lighter or darker until it does, with a little to
// spare.
QColor SelectionStandingOut(QColor highlight, QColor base);

}  // namespace ui
