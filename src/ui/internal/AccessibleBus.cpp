#include "ui/internal/AccessibleBus.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QVariant>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>

#include "ui/internal/InsertableText.h"
#include "ui/internal/Paste.h"
#include "ui/internal/Remembered.h"

namespace ui {
namespace {

// Where the bridge meets the bus: the connection it opens to the accessibility bus, and
// the path under which it answers for every accessible object.
constexpr auto kBusName = QLatin1StringView("a11y");
constexpr auto kObjectPath = QLatin1StringView("/org/a11y/atspi/accessible");
constexpr auto kPathPrefix = QLatin1StringView("/org/a11y/atspi/accessible/");
constexpr auto kTextInterface = QLatin1StringView("org.a11y.atspi.Text");
constexpr auto kEditableInterface = QLatin1StringView("org.a11y.atspi.EditableText");
constexpr auto kInterfaces = QLatin1StringView("org.a11y.atspi.");
constexpr auto kProperties = QLatin1StringView("org.freedesktop.DBus.Properties");
constexpr uint kWindowCoordinates = 1;  // AT-SPI's coordinate type "window"

bool g_insertingAsSent = false;

class AsSent {
 public:
  AsSent() : m_previous(g_insertingAsSent) { g_insertingAsSent = true; }
  ~AsSent() { g_insertingAsSent = m_previous; }
  AsSent(const AsSent&) = delete;
  AsSent& operator=(const AsSent&) = delete;

 private:
  bool m_previous;
};

// The object a path names, as the bridge finds it: its unique id is the last part.
QAccessibleInterface* ObjectAt(const QString& path) {
  if (!path.startsWith(kPathPrefix)) return nullptr;
  bool number = false;
  const QAccessible::Id id = QStringView(path).mid(kPathPrefix.size()).toUInt(&number);
  if (!number) return nullptr;
  QAccessibleInterface* object = QAccessible::accessibleInterface(id);
  return object != nullptr && object->isValid() ? object : nullptr;
}

// The window that window coordinates are taken from, as the bridge finds it.
const QAccessibleInterface* WindowOf(const QAccessibleInterface& object) {
  if (object.role() == QAccessible::Window) return &object;
  for (const QAccessibleInterface* parent = object.parent();
       parent != nullptr && parent->role() != QAccessible::Application; parent = parent->parent())
    if (parent->role() == QAccessible::Window) return parent;
  return nullptr;
}

// A call answered here, or false for the bridge to answer.
bool Answer(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  const QString& member = message.member();
  // Their arguments are checked before (Whole).
  const bool extents =
      message.interface() == kTextInterface && member == QLatin1StringView("GetRangeExtents");
  const bool insert =
      message.interface() == kEditableInterface && member == QLatin1StringView("InsertText");
  const bool paste =
      message.interface() == kEditableInterface && member == QLatin1StringView("PasteText");
  if (!extents && !insert && !paste) return false;
  QAccessibleInterface* object = ObjectAt(message.path());
  if (object == nullptr) return false;
  const QList<QVariant> arguments = message.arguments();

  if (extents) {
    if (object->textInterface() == nullptr) return false;
    const int start = arguments.at(0).toInt();
    const int end = arguments.at(1).toInt();
    QRect rect = RangeExtents(*object, start, end);
    const QAccessibleInterface* window = WindowOf(*object);
    if (arguments.at(2).toUInt() == kWindowCoordinates && window != nullptr)
      rect.translate(-window->rect().topLeft());
    const bool none = (end == -1 ? object->textInterface()->characterCount() : end) <= start;
    connection.send(message.createReply(
        none ? QList<QVariant>{-1, -1, 0, 0}
             : QList<QVariant>{rect.x(), rect.y(), rect.width(), rect.height()}));
    return true;
  }

  if (object->editableTextInterface() == nullptr) return false;
  const int position = arguments.at(0).toInt();
  if (insert) {
    InsertAsSent(*object, position, arguments.at(1).toString(), arguments.at(2).toInt());
  } else {
    const QString pasted =
        PastedText(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
    if (!pasted.isEmpty()) InsertAsSent(*object, position, pasted, -1);
  }
  connection.send(message.createReply(true));
  return true;
}

// The arguments of each call the bridge answers, as it describes them itself: it reads
// them without asking whether they came, so a call without them would end the program.
class Signatures {
 public:
  enum class Found {
    kDescribed,    // `in` holds the types of its arguments
    kUndescribed,  // a call of an interface the object has, which the bridge does not describe
    kNotOnObject,  // the object has no such interface
  };

  Found Of(const QDBusVirtualObject& bridge, const QString& path, const QString& interface,
           const QString& member, QString* in) {
    // An interface's calls are the same on every object that has it: each is learned
    // once, from the first object found with it. An object is asked afresh only for an
    // interface not yet seen, and once for each such interface.
    const bool lacking = !m_interfaces.contains(interface) &&
                         m_lacking.Get(path + u' ' + interface, [&] {
                           Learn(bridge.introspect(path));
                           return !m_interfaces.contains(interface);
                         });
    if (lacking) return Found::kNotOnObject;
    const auto found = m_in.constFind(interface + u'.' + member);
    if (found == m_in.constEnd()) return Found::kUndescribed;
    *in = *found;
    return Found::kDescribed;
  }

 private:
  void Learn(const QString& description) {
    QXmlStreamReader xml(QLatin1StringView("<node>") + description + QLatin1StringView("</node>"));
    QString interface;
    QString method;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) {
        if (xml.isEndElement() && xml.name() == QLatin1StringView("method")) method.clear();
        continue;
      }
      const QXmlStreamAttributes attributes = xml.attributes();
      if (xml.name() == QLatin1StringView("interface")) {
        interface = attributes.value(QLatin1StringView("name")).toString();
        m_interfaces.insert(interface);
      } else if (xml.name() == QLatin1StringView("method")) {
        method = interface + u'.' + attributes.value(QLatin1StringView("name")).toString();
        m_in.insert(method, QString());
      } else if (xml.name() == QLatin1StringView("arg") && !method.isEmpty() &&
                 attributes.value(QLatin1StringView("direction")) != QLatin1StringView("out")) {
        m_in[method] += attributes.value(QLatin1StringView("type"));
      }
    }
  }

