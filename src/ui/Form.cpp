#include "ui/Form.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "text/Captions.h"
#include "ui/Dialogs.h"
#include "ui/Fonts.h"
#include "ui/Pixels.h"
#include "ui/ScrollBarStyle.h"
#include "ui/internal/Accessibility.h"
#include "ui/internal/AccessibleBus.h"
#include "ui/internal/AccessibleEvents.h"
#include "ui/internal/BoxAccessibility.h"
#include "ui/internal/CaptionFit.h"
#include "ui/internal/DeviceLines.h"
#include "ui/internal/FittingLabel.h"
#include "ui/internal/FocusMark.h"
#include "ui/internal/FormWidget.h"
#include "ui/internal/Painted.h"
#include "ui/internal/ReadingText.h"
#include "ui/internal/SharedBaseline.h"
#include "ui/internal/Strings.h"
#include "ui/internal/TextBoxes.h"
#include "ui/internal/WindowManagerHints.h"

namespace ui {

using geometry::TwipsRect;
namespace {

QColor ToColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// Read bare, rich text loses what its look says: a raised 12 after 10 would be "1012".
constexpr char kSpokenName[] = "quantoraSpokenName";
void NameAsSpoken(QLabel& label) {
  label.setAccessibleName(SpokenText(label.text()));
  label.setProperty(kSpokenName, true);
}

// A label whose text only wraps at a blank after "-" or "/" reads without that blank;
// any other label reads its text as it is.
constexpr char kOneLineName[] = "quantoraOneLineName";
void NameAsOneLine(QLabel& label, std::string_view text) {
  const bool wraps = text.find("- ") != std::string_view::npos ||
                     text.find("/ ") != std::string_view::npos;
  if (!wraps && !label.property(kOneLineName).toBool()) return;
  label.setAccessibleName(wraps ? Q(text::OneLine(text, false)) : QString());
  label.setProperty(kOneLineName, wraps);
}

// An outline drawn over whatever lies beneath it; it takes no input.
class OutlineWidget : public QWidget {
 public:
  OutlineWidget(QColor color, QWidget* parent) : QWidget(parent), m_color(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    FillDeviceOutline(painter, DeviceRect(painter, QRectF(rect())), DeviceLineWidth(painter),
                      m_color);
  }

 private:
  QColor m_color;
};

Qt::WindowFlags FlagsFor(const FormDescription& description) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  // A window with neither caption nor control box has a border but no title bar.
  if (description.controlBox || !description.caption.empty()) flags |= Qt::WindowTitleHint;
  if (description.controlBox) {
    flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (description.kind != FrameKind::FixedDialog) flags |= Qt::WindowMinimizeButtonHint;
  }
  return flags;
}

// Room a window manager typically takes for the border and title bar, in pixels; the
// client area is what remains of the outer frame, but never less than the controls need.
constexpr int kBorder = 4;
constexpr int kTitleBar = 22;

}  // namespace

std::string_view AccessibleWindowName(const FormDescription& description) {
  return description.caption.empty() ? kProgramTitle : description.caption;
}

Form::Form(const FormDescription& description)
    : m_widget(new FormWidget({.outer = TwipsToPixels(description.frame),
                               .fixedSize = description.kind != FrameKind::Sizable,
                               .controlBox = description.controlBox})) {
  InstallFormAccessibility();
  InstallAccessibleEventFilter();
  InstallBoxAccessibility();
  GuardAccessibleBus();
  m_widget->setObjectName(Q(description.name));
  m_widget->setWindowFlags(FlagsFor(description));
  m_widget->setWindowTitle(Q(description.caption));
  m_widget->setAccessibleName(Q(AccessibleWindowName(description)));
  m_widget->SetBackgroundColor(ToColor(description.background));
  // It paints every pixel of itself: the toolkit need not clear it first.
  m_widget->setAttribute(Qt::WA_OpaquePaintEvent);
  // Whatever the controls do not set themselves is in the program's own font, not in the
  // general font a desktop theme gives the application.
  m_widget->setFont(DefaultDialogFont());
}

Form::~Form() { delete m_widget; }

QWidget* Form::Widget() const { return m_widget; }

Button Form::AddButton(std::string_view name, std::string_view caption, TwipsRect place,
                       const FontSpec& font) {
  auto* button = new WrapButton(Q(caption), IsSymbolFont(font), m_widget);
  button->setObjectName(Q(name));
  button->setFont(MakeFont(font));
  button->setGeometry(TwipsToPixels(place));
  std::string accessible = text::NameFromCaption(caption);
  button->setAccessibleName(IsSymbolFont(font) ? SymbolFontText(accessible) : Q(accessible));
  button->setFocusPolicy(Qt::StrongFocus);
  m_widget->Watch(button);
  return Button(button);
}

