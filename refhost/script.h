// Scripted sessions: a short text of user actions and message answers that drives the module's
// modal windows through winshim, as a person would.
//
// One command per line ("#" starts a comment; words are separated by blanks, UTF-8):
//   window <name>                  the modal window expected next (checked, then driven)
//   click <control>                set <control> <text...>      focus <control>
//   tree-select <tree> <index>     tree-expand <tree> <index>    tree-double-click <tree> <index>
//   list-select <list> <row> [add] list-check <list> <row> <0|1>
//   list-pick <list> <row>         list-double-click <list> <row>
//   combo-select <combo> <index>   toolbar <toolbar> <button index>
//   resize <width> <height>        close (the close box)         show (print the window)
//   key <name>                     a key to the focused control: Esc, Enter, Space, Tab, Left,
//                                  Right, Up, Down, after any of Shift+ and Ctrl+ (Shift+Tab)
//   answer <message code> <5|6|1>  the host's answer to a message by code
//   box <1|6|7>                    the answer to the module's own message boxes from now on
//   end                            leave the current window to its close request
// When a command opens another modal window, the next lines drive that one.
#pragma once

#include <string>
#include <vector>

namespace refhost {

class Script {
 public:
  explicit Script(std::vector<std::string> lines);
  // Installs the modal-window and message-box handlers for as long as the object lives.
  void install();
  void uninstall();
  bool failed() const { return failed_; }

 private:
  static void on_modal(void* self, int32_t window, const char* name);
  static int32_t on_box(void* self, const char* text, const char* title, uint32_t style);
  void drive(int32_t window, const std::string& name);
  bool run_line(int32_t window, const std::vector<std::string>& words);

  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  int32_t box_answer_ = 1;
  bool failed_ = false;
};

std::vector<std::string> read_script(const std::string& path);

}  // namespace refhost
