// The person who works a window as a user does: the one interface of the window scenarios (the
// module's windows) and of the toolkit's conformance cases (the sample windows), each backend
// with one implementation of it (tests/support/headless_person.h through winshim,
// tests/win32_ui/window_person.h on real windows).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scenarios {

// One open window as a person sees it. Controls are named as declared.
class Person {
 public:
  virtual ~Person() = default;
  virtual std::string caption() = 0;
  virtual bool has(const char* control) = 0;
  virtual bool is_open() = 0;
  virtual bool takes_input() = 0;  // the window is enabled (not behind a dialog of its own)
  virtual std::string text(const char* control) = 0;
  virtual void click(const char* button) = 0;
  virtual void type(const char* edit, const std::string& text) = 0;
  virtual std::vector<std::string> tree_lines(const char* tree) = 0;  // pre-order
  virtual void tree_select(const char* tree, int32_t index) = 0;
  virtual void tree_expand(const char* tree, int32_t index) = 0;
  virtual void tree_double_click(const char* tree, int32_t index) = 0;
  // Each row's cells joined by "|"; a ticked row starts with "[x] ".
  virtual std::vector<std::string> list_rows(const char* list) = 0;
  virtual void list_pick(const char* list, int32_t row) = 0;
  virtual void list_tick(const char* list, int32_t row) = 0;
  virtual void list_add(const char* list, int32_t row) = 0;
  virtual void list_double_click(const char* list, int32_t row) = 0;
  virtual void combo_choose(const char* combo, int32_t index) = 0;
  virtual void toolbar_click(const char* toolbar, int32_t button) = 0;
  virtual void close() = 0;
  // Posted as keyboard input to the control with the focus; returns once the window has handled
  // it (and closed whatever it opened).
  virtual void key(const std::string& name) = 0;
  virtual std::string focus() = 0;  // the declared name of the focus holder, "" for none
};

}  // namespace scenarios
