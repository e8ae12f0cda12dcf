#include "ui/internal/WindowManagerHints.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>

#include <xcb/xcb.h>

namespace ui {
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionResize = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorationBorder = 1u << 1;

// The border alone: window managers (openbox among them) that see the resize handles
// asked for without a title bar give the window a title bar anyway. Resizing is a
// function of the window, which such managers offer on the border itself.
using MotifHints = std::array<std::uint32_t, 5>;
constexpr MotifHints kBorderWithoutTitle = {kHintsFunctions | kHintsDecorations,
                                            kFunctionMove | kFunctionResize, kDecorationBorder,
                                            0, 0};

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Watches the windows given the hints and sets them again when their property changes
// to anything else.
class MotifHintsKeeper final : public QAbstractNativeEventFilter {
 public:
  MotifHintsKeeper(xcb_connection_t* connection, xcb_atom_t atom)
      : m_connection(connection), m_atom(atom) {}

  void Keep(xcb_window_t window) {
    m_windows.insert(window);
    Set(window);
  }
  void Forget(xcb_window_t window) { m_windows.erase(window); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom == m_atom && m_windows.count(notify->window) && !Holds(notify->window))
      Set(notify->window);
    return false;  // Qt sees the event as well
  }

 private:
  bool Holds(xcb_window_t window) const {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, window, m_atom, m_atom, 0, kBorderWithoutTitle.size());
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32 || reply->value_len != kBorderWithoutTitle.size())
      return false;
    return std::memcmp(xcb_get_property_value(reply.get()), kBorderWithoutTitle.data(),
                       sizeof kBorderWithoutTitle) == 0;
  }

  void Set(xcb_window_t window) const {
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_atom, m_atom, 32,
                        kBorderWithoutTitle.size(), kBorderWithoutTitle.data());
    xcb_flush(m_connection);
  }

  xcb_connection_t* m_connection;
  xcb_atom_t m_atom;
  std::set<xcb_window_t> m_windows;
};

MotifHintsKeeper* Keeper() {
  static MotifHintsKeeper* keeper = [] () -> MotifHintsKeeper* {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr) return nullptr;
    static constexpr char kName[] = "_MOTIF_WM_HINTS";
    Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr));
    if (!atom) return nullptr;
    // Lives as long as the application, which removes it from its filters when it goes.
    auto* made = new MotifHintsKeeper(connection, atom->atom);
    qGuiApp->installNativeEventFilter(made);
    return made;
  }();
  return keeper;
}

}  // namespace

void KeepBorderWithoutTitle(QWidget* window) {
  MotifHintsKeeper* keeper = Keeper();
  if (keeper == nullptr) return;  // not on X11
  const auto id = static_cast<xcb_window_t>(window->winId());
  keeper->Keep(id);
  QObject::connect(window, &QObject::destroyed, qGuiApp, [id] {
    if (MotifHintsKeeper* k = Keeper()) k->Forget(id);
  });
}

}  // namespace ui
