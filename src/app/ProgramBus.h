#pragma once
// The running program on the session bus, at its application id: the desktop search asks
// it to show a conversion instead of starting a second program (org.freedesktop.
// Application, through an adaptor generated from its XML). Every program asks for the
// name; the first one holds it and the others wait in line for it, so that one of those
// still running answers once the first has ended. Nothing of this holds up the start: the
// name is asked for once the event loop runs, without waiting for the answer.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <string_view>

namespace app {

class ProgramBus final : public QObject {
 public:
  struct Handlers {
    std::function<void()> bringForward;
    std::function<void(std::string_view phrase)> convert;  // what a conversion is, unread
  };
  explicit ProgramBus(Handlers handlers);

  // org.freedesktop.Application
  void Activate(const QVariantMap& platformData);
  void Open(const QStringList& uris, const QVariantMap& platformData);
  void ActivateAction(const QString& actionName, const QVariantList& parameter,
                      const QVariantMap& platformData);

 private:
  void Register();

  Handlers m_handlers;
};

}  // namespace app