namespace {

// `fitting` is the label itself when it fits its text to its width, else null.
Filled<QLabel>* StyleLabel(Filled<QLabel>* label, FittingLabel* fitting, std::string_view name,
                           std::string_view text, TwipsRect place, const LabelStyle& style) {
  label->setObjectName(Q(name));
  // The font before the text: rich text is laid out as it is set, and again for a new font.
  label->setFont(MakeFont(style.font));
  label->setTextFormat(style.richText ? Qt::RichText : Qt::PlainText);
  label->setText(Q(text));
  label->setGeometry(TwipsToPixels(place));
  label->setWordWrap(style.wordWrap);
  label->setAlignment((style.alignRight ? Qt::AlignRight : Qt::AlignLeft) |
                      (style.alignRight ? Qt::AlignVCenter : Qt::AlignTop));
  SetInk(label, ToColor(style.foreground));
  if (style.opaque) {
    label->fill = ToColor(style.background);
    // It paints every pixel of itself: a change of its text repaints it alone, not the
    // window and the controls beneath it as well.
    label->setAttribute(Qt::WA_OpaquePaintEvent);
  }
  if (style.border) {
    // A box, drawn by the label itself (Filled::SetBorder) rather than by the frame.
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(0);
    label->SetBorder(ToColor(style.foreground));
  }
  if (style.boxLeft) {
    // Measured against its font once the window is on the screen.
    const int boxLeft = TwipsToPixels(*style.boxLeft);
    const auto fit = [label, boxLeft] { FitCaptionBefore(*label, boxLeft); };
    if (!LeaveUntilOnScreen(*label, fit)) fit();
  }
  if (fitting) {
    fitting->setWordWrap(false);
    fitting->SetDescription(Q(style.accessibleDescription));
  } else if (!style.accessibleDescription.empty()) {
    label->setAccessibleDescription(Q(style.accessibleDescription));
  }
  if (!style.accessibleName.empty())
    label->setAccessibleName(Q(style.accessibleName));
  else if (style.richText)
    NameAsSpoken(*label);
  else
    NameAsOneLine(*label, text);
  if (style.readByAnother) ReadByAnother(*label);
  return label;
}

}  // namespace

Label Form::AddLabel(std::string_view name, std::string_view text, TwipsRect place,
                     const LabelStyle& style) {
  FittingLabel* fitting = style.fitText ? new FittingLabel(m_widget) : nullptr;
  Filled<QLabel>* label = fitting ? fitting : new Filled<QLabel>(m_widget);
  return Label(StyleLabel(label, fitting, name, text, place, style));
}

Label Form::AddReadingText(std::string_view name, std::string_view html, TwipsRect place,
                           const LabelStyle& style) {
  LabelStyle reading = style;
  reading.richText = true;
  reading.fitText = false;
  ReadingText* text = MakeReadingText(m_widget);
  StyleLabel(text, nullptr, name, html, place, reading);
  m_widget->Watch(text);
  return Label(text);
}

TextBox Form::AddTextBox(std::string_view name, std::string_view accessibleName,
                         TwipsRect place, const TextBoxStyle& style) {
  QWidget* box;
  TextBox handle;
  if (style.multiLine) {
    auto* multi = new TextBoxWidget(m_widget);
    if (!style.border) multi->setFrameStyle(QFrame::NoFrame);
    box = multi;
    handle = TextBox(multi);
  } else {
    auto* line = new LineBoxWidget(m_widget);
    line->setFrame(style.border);
    box = line;
    handle = TextBox(line);
  }
  box->setObjectName(Q(name));
  box->setAccessibleName(Q(accessibleName));
  box->setFont(MakeFont(style.font));
  box->setGeometry(TwipsToPixels(place));
  // A box on a background of the window's choosing writes in black on it; any other box
  // is the desktop's, background and text together.
  if (!style.opaque || style.background.red != 255 || style.background.green != 255 ||
      style.background.blue != 255) {
    SetBoxColours(box, ToColor(style.background), ToColor(kBlack));
    // The toolkit draws the caret as the inverse of what lies under it, which a mid tone
    // such as teal does not stand out from.
    const QColor base = ToColor(style.background);
    const QColor inverse(255 - base.red(), 255 - base.green(), 255 - base.blue());
    if (auto* line = dynamic_cast<LineBoxWidget*>(box);
        line && ContrastRatio(inverse, base) < kMarkContrast)
      line->DrawCaretOn(base, ToColor(kBlack));
  } else {
    KeepSelectionStandingOut(box);
  }
  m_widget->Watch(box);
  return handle;
}

