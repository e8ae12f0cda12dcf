/*
 * Turns the description of a window and its child widgets into JSON and back, and builds a plain
 * Qt window from such a description. ToJson writes one window; ReadShapes loads a file of them
 * into a map, and BuildFloor makes a window from one entry and hands it over not yet shown. The
 * writing and reading halves share key names and the defaults for absent keys, so both must change
 * together: a key that the reader does not know is dropped without an error. ClassHistogram stands
 * apart and counts widgets by Qt class, so that a built window can be compared with another.
 */
#include "FloorShape.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include "ui/ScrollBarStyle.h"

namespace floors {
namespace {

using Kind = ChildShape::Kind;

// A name's index is the number of its Kind, so the order here must follow the enum: "Button" at
// index 3 is read as the Kind with value 3. The JSON holds the names and not the numbers, so
// renumbering both together leaves existing files readable.
constexpr const char* kKindNames[] = {"Label",     "MultiLineBox", "LineBox", "Button", "CheckBox",
                                      "ScrollBar", "Frame",        "Outline", "Blank"};

QString KindName(Kind kind) { return QString::fromLatin1(kKindNames[static_cast<int>(kind)]); }

// An unknown or absent name gives Blank, which MakeChild turns into a bare QWidget, so such a
// child still takes its place in the window.
Kind KindOf(const QString& name) {
  for (int i = 0; i < static_cast<int>(std::size(kKindNames)); ++i)
    if (name == QLatin1StringView(kKindNames[i])) return static_cast<Kind>(i);
  return Kind::Blank;
}

QJsonArray RectJson(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }
// An absent or short array reads as zeros, since QJsonArray::at gives an undefined value past the
// end and toInt makes that 0.
QRect RectOf(const QJsonValue& v) {
  const QJsonArray a = v.toArray();
  return QRect(a.at(0).toInt(), a.at(1).toInt(), a.at(2).toInt(), a.at(3).toInt());
}
// HexArgb keeps the alpha, so half-transparent red is "#80ff0000". An invalid colour becomes an
// empty string, which ColourOf turns back into an invalid one.
QString ColourJson(const QColor& c) { return c.isValid() ? c.name(QColor::HexArgb) : QString(); }
QColor ColourOf(const QJsonValue& v) {
  const QString s = v.toString();
  return s.isEmpty() ? QColor() : QColor::fromString(s);
}

QJsonObject ChildJson(const ChildShape& c) {
  QJsonObject o{{"kind", KindName(c.kind)},
                {"name", c.name},
                {"geometry", RectJson(c.geometry)},
                {"font", c.font.toString()},
                {"focus", static_cast<int>(c.focus)}};
  // Leaves out a value that ChildOf would assume anyway, or that has no meaning for this kind of
  // child, which keeps the file small.
  auto put = [&o](const char* key, const QJsonValue& value, bool given) {
    if (given) o.insert(QLatin1StringView(key), value);
  };
  put("accessibleName", c.accessibleName, !c.accessibleName.isEmpty());
  put("accessibleDescription", c.accessibleDescription, !c.accessibleDescription.isEmpty());
  put("text", c.text, !c.text.isEmpty());
  put("fill", ColourJson(c.fill), c.fill.isValid());
  put("outline", ColourJson(c.outline), c.outline.isValid());
  put("hidden", true, c.hidden);
  put("format", static_cast<int>(c.format), c.kind == Kind::Label);
  put("alignment", c.alignment, c.kind == Kind::Label);
  put("wordWrap", true, c.wordWrap);
  put("frameStyle", c.frameStyle, c.frameStyle != 0);
  // Written even when it is 0, because ChildOf takes an absent margin as 4.
  put("documentMargin", c.documentMargin, c.kind == Kind::MultiLineBox);
  // A false must be written too: ChildOf reads an absent lineFrame as true.
  put("lineFrame", c.lineFrame, c.kind == Kind::LineBox);
  put("default", true, c.isDefault);
  put("checked", true, c.checked);
  if (c.kind == Kind::ScrollBar) {
    o.insert("minimum", c.minimum);
    o.insert("maximum", c.maximum);
    o.insert("value", c.value);
  }
  if (!c.colours.empty()) {
    QJsonObject colours;
    // JSON keys are strings, so the palette role's number is written as text; ChildOf turns it
    // back with toInt.
    for (const auto& [role, colour] : c.colours) colours.insert(QString::number(role), ColourJson(colour));
    o.insert("colours", colours);
  }
  return o;
}

// The inverse of ChildJson. Each default given here must be what ChildJson means by leaving the
// key out, mostly false, 0 or empty.
ChildShape ChildOf(const QJsonObject& o) {
  ChildShape c;
  c.kind = KindOf(o.value("kind").toString());
  c.name = o.value("name").toString();
  c.accessibleName = o.value("accessibleName").toString();
  c.accessibleDescription = o.value("accessibleDescription").toString();
  c.geometry = RectOf(o.value("geometry"));
  c.font.fromString(o.value("font").toString());
  c.text = o.value("text").toString();
  c.fill = ColourOf(o.value("fill"));
  c.outline = ColourOf(o.value("outline"));
  c.focus = static_cast<Qt::FocusPolicy>(o.value("focus").toInt());
  c.hidden = o.value("hidden").toBool();
  c.format = static_cast<Qt::TextFormat>(o.value("format").toInt(Qt::AutoText));
  c.alignment = o.value("alignment").toInt();
  c.wordWrap = o.value("wordWrap").toBool();
  c.frameStyle = o.value("frameStyle").toInt();
  c.documentMargin = o.value("documentMargin").toDouble(4);
  c.lineFrame = o.value("lineFrame").toBool(true);
  c.isDefault = o.value("default").toBool();
  c.checked = o.value("checked").toBool();
  c.minimum = o.value("minimum").toInt();
  c.maximum = o.value("maximum").toInt();
  c.value = o.value("value").toInt();
  const QJsonObject colours = o.value("colours").toObject();
  for (auto it = colours.begin(); it != colours.end(); ++it)
    c.colours[it.key().toInt()] = ColourOf(it.value());
  return c;
}

// What a plain Qt program does to fill a control with a colour of its own.
void Fill(QWidget* widget, QColor colour) {
  // With no colour given, the widget keeps the palette it inherits and is not filled.
  if (!colour.isValid()) return;
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), colour);
  widget->setPalette(palette);
  // A child widget such as a label does not paint its background by itself, so the palette's
  // colour alone would not show.
  widget->setAutoFillBackground(true);
}

