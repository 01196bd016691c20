// The themed sample window on the screen for a while, for screenshots.
#include <cstdio>

#include "sample_theme.h"
#include "sample_window.h"
#include "tests.h"

namespace uitest {
namespace {

// Set from the shown event until the destroyed event, so a late timer finds null instead of a form
// that is gone.
ui::Form* g_shown = nullptr;

void CALLBACK close_shown(HWND, UINT, UINT_PTR id, DWORD) {
  // A Windows timer repeats until it is killed; this one is to fire once.
  KillTimer(nullptr, id);
  if (g_shown != nullptr) g_shown->close();
}

}  // namespace

int show_sample(int seconds) {
  ui::Handlers handlers;
  handlers.on(ui::Event::created, [](ui::Form& form, const ui::EventArgs&) {
    fill_sample(form);
    theme_sample(form);
    form.focus("编辑框_名称");
  });
  handlers.on(ui::Event::shown, [seconds](ui::Form& form, const ui::EventArgs&) {
    g_shown = &form;
    // With no window given, Windows picks the id and calls close_shown from the thread's message
    // loop.
    SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, &close_shown);
    std::printf("shown\n");
    // Flushed so that a program reading the output through a pipe gets the line at once.
    std::fflush(stdout);
  });
  handlers.on(ui::Event::destroyed, [](ui::Form&, const ui::EventArgs&) { g_shown = nullptr; });
  ui::run_modal(sample_window(), handlers);
  return 0;
}

}  // namespace uitest
