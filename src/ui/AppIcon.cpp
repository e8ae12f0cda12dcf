#include "ui/AppIcon.h"

#include <QApplication>
#include <QIcon>

#include "quantora/ProgramFacts.h"

// The resource's initialiser has a global name, so it is declared outside any namespace.
static void InitIconResource() { Q_INIT_RESOURCE(quantora_icon); }

namespace ui {

void ApplyProgramIcon() {
  InitIconResource();
  // Sizes are given so that nothing is decoded until a window needs that size: the
  // icon must not slow the start screen down.
  QIcon fallback;
  for (int size : quantora::kEmbeddedIconSizes)
    fallback.addFile(QStringLiteral(":/icons/quantora-%1.png").arg(size), QSize(size, size));
  const auto id = quantora::kApplicationId;
  QApplication::setWindowIcon(
      QIcon::fromTheme(QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())), fallback));
}

}  // namespace ui
