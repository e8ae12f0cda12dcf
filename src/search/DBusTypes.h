#pragma once
// The D-Bus types of the two interfaces beyond Qt's own: KRunner's matches and actions,
// GNOME Shell's result metas, and an icon as GIO serializes it.

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

namespace search {

// GNOME Shell: one dictionary a result, aa{sv}.
using ResultMetas = QList<QVariantMap>;

// KRunner: (id, text, icon name), a(sss).
struct RemoteAction {
  QString id;
  QString text;
  QString iconName;
};
using RemoteActions = QList<RemoteAction>;

// KRunner: (id, text, icon name, type, relevance, properties), a(sssida{sv}).
struct RemoteMatch {
  QString id;
  QString text;
  QString iconName;
  int type = 0;  // a Plasma::QueryMatch::Type
  double relevance = 0;
  QVariantMap properties;
};
using RemoteMatches = QList<RemoteMatch>;

// An icon as g_icon_serialize() writes a themed icon: ("themed", <["name"]>), (sv).
struct SerializedIcon {
  QString kind;
  QDBusVariant data;
};

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const SerializedIcon& icon);
const QDBusArgument& operator>>(const QDBusArgument& argument, SerializedIcon& icon);

// Before the first call is answered.
void RegisterDBusTypes();

}  // namespace search

Q_DECLARE_METATYPE(search::RemoteAction)
Q_DECLARE_METATYPE(search::RemoteMatch)
Q_DECLARE_METATYPE(search::SerializedIcon)