CheckBox Form::AddCheckBox(std::string_view name, std::string_view caption, TwipsRect place,
                           Rgb background, const FontSpec& font) {
  auto* check = new CheckBoxWidget(Q(caption), m_widget);
  check->setObjectName(Q(name));
  check->setAccessibleName(Q(text::NameFromCaption(caption)));
  check->setFont(MakeFont(font));
  check->setGeometry(TwipsToPixels(place));
  check->fill = ToColor(background);
  SetInk(check, ToColor(kBlack));
  m_widget->Watch(check);
  return CheckBox(check);
}

ScrollBar Form::AddScrollBar(std::string_view name, std::string_view accessibleName,
                             TwipsRect place, int minimum, int maximum) {
  auto* bar = new QScrollBar(Qt::Horizontal, m_widget);
  bar->setObjectName(Q(name));
  bar->setAccessibleName(Q(accessibleName));
  bar->setRange(minimum, maximum);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setInvertedControls(false);  // Right and Up raise the value, as in every other window
  bar->setTracking(false);  // no change while the thumb is dragged, only on release
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->setGeometry(TwipsToPixels(place));
  if (QStyle* style = ScrollBarStyle()) bar->setStyle(style);
  m_widget->Watch(bar);
  return ScrollBar(bar);
}

void Form::AddFrame(std::string_view name, std::string_view caption, TwipsRect place,
                    const FontSpec& font, Rgb background) {
  auto* frame = new FrameBox(Q(caption), m_widget);
  frame->setObjectName(Q(name));
  frame->setFont(MakeFont(font));
  frame->setGeometry(TwipsToPixels(place));
  frame->setFocusPolicy(Qt::NoFocus);
  frame->fill = ToColor(background);
}

void Form::AddRectangle(std::string_view name, TwipsRect place, Rgb color) {
  auto* outline = new OutlineWidget(ToColor(color), m_widget);
  outline->setObjectName(Q(name));
  outline->setGeometry(TwipsToPixels(place));
}

Announcer Form::AddAnnouncer(std::string_view name) {
  return Announcer(MakeAnnouncerWidget(m_widget, name));
}

