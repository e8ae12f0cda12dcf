#include "ui/internal/WindowManagerHints.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <system_error>

#include <xcb/xcb.h>

namespace ui {
namespace {

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionAll = 1u << 0;  // all but the functions listed
constexpr std::uint32_t kFunctionResize = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimize = 1u << 3;
constexpr std::uint32_t kFunctionMaximize = 1u << 4;
constexpr std::uint32_t kFunctionClose = 1u << 5;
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

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Watches the windows given hints and sets them again when their property changes to
// anything else; and learns, from the actions the window manager allows the program's
// windows, whether it offers maximize to a window whose hints refuse it.
class MotifHintsKeeper final : public QAbstractNativeEventFilter {
 public:
  explicit MotifHintsKeeper(xcb_connection_t* connection)
      : m_connection(connection),
        m_atom(Atom(connection, "_MOTIF_WM_HINTS")),
        m_allowedActions(Atom(connection, "_NET_WM_ALLOWED_ACTIONS")),
        m_maximizeActions{Atom(connection, "_NET_WM_ACTION_MAXIMIZE_HORZ"),
                          Atom(connection, "_NET_WM_ACTION_MAXIMIZE_VERT")} {}

  bool Usable() const { return m_atom != XCB_ATOM_NONE && m_allowedActions != XCB_ATOM_NONE; }

  void Keep(xcb_window_t window, const MotifHints& hints) {
    m_windows[window] = hints;
    Set(window, hints);
  }
  void KeepFromOfferingMaximize(xcb_window_t window) {
    m_withoutMaximize.insert(window);
    if (m_maximizeRegardless) GiveUpResizing(window);
  }
  void Forget(xcb_window_t window) {
    m_windows.erase(window);
    m_withoutMaximize.erase(window);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (notify->atom == m_atom) {
      const auto kept = m_windows.find(notify->window);
      if (kept != m_windows.end() && Read(notify->window) != kept->second)
        Set(notify->window, kept->second);
    } else if (notify->atom == m_allowedActions && !m_maximizeRegardless &&
               OffersMaximizeRegardless(notify->window)) {
      m_maximizeRegardless = true;
      for (xcb_window_t window : m_withoutMaximize) GiveUpResizing(window);
    }
    return false;  // Qt sees the event as well
  }

 private:
  // The window's hints as they stand; all zero where it has none.
  MotifHints Read(xcb_window_t window) const {
    MotifHints hints{};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, window, m_atom, m_atom, 0, hints.size());
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32 || reply->value_len != hints.size()) return hints;
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
    return hints;
  }

  static bool AllowsMaximize(const MotifHints& hints) {
    if (!(hints[0] & kHintsFunctions)) return true;
    const bool all = (hints[1] & kFunctionAll) != 0;
    return all != ((hints[1] & kFunctionMaximize) != 0);
  }

  bool OffersMaximizeRegardless(xcb_window_t window) const {
    if (AllowsMaximize(Read(window))) return false;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(m_connection, 0, window, m_allowedActions, XCB_ATOM_ATOM, 0, 64);
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_connection, cookie, nullptr));
    if (!reply || reply->format != 32) return false;
    const auto* actions = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) /
                       sizeof(xcb_atom_t);
    for (std::size_t i = 0; i < count; ++i)
      for (xcb_atom_t maximize : m_maximizeActions)
        if (actions[i] == maximize && maximize != XCB_ATOM_NONE) return true;
    return false;
  }

  // The hints Qt gave the window, less resizing and maximizing: a window manager that
  // offers maximize for every resizable window offers it no more.
  void GiveUpResizing(xcb_window_t window) {
    MotifHints hints = Read(window);
    if (!(hints[0] & kHintsFunctions)) {
      hints[0] |= kHintsFunctions;
      hints[1] = kFunctionMove | kFunctionMinimize | kFunctionClose;
    } else if (hints[1] & kFunctionAll) {
      hints[1] |= kFunctionResize | kFunctionMaximize;  // listed: taken away
    } else {
      hints[1] &= ~(kFunctionResize | kFunctionMaximize);
    }
    Keep(window, hints);
  }

  void Set(xcb_window_t window, const MotifHints& hints) const {
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, m_atom, m_atom, 32,
                        hints.size(), hints.data());
    xcb_flush(m_connection);
  }

  xcb_connection_t* m_connection;
  xcb_atom_t m_atom;
  xcb_atom_t m_allowedActions;
  std::array<xcb_atom_t, 2> m_maximizeActions;
  std::map<xcb_window_t, MotifHints> m_windows;
  std::set<xcb_window_t> m_withoutMaximize;
  bool m_maximizeRegardless = false;
};

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

MotifHintsKeeper* Keeper() {
  static MotifHintsKeeper* keeper = [] () -> MotifHintsKeeper* {
    xcb_connection_t* connection = Connection();
    if (connection == nullptr) return nullptr;
    auto made = std::make_unique<MotifHintsKeeper>(connection);
    if (!made->Usable()) return nullptr;
    // Lives as long as the application, which removes it from its filters when it goes.
    qGuiApp->installNativeEventFilter(made.get());
    return made.release();
  }();
  return keeper;
}

// Forgets the window's hints once it is gone.
xcb_window_t Watched(QWidget* window) {
  const auto id = static_cast<xcb_window_t>(window->winId());
  QObject::connect(window, &QObject::destroyed, qGuiApp, [id] {
    if (MotifHintsKeeper* k = Keeper()) k->Forget(id);
  });
  return id;
}

}  // namespace

void KeepBorderWithoutTitle(QWidget* window) {
  MotifHintsKeeper* keeper = Keeper();
  if (keeper == nullptr) return;  // not on X11
  keeper->Keep(Watched(window), kBorderWithoutTitle);
}

void KeepFromOfferingMaximize(QWidget* window) {
  MotifHintsKeeper* keeper = Keeper();
  if (keeper == nullptr) return;
  keeper->KeepFromOfferingMaximize(Watched(window));
}

double XResourceNumber(std::string_view resources, std::string_view name) {
  while (!resources.empty()) {
    const std::size_t end = std::min(resources.find('\n'), resources.size());
    std::string_view line = resources.substr(0, end);
    resources.remove_prefix(std::min(end + 1, resources.size()));
    if (!line.starts_with(name) || line.size() == name.size() || line[name.size()] != ':')
      continue;
    line.remove_prefix(name.size() + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    double value = 0;
    const std::from_chars_result read =
        std::from_chars(line.data(), line.data() + line.size(), value);
    if (read.ec == std::errc() && std::isfinite(value) && value > 0) return value;
  }
  return 0;
}

double WindowManagerFontDpi() {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr) return 0;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return 0;
  // The resources are a string of up to some kilobytes; 64 kB is more than any holds.
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection, 0, screen->root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16384);
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
  if (reply && reply->format == 8) {
    const std::string_view resources(
        static_cast<const char*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    if (const double dpi = XResourceNumber(resources, "Xft.dpi"); dpi > 0) return dpi;
  }
  if (screen->height_in_millimeters == 0) return 0;
  return screen->height_in_pixels * 25.4 / screen->height_in_millimeters;
}

}  // namespace ui
