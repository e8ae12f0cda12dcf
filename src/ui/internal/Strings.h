#pragma once
// The program's texts, UTF-8 in std::string_view, as Qt's strings. Only src/ui includes
// this.

#include <QString>
#include <string_view>

namespace ui {

inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ui
