// The reference host's journal (hostjournal.dll): every call the module made into the host
// libraries, and the scripted answers to host messages.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gbk_text.h"

namespace wt {

using gbk::shown;

struct Call {
  std::string kind;
  std::vector<std::string> args;
  bool operator==(const Call&) const = default;
};

class Journal {
 public:
  // Loads hostjournal.dll the way the host libraries find it.
  Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // The entries since the last clear; only those of the given kinds when any are named.
  std::vector<Call> calls(const std::vector<std::string>& kinds = {}) const;
  void clear() const;
  // The host answers the message of this code with `answer` instead of showing it.
  void answer(const std::string& code, int32_t answer) const;
  void clear_answers() const;

 private:
  int32_t (*count_)(void) = nullptr;
  const char* (*kind_)(int32_t) = nullptr;
  int32_t (*arg_count_)(int32_t) = nullptr;
  const char* (*arg_)(int32_t, int32_t) = nullptr;
  void (*clear_)(void) = nullptr;
  void (*set_answer_)(const char*, int32_t) = nullptr;
  void (*clear_answers_)(void) = nullptr;
};

std::string describe(const std::vector<Call>& calls);

}  // namespace wt
