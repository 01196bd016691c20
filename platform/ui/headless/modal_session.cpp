#include "platform/ui/headless/modal_session.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/ui/report.h"

namespace ui::headless {
namespace {

// The events of controls; those of the window itself are handled on their own.
std::optional<Event> control_event(int32_t kind) {
  switch (kind) {
    case WINSHIM_EVENT_CLICK:
      return Event::clicked;
    case WINSHIM_EVENT_SELECTION_CHANGED:
      return Event::selection_changed;
    case WINSHIM_EVENT_ITEM_EXPANDING:
      return Event::item_expanding;
    case WINSHIM_EVENT_DOUBLE_CLICK:
      return Event::double_clicked;
    case WINSHIM_EVENT_ROW_PICKED:
      return Event::row_picked;
    case WINSHIM_EVENT_FOCUS_LOST:
      return Event::focus_lost;
    case WINSHIM_EVENT_TOOLBAR_CLICK:
      return Event::toolbar_clicked;
    default:
      return std::nullopt;
  }
}

}  // namespace

ModalSession::ModalSession(const Window& declaration, const Handlers& handlers)
    : declaration_(declaration),
      handlers_(handlers),
      built_(build_window(declaration)),
      form_(declaration.name ? declaration.name : "", built_.window.get(), built_.controls) {
  winshim_set_event_handler(built_.window.get(), &ModalSession::on_event, this);
  winshim_set_key_handler(built_.window.get(), &ModalSession::on_key, this);
}

void ModalSession::run() {
  dispatch({Event::created, "", -1});
  if (!form_.is_open()) return;  // Closed while it was being created.
  winshim_show_window(form_.handle(), 1);
  dispatch({Event::shown, "", -1});
  if (!form_.is_open()) return;
  first_focus();
  // A real window is told its first client size once it is shown; windows that lay themselves
  // out on resizing rely on it.
  dispatch({Event::resized, "", -1});
  if (!form_.is_open()) return;
  winshim_run_modal(form_.handle());
}

void ModalSession::on_event(void* user, const winshim_event* event) {
  auto* session = static_cast<ModalSession*>(user);
  try {
    session->handle(*event);
  } catch (...) {
    // Building the event's arguments can only fail for want of memory; winshim must not see it.
    report(session->form_.name(), "an event was lost");
  }
}

void ModalSession::handle(const winshim_event& event) {
  switch (event.kind) {
    case WINSHIM_EVENT_CLOSE:
      dispatch({Event::close_request, "", -1});
      return;
    case WINSHIM_EVENT_DESTROY:
      form_.mark_closed();
      dispatch({Event::destroyed, "", -1});
      return;
    case WINSHIM_EVENT_RESIZE:
      dispatch({Event::resized, "", -1});
      return;
    default:
      break;
  }
  const std::optional<Event> kind = control_event(event.kind);
  const std::string* control = built_.controls.name(event.control);
  if (kind && control) dispatch({*kind, *control, event.index});
}

void ModalSession::dispatch(const EventArgs& args) {
  run_reported(form_.name(), args.control, args.event, [&] { handlers_.dispatch(form_, args); });
}

}  // namespace ui::headless