// An outline in one colour over whatever lies beneath it.
class OutlineFloor : public QWidget {
 public:
  OutlineFloor(QColor colour, QWidget* parent) : QWidget(parent), m_colour(colour) {
    // Clicks pass through to the controls that the outline surrounds.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(m_colour);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height. For a widget 100
    // wide the rectangle is 99 wide, and the right edge falls on column 99, the last one inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QColor m_colour;
};

// Makes the widget with what is particular to its kind. The window owns it as its parent;
// BuildFloor then sets what all kinds share, such as name, colours and place.
QWidget* MakeChild(const ChildShape& c, QWidget* window) {
  switch (c.kind) {
    case Kind::Label: {
      auto* label = new QLabel(window);
      label->setFont(c.font);
      label->setTextFormat(c.format);
      label->setText(c.text);
      label->setAlignment(Qt::Alignment(c.alignment));
      label->setWordWrap(c.wordWrap);
      label->setFrameStyle(c.frameStyle);
      return label;
    }
    case Kind::MultiLineBox: {
      auto* box = new QPlainTextEdit(window);
      box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      // Tab moves the focus on instead of being typed into the text.
      box->setTabChangesFocus(true);
      box->setFrameStyle(c.frameStyle);
      box->document()->setDocumentMargin(c.documentMargin);
      if (!c.text.isEmpty()) box->setPlainText(c.text);
      return box;
    }
    case Kind::LineBox: {
      auto* line = new QLineEdit(window);
      line->setFrame(c.lineFrame);
      line->setText(c.text);
      return line;
    }
    case Kind::Button: {
      auto* button = new QPushButton(c.text, window);
      button->setDefault(c.isDefault);
      return button;
    }
    case Kind::CheckBox: {
      auto* check = new QCheckBox(c.text, window);
      check->setChecked(c.checked);
      return check;
    }
    case Kind::ScrollBar: {
      auto* bar = new QScrollBar(Qt::Horizontal, window);
      // The range must come before the value, because setValue clamps to the current range: a new
      // bar runs from 0 to 99, so a value of 250 set first would become 99.
      bar->setRange(c.minimum, c.maximum);
      bar->setPageStep(1);
      bar->setValue(c.value);
      // setStyle does not take ownership of the style. With none given, the bar keeps the
      // application's style.
      if (QStyle* style = ui::ScrollBarStyle()) bar->setStyle(style);
      return bar;
    }
    case Kind::Frame:
      return new QGroupBox(c.text, window);
    case Kind::Outline:
      return new OutlineFloor(c.outline, window);
    case Kind::Blank:
      return new QWidget(window);
  }
  // Each name in kKindNames has a case above. BuildFloor uses the result at once, so a new kind
  // needs its own case here.
  return nullptr;
}

// A window that paints its background itself, as the program's windows do: a background
// in the palette would give every control a palette of its own, which the style caches
// what it draws by.
class FloorWindow : public QWidget {
 public:
  FloorWindow(QColor background, QImage picture, Qt::WindowFlags flags)
      : QWidget(nullptr, flags), m_background(background), m_picture(std::move(picture)) {
    // Qt then does not erase the window before painting, so paintEvent has to cover the whole of
    // it, which its fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    // Drawn after the background, unscaled from the top left corner; the background shows wherever
    // the picture does not reach.
    if (!m_picture.isNull()) painter.drawImage(QPoint(0, 0), m_picture);
  }

