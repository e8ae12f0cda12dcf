#pragma once
// What a control works out each time its window opens, remembered under a key made of
// everything the result depends on: the windows open again and again with the same
// captions in the same fonts and sizes. Bounded: when full, it starts over. Only src/ui
// includes this.

#include <QHash>
#include <QString>

namespace ui {

template <class Value>
class Remembered {
 public:
  template <class Compute>
  Value Get(const QString& key, Compute compute) {
    auto found = m_values.constFind(key);
    if (found != m_values.constEnd()) return *found;
    if (m_values.size() >= kMost) m_values.clear();
    return *m_values.insert(key, compute());
  }

 private:
  static constexpr qsizetype kMost = 512;
  QHash<QString, Value> m_values;
};

}  // namespace ui
