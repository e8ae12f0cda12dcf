#include "app/InfoWindow.h"

#include "app/WindowRegistry.h"

namespace app {

const ui::FormSpec& InfoWindow::Spec() const {
  static const ui::FormSpec spec{"Form3", "Quantora - Info", {180, 756, 7176, 3876}, ui::FrameKind::Sizable,
                                 false, ui::kWhite};
  return spec;
}

void InfoWindow::Build(ui::Form& form) {
  ui::Button ok = form.AddButton("Command1", "OK", {3240, 3204, 1092, 492});
  form.SetDefaultButton(ok);
  ok.OnClick([this] {
    m_registry.Close(WindowId::Info);
  });
}

}  // namespace app
