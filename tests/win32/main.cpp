// The Windows test host: loads duoyong.dll as a host does and checks it from the outside, first
// in a process without host libraries and client library, then with the reference host
// libraries, the host journal and a TCP connection to the test database.
//   duoyong_win32_tests.exe [GoogleTest flags] [folder of duoyong.dll]
// Without a folder the module's folder is the build folder two levels above this program. The
// groups run in the order registered here: the process only ever gains libraries.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "groups.h"

namespace wt {
namespace {

std::string full_path(const std::string& path) {
  char out[MAX_PATH] = {};
  GetFullPathNameA(path.c_str(), sizeof out, out, nullptr);
  return out;
}

std::string own_folder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/"));
}

using Body = void (*)(Context&);

// A group in a process without host libraries and without a client library.
class Group : public ::testing::Test {
 public:
  explicit Group(Body body) : body_(body) {}
  void TestBody() override { body_(*context); }

  static Context* context;

 private:
  Body body_;
};
Context* Group::context = nullptr;

// A group with the host libraries, the host journal and the test database; the suite finds the
// libraries in the module's folder from its start on.
class HostGroup : public Group {
 public:
  using Group::Group;

  static void SetUpTestSuite() {
    SetDllDirectoryA(context->module_dir.c_str());
    try {
      db = std::make_unique<Database>(context->module_dir + "\\libmariadb.dll");
      journal = std::make_unique<Journal>();
      context->db = db.get();
      context->journal = journal.get();
    } catch (const std::exception& e) {
      failure = e.what();
    }
  }
  static void TearDownTestSuite() {
    context->db = nullptr;
    context->journal = nullptr;
    journal.reset();
    db.reset();
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(context->db != nullptr && context->journal != nullptr)
        << "test database over TCP and host journal: " << failure;
  }

 private:
  static std::unique_ptr<Database> db;
  static std::unique_ptr<Journal> journal;
  static std::string failure;
};
std::unique_ptr<Database> HostGroup::db;
std::unique_ptr<Journal> HostGroup::journal;
std::string HostGroup::failure;

struct Entry {
  const char* name;
  Body body;
};

template <class Fixture, std::size_t N>
void add(const char* suite, const Entry (&groups)[N]) {
  for (const Entry& g : groups) {
    ::testing::RegisterTest(suite, g.name, nullptr, nullptr, __FILE__, __LINE__,
                            [body = g.body]() -> Fixture* { return new Fixture(body); });
  }
}

void register_groups() {
  const Entry alone[] = {
      {"ExportTable", export_table_group},
      {"CallingConvention", calling_convention_group},
      {"DescriptiveAndReturnedTexts", descriptive_texts_group},
      {"VersionResource", version_resource_group},
      {"FixedListsAndTransferTexts", fixed_texts_group},
      {"TreeExportArgumentErrors", tree_argument_group},
      {"MissingHostAndClientLibraries", missing_libraries_group},
  };
  const Entry with_host[] = {
      {"Unload", unload_group},
      {"LoadUseUnloadAHundredTimes", unload_loop_group},
      {"CategoryTrees", category_tree_group},
      {"BranchLookup", branch_lookup_group},
      {"TimeTrees", time_tree_group},
      {"ConfigurationLookup", config_lookup_group},
      {"DocumentNumbers", document_number_group},
      {"OrderDeletion", order_deletion_group},
      {"CategoryWindows", category_window_group},
      {"PersonnelAndDepartmentPickers", picker_window_group},
      {"ConfigurationWindows", config_window_group},
      {"WindowsByKeyboard", keyboard_window_group},
      {"DeepBranches", deep_branch_group},
      // Last: the client library it brings into the process stays there (the module keeps the
      // client library it finds until the process ends); the groups before it use
      // libmariadb.dll.
      {"BackslashModeWithAnyClientLibrary", client_probe_group},
  };
  add<Group>("WithoutHostLibraries", alone);
  add<HostGroup>("WithHostLibraries", with_host);
}

}  // namespace
}  // namespace wt

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::string here = wt::own_folder();
  const std::string module_dir = wt::full_path(argc > 1 ? argv[1] : here + "\\..\\..");
  std::printf("module folder: %s\n", module_dir.c_str());
  // Neither this program's folder nor the current one holds a library: until the DLL directory
  // is set for the host groups, the module finds no host library and no client library.
  SetCurrentDirectoryA(here.c_str());

  wt::HostWindow host;
  wt::MessageBoxes boxes;
  wt::Context c{module_dir, host, boxes};
  wt::Group::context = &c;
  wt::register_groups();
  return RUN_ALL_TESTS();
}