  QSet<QString> m_interfaces;     // those described so far
  QHash<QString, QString> m_in;   // "interface.member" to the types of its arguments
  Remembered<bool, QString> m_lacking;  // "path interface": the object has no such interface
};

// Whether the bridge can take `message` without reading arguments that did not come, or
// null where the object has no such interface at all.
std::optional<bool> Whole(Signatures& signatures, const QDBusVirtualObject& bridge,
                          const QDBusMessage& message) {
  const QString& interface = message.interface();
  const QString& member = message.member();
  if (interface == kProperties) {
    // Read as a call of the interface it names; the bridge answers no GetAll.
    return (member == QLatin1StringView("Get") && message.signature() == QLatin1StringView("ss")) ||
           (member == QLatin1StringView("Set") && message.signature() == QLatin1StringView("ssv"));
  }
  if (!interface.startsWith(kInterfaces)) return true;  // not read as a call of its own
  QString in;
  switch (signatures.Of(bridge, message.path(), interface, member, &in)) {
    case Signatures::Found::kDescribed:
      return in == message.signature();
    case Signatures::Found::kUndescribed:
      // Of the calls it does not describe, it answers its properties' setters, which
      // read the arguments of a Properties.Set, and getters, which read none; the
      // others it turns down itself.
      return !member.startsWith(QLatin1StringView("Set")) ||
             message.signature() == QLatin1StringView("ssv");
    case Signatures::Found::kNotOnObject:
      break;
  }
  return std::nullopt;
}

// Answers the calls above, refuses those that lack their arguments and hands every other
// on to the bridge.
class BusFront final : public QDBusVirtualObject {
 public:
  BusFront(QDBusVirtualObject* bridge, QObject* parent)
      : QDBusVirtualObject(parent), m_bridge(bridge) {}

  QString introspect(const QString& path) const override {
    return m_bridge ? m_bridge->introspect(path) : QString();
  }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (!m_bridge) return false;
    if (message.type() == QDBusMessage::MethodCallMessage) {
      const std::optional<bool> whole = Whole(m_signatures, *m_bridge, message);
      if (!whole) {
        connection.send(message.createErrorReply(QDBusError::UnknownInterface,
                                                 QStringLiteral("No such interface here")));
        return true;
      }
      if (!*whole) {
        connection.send(message.createErrorReply(
            QDBusError::InvalidArgs, QStringLiteral("No such call with these arguments")));
        return true;
      }
    }
    if (Answer(message, connection)) return true;
    return m_bridge->handleMessage(message, connection);
  }

 private:
  QPointer<QDBusVirtualObject> m_bridge;
  Signatures m_signatures;
};

// The bridge registers its object as it becomes active, after it has told the program
// so; the front takes its place once that is done.
void StandInFront() {
  QDBusConnection bus(kBusName);
  if (!bus.isConnected()) return;
  auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjectPath));
  if (bridge == nullptr || dynamic_cast<BusFront*>(bridge) != nullptr) return;
  bus.unregisterObject(kObjectPath);
  auto* front = new BusFront(bridge, QCoreApplication::instance());
  if (!bus.registerVirtualObject(kObjectPath, front, QDBusConnection::SubPath)) {
    // Given back, as it was: no front is better than no answers at all.
    delete front;
    bus.registerVirtualObject(kObjectPath, bridge, QDBusConnection::SubPath);
  }
}

class BridgeWatch final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) QTimer::singleShot(0, QCoreApplication::instance(), StandInFront);
  }
};

}  // namespace

QRect RangeExtents(QAccessibleInterface& object, int start, int end) {
  QAccessibleTextInterface* text = object.textInterface();
  if (text == nullptr) return {};
  const int count = text->characterCount();
  if (end == -1) end = count;
  // Every offset past the text's last character, and before its first, has no rectangle.
  const int last = std::min(end, count - 1);
  QRect rect;
  for (int i = std::max(start, 0); i <= last; ++i) rect |= text->characterRect(i);
  return rect;
}

void InsertAsSent(QAccessibleInterface& box, int position, const QString& text, int length) {
  QAccessibleEditableTextInterface* editable = box.editableTextInterface();
  if (editable == nullptr) return;
  const AsSent asSent;
  editable->insertText(position, length < 0 || length >= text.size() ? text
                                                                    : LeftWhole(text, length));
}

bool InsertingAsSent() { return g_insertingAsSent; }

int ItemOffset(const QAccessibleTextInterface& text, int offset,
               QAccessible::TextBoundaryType boundary) {
  if (offset == -2) offset = text.cursorPosition();
  const int count = text.characterCount();
  if (offset == -1) offset = count;
  const bool item =
      boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary;
  return item && offset == count && count > 0 ? count - 1 : offset;
}

void GuardAccessibleBus() {
  static const bool installed = [] {
    static BridgeWatch watch;
    QAccessible::installActivationObserver(&watch);
    if (QAccessible::isActive()) QTimer::singleShot(0, QCoreApplication::instance(), StandInFront);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
