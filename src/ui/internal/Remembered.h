#pragma once
// What the adapter works out again and again from the same things (a caption's fit or
// wrap, a font, the spoken form of a rich text), remembered under a key made of
// everything the result depends on: the windows open again and again with the same
// captions in the same fonts and sizes. Bounded: when full, it starts over. Only src/ui
// includes this.

#include <QHash>
#include <QString>

namespace ui {

// `Key` needs a qHash() and ==; `kMost` is how many results it holds at most.
template <class Value, class Key = QString, qsizetype kMost = 512>
class Remembered {
 public:
  template <class Compute>
  Value Get(const Key& key, Compute compute) {
    auto found = m_values.constFind(key);
    if (found != m_values.constEnd()) return *found;
    if (m_values.size() >= kMost) m_values.clear();
    return *m_values.insert(key, compute());
  }

 private:
  QHash<Key, Value> m_values;
};

}  // namespace ui
