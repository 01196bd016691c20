// One modal window from its creation to its destruction: it owns the winshim windows and the
// live form, and turns what winshim reports into the events of the window's handlers. Each
// window has its own session, so a handler may open another window modally inside it.
#pragma once

#include <winshim.h>

#include "platform/ui/headless/build_window.h"
#include "platform/ui/headless/form.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/toolkit.h"

namespace ui::headless {

class ModalSession {
 public:
  // Creates the window and its controls (hidden); throws when winshim refuses them.
  ModalSession(const Window& declaration, const Handlers& handlers);
  ModalSession(const ModalSession&) = delete;
  ModalSession& operator=(const ModalSession&) = delete;

  // created, shown, then the modal handler drives the window until it is closed and destroyed.
  void run();

 private:
  static void on_event(void* user, const winshim_event* event);
  void handle(const winshim_event& event);
  // The window's message loop sees each key first (platform/ui/keyboard.h); true: it took it.
  static int32_t on_key(void* user, int32_t window, int32_t control, int32_t vk, uint32_t mods);
  bool key(int32_t control, int32_t vk, uint32_t mods);
  void act(const keys::Action& action);
  // The first usable tab stop takes the focus when the logic gave it to none.
  void first_focus();
  int index_of(int32_t control) const;  // its declaration index, -1 for none
  bool usable(int index) const;
  // Runs the handlers of the event; whatever they throw stops here.
  void dispatch(const EventArgs& args);

  const Window& declaration_;
  const Handlers& handlers_;
  BuiltWindow built_;
  HeadlessForm form_;
};

}  // namespace ui::headless
