/*
 * Collects what the module showed and reported, as plain copies a test can compare. Message boxes
 * arrive by callback while a MessageBoxes object lives; journal entries are fetched from the host
 * library on request, so they must be read before clear_journal.
 */
#include "recorders.h"

#include <host_journal.h>
#include <iconv.h>
#include <winshim.h>

#include <algorithm>
#include <ostream>

namespace dytest {

MessageBoxes::MessageBoxes(int32_t answer) : answer_(answer) {
  // winshim keeps this object's address, hence the deleted copies and the reset in the destructor.
  winshim_set_message_box_handler(&MessageBoxes::on_box, this);
}

MessageBoxes::~MessageBoxes() { winshim_set_message_box_handler(nullptr, nullptr); }

int32_t MessageBoxes::on_box(void* self, const char* text, const char* title, uint32_t style) {
  auto* boxes = static_cast<MessageBoxes*>(self);
  boxes->shown_.push_back({text ? text : "", title ? title : "", style});
  return boxes->answer_;
}

std::vector<Call> journal(const std::vector<std::string>& kinds) {
  std::vector<Call> out;
  for (int32_t i = 0; i < host_journal_count(); ++i) {
    Call c{host_journal_kind(i), {}};
    if (!kinds.empty() && std::find(kinds.begin(), kinds.end(), c.kind) == kinds.end()) continue;
    for (int32_t k = 0; k < host_journal_arg_count(i); ++k)
      c.args.emplace_back(host_journal_arg(i, k));
    out.push_back(std::move(c));
  }
  return out;
}

void clear_journal() { host_journal_clear(); }

std::string utf8(const std::string& gbk) {
  iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return gbk;
  // A GBK byte yields at most three UTF-8 bytes, so the output cannot run out of room. Two input
  // bytes get 10; if they form one Chinese character, out_left ends at 7 and the text is cut to 3.
  std::string out(gbk.size() * 3 + 4, '\0');
  char* in = const_cast<char*>(gbk.data());
  size_t in_left = gbk.size();
  char* o = out.data();
  size_t out_left = out.size();
  while (in_left > 0 && iconv(cd, &in, &in_left, &o, &out_left) == static_cast<size_t>(-1)) {
    *o++ = '?';  // an invalid byte: show it as "?" and go on
    --out_left;
    ++in;
    --in_left;
  }
  iconv_close(cd);
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace dytest
