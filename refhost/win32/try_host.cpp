// A small Windows host for trying duoyong.dll by hand (scripts/try-windows.sh): one window with a
// button per module window and per tree export, a tree view of the host's own that the tree
// exports fill (expanding a category loads its children, as a host does), and a box showing what
// each export returned. It works on the database of DUOYONG_DB_* (the demo data).
//   duoyong_try_host.exe [--show SECONDS [--press BUTTON]] [folder of duoyong.dll]
// --show prints "shown" once the window has painted and ends SECONDS later (0: stays), for
// screenshots and unattended runs; --press first presses the button of that index (from 0).
// Without a folder the module is the one of the build folder.
// commctrl.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database.h"
#include "module.h"

namespace {

constexpr const char* kClassification = "部门";
constexpr const char* kEmployee = "E001";
constexpr int kFirstButton = 100;
constexpr int kTreeId = 10, kResultId = 11;
constexpr UINT_PTR kShowTimer = 1, kEndTimer = 2;

struct Host {
  std::unique_ptr<wt::Database> db;
  std::unique_ptr<wt::Module> module;
  std::unique_ptr<wt::Exports> e;
  HWND window = nullptr, tree = nullptr, result = nullptr;
  bool category_tree = false;  // whether the tree holds a category tree (it loads on expansion)
  DWORD show_seconds = 0;
  bool show = false;
  int press = -1;
};
Host host;

int32_t tree_handle() { return static_cast<int32_t>(reinterpret_cast<intptr_t>(host.tree)); }

std::string quoted(const char* text) {
  return "\"" + std::string(text != nullptr ? text : "") + "\"";
}

void report(const std::string& call, const std::string& result) {
  const std::string text = call + "\r\n=> " + result;
  SetWindowTextA(host.result, text.c_str());
}

// The pre-order index of an item, as the module counts them.
int preorder_index(HTREEITEM wanted) {
  int index = 0;
  std::function<bool(HTREEITEM)> walk = [&](HTREEITEM first) {
    for (HTREEITEM i = first; i != nullptr; i = TreeView_GetNextSibling(host.tree, i)) {
      if (i == wanted) return true;
      ++index;
      if (walk(TreeView_GetChild(host.tree, i))) return true;
    }
    return false;
  };
  return walk(TreeView_GetRoot(host.tree)) ? index : -1;
}

int item_count() { return static_cast<int>(TreeView_GetCount(host.tree)); }

struct Action {
  const char* caption;
  std::function<void()> run;
};

std::vector<Action> actions() {
  const int32_t db = host.db->handle();
  const wt::Exports& e = *host.e;
  return {
      {"外部接口_类别设置",
       [=, &e] {
         report("外部接口_类别设置(部门)",
                quoted(e.category_settings(
                    db, kClassification, "设置部门", "对部门进行新建、修改、删除的操作", "bm_", 0,
                    "删除部门", "删除该部门会同时删除以下人员，确定删除吗？", "012_004", 1,
                    "personnel_file", "所属部门", "id", "", "", 1, "043_01", kEmployee)));
       }},
      {"外部接口_类别设置 (选择)",
       [=, &e] {
         report("外部接口_类别设置(部门, 选择)",
                quoted(e.category_settings(db, kClassification, "选择部门", "选择一个部门", "bm_",
                                           1, "删除部门", "", "012_004", 1, "personnel_file",
                                           "所属部门", "id", "", "", 0, "043_01", kEmployee)));
       }},
      {"外部接口_添加人员",
       [=, &e] {
         report("外部接口_添加人员(正常, 多选)",
                quoted(e.pick_personnel(db, "", "", "", kEmployee, 1, 0, "添加人员",
                                        kClassification, 0)));
       }},
      {"外部接口_选择部门",
       [=, &e] {
         report("外部接口_选择部门(部门)",
                quoted(e.pick_department(db, kClassification, "选择部门")));
       }},
      {"外部接口_配置项管理",
       [=, &e] {
         report("外部接口_配置项管理(E001)", std::to_string(e.config_manager(db, kEmployee)));
       }},
      {"外部接口_读类别到树",
       [=, &e] {
         TreeView_DeleteAllItems(host.tree);
         e.read_category_tree(db, tree_handle(), kClassification, -1, "全部部门", 0);
         host.category_tree = true;
         report("外部接口_读类别到树(部门, -1, 全部部门)",
                std::to_string(item_count()) + " 项（展开一项时载入其下级）");
       }},
      {"外部接口_读时间类别到树",
       [=, &e] {
         TreeView_DeleteAllItems(host.tree);
         host.category_tree = false;
         e.read_time_tree(db, tree_handle(), "jxc_zb", "日期", 1, 0, 1, 2);
         report("外部接口_读时间类别到树(jxc_zb, 日期, 含日)",
                std::to_string(item_count()) + " 项");
       }},
  };
}

void expanding(const NMTREEVIEWA& n) {
  if (!host.category_tree || n.action != TVE_EXPAND) return;
  const int index = preorder_index(n.itemNew.hItem);
  host.e->read_category_tree(host.db->handle(), tree_handle(), kClassification, index, "", 0);
  report("外部接口_读类别到树(部门, " + std::to_string(index) + ")",
         std::to_string(item_count()) + " 项");
}

LRESULT CALLBACK window_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  static std::vector<Action> list;
  switch (msg) {
    case WM_CREATE: {
      host.window = w;
      list = actions();
      HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
      const HINSTANCE inst = GetModuleHandleA(nullptr);
      for (size_t i = 0; i < list.size(); ++i) {
        HWND b = CreateWindowExA(
            0, "BUTTON", list[i].caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 12,
            12 + static_cast<int>(i) * 36, 220, 30, w,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstButton + i)), inst, nullptr);
        SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
      }
      host.tree =
          CreateWindowExA(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                              TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                          244, 12, 300, 252, w, reinterpret_cast<HMENU>(kTreeId), inst, nullptr);
      host.result = CreateWindowExA(
          WS_EX_CLIENTEDGE, "EDIT", "按一个按钮：打开模块的窗口或填充树。",
          WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 12, 276,
          532, 60, w, reinterpret_cast<HMENU>(kResultId), inst, nullptr);
      SendMessageA(host.tree, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
      SendMessageA(host.result, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
      return 0;
    }
    case WM_COMMAND: {
      // Esc, as the dialog manager reports it: the host closes.
      if (LOWORD(wp) == IDCANCEL && lp == 0) {
        PostMessageA(w, WM_CLOSE, 0, 0);
        return 0;
      }
      const size_t i = LOWORD(wp) - kFirstButton;
      if (HIWORD(wp) == BN_CLICKED && LOWORD(wp) >= kFirstButton && i < list.size()) list[i].run();
      return 0;
    }
    case WM_NOTIFY: {
      const auto* n = reinterpret_cast<const NMHDR*>(lp);
      if (n->hwndFrom == host.tree && n->code == TVN_ITEMEXPANDINGA)
        expanding(*reinterpret_cast<const NMTREEVIEWA*>(lp));
      return 0;
    }
    case WM_TIMER:
      if (wp == kShowTimer) {
        if (host.press >= 0) {
          const int press = std::exchange(host.press, -1);
          // Posted: a window export's modal loop must not run inside this timer.
          PostMessageA(w, WM_COMMAND, MAKEWPARAM(kFirstButton + press, BN_CLICKED), 0);
          return 0;  // "shown" on a later tick, once the result has painted
        }
        KillTimer(w, kShowTimer);
        std::printf("shown\n");
        std::fflush(stdout);
        if (host.show_seconds != 0) SetTimer(w, kEndTimer, host.show_seconds * 1000, nullptr);
      } else if (wp == kEndTimer) {
        // A module window still open holds the thread in its modal loop: end the process then.
        if (!IsWindowEnabled(w)) ExitProcess(0);
        DestroyWindow(w);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  if (argc > arg + 1 && std::strcmp(argv[arg], "--show") == 0) {
    host.show = true;
    host.show_seconds = static_cast<DWORD>(std::strtoul(argv[arg + 1], nullptr, 10));
    arg += 2;
    if (argc > arg + 1 && std::strcmp(argv[arg], "--press") == 0) {
      host.press = std::atoi(argv[arg + 1]);
      arg += 2;
    }
  }
  const std::string module_dir =
      wt::full_path(arg < argc ? argv[arg] : wt::program_folder() + "\\..");
  // The host libraries, the client library and the theme folder are found beside the module.
  SetDllDirectoryA(module_dir.c_str());
  SetCurrentDirectoryA(module_dir.c_str());
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TREEVIEW_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    host.db = std::make_unique<wt::Database>(module_dir + "\\libmariadb.dll");
    host.module = std::make_unique<wt::Module>(module_dir + "\\duoyong.dll");
    host.e = std::make_unique<wt::Exports>(*host.module);
  } catch (const std::exception& e) {
    MessageBoxA(nullptr, e.what(), "duoyong 试用", MB_ICONERROR);
    return 1;
  }

  WNDCLASSA wc{};
  wc.lpfnWndProc = window_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = "DuoyongTryHost";
  RegisterClassA(&wc);
  const std::string title =
      "多用 (043) 试用: " + std::string(kClassification) + "，员工 " + kEmployee;
  HWND w = CreateWindowExA(0, wc.lpszClassName, title.c_str(),
                           WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 80, 60, 572,
                           384, nullptr, nullptr, wc.hInstance, nullptr);
  ShowWindow(w, SW_SHOW);
  UpdateWindow(w);
  if (host.show) SetTimer(w, kShowTimer, 500, nullptr);

  // The keyboard alone will do: the first button has the focus, Tab walks the buttons, the tree
  // and the result, Enter or Space presses a button.
  SetFocus(GetDlgItem(w, kFirstButton));
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(w, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  host.e.reset();
  host.module.reset();
  host.db.reset();
  return 0;
}
