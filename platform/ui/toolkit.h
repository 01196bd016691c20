// The window toolkit of the module's own windows. A window is declared once as data (its
// controls with names, kinds, positions and captions) and its logic is a set of handlers keyed by
// control name and event. The logic never knows which backend shows the window: the headless
// backend (Linux and tests, on libwinshim) or the Win32 backend (real windows).
//
// Both backends take a dialog's keys alike (Esc, Enter, Space, Tab, the toolbar's arrows), as
// platform/ui/keyboard.h decides them; a button declared kConfirm is the one Enter presses.
//
// Tree views and report lists are native controls: their handles take the Win32 tree-view and
// list-view messages through platform::send_message, so the routines that fill them by handle
// (the category tree loading, the chooser library) work on them unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class Kind : uint8_t {
  label,     // static text
  edit,      // edit box
  picture,   // picture box showing one image of an image group
  button,    // button with three state pictures, can be disabled or hidden
  combo,     // drop-down list of texts
  tree,      // tree view
  list,      // report-style list view
  toolbar,   // toolbar with text buttons (captions joined by "|") and an image list
  splitter,  // a bar the user can drag
  shape,     // a shape box framing other controls (their positions are relative to it)
  line,      // separator line
};

// Style flags of a control.
enum Style : uint32_t {
  kHidden = 1u << 0,        // not visible at design
  kCheckBoxes = 1u << 1,    // list: a check box per row
  kRowImages = 1u << 2,     // list: an image per row
  kItemImages = 1u << 3,    // tree: item images
  kMultiline = 1u << 4,     // edit: several lines
  kReadOnly = 1u << 5,      // edit: an information line the user does not type into
  kSingleSelect = 1u << 6,  // list: one selected row at most
  kHandCursor = 1u << 7,    // button: the hand cursor (pager buttons)
  kSongFont = 1u << 8,      // the "宋体" font (pager buttons)
  kConfirm = 1u << 9,       // button: the window's confirming button, which Enter presses
};

struct Control {
  const char* name;  // the control's name, e.g. "树型框_类别"
  Kind kind;
  int left, top, width, height;  // in the parent: the window's client area or a shape box
  const char* caption = "";
  const char* parent = "";  // name of the shape box holding it; "" for the window
  uint32_t style = 0;
};

struct Window {
  const char* name;  // e.g. "窗口_类别设置"
  int left, top, width, height;
  const char* caption;
  std::vector<Control> controls;
};

enum class Event : uint8_t {
  created,            // the window and its controls exist (before it is shown)
  shown,              // the window is visible
  close_request,      // the user or the logic asked the window to close
  destroyed,          // the window is about to be destroyed
  resized,            // the client area changed size; raised once after shown for the first size
  clicked,            // a button was clicked
  selection_changed,  // tree: the selected item changed; combo: the selected entry changed
  item_expanding,     // tree: an item is about to expand (index: its pre-order item index)
  double_clicked,     // tree: item double-clicked (index: item index); list: row (index: row)
  row_picked,         // list: the row-picked notification (index: the row)
  focus_lost,         // a control lost the input focus
  toolbar_clicked,    // toolbar: a button was clicked (index: the button index)
};

struct EventArgs {
  Event event;
  std::string control;  // "" for events of the window itself
  int32_t index = -1;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

// A live window. Control names are those of its declaration; an unknown name is ignored by the
// setters and reads as empty, 0 or false.
class Form {
 public:
  virtual ~Form() = default;

  virtual const std::string& name() const = 0;
  virtual int32_t handle() const = 0;                          // the window's native handle
  virtual int32_t handle(std::string_view control) const = 0;  // 0 when there is none
  virtual bool is_open() const = 0;

  virtual std::string caption() const = 0;
  virtual void set_caption(const std::string& text) = 0;
  virtual std::string text(std::string_view control) const = 0;
  virtual void set_text(std::string_view control, const std::string& text) = 0;
  virtual void set_selection_start(std::string_view control, int32_t position) = 0;  // edit caret

  virtual bool visible(std::string_view control) const = 0;
  virtual void set_visible(std::string_view control, bool visible) = 0;
  virtual bool enabled(std::string_view control) const = 0;
  virtual void set_enabled(std::string_view control, bool enabled) = 0;
  virtual void focus(std::string_view control) = 0;

  virtual Rect rect(std::string_view control) const = 0;
  virtual void move(std::string_view control, const Rect& rect) = 0;
  virtual int client_width() const = 0;
  virtual int client_height() const = 0;

  // Theming: colours are Windows colour values (0x00BBGGRR). An image group is the file the
  // theme library names; an unreadable one leaves the control without pictures.
  virtual void set_background(uint32_t colour) = 0;  // the window's own background
  virtual void set_control_background(std::string_view control, uint32_t colour) = 0;
  virtual void set_button_pictures(std::string_view button, const std::string& group, int first,
                                   int second, int third) = 0;
  virtual void set_image_list(std::string_view control, const std::string& group) = 0;
  virtual void set_picture(std::string_view picture, const std::string& group, int index) = 0;

  // Raises the close request; the window closes unless it is already closing.
  virtual void close() = 0;
};

using Handler = std::function<void(Form&, const EventArgs&)>;

// The logic of a window: handlers by control and event.
class Handlers {
 public:
  Handlers& on(std::string control, Event event, Handler handler) {
    entries_.push_back({std::move(control), event, std::move(handler)});
    return *this;
  }
  Handlers& on(Event event, Handler handler) { return on("", event, std::move(handler)); }

  // Runs every handler of the event, in the order they were added.
  void dispatch(Form& form, const EventArgs& args) const {
    for (const auto& e : entries_) {
      if (e.event == args.event && e.control == args.control) e.handler(form, args);
    }
  }

 private:
  struct Entry {
    std::string control;
    Event event;
    Handler handler;
  };
  std::vector<Entry> entries_;
};

// Creates the declared window and its controls, raises created, shown, then resized for the first
// client size, and runs the window modally (nested in any modal window already open); returns
// after it has been destroyed.
void run_modal(const Window& window, const Handlers& handlers);

}  // namespace ui