 private:
  QColor m_background;
  QImage m_picture;
};

}  // namespace

QJsonObject ToJson(const WindowShape& shape) {
  QJsonArray children;
  for (const ChildShape& c : shape.children) children.append(ChildJson(c));
  // Place and size share one array: a window at (100, 50) of 400 by 300 is written as [100, 50,
  // 400, 300], and WindowShapeFromJson splits it again.
  QJsonObject o{{"title", shape.title},
                {"name", shape.name},
                {"flags", shape.flags},
                {"geometry", RectJson(QRect(shape.place, shape.size))},
                {"fixed", shape.fixed},
                {"focused", shape.focused},
                {"focusMarked", shape.focusMarked},
                {"background", ColourJson(shape.background)},
                {"children", children}};
  if (!shape.picture.isNull()) {
    // PNG loses no pixels, and base64 makes its bytes into text that JSON can hold.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    shape.picture.save(&buffer, "PNG");
    o.insert("picture", QString::fromLatin1(png.toBase64()));
  }
  return o;
}

WindowShape WindowShapeFromJson(const QJsonObject& o) {
  WindowShape shape;
  shape.title = o.value("title").toString();
  shape.name = o.value("name").toString();
  shape.flags = o.value("flags").toInt();
  const QRect geometry = RectOf(o.value("geometry"));
  shape.place = geometry.topLeft();
  shape.size = geometry.size();
  shape.fixed = o.value("fixed").toBool();
  shape.focused = o.value("focused").toString();
  shape.focusMarked = o.value("focusMarked").toBool();
  shape.background = ColourOf(o.value("background"));
  const QString picture = o.value("picture").toString();
  if (!picture.isEmpty()) {
    shape.picture.loadFromData(QByteArray::fromBase64(picture.toLatin1()), "PNG");
    // Converted once here to a format that Qt draws quickly, rather than at each repaint. Data
    // that does not decode leaves a null image, and FloorWindow then paints its background alone.
    shape.picture = shape.picture.convertToFormat(shape.picture.hasAlphaChannel()
                                                      ? QImage::Format_ARGB32_Premultiplied
                                                      : QImage::Format_RGB32);
  }
  for (const QJsonValue& c : o.value("children").toArray()) shape.children.push_back(ChildOf(c.toObject()));
  return shape;
}

