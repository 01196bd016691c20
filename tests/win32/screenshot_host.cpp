// A host that opens one window of duoyong.dll on the demo data, for a screenshot:
//   duoyong_screenshot_host.exe WINDOW [SECONDS] [folder of duoyong.dll]
// WINDOW is one of the names below (category-settings: 窗口_类别设置, ...). It connects to the
// database of DUOYONG_DB_* (which holds the demo data), opens the export that leads to the window,
// clicks its way to a nested window, prints "shown" once WINDOW is up and ends SECONDS later
// (default 0: stays until killed). commctrl.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "database.h"
#include "module.h"

namespace {

constexpr const char* kToolkitClass = "DuoyongWindow";
constexpr UINT kPollMs = 250;
constexpr DWORD kGiveUpMs = 30000;

enum class Export { category_settings, pick_personnel, pick_department, config_manager };
enum class Step { none, new_category, delete_finance, add_config_item };

struct Target {
  const char* name;  // ASCII: Wine need not pass other command-line bytes through intact
  const char* window;
  Export opener;
  Step step;     // what leads from the export's window to the wanted one
  int tabs = 0;  // Tab pressed that often in the wanted window before it is photographed
};

const Target kTargets[] = {
    {"category-settings", "窗口_类别设置", Export::category_settings, Step::none},
    {"category-edit", "窗口_类别编辑", Export::category_settings, Step::new_category},
    {"category-delete", "窗口_删除确认", Export::category_settings, Step::delete_finance},
    {"personnel-picker", "窗口_添加人员", Export::pick_personnel, Step::none},
    {"department-picker", "窗口_选择部门", Export::pick_department, Step::none},
    {"config-manager", "窗口_配置项管理", Export::config_manager, Step::none},
    {"config-item-edit", "窗口_配置项编辑", Export::config_manager, Step::add_config_item},
    // The focus on 确定, the sixth control of the dialog's tab order.
    {"category-edit-focus", "窗口_类别编辑", Export::category_settings, Step::new_category, 5},
};

struct Run {
  const Target* target = nullptr;
  DWORD seconds = 0;
  bool stepped = false;
  bool arranged = false;
  DWORD started = 0;
  DWORD shown_at = 0;
};
Run run;

// The visible windows of this thread: the module's windows in the order they were opened (each
// modal window disables the one below it), and any message box.
struct Visible {
  std::vector<HWND> toolkit;
  HWND box = nullptr;
};

BOOL CALLBACK collect(HWND w, LPARAM data) {
  auto& v = *reinterpret_cast<Visible*>(data);
  if (!IsWindowVisible(w)) return TRUE;
  char name[64] = {};
  GetClassNameA(w, name, sizeof name);
  if (std::strcmp(name, kToolkitClass) == 0) v.toolkit.push_back(w);
  if (std::strcmp(name, "#32770") == 0) v.box = w;
  return TRUE;
}

HWND innermost(const std::vector<HWND>& windows) {
  for (HWND w : windows) {
    if (IsWindowEnabled(w)) return w;
  }
  return windows.empty() ? nullptr : windows.back();
}

std::string item_text(HWND tree, HTREEITEM item) {
  char text[256] = {};
  TVITEMA tv{};
  tv.mask = TVIF_TEXT;
  tv.hItem = item;
  tv.pszText = text;
  tv.cchTextMax = sizeof text;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
  return text;
}

// Depth first over the items that are already there (the tree loads two levels at first).
HTREEITEM find_item(HWND tree, HTREEITEM first, const std::string& text) {
  for (HTREEITEM i = first; i != nullptr; i = TreeView_GetNextSibling(tree, i)) {
    if (item_text(tree, i) == text) return i;
    if (HTREEITEM hit = find_item(tree, TreeView_GetChild(tree, i), text)) return hit;
  }
  return nullptr;
}

// Posted, not sent: the click opens a modal window, whose loop must not run inside this timer.
void click(HWND window, int id) {
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// Ids: 1000 + the control's index in the window's declaration.
constexpr int kSettingsTree = 1001, kSettingsNew = 1002, kSettingsDelete = 1004;
constexpr int kManagerToolbar = 1000;

bool take_step(HWND w) {
  switch (run.target->step) {
    case Step::none:
      return true;
    case Step::new_category:
    case Step::delete_finance: {
      HWND tree = GetDlgItem(w, kSettingsTree);
      const bool finance = run.target->step == Step::delete_finance;
      HTREEITEM item =
          finance ? find_item(tree, TreeView_GetRoot(tree), "财务部") : TreeView_GetRoot(tree);
      if (item == nullptr) return false;  // not loaded yet
      TreeView_SelectItem(tree, item);
      click(w, finance ? kSettingsDelete : kSettingsNew);
      return true;
    }
    case Step::add_config_item:
      // Toolbar buttons send their index as the command, the toolbar as lParam.
      PostMessageA(w, WM_COMMAND, 0, reinterpret_cast<LPARAM>(GetDlgItem(w, kManagerToolbar)));
      return true;
  }
  return false;
}

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "screenshot host: %s\n", why.c_str());
  std::fflush(stderr);
  ExitProcess(1);
}

