/*
 * Turns events into text lines by adding one recording handler for each pair of control and event,
 * with the empty name standing for the window itself. Test notes go into the same list, which
 * keeps them in order with the events.
 */
#include "event_journal.h"

#include "platform/ui/event_names.h"

namespace toolkit_test {
namespace {

bool indexed(ui::Event event) {
  return event == ui::Event::selection_changed || event == ui::Event::item_expanding ||
         event == ui::Event::double_clicked || event == ui::Event::row_picked ||
         event == ui::Event::toolbar_clicked;
}

// The events watch() subscribes to; one left out here is not recorded. An event that carries an
// index must also be named in indexed().
constexpr ui::Event kEvents[] = {
    ui::Event::created,           ui::Event::shown,          ui::Event::close_request,
    ui::Event::destroyed,         ui::Event::resized,        ui::Event::clicked,
    ui::Event::selection_changed, ui::Event::item_expanding, ui::Event::double_clicked,
    ui::Event::row_picked,        ui::Event::focus_lost,     ui::Event::toolbar_clicked,
};

}  // namespace

void EventJournal::watch(ui::Handlers& handlers, const std::vector<std::string>& controls) {
  std::vector<std::string> all = controls;
  all.insert(all.begin(), "");
  for (const std::string& control : all) {
    for (ui::Event event : kEvents) {
      // Holds `this`, so the journal must stay in place for as long as the handlers can be called.
      handlers.on(control, event, [this](ui::Form&, const ui::EventArgs& a) {
        std::string line = a.control.empty() ? "" : a.control + " ";
        line += event_name(a.event);
        if (indexed(a.event)) line += " " + std::to_string(a.index);
        lines_.push_back(line);
      });
    }
  }
}

// A "resized" is dropped just when the line before it is "shown": shown, resized, resized, ok
// clicked gives resized, ok clicked.
Lines EventJournal::control_lines() const {
  Lines out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    // The window's own life, with the first size it is told of right after it is shown.
    const bool first_size = line == "resized" && i > 0 && lines_[i - 1] == "shown";
    if (line != "created" && line != "shown" && line != "close_request" && line != "destroyed" &&
        !first_size) {
      out.push_back(line);
    }
  }
  return out;
}

}  // namespace toolkit_test
