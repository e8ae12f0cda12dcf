/*
 * Carries the three structs of the search interfaces in and out of D-Bus messages, each as one
 * D-Bus structure, and registers them and their lists with Qt's type system. The order and types
 * of the streamed fields decide the wire signature, so each reader must take the fields in the
 * order its writer puts them.
 */
#include "search/DBusTypes.h"

#include <QDBusMetaType>

namespace search {

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action) {
  argument.beginStructure();
  argument << action.id << action.text << action.iconName;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action) {
  argument.beginStructure();
  argument >> action.id >> action.text >> action.iconName;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match) {
  argument.beginStructure();
  // The int goes out as i, the double as d and the map as a{sv}; changing a field's type here
  // changes the signature callers see.
  argument << match.id << match.text << match.iconName << match.type << match.relevance
           << match.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match) {
  argument.beginStructure();
  argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
      match.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SerializedIcon& icon) {
  argument.beginStructure();
  argument << icon.kind << icon.data;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SerializedIcon& icon) {
  argument.beginStructure();
  argument >> icon.kind >> icon.data;
  argument.endStructure();
  return argument;
}

void RegisterDBusTypes() {
  qDBusRegisterMetaType<ResultMetas>();
  qDBusRegisterMetaType<RemoteAction>();
  // Registering the element type does not cover lists of it, so each list is registered too.
  qDBusRegisterMetaType<RemoteActions>();
  qDBusRegisterMetaType<RemoteMatch>();
  qDBusRegisterMetaType<RemoteMatches>();
  qDBusRegisterMetaType<SerializedIcon>();
}

}  // namespace search
