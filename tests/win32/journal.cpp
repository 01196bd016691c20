/*
 * Binds the C functions of hostjournal.dll to typed pointers and copies the entries they give into
 * Call values. Loading by name yields the copy already in the process if there is one, so the
 * entries seen here are those the host libraries write.
 */
#include "journal.h"

#include <algorithm>
#include <stdexcept>

namespace wt {
namespace {

// The pointer type is taken from the member passed in, so the declarations in Journal must match
// the library's functions; nothing checks them. A missing function throws, which leaves no null
// pointer for later calls.
template <class Fn>
void resolve(HMODULE library, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)));
  if (fn == nullptr) throw std::runtime_error(std::string("hostjournal.dll lacks ") + name);
}

}  // namespace

Journal::Journal() {
  HMODULE library = LoadLibraryA("hostjournal.dll");
  if (library == nullptr) throw std::runtime_error("cannot load hostjournal.dll");
  resolve(library, "host_journal_count", count_);
  resolve(library, "host_journal_kind", kind_);
  resolve(library, "host_journal_arg_count", arg_count_);
  resolve(library, "host_journal_arg", arg_);
  resolve(library, "host_journal_clear", clear_);
  resolve(library, "host_journal_set_answer", set_answer_);
  resolve(library, "host_journal_clear_answers", clear_answers_);
}

// Entries keep the order of the journal, and their arguments are copied into strings, so a result
// stays usable after clear.
std::vector<Call> Journal::calls(const std::vector<std::string>& kinds) const {
  std::vector<Call> out;
  for (int32_t i = 0; i < count_(); ++i) {
    Call c{kind_(i), {}};
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), c.kind) == kinds.end()) continue;
    for (int32_t k = 0; k < arg_count_(i); ++k) c.args.emplace_back(arg_(i, k));
    out.push_back(std::move(c));
  }
  return out;
}

void Journal::clear() const { clear_(); }

void Journal::clear_answers() const { clear_answers_(); }

void Journal::answer(const std::string& code, int32_t answer) const {
  set_answer_(code.c_str(), answer);
}

std::string describe(const std::vector<Call>& calls) {
  std::string out;
  for (const auto& c : calls) {
    out += "\n      " + c.kind;
    for (const auto& a : c.args) out += " " + shown(a);
  }
  return out.empty() ? " (none)" : out;
}

}  // namespace wt
