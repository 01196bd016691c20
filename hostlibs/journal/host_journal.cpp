/*
 * Keeps one process-wide list of recorded calls and one table of scripted answers. A recorded call
 * is copied, written to the optional file, added to the list and then passed to the hook. The
 * readers look entries up by index through one bounds check. The answers are a separate store, so
 * clearing the entries leaves them in place.
 */
#include "host_journal.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string kind;
  std::vector<std::string> args;
};

// The function-local static is built on first use, so a call made during another file's static
// initialisation already finds the list constructed.
std::vector<Entry>& entries() {
  static std::vector<Entry> all;
  return all;
}

std::map<std::string, int32_t>& answers() {
  static std::map<std::string, int32_t> all;
  return all;
}

// Calls from the threads of a host are recorded one at a time (the hook runs outside it: it may
// wait for another thread's calls).
std::mutex g_recording;
host_journal_hook g_hook = nullptr;
void* g_hook_context = nullptr;

// The variable is read and the file reopened for each entry, so a changed path applies from the
// next one. Closing each time hands the line over before the hook runs. If the file can't be
// opened, the entry still goes into the list.
void append_to_file(const Entry& e) {
  const char* path = std::getenv("HOST_JOURNAL_FILE");
  if (path == nullptr || *path == '\0') return;
  if (FILE* f = std::fopen(path, "ab")) {
    std::string line = e.kind;
    for (const auto& a : e.args) line += "\t" + a;
    line += "\n";
    std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
  }
}

const Entry* at(int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= entries().size()) return nullptr;
  return &entries()[static_cast<std::size_t>(i)];
}

}  // namespace

extern "C" {

void host_journal_record(const char* kind, int32_t argc, const char* const* argv) {
  Entry e{kind != nullptr ? kind : "", {}};
  for (int32_t k = 0; k < argc; ++k) e.args.emplace_back(argv[k] != nullptr ? argv[k] : "");
  {
    const std::lock_guard<std::mutex> one_at_a_time(g_recording);
    // This must come before the move, which takes the texts out of e.
    append_to_file(e);
    entries().push_back(std::move(e));
  }
  // The hook gets the caller's own pointers, so a null stays null here although the stored copy
  // holds "".
  if (g_hook != nullptr) g_hook(kind, argc, argv, g_hook_context);
}

int32_t host_journal_count(void) { return static_cast<int32_t>(entries().size()); }

const char* host_journal_kind(int32_t i) {
  const Entry* e = at(i);
  return e != nullptr ? e->kind.c_str() : nullptr;
}

// 0 means either an entry without arguments or an index out of range.
int32_t host_journal_arg_count(int32_t i) {
  const Entry* e = at(i);
  return e != nullptr ? static_cast<int32_t>(e->args.size()) : 0;
}

const char* host_journal_arg(int32_t i, int32_t k) {
  const Entry* e = at(i);
  if (e == nullptr || k < 0 || static_cast<std::size_t>(k) >= e->args.size()) return nullptr;
  return e->args[static_cast<std::size_t>(k)].c_str();
}

void host_journal_clear(void) { entries().clear(); }

void host_journal_set_answer(const char* code, int32_t answer) {
  answers()[code != nullptr ? code : ""] = answer;
}

// On 0 the caller's variable is left untouched; a null answer pointer just asks whether one is
// scripted.
int32_t host_journal_answer(const char* code, int32_t* answer) {
  auto it = answers().find(code != nullptr ? code : "");
  if (it == answers().end()) return 0;
  if (answer != nullptr) *answer = it->second;
  return 1;
}

void host_journal_clear_answers(void) { answers().clear(); }

void host_journal_set_hook(host_journal_hook hook, void* context) {
  g_hook = hook;
  g_hook_context = context;
}

}  // extern "C"
