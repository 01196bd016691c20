/*
 * Plays a list of text commands against modal windows as they open, echoing each command and what
 * the host journal recorded after it. Once installed, the modal handler enters drive for a window,
 * which takes lines from the shared position and hands them to run_line. A command that opens
 * another window re-enters drive before run_line returns, so nested windows consume the same list
 * in order. Texts are UTF-8 in the script and on the terminal, and GBK towards the windows.
 * Failures are recorded in a flag and do not stop the run.
 */
#include "script.h"

#include <host_journal.h>
#include <winshim.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "output.h"

namespace refhost {
namespace {

// Without a "#", find returns npos and substr keeps the whole line. The cut comes before
// splitting, so a "#" inside a text to set also ends it.
std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// A key by name: Esc, Enter, Space, Tab, Left, Right, Up, Down, after any of Shift+ and Ctrl+.
bool press_key(int32_t window, std::string name) {
  uint32_t modifiers = 0;
  // Repeats until a pass strips nothing, so prefixes may come in either order: "Ctrl+Shift+Tab"
  // loses Ctrl+ in the first pass, Shift+ in the second, and leaves "Tab" with both bits set.
  for (bool more = true; more;) {
    more = false;
    for (const auto& [prefix, bit] : {std::pair<std::string, uint32_t>{"Shift+", WINSHIM_KEY_SHIFT},
                                      {"Ctrl+", WINSHIM_KEY_CONTROL}}) {
      if (name.rfind(prefix, 0) == 0) {
        modifiers |= bit;
        name.erase(0, prefix.size());
        more = true;
      }
    }
  }
  const std::pair<const char*, int32_t> keys[] = {
      {"Esc", VK_ESCAPE}, {"Enter", VK_RETURN}, {"Space", VK_SPACE}, {"Tab", VK_TAB},
      {"Left", VK_LEFT},  {"Right", VK_RIGHT},  {"Up", VK_UP},       {"Down", VK_DOWN}};
  for (const auto& [key, vk] : keys) {
    if (name == key) {
      winshim_key(window, vk, modifiers);
      return true;
    }
  }
  return false;
}

// A missing word counts as 0, so "tree-select" with only a tree name selects index 0.
int number(const std::vector<std::string>& w, std::size_t i) {
  return i < w.size() ? std::stoi(w[i]) : 0;
}

void print_window(int32_t window) {
  std::vector<char> text(1 << 16);
  winshim_render_text(window, text.data(), static_cast<int32_t>(text.size()));
  std::printf("%s\n", utf8(text.data()).c_str());
}

}  // namespace

Script::Script(std::vector<std::string> lines) : lines_(std::move(lines)) {}

// The handlers keep a raw pointer to this object, so it must stay in place and alive until
// uninstall.
void Script::install() {
  winshim_set_modal_handler(&Script::on_modal, this);
  winshim_set_message_box_handler(&Script::on_box, this);
}

void Script::uninstall() {
  winshim_set_modal_handler(nullptr, nullptr);
  winshim_set_message_box_handler(nullptr, nullptr);
}

void Script::on_modal(void* self, int32_t window, const char* name) {
  static_cast<Script*>(self)->drive(window, name != nullptr ? name : "");
}

// The answer holds for every later box until changed, so a "box" line must precede the command
// that raises the box.
int32_t Script::on_box(void* self, const char* text, const char* title, uint32_t style) {
  std::printf("   message box [%s] %s (style %u)\n", utf8(title ? title : "").c_str(),
              utf8(text ? text : "").c_str(), style);
  return static_cast<Script*>(self)->box_answer_;
}

void Script::drive(int32_t window, const std::string& name) {
  std::printf("== window %s opened\n", utf8(name).c_str());
  print_journal();
  while (next_ < lines_.size()) {
    // The position advances before the command runs, so a nested window starts at the following
    // line and this loop resumes after the lines it used.
    const auto words = words_of(lines_[next_++]);
    if (words.empty()) continue;
    std::printf("> %s\n", lines_[next_ - 1].c_str());
    if (words[0] == "window") {
      if (words.size() < 2 || to_gbk(words[1]) != name) {
        std::printf("!! expected window %s, have %s\n", words.size() > 1 ? words[1].c_str() : "?",
                    utf8(name).c_str());
        // A mismatch marks the run as failed, but the following lines still drive the window that
        // did open.
        failed_ = true;
      }
      continue;
    }
    if (words[0] == "end") break;
    if (!run_line(window, words)) {
      std::printf("!! cannot run: %s\n", lines_[next_ - 1].c_str());
      failed_ = true;
    }
    print_journal();
    char kind[64];
    // Stopping here leaves the remaining lines to the enclosing window or the next one opened.
    if (winshim_window_class(window, kind, sizeof kind) == 0) break;  // the window has closed
  }
  std::printf("== leaving window %s\n", utf8(name).c_str());
}

bool Script::run_line(int32_t window, const std::vector<std::string>& w) {
  const std::string& verb = w[0];
  auto control = [&](std::size_t i) {
    return i < w.size() ? winshim_find_control(window, to_gbk(w[i]).c_str()) : 0;
  };
  if (verb == "answer" && w.size() >= 3) {
    host_journal_set_answer(w[1].c_str(), std::stoi(w[2]));
    return true;
  }
  if (verb == "box" && w.size() >= 2) {
    box_answer_ = std::stoi(w[1]);
    return true;
  }
  if (verb == "show") {
    print_window(window);
    return true;
  }
  if (verb == "close") {
    winshim_close(window);
    return true;
  }
  if (verb == "key" && w.size() >= 2) {
    return press_key(window, w[1]);
  }
  if (verb == "resize" && w.size() >= 3) {
    winshim_resize(window, number(w, 1), number(w, 2));
    return true;
  }
  // The remaining verbs act on a control named by the second word. Unknown verbs and those above
  // with too few words also get here and end as false.
  const int32_t target = control(1);
  if (target == 0) return false;
  if (verb == "click") {
    winshim_click(target);
  } else if (verb == "set") {
    std::string text;
    // Words are rejoined with single blanks, so runs of blanks collapse; with no words after the
    // control the text becomes empty.
    for (std::size_t i = 2; i < w.size(); ++i) text += (i > 2 ? " " : "") + w[i];
    winshim_set_text(target, to_gbk(text).c_str());
  } else if (verb == "focus") {
    winshim_focus(target);
  } else if (verb == "tree-select") {
    winshim_tree_select(target, number(w, 2));
  } else if (verb == "tree-expand") {
    winshim_tree_expand(target, number(w, 2));
  } else if (verb == "tree-double-click") {
    winshim_tree_double_click(target, number(w, 2));
  } else if (verb == "list-select") {
    winshim_list_select(target, number(w, 2), w.size() > 3 && w[3] == "add");
  } else if (verb == "list-check") {
    winshim_list_set_check(target, number(w, 2), number(w, 3));
  } else if (verb == "list-pick") {
    winshim_list_pick(target, number(w, 2));
  } else if (verb == "list-double-click") {
    winshim_list_double_click(target, number(w, 2));
  } else if (verb == "combo-select") {
    winshim_combo_select(target, number(w, 2));
  } else if (verb == "toolbar") {
    winshim_toolbar_click(target, number(w, 2));
  } else {
    return false;
  }
  return true;
}

// A file that cannot be opened gives an empty list, just as an empty file does.
std::vector<std::string> read_script(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace refhost
