#pragma once
// The text boxes as a screen reader or another assistive program edits them: text that
// arrives through the accessibility interface (AT-SPI EditableText's InsertText,
// SetTextContents and PasteText) is taken as a paste is, cut to the paste limit and
// without control characters (ui/internal/InsertableText.h). An insertion is taken only as
// it was sent (ui/internal/AccessibleBus.h), and an offset outside the text has no
// rectangle. Everything else is the toolkit's own accessible text box. Only src/ui and
// tests include this.

namespace ui {

// Installs the factory of the boxes' accessible interfaces, once the QApplication
// exists. Safe to call again.
void InstallBoxAccessibility();

}  // namespace ui
