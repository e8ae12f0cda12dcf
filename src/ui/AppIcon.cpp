#include "ui/AppIcon.h"

#include <QApplication>
#include <QIcon>

// The resource's initialiser has a global name, so it is declared outside any namespace.
static void InitIconResource() { Q_INIT_RESOURCE(quantora_icon); }

namespace ui {

void ApplyProgramIcon() {
  InitIconResource();
  // Sizes are given so that nothing is decoded until a window needs that size: the
  // icon must not slow the start screen down.
  QIcon fallback;
  for (int size : {16, 24, 32, 48, 64})
    fallback.addFile(QStringLiteral(":/icons/quantora-%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.quantora.Quantora"), fallback));
}

}  // namespace ui
