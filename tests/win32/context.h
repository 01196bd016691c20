// What every group of the test host works with: the module's folder, the host's window with its
// tree view, the message-box capture and, once the host libraries are in reach, the database and
// the host journal.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "database.h"
#include "gbk_text.h"
#include "host_window.h"
#include "journal.h"
#include "message_boxes.h"

namespace wt {

using gbk::shown;

struct Context {
  std::string module_dir;  // duoyong.dll, the host libraries and libmariadb.dll
  HostWindow& host;
  MessageBoxes& boxes;
  const Database* db = nullptr;
  const Journal* journal = nullptr;

  std::string module_path() const { return module_dir + "\\duoyong.dll"; }
};

// EXPECT_TRUE(boxes_were(c, expected)): exactly these boxes were shown since the last look.
::testing::AssertionResult boxes_were(Context& c, const std::vector<Box>& expected);

// A box of the module: its own text and title, an OK button, owned by the host's window.
Box module_box(const Context& c, const std::string& text, const std::string& title, uint32_t icon);

}  // namespace wt
