#pragma once
// The context menu of a one-line box: the toolkit's own entries, in its wording and
// order, built here because the toolkit's menu asks the clipboard for its whole text
// (three questions, each waiting for an owner that may never answer) merely to know
// whether Paste is enabled. Only src/ui includes this.

#include <functional>

class QLineEdit;
class QMenu;

namespace ui {

// `paste` does the box's paste; `canPaste` says whether the clipboard holds text.
QMenu* LineBoxContextMenu(QLineEdit& box, std::function<void()> paste, bool canPaste);

}  // namespace ui
