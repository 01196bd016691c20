// The personnel picker's operations for bench_rtt: listing a branch of 1,000 and of 10,000
// people (a node change in the open window), and the window's opening in mode 4 on a category
// with 1,000 below it; each next to the first design's statements and the fewest, sent raw.
#pragma once

#include <mysql.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pickerbench {

using Side = std::function<void(int32_t handle, MYSQL* mysql)>;

struct PickerOperation {
  std::string name;
  Side module, old, limit;
};

// Adds the picker's classification, its people and the list schemes to the benchmark database.
void add_data(MYSQL* mysql);

// The operations; the listings run in the picker window open_window opened on the connection.
std::vector<PickerOperation> operations();

// Opens the window the listings run in on the connection, closing the one opened before.
void open_window(int32_t handle);
// Closes it; before the module is unloaded.
void close_windows();

}  // namespace pickerbench
