// The message boxes of the category service exports: they answer to the caller's user
// directly, not through the host's coded messages.
#pragma once

namespace category {

// A bad argument: title "参数错误", exclamation icon, OK button.
void show_argument_error(const char* text);

// A query that could not be run or stored: title "错误", error icon, OK button.
void show_query_error(const char* text);

}  // namespace category
