#pragma once
// The face a control is drawn in: the one its window names where the system has it,
// else the stand-in the program puts first in its place.

#include <QFontDatabase>
#include <QString>

namespace testing_support {

inline QString ShownFace(const char* named, const char* standIn) {
  const QString face = QString::fromLatin1(named);
  return QFontDatabase::families().contains(face, Qt::CaseInsensitive) ? face
                                                                       : QString::fromLatin1(standIn);
}

}  // namespace testing_support
