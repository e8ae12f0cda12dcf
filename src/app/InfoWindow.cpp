#include "app/InfoWindow.h"

#include "app/InfoContent.h"
#include "app/WindowRegistry.h"

namespace app {

const ui::FormSpec& InfoWindow::Description() const {
  static const ui::FormSpec description{"Form3", "Quantora - Info", {180, 756, 7176, 3876},
                                 ui::FrameKind::Sizable, false, ui::kWhite};
  return description;
}

void InfoWindow::Build(ui::Form& form) {
  AddProductLabels(form, {.logoSquare = {144, 168, 1212, 1212},
                          .logoRest = {1935, 150, 5775, 1215},
                          .version = {3216, 1764, 1332, 372},
                          .byline = {2448, 2304, 3732, 732}});
  ui::Button ok = form.AddButton("Command1", "OK", {3240, 3204, 1092, 492});
  form.SetDefaultButton(ok);
  ok.OnClick([this] { m_registry.Close(WindowId::Info); });
}

}  // namespace app
