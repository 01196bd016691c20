/*
 * Registers one recording handler for each pairing of a control name with a listed event, so what
 * a window raises becomes text lines in the journal, in the order the handlers run.
 */
#include "sample_window.h"

#include "platform/ui/event_names.h"

namespace ui_test {
namespace {

bool indexed(ui::Event event) {
  return event == ui::Event::selection_changed || event == ui::Event::item_expanding ||
         event == ui::Event::double_clicked || event == ui::Event::row_picked ||
         event == ui::Event::toolbar_clicked;
}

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
      // The handler keeps a pointer to this journal, so the journal must outlive the handlers it
      // is registered with.
      handlers.on(control, event, [this](ui::Form&, const ui::EventArgs& a) {
        std::string line = a.control.empty() ? "" : a.control + " ";
        line += event_name(a.event);
        // Index 2 on control "tree" gives "tree", the event's name and "2"; events outside
        // indexed() drop the number.
        if (indexed(a.event)) line += " " + std::to_string(a.index);
        lines_.push_back(line);
      });
    }
  }
}

}  // namespace ui_test
