#include "ui/internal/ClipboardGuard.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <array>
#include <cstdlib>
#include <memory>

#include <xcb/xcb.h>

namespace ui {
namespace {

// Qt's X11 clipboard gives up on an owner after 5 s; a question that took nearly as long
// and brought nothing back ran into that limit.
constexpr qint64 kUnansweredAfterMs = 4000;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t Intern(xcb_connection_t* connection, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)),
                      name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The owners that did not answer, one for the clipboard and one for the selection, and the
// questions sent to them without waiting.
class Owners final : public QAbstractNativeEventFilter {
 public:
  static Owners* Instance() {
    static Owners* owners = [] () -> Owners* {
      auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
      xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
      if (connection == nullptr) return nullptr;
      // Lives as long as the application, which removes it from its filters when it goes.
      auto* made = new Owners(connection);
      qGuiApp->installNativeEventFilter(made);
      return made;
    }();
    return owners;
  }

  xcb_window_t Owner(QClipboard::Mode mode) const {
    const xcb_get_selection_owner_cookie_t cookie =
        xcb_get_selection_owner(m_connection, Selection(mode));
    Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(m_connection, cookie, nullptr));
    return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
  }

  bool Silent(QClipboard::Mode mode, xcb_window_t owner) const {
    return owner != XCB_WINDOW_NONE && m_silent[Index(mode)] == owner;
  }
  void MarkSilent(QClipboard::Mode mode, xcb_window_t owner) { m_silent[Index(mode)] = owner; }

  // Asks the silent owner for its formats without waiting; an answer clears its mark.
  void AskAgain(QClipboard::Mode mode) {
    if (m_requestor == XCB_WINDOW_NONE) {
      m_requestor = xcb_generate_id(m_connection);
      const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
      xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_requestor, screen->root, 0, 0, 1,
                        1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    xcb_convert_selection(m_connection, m_requestor, Selection(mode), m_targets, m_property,
                          XCB_CURRENT_TIME);
    xcb_flush(m_connection);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || m_requestor == XCB_WINDOW_NONE) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
    if (notify->requestor != m_requestor) return false;
    // Whatever it said, it answered: it is asked in earnest at the next paste.
    for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
      if (notify->selection == Selection(mode)) m_silent[Index(mode)] = XCB_WINDOW_NONE;
    xcb_delete_property(m_connection, m_requestor, m_property);
    xcb_flush(m_connection);
    return true;
  }

 private:
  explicit Owners(xcb_connection_t* connection)
      : m_connection(connection),
        m_clipboard(Intern(connection, "CLIPBOARD")),
        m_targets(Intern(connection, "TARGETS")),
        m_property(Intern(connection, "QUANTORA_SELECTION_PROBE")) {}

  static int Index(QClipboard::Mode mode) { return mode == QClipboard::Selection ? 1 : 0; }
  xcb_atom_t Selection(QClipboard::Mode mode) const {
    return mode == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : m_clipboard;
  }

  xcb_connection_t* m_connection;
  xcb_atom_t m_clipboard;
  xcb_atom_t m_targets;
  xcb_atom_t m_property;
  xcb_window_t m_requestor = XCB_WINDOW_NONE;
  std::array<xcb_window_t, 2> m_silent{XCB_WINDOW_NONE, XCB_WINDOW_NONE};
};

// Which of the clipboard's two kinds of data `source` is, if either.
bool ModeOf(const QMimeData* source, QClipboard::Mode& mode) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  for (QClipboard::Mode m : {QClipboard::Clipboard, QClipboard::Selection}) {
    if (m == QClipboard::Selection && !clipboard->supportsSelection()) continue;
    if (clipboard->mimeData(m) == source) {
      mode = m;
      return true;
    }
  }
  return false;
}

// Asks for the formats of the data of `mode`, marking an owner that lets the time run out.
bool AskForFormats(const QMimeData* data, QClipboard::Mode mode) {
  Owners* owners = Owners::Instance();
  if (owners == nullptr) return !data->formats().isEmpty();  // not X11: no owner to wait for
  const xcb_window_t owner = owners->Owner(mode);
  if (owners->Silent(mode, owner)) {
    owners->AskAgain(mode);
    return false;
  }
  QElapsedTimer asked;
  asked.start();
  const bool any = !data->formats().isEmpty();
  if (!any && owner != XCB_WINDOW_NONE && asked.elapsed() >= kUnansweredAfterMs)
    owners->MarkSilent(mode, owner);
  return any;
}

}  // namespace

bool HasFormats(const QMimeData* source) {
  if (source == nullptr) return false;
  QClipboard::Mode mode;
  if (ModeOf(source, mode)) return AskForFormats(source, mode);
  return !source->formats().isEmpty();
}

}  // namespace ui
