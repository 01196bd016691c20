// Loads the module at argv[1], calls one export that reports a trace, and checks where the
// trace went: "journal" (the reference library beside the module), "decoy" (the library on
// LD_LIBRARY_PATH) or "missing" (no library: reported, no crash, the documented result).
#include <dlfcn.h>
#include <host_journal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Counts the lines of the module's stderr that mention the missing library.
int reports_in(FILE* captured) {
  std::fflush(stderr);
  std::rewind(captured);
  int reports = 0;
  char line[1024];
  while (std::fgets(line, sizeof line, captured) != nullptr) {
    if (std::strstr(line, "dll_Brisem") != nullptr) ++reports;
  }
  return reports;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  using HandleFn = int (*)();
  auto handle = reinterpret_cast<HandleFn>(dlsym(module, "外部接口_返回句柄"));
  if (handle == nullptr) return 1;
  std::fflush(stdout);
  FILE* captured = std::tmpfile();
  const int saved_stderr = dup(2);
  dup2(fileno(captured), 2);
  const int first = handle();
  const int second = handle();  // a missing library is reported once, not per call
  const int reports = reports_in(captured);
  dup2(saved_stderr, 2);
  const std::string expect = argv[2];
  int status = first == 0 && second == 0 ? 0 : 1;
  if (expect == "journal") {
    status |=
        host_journal_count() == 2 && std::strcmp(host_journal_arg(0, 0), "001_043_2001_003") == 0
            ? 0
            : 1;
  } else {
    status |= host_journal_count() == 0 ? 0 : 1;
  }
  if (expect == "missing") status |= reports == 1 ? 0 : 1;
  std::printf("probe %s: %s\n", expect.c_str(), status == 0 ? "ok" : "failed");
  dlclose(module);
  return status;
}