void Form::SetBackgroundPicture(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() < static_cast<size_t>(picture.width) * picture.height)
    return;
  // Converted once to what the screen shows, not at every paint; and the windows that
  // open again and again show the same picture, which is converted only the first time.
  static Picture converted;
  static QImage image;
  if (image.isNull() || picture.width != converted.width || picture.height != converted.height ||
      picture.palette != converted.palette || picture.pixels != converted.pixels) {
    QImage indexed(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> table(picture.palette.begin(), picture.palette.end());
    indexed.setColorTable(table);
    for (int y = 0; y < picture.height; ++y)
      std::copy_n(picture.pixels.data() + static_cast<size_t>(y) * picture.width, picture.width,
                  indexed.scanLine(y));
    image = indexed.convertToFormat(indexed.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    converted = picture;
  }
  m_widget->SetBackgroundImage(image);
}

void Form::SetDefaultButton(Button button) {
  // Drawn as the default by the style and reported so to screen readers; Enter itself is
  // the window's own handling (FormWidget), so the button is never pressed twice.
  if (WrapButton* previous = m_widget->DefaultButton()) previous->setDefault(false);
  m_widget->SetDefaultButton(button.Widget());
  if (button) button.Widget()->setDefault(true);
}

void Form::PutOnBaselineOf(TextBox box, Label label) {
  if (box.LineWidget() && label.Widget()) KeepOnBaselineOf(*box.LineWidget(), *label.Widget());
}

void Form::SetCloseRequestButton(Button button) {
  WrapButton* widget = button.Widget();
  m_widget->SetCloseRequest([widget = QPointer<WrapButton>(widget)] {
    if (widget && widget->isEnabled()) widget->click();
  });
}

void Form::SetKeyPreview(std::function<bool(int)> handler) {
  m_widget->SetKeyPreview(std::move(handler));
}

void Form::ReadAsDialog() { ui::ReadAsDialog(*m_widget); }

void Form::OfferNoMaximize() { m_offersNoMaximize = true; }

void Form::OnCopyKey(std::function<void()> handler) { m_widget->SetCopyKey(std::move(handler)); }

void Form::Show() {
  const QRect frame = m_widget->Frame().outer;
  QSize client(frame.width() - 2 * kBorder, frame.height() - kTitleBar - kBorder);
  // Controls widen the window where they need to. A label's box may reach past the
  // window's edge (its text never does): it is trimmed instead.
  QRect used;
  for (QWidget* child : m_widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!qobject_cast<QLabel*>(child)) used |= child->geometry();
  if (used.isValid()) client = client.expandedTo(QSize(used.right() + 3, used.bottom() + 3));
  const QRect area(QPoint(0, 0), client);
  for (QLabel* label : m_widget->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    const QRect trimmed = label->geometry().intersected(area);
    if (!trimmed.isEmpty()) label->setGeometry(trimmed);
  }
  if (m_widget->Frame().fixedSize)
    m_widget->setFixedSize(client);
  else
    m_widget->resize(client);
  m_widget->PlaceOnScreen(QMargins(kBorder, kTitleBar, kBorder, kBorder));
  if (!(m_widget->windowFlags() & Qt::WindowTitleHint)) {
    // Qt gives a window without a title bar no border either; the window manager is told
    // to draw one (the native window exists from here on).
    m_widget->winId();
    KeepBorderWithoutTitle(m_widget);
  }
  if (m_offersNoMaximize) KeepFromOfferingMaximize(m_widget);
  m_widget->ShowThenFit();
  BringToFront();
  // The first tab stop has the focus when the window opens.
  QWidget* first = m_widget->nextInFocusChain();
  while (first && first != m_widget && !(first->focusPolicy() & Qt::TabFocus))
    first = first->nextInFocusChain();
  if (first && first != m_widget) first->setFocus(Qt::OtherFocusReason);
  m_widget->setAttribute(Qt::WA_KeyboardFocusChange);
}

void Form::BringToFront() {
  if (m_widget->isMinimized()) m_widget->showNormal();
  // The offscreen platform has no stacking to change, and says so at every raise.
  static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
  if (canRaise) m_widget->raise();
  m_widget->activateWindow();
}

void Form::Close() { m_widget->CloseFromProgram(); }

void Form::Hide() {
  m_widget->setEnabled(false);
  m_widget->hide();
}

void Form::OnClosed(std::function<void()> handler) { m_widget->onClosed = std::move(handler); }

// Handles.

void Button::OnClick(std::function<void()> handler) { m_widget->onClick = std::move(handler); }
void Button::Click() { m_widget->click(); }
void Button::SetFocus() { m_widget->setFocus(Qt::OtherFocusReason); }
void Button::SetDescription(std::string_view description) {
  m_widget->setAccessibleDescription(Q(description));
}
void Button::SetArrowTargets(Button up, Button down, Button left, Button right) {
  m_widget->arrowTargets = {up.Widget(), down.Widget(), left.Widget(), right.Widget()};
}

void Label::SetText(std::string_view text) {
  if (auto* fitting = dynamic_cast<FittingLabel*>(m_widget)) {
    fitting->SetWholeText(Q(text));
    return;
  }
  m_widget->setText(Q(text));
  if (m_widget->property(kSpokenName).toBool())
    NameAsSpoken(*m_widget);
  else if (m_widget->textFormat() == Qt::PlainText &&
           (m_widget->accessibleName().isEmpty() || m_widget->property(kOneLineName).toBool()))
    NameAsOneLine(*m_widget, text);  // a name given outright is kept
}
std::string Label::Text() const { return m_widget->text().toStdString(); }
void Label::SetVisible(bool visible) { m_widget->setVisible(visible); }

void TextBox::SetText(std::string_view text) {
  const QString value = Q(text);
  if (m_multi) {
    if (m_multi->toPlainText() != value) {
      m_multi->setPlainText(value);
      // In the box being typed into, typing goes on after the new text, as in a one-line
      // box; elsewhere the caret stays at the start, where the value begins.
      if (m_multi->hasFocus()) m_multi->moveCursor(QTextCursor::End);
    }
  } else if (m_line->text() != value) {
    m_line->setText(value);
  }
}
std::string TextBox::Text() const {
  return (m_multi ? m_multi->toPlainText() : m_line->text()).toStdString();
}
void TextBox::SetFocus() {
  if (m_multi)
    m_multi->setFocus(Qt::OtherFocusReason);
  else
    m_line->setFocus(Qt::OtherFocusReason);
}
void TextBox::SetDescription(std::string_view description) {
  if (m_multi)
    m_multi->SetDescription(Q(description));
  else
    m_line->SetDescription(Q(description));
}
void TextBox::OnKeyPress(std::function<bool(int)> handler) {
  if (m_multi)
    m_multi->onKeyPress = std::move(handler);
  else
    m_line->onKeyPress = std::move(handler);
}

int CheckBox::Value() const { return m_widget->isChecked() ? 1 : 0; }
void CheckBox::SetValue(int value) { m_widget->setChecked(value != 0); }

int ScrollBar::Value() const { return m_widget->value(); }
void ScrollBar::SetValue(int value) { m_widget->setValue(value); }
void ScrollBar::OnChange(std::function<void()> handler) {
  QObject::connect(m_widget, &QScrollBar::valueChanged, m_widget,
                   [h = std::move(handler)](int) { h(); });
}

}  // namespace ui