// A file that cannot be opened or is not valid JSON gives an empty map, so callers tell failure by
// emptiness. The map's keys are those of the "windows" object, not the name stored inside each
// shape.
std::map<QString, WindowShape> ReadShapes(const QString& path) {
  std::map<QString, WindowShape> shapes;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return shapes;
  const QJsonObject windows = QJsonDocument::fromJson(file.readAll()).object().value("windows").toObject();
  for (auto it = windows.begin(); it != windows.end(); ++it)
    shapes[it.key()] = WindowShapeFromJson(it.value().toObject());
  return shapes;
}

std::unique_ptr<QWidget> BuildFloor(const WindowShape& shape) {
  auto window = std::make_unique<FloorWindow>(shape.background, shape.picture,
                                              Qt::WindowFlags(shape.flags));
  window->setObjectName(shape.name);
  window->setWindowTitle(shape.title);
  // The list's order matters: a later child lies above an earlier one where they overlap, and Tab
  // visits them in the order they are made.
  for (const ChildShape& c : shape.children) {
    QWidget* widget = MakeChild(c, window.get());
    widget->setObjectName(c.name);
    if (!c.accessibleName.isEmpty()) widget->setAccessibleName(c.accessibleName);
    if (!c.accessibleDescription.isEmpty()) widget->setAccessibleDescription(c.accessibleDescription);
    widget->setFont(c.font);
    if (!c.colours.empty()) {
      QPalette palette = widget->palette();
      for (const auto& [role, colour] : c.colours)
        palette.setColor(static_cast<QPalette::ColorRole>(role), colour);
      widget->setPalette(palette);
    }
    // After the colours, so that a fill wins if they also name the widget's background role; Fill
    // starts from the palette just set and keeps the others.
    Fill(widget, c.fill);
    widget->setFocusPolicy(c.focus);
    widget->setGeometry(c.geometry);
    // A child hidden explicitly stays hidden when the window is shown; the others appear with it.
    if (c.hidden) widget->hide();
  }
  // The focus where the window puts it as it opens, marked as the window marks it.
  if (!shape.focused.isEmpty())
    if (auto* focused = window->findChild<QWidget*>(shape.focused, Qt::FindDirectChildrenOnly))
      focused->setFocus(Qt::OtherFocusReason);
  // Lets the style draw the focus mark. Qt sets this itself when Tab moves the focus, but not for
  // the OtherFocusReason used above.
  if (shape.focusMarked) window->setAttribute(Qt::WA_KeyboardFocusChange);
  window->move(shape.place);
  // A fixed size is also the minimum and maximum, so the user cannot resize the window.
  if (shape.fixed)
    window->setFixedSize(shape.size);
  else
    window->resize(shape.size);
  return window;
}

QMap<QString, int> ClassHistogram(const QWidget& window) {
  QMap<QString, int> counts;
  auto count = [&counts](const QObject& object) {
    const QMetaObject* meta = object.metaObject();
    // Climbs from a class of the program's own to the nearest one whose name starts with Q, so a
    // subclass of QPlainTextEdit counts as QPlainTextEdit and compares equal to the plain widget.
    // The climb ends at the root class at the latest.
    while (meta->superClass() && !QLatin1StringView(meta->className()).startsWith(u'Q'))
      meta = meta->superClass();
    ++counts[QString::fromLatin1(meta->className())];
  };
  // Counted separately, because findChildren leaves out the window itself. It does search all
  // levels, so the inner widgets that Qt makes, such as a text box's viewport, are counted too.
  count(window);
  for (const QWidget* child : window.findChildren<QWidget*>()) count(*child);
  return counts;
}

}  // namespace floors
