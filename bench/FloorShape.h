#pragma once
// A window's floor: the same toolkit classes as the window, in the same number, places,
// fonts, texts, colours and pictures, made by plain Qt calls. What the floor is made from
// (a WindowShape) is copied from the real window once it is up (ShapeCopy.h), and kept as
// JSON (window-shapes.json, written by the build) for the plain-Qt floor program; the
// benchmarks compare opening a window with building and showing its floor.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QJsonObject>
#include <QMap>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QWidget;

namespace floors {

// One child of a window: what plain Qt needs to make it look the same.
struct ChildShape {
  enum class Kind { Label, MultiLineBox, LineBox, Button, CheckBox, ScrollBar, Frame, Outline, Blank };
  Kind kind = Kind::Blank;
  QString name;
  QString accessibleName;
  QString accessibleDescription;
  QRect geometry;
  QFont font;
  QString text;
  std::map<int, QColor> colours;  // palette roles the control sets itself (active group)
  QColor fill;                    // its own background, where it has one
  Qt::FocusPolicy focus = Qt::NoFocus;
  bool hidden = false;
  // Labels, and the frame style of multi-line boxes.
  Qt::TextFormat format = Qt::AutoText;
  int alignment = 0;
  bool wordWrap = false;
  int frameStyle = 0;
  // Boxes.
  double documentMargin = 4;
  bool lineFrame = true;
  // Buttons, check boxes, scroll bars, outlines.
  bool isDefault = false;
  bool checked = false;
  int minimum = 0;
  int maximum = 0;
  int value = 0;
  QColor outline;
};

struct WindowShape {
  QString title;
  QString name;
  int flags = 0;  // Qt::WindowFlags
  QPoint place;
  QSize size;
  bool fixed = false;
  QColor background;
  QImage picture;  // shown at its top-left corner beneath the controls, if any
  QString focused;         // the child that has the focus as the window opens
  bool focusMarked = false;  // its focus is marked, as after a key press
  std::vector<ChildShape> children;
};

QJsonObject ToJson(const WindowShape& shape);
WindowShape WindowShapeFromJson(const QJsonObject& json);

// Every window's shape, by object name, from a file ToJson's objects were written to as
// {"windows": {NAME: SHAPE, ...}}; empty when the file cannot be read.
std::map<QString, WindowShape> ReadShapes(const QString& path);

// The floor, built and not yet shown.
std::unique_ptr<QWidget> BuildFloor(const WindowShape& shape);

// How many widgets of each toolkit class a window holds, itself and all below it: each
// counted by the nearest toolkit class it derives from.
QMap<QString, int> ClassHistogram(const QWidget& window);

}  // namespace floors
