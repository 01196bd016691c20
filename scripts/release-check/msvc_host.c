/* The release check's MSVC-style host: compiled by clang for i686-pc-windows-msvc and linked by
 * lld-link against the duoyong.lib the guide's llvm-dlltool recipe makes from lib/duoyong.def,
 * without any C runtime. An ASCII name is bound to the GBK import with /ALTERNATENAME on the
 * linker's command line, as the guide tells MSVC hosts. Exit code 0 when the module's version
 * text names the version of duoyong.h. */
#include "duoyong.h"

__declspec(dllimport) void *__stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(void *file, const void *data, unsigned long size,
                                              unsigned long *written, void *overlapped);
__declspec(dllimport) void __stdcall ExitProcess(unsigned int code);

/* 系统接口_取版本信息, by /ALTERNATENAME. */
__declspec(dllimport) const char *__stdcall duoyong_version(void);

static int holds(const char *text, const char *part) {
  for (; *text != '\0'; ++text) {
    const char *a = text, *b = part;
    while (*b != '\0' && *a == *b) ++a, ++b;
    if (*b == '\0') return 1;
  }
  return 0;
}

static void say(const char *text) {
  unsigned long size = 0, written = 0;
  while (text[size] != '\0') ++size;
  WriteFile(GetStdHandle((unsigned long)-11), text, size, &written, 0);
}

void __stdcall start(void) {
  const int ok = holds(duoyong_version(), DUOYONG_VERSION_TEXT);
  say(ok ? "msvc_host: version " DUOYONG_VERSION_TEXT "\n" : "msvc_host: wrong version\n");
  ExitProcess(ok ? 0 : 1);
}