void CALLBACK poll(HWND, UINT, UINT_PTR, DWORD) {
  const DWORD now = GetTickCount();
  if (run.shown_at != 0) {
    if (run.seconds != 0 && now - run.shown_at >= run.seconds * 1000) ExitProcess(0);
    return;
  }
  Visible v;
  EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&v));
  if (v.box != nullptr) {
    char text[512] = {};
    GetWindowTextA(FindWindowExA(v.box, nullptr, "Static", nullptr), text, sizeof text);
    // A message box instead of the wanted window: the demo data or the arguments are off.
    fail("a message box came up: " + std::string(text));
  }
  const size_t wanted = run.target->step == Step::none ? 1 : 2;
  if (v.toolkit.size() == wanted) {
    HWND top = innermost(v.toolkit);
    if (!run.arranged) {
      // The screenshot trims to what is on the screen: the windows below go out of its way.
      for (HWND w : v.toolkit) {
        if (w != top)
          SetWindowPos(w, nullptr, 4000, 4000, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      // Keys as the keyboard gives them, to the control with the focus; the window's loop takes
      // them before the next tick.
      const HWND focus = GetFocus() != nullptr ? GetFocus() : top;
      for (int i = 0; i < run.target->tabs; ++i) {
        PostMessageA(focus, WM_KEYDOWN, VK_TAB,
                     1 | (MapVirtualKeyA(VK_TAB, MAPVK_VK_TO_VSC) << 16));
      }
      RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      run.arranged = true;
      return;  // "shown" on the next tick, once it has painted
    }
    std::printf("shown\n");
    std::fflush(stdout);
    run.shown_at = now;
    return;
  }
  if (v.toolkit.size() == 1 && !run.stepped) run.stepped = take_step(innermost(v.toolkit));
  if (now - run.started > kGiveUpMs) fail("the window did not come up");
}

void open(const wt::Exports& e, int32_t db) {
  switch (run.target->opener) {
    case Export::category_settings:
      e.category_settings(db, "部门", "设置部门", "对部门进行新建、修改、删除的操作", "bm_", 0,
                          "删除部门", "删除该部门会同时删除以下人员，确定删除吗？", "012_004", 1,
                          "personnel_file", "所属部门", "id", "", "", 1, "043_01", "E001");
      return;
    case Export::pick_personnel:
      e.pick_personnel(db, "", "", "", "E001", 1, 0, "添加人员", "部门", 0);
      return;
    case Export::pick_department:
      e.pick_department(db, "部门", "选择部门");
      return;
    case Export::config_manager:
      e.config_manager(db, "E001");
      return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: duoyong_screenshot_host.exe WINDOW [SECONDS] [module folder]\n");
    return 2;
  }
  for (const Target& t : kTargets) {
    if (std::strcmp(argv[1], t.name) == 0) run.target = &t;
  }
  if (run.target == nullptr) {
    std::fprintf(stderr, "unknown window: %s\n", argv[1]);
    return 2;
  }
  run.seconds = argc > 2 ? static_cast<DWORD>(std::strtoul(argv[2], nullptr, 10)) : 0;
  const std::string module_dir =
      wt::full_path(argc > 3 ? argv[3] : wt::program_folder() + "\\..\\..");
  // The host libraries, the client library and the theme folder are found beside the module.
  SetDllDirectoryA(module_dir.c_str());
  SetCurrentDirectoryA(module_dir.c_str());
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    wt::Database db(module_dir + "\\libmariadb.dll");
    wt::Module module(module_dir + "\\duoyong.dll");
    const wt::Exports exports(module);
    run.started = GetTickCount();
    SetTimer(nullptr, 0, kPollMs, poll);
    open(exports, db.handle());
  } catch (const std::exception& e) {
    fail(e.what());
  }
  // The export returned before the window was shown and killed.
  fail("the window closed");
}
