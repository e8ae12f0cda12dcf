#include "app/SIPrefixesWindow.h"

#include "app/InfoContent.h"
#include "app/WindowRegistry.h"

namespace app {

const ui::FormSpec& SIPrefixesWindow::Description() const {
  static const ui::FormSpec description{"Form13", "Quantora - SI Prefixes", {1116, 396, 4776, 5412},
                                 ui::FrameKind::Sizable, true, ui::kWhite};
  return description;
}

void SIPrefixesWindow::Build(ui::Form& form) {
  ui::LabelStyle table;
  table.font = {"Times New Roman", 11};
  table.opaque = true;
  table.richText = true;
  table.accessibleDescription = "Table of SI prefixes";
  form.AddLabel("Picture1", PrefixTableHtml(), {225, 120, 4425, 4785}, table);
  ui::Button ok = form.AddButton("Command1", "OK", {2010, 4905, 852, 396});
  form.SetDefaultButton(ok);
  ok.OnClick([this] { m_registry.Close(WindowId::SIPrefixes); });
}

}  // namespace app
