// What every group of the test host works with: the module's folder, the host's window with its
// tree view, the message-box capture and, once the host libraries are in reach, the database and
// the host journal.
#pragma once

#include <string>

#include "database.h"
#include "host_window.h"
#include "journal.h"
#include "message_boxes.h"

namespace wt {

struct Context {
  std::string module_dir;  // duoyong.dll, the host libraries and libmariadb.dll
  HostWindow& host;
  MessageBoxes& boxes;
  const Database* db = nullptr;
  const Journal* journal = nullptr;

  std::string module_path() const { return module_dir + "\\duoyong.dll"; }
};

// Checks that exactly the given boxes were shown since the last look.
void check_boxes(Context& c, const std::vector<Box>& expected, const std::string& what);

// A box of the module: its own text and title, an OK button, owned by the host's window.
Box module_box(const Context& c, const std::string& text, const std::string& title, uint32_t icon);

}  // namespace wt
