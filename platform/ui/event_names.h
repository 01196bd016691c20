// The names of the toolkit's events, for reports of a handler that failed.
#pragma once

#include "platform/ui/toolkit.h"

namespace ui {

// There is no default case, so a compiler that warns about unhandled enumerators can point at an
// event added without a name. The results are string literals, so a caller may keep the pointer.
inline const char* event_name(Event event) {
  switch (event) {
    case Event::created:
      return "created";
    case Event::shown:
      return "shown";
    case Event::close_request:
      return "close_request";
    case Event::destroyed:
      return "destroyed";
    case Event::resized:
      return "resized";
    case Event::clicked:
      return "clicked";
    case Event::selection_changed:
      return "selection_changed";
    case Event::item_expanding:
      return "item_expanding";
    case Event::double_clicked:
      return "double_clicked";
    case Event::row_picked:
      return "row_picked";
    case Event::focus_lost:
      return "focus_lost";
    case Event::toolbar_clicked:
      return "toolbar_clicked";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

}  // namespace ui
