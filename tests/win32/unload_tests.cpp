// Loading and unloading: the first call loads the host library it needs; FreeLibrary runs the
// module's clean-up (its static destructors, after DllMain's DLL_PROCESS_DETACH), which releases
// no DLL, since that would happen under the loader lock: the host library stays in the process. A
// new load starts afresh, any number of times.
#include "groups.h"
#include "module.h"
// tlhelp32.h builds on the types of windows.h.
#include <tlhelp32.h>

namespace wt {
namespace {

bool traced_tree_load(const Context& c) {
  const auto traces = c.journal->calls({"trace"});
  return !traces.empty() &&
         traces[0] == Call{"trace", {"001_043_2001_024", "外部接口_读类别到树", "2.0.00.07.0123"}};
}

// The DLLs in the process now.
int module_count() {
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  MODULEENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Module32First(snapshot, &entry); more; more = Module32Next(snapshot, &entry)) {
    ++count;
  }
  CloseHandle(snapshot);
  return count;
}

}  // namespace

void unload_group(Context& c) {
  EXPECT_TRUE(GetModuleHandleA("dll_Brisem.dll") == nullptr)
      << "dll_Brisem.dll is not loaded before";
  c.journal->clear();
  {
    Module m(c.module_path());
    const Exports e(m);
    e.read_category_tree(0, c.host.tree_handle(), "部门", -1, "", 0);
    c.boxes.take();
    EXPECT_TRUE(GetModuleHandleA("dll_Brisem.dll") != nullptr) << "the trace loaded dll_Brisem.dll";
    EXPECT_TRUE(traced_tree_load(c))
        << "the trace reached the host journal:" << describe(c.journal->calls({"trace"}));
  }
  EXPECT_TRUE(GetModuleHandleA("duoyong.dll") == nullptr) << "FreeLibrary unloaded duoyong.dll";
  EXPECT_TRUE(GetModuleHandleA("dll_Brisem.dll") != nullptr)
      << "dll_Brisem.dll, the host's own library, stays in the process";

  Module again(c.module_path());
  EXPECT_TRUE(!text(Exports(again).version_text()).empty()) << "a second load works";
}

void unload_loop_group(Context& c) {
  constexpr int kRounds = 100;
  int modules_after_first = 0;
  for (int round = 1; round <= kRounds; ++round) {
    const std::string what = "round " + std::to_string(round);
    c.journal->clear();
    {
      Module m(c.module_path());
      const Exports e(m);
      // A statement on the host's connection and a call into a host library.
      e.read_category_tree(c.db->handle(), c.host.tree_handle(), "部门", -1, "", 0);
      EXPECT_TRUE(traced_tree_load(c)) << what << ": the trace reached the host journal";
      EXPECT_TRUE(boxes_were(c, {})) << what << ": the tree loaded without a message";
      EXPECT_FALSE(text(e.version_text()).empty()) << what;
    }
    ASSERT_TRUE(GetModuleHandleA("duoyong.dll") == nullptr) << what << ": FreeLibrary unloaded it";
    if (round == 1) modules_after_first = module_count();
  }
  // Nothing a load brings into the process is left behind by its unload.
  EXPECT_EQ(module_count(), modules_after_first) << "DLLs in the process after the first round";
}

}  // namespace wt
