/*
 * Converts between the module's GBK and the terminal's UTF-8, and prints texts, tree views and the
 * host journal. Both directions share convert(). Window and journal data stay in GBK until utf8()
 * turns them into UTF-8 for printf. print_tree() asks for the root item and print_items() recurses
 * from there.
 */
#include "output.h"

#include <host_journal.h>
#include <iconv.h>
#include <winshim.h>

#include <cstdio>

namespace refhost {

namespace {

// Returns the text unchanged when iconv offers no such conversion. Three output bytes per input
// byte are enough, as a two-byte GBK character takes three in UTF-8: it gets a buffer of 2 * 3 + 4
// = 10, leaves 7 and is cut to 3.
std::string convert(const char* to, const char* from, const std::string& text) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out(text.size() * 3 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t in_left = text.size(), out_left = out.size();
  char* o = out.data();
  // iconv moves the pointers and counts up to the byte it stopped at, so the loop replaces that
  // byte and resumes behind it.
  while (in_left > 0 && iconv(cd, &in, &in_left, &o, &out_left) == static_cast<size_t>(-1)) {
    *o++ = '?';  // not convertible: show the byte as "?"
    --out_left;
    ++in;
    --in_left;
  }
  iconv_close(cd);
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

std::string utf8(const std::string& gbk) { return convert("UTF-8", "GBK", gbk); }
std::string to_gbk(const std::string& utf8_text) { return convert("GBK", "UTF-8", utf8_text); }

void print_text(const std::string& label, const std::string& gbk) {
  std::printf("-- %s\n%s\n", label.c_str(), utf8(gbk).c_str());
}

namespace {

// The loop walks siblings and the recursion walks children, so a parent prints before its branch;
// a null first child ends the descent.
void print_items(int32_t tree, HTREEITEM item, int depth) {
  for (; item != nullptr;
       item = reinterpret_cast<HTREEITEM>(winshim_send_message(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                               reinterpret_cast<intptr_t>(item)))) {
    char text[512] = {0};
    TVITEMA data{};
    data.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM | TVIF_STATE;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = sizeof text;
    data.stateMask = TVIS_BOLD | TVIS_EXPANDED;
    winshim_send_message(tree, TVM_GETITEMA, 0, reinterpret_cast<intptr_t>(&data));
    std::printf("%*s%s  [image %d, value %ld%s%s]\n", depth * 2, "", utf8(text).c_str(),
                data.iImage, static_cast<long>(data.lParam),
                (data.state & TVIS_BOLD) ? ", bold" : "",
                (data.state & TVIS_EXPANDED) ? ", expanded" : "");
    print_items(tree,
                reinterpret_cast<HTREEITEM>(winshim_send_message(tree, TVM_GETNEXTITEM, TVGN_CHILD,
                                                                 reinterpret_cast<intptr_t>(item))),
                depth + 1);
  }
}

}  // namespace

void print_tree(int32_t tree) {
  print_items(
      tree, reinterpret_cast<HTREEITEM>(winshim_send_message(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)),
      1);
}

void print_journal() {
  for (int32_t i = 0; i < host_journal_count(); ++i) {
    std::string line = host_journal_kind(i);
    for (int32_t k = 0; k < host_journal_arg_count(i); ++k)
      line += " | " + std::string(host_journal_arg(i, k));
    std::printf("   journal: %s\n", utf8(line).c_str());
  }
  host_journal_clear();
}

}  // namespace refhost
