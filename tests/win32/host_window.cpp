/*
 * Puts up a visible window with a tree-view child, reads such a tree back as a flat list of items
 * with depths, and reports where two lists differ. read_tree gives the list, same_tree compares it
 * with an expected one, and describe prints the items for the failure text. put_marker and
 * marker_tree share the text and the value 77, so a tree that a call left alone reads back equal
 * to marker_tree.
 */
#include "host_window.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

namespace wt {
namespace {

constexpr const char* kMarker = "host item";

// Siblings are followed by the loop and children by recursion, so each parent stands directly
// before its children and depth alone keeps the structure. A null item ends the walk, which also
// covers an empty tree and a leaf.
void read_items(HWND tree, HTREEITEM item, int depth, scenarios::Tree& out) {
  for (; item != nullptr; item = TreeView_GetNextSibling(tree, item)) {
    char text[512] = {};
    TVITEMA it{};
    it.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE;
    it.hItem = item;
    it.pszText = text;
    it.cchTextMax = sizeof text;
    it.stateMask = TVIS_BOLD | TVIS_EXPANDED;
    // The A message is sent directly, so the text arrives as ANSI bytes whether or not the build
    // defines UNICODE. Text that does not fit the 512-byte buffer is cut.
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
    out.push_back({depth, text, it.iImage, it.iSelectedImage, it.lParam,
                   (it.state & TVIS_BOLD) != 0, (it.state & TVIS_EXPANDED) != 0});
    read_items(tree, TreeView_GetChild(tree, item), depth + 1, out);
  }
}

}  // namespace

HostWindow::HostWindow() {
  // Registers the tree-view window class, which has to exist before the control is created below.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES};
  if (!InitCommonControlsEx(&controls)) throw std::runtime_error("InitCommonControlsEx failed");
  window_ =
      CreateWindowExA(0, "STATIC", "duoyong test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      CW_USEDEFAULT, CW_USEDEFAULT, 480, 640, nullptr, nullptr, nullptr, nullptr);
  tree_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                          WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                          0, 0, 460, 600, window_, nullptr, nullptr, nullptr);
  if (window_ == nullptr || tree_ == nullptr) throw std::runtime_error("cannot create windows");
  activate();
}

// Destroying the parent also destroys the tree control, its child window.
HostWindow::~HostWindow() { DestroyWindow(window_); }

void HostWindow::activate() const {
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
}

// The images are in the mask and stay 0 from the zeroed structure, so they are set explicitly.
// Keep text and value in step with marker_tree.
void HostWindow::put_marker() const {
  TreeView_DeleteAllItems(tree_);
  TVINSERTSTRUCTA insert{};
  insert.hParent = TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<char*>(kMarker);
  insert.item.lParam = 77;
  SendMessageA(tree_, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
}

scenarios::Tree read_tree(HWND tree) {
  scenarios::Tree out;
  read_items(tree, TreeView_GetRoot(tree), 0, out);
  return out;
}

scenarios::Tree marker_tree() { return {scenarios::item(0, kMarker, 0, 77)}; }

std::string describe(const scenarios::Tree& tree) {
  std::string out;
  for (const auto& i : tree) {
    out += "\n      " + std::string(static_cast<size_t>(i.depth) * 2, ' ') + shown(i.text) +
           " image " + std::to_string(i.image) + "/" + std::to_string(i.selected_image) +
           " value " + std::to_string(i.value) + (i.bold ? " bold" : "") +
           (i.expanded ? " expanded" : "");
  }
  return out.empty() ? " (empty)" : out;
}

}  // namespace wt

namespace wt {

::testing::AssertionResult same_tree(const scenarios::Tree& actual,
                                     const scenarios::Tree& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // Counts the equal items at the start. When one list is the beginning of the other, this stops
  // at the length of the shorter one.
  std::size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  // Starts up to two items early for context: a first difference at item 5 shows items 3 to 8 of
  // both lists.
  const std::size_t from = at > 2 ? at - 2 : 0;
  auto part = [&](const scenarios::Tree& t) {
    // The end is held to the list's own size, since the two lists may differ in length.
    const auto end = std::min(t.size(), from + 6);
    return describe(scenarios::Tree(t.begin() + static_cast<std::ptrdiff_t>(std::min(from, end)),
                                    t.begin() + static_cast<std::ptrdiff_t>(end)));
  };
  return ::testing::AssertionFailure()
         << ("trees differ from item " + std::to_string(at) + " (" + std::to_string(actual.size()) +
             " items, expected " + std::to_string(expected.size()) + ")\n    actual from item " +
             std::to_string(from) + ":" + part(actual) + "\n    expected:" + part(expected));
}

}  // namespace wt
