// Loading and unloading: the first call loads the host library it needs; FreeLibrary runs the
// module's clean-up (its static destructors, after DllMain's DLL_PROCESS_DETACH), which releases
// that library again; a new load starts afresh.
#include "check.h"
#include "groups.h"
#include "module.h"

namespace wt {

void unload_group(Context& c) {
  check(GetModuleHandleA("dll_Brisem.dll") == nullptr, "dll_Brisem.dll is not loaded before");
  c.journal->clear();
  {
    Module m(c.module_path());
    const Exports e(m);
    e.read_category_tree(0, c.host.tree_handle(), "部门", -1, "", 0);
    c.boxes.take();
    check(GetModuleHandleA("dll_Brisem.dll") != nullptr, "the trace loaded dll_Brisem.dll");
    const auto traces = c.journal->calls({"trace"});
    check(!traces.empty() &&
              traces[0] ==
                  Call{"trace", {"001_043_2001_024", "外部接口_读类别到树", "2.0.00.07.0123"}},
          "the trace reached the host journal:" + describe(traces));
  }
  check(GetModuleHandleA("duoyong.dll") == nullptr, "FreeLibrary unloaded duoyong.dll");
  check(GetModuleHandleA("dll_Brisem.dll") == nullptr,
        "unloading the module released dll_Brisem.dll");

  Module again(c.module_path());
  check(!text(Exports(again).version_text()).empty(), "a second load works");
}

}  // namespace wt
