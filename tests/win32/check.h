// A small check recorder for the Windows test host: named groups of checks, failures printed
// with the actual and the expected value, texts shown as UTF-8.
#pragma once

#include <functional>
#include <string>

namespace wt {

// Runs a group of checks; an exception escaping it counts as a failure of the group.
void run_group(const std::string& name, const std::function<void()>& body);

bool check(bool ok, const std::string& what);
bool check_text(const std::string& actual, const std::string& expected, const std::string& what);
bool check_number(long long actual, long long expected, const std::string& what);

int failures();
void print_summary();

// A GBK text as UTF-8 with control characters escaped, for messages.
std::string shown(const std::string& gbk);

}  // namespace wt
