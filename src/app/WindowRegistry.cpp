/*
 * Keeps the open windows and ends the run when the last has gone. Open builds a Form from its
 * module and stores it in m_forms, where a null entry means closed. The Form's close handler leads
 * to Closed, which empties the entry at once but leaves destroying the Form and looking for open
 * windows to a deferred step. Once m_ended is set, no window opens any more.
 */
#include "app/WindowRegistry.h"

#include "app/WindowModules.h"
#include "converters/ConverterWindow.h"
#include "settings/SettingsFile.h"
#include "ui/Deferred.h"

namespace app {
namespace {

constexpr size_t Index(WindowId id) { return static_cast<size_t>(id); }

}  // namespace

WindowRegistry::WindowRegistry(Services services) : m_services(std::move(services)) {}

WindowRegistry::~WindowRegistry() {
  // Forms first: their close handlers refer to the modules.
  for (auto& form : m_forms)
    if (form) form->OnClosed({});
  m_forms = {};
  m_closing.clear();
}

ui::WindowModule& WindowRegistry::Module(WindowId id) {
  auto& module = m_modules[Index(id)];
  if (!module)
    module = MakeWindowModule(id, *this, m_displaySettings, m_services.messages,
                              m_services.clipboard);
  return *module;
}

void WindowRegistry::Open(WindowId id) {
  if (m_ended) return;
  if (auto& form = m_forms[Index(id)]) {
    form->BringToFront();
    return;
  }
  ui::WindowModule& module = Module(id);
  auto form = std::make_unique<ui::Form>(module.Description());
  module.Build(*form);
  form->OnClosed([this, id] { Closed(id); });
  ui::Form& shown = *form;
  // Stored before Show, so that the window already counts as open while it appears.
  m_forms[Index(id)] = std::move(form);
  shown.Show();
}

void WindowRegistry::LoadSettings() {
  settings::LoadDisplaySettings(m_displaySettings);
  m_settingsLoaded = true;
}

void WindowRegistry::OpenConversion(const Conversion& conversion) {
  if (m_ended || conversion.table == nullptr) return;
  const std::optional<WindowId> id = ConverterWindowOf(*conversion.table);
  if (!id) return;
  if (!m_settingsLoaded) {
    // Does nothing if the start screen was never opened. Otherwise there may be no open window
    // until the converter's, but the check that could end the program waits for the current event
    // to finish.
    Close(WindowId::StartScreen);
    LoadSettings();
  }
  Open(*id);
  // Every converter's module is a ConverterWindow (WindowModules.cpp).
  static_cast<converters::ConverterWindow&>(Module(*id))
      .EnterValue(conversion.panel, conversion.box, conversion.entry);
}

void WindowRegistry::BringForward() {
  Open(IsOpen(WindowId::StartScreen) ? WindowId::StartScreen : WindowId::MainMenu);
}

void WindowRegistry::Close(WindowId id) {
  if (auto& form = m_forms[Index(id)]) form->Close();
}

bool WindowRegistry::IsOpen(WindowId id) const { return m_forms[Index(id)] != nullptr; }

ui::Form* WindowRegistry::FormOf(WindowId id) const { return m_forms[Index(id)].get(); }

void WindowRegistry::Closed(WindowId id) {
  auto& form = m_forms[Index(id)];
  if (!form) return;
  Module(id).Closed();
  // The Form may be closing from one of its own buttons: destroy it once that click has
  // been handled, and only then ask whether any window is left.
  m_closing.push_back(std::move(form));
  // The registry may be gone when this runs; m_alive goes with it, so the weak pointer tells
  // before `this` is used.
  ui::RunAfterCurrentEvent([this, alive = std::weak_ptr<bool>(m_alive)] {
    if (alive.expired()) return;
    m_closing.clear();
    if (m_ended) return;
    // After the start screen's OK, for example, the main menu is in m_forms by now and the run
    // goes on.
    for (const auto& open : m_forms)
      if (open) return;
    EndProgram();
  });
}

void WindowRegistry::EndProgram() {
  if (m_ended) return;
  m_ended = true;
  // The forms are hidden, not destroyed, as a button of one may have led here; the registry's
  // destructor frees them.
  for (auto& form : m_forms) {
    if (!form) continue;
    form->OnClosed({});
    form->Hide();
  }
  if (m_services.quit) m_services.quit();
}

}  // namespace app
