// What the module showed and told the host: message boxes through winshim, and the host
// journal of the reference host libraries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dytest {

struct Box {
  std::string text, title;
  uint32_t style;
  bool operator==(const Box&) const = default;
};

// Captures every message box while alive, answering with `answer`.
class MessageBoxes {
 public:
  explicit MessageBoxes(int32_t answer = 1);
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;
  ~MessageBoxes();
  const std::vector<Box>& shown() const { return shown_; }

 private:
  static int32_t on_box(void* self, const char* text, const char* title, uint32_t style);
  int32_t answer_;
  std::vector<Box> shown_;
};

// One host-journal entry: kind and arguments.
struct Call {
  std::string kind;
  std::vector<std::string> args;
  bool operator==(const Call&) const = default;
};

// The journal since the last clear; optionally only entries of the given kinds.
std::vector<Call> journal(const std::vector<std::string>& kinds = {});
void clear_journal();

// Printable form of a GBK text (UTF-8), for failure messages.
std::string utf8(const std::string& gbk);

}  // namespace dytest
