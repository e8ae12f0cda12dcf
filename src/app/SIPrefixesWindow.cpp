#include "app/SIPrefixesWindow.h"

#include "app/WindowRegistry.h"

namespace app {

const ui::FormSpec& SIPrefixesWindow::Spec() const {
  static const ui::FormSpec spec{"Form13", "Quantora - SI Prefixes", {1116, 396, 4776, 5412}, ui::FrameKind::Sizable,
                                 true, ui::kWhite};
  return spec;
}

void SIPrefixesWindow::Build(ui::Form& form) {
  ui::Button ok = form.AddButton("Command1", "OK", {2010, 4905, 852, 396});
  form.SetDefaultButton(ok);
  ok.OnClick([this] {
    m_registry.Close(WindowId::SIPrefixes);
  });
}

}  // namespace app
