#pragma once
// Opens Quantora for a chosen result: a Quantora already running in the session is asked
// over D-Bus to show the conversion (org.freedesktop.Application at the program's own
// name); when none runs, the program is started on it. Nothing here waits: the call goes
// out, and its answer, or the lack of an owner, is handled when it comes back.

#include <QDBusConnection>
#include <QString>

#include <optional>
#include <string>

namespace search {

class ProgramLauncher {
 public:
  // `program`: the quantora binary to start.
  ProgramLauncher(QDBusConnection bus, QString program);

  // Shows `phrase` in the program's converter window, or without one brings the program
  // forward (or starts it as the applications menu does). `timestamp` is the desktop's
  // time of the user's choice, 0 when unknown; it lets the window manager raise the
  // window the user asked for.
  void Open(const std::optional<std::string>& phrase, unsigned timestamp);

  // Calls whose answer has not come back yet.
  int Pending() const { return m_pending; }

 private:
  void Start(const std::optional<std::string>& phrase, unsigned timestamp);

  QDBusConnection m_bus;
  QString m_program;
  int m_pending = 0;
  unsigned m_started = 0;  // programs started, for their start-up ids
};

}  // namespace search
