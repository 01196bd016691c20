// A small check recorder: named groups of checks; a failure prints what came and what was
// expected, texts as UTF-8.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace uitest {

using Lines = std::vector<std::string>;

// Runs a group of checks; an exception escaping it counts as a failure of the group.
void group(const std::string& name, const std::function<void()>& body);

bool expect(bool ok, const std::string& what);
bool expect_eq(long long actual, long long expected, const std::string& what);
bool expect_text(const std::string& actual, const std::string& expected, const std::string& what);
bool expect_lines(const Lines& actual, const Lines& expected, const std::string& what);

int failures();

// A GBK text as UTF-8, for messages.
std::string utf8(const std::string& gbk);

// What the code under test writes to stderr while `body` runs.
std::string capture_stderr(const std::function<void()>& body);

}  // namespace uitest
