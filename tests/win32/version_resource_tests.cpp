// The version resource of duoyong.dll as Explorer's Properties and installers read it: with
// GetFileVersionInfoA and VerQueryValueA, texts in the ANSI code page (GBK).
#include <windows.h>

#include <cstdio>
#include <vector>

#include "groups.h"
#include "module.h"

namespace wt {
namespace {

// The value of one line ("模块版本：...\r\n") of the version text.
std::string version_line(const std::string& text, const std::string& key) {
  // The separator is the full-width colon, so a key followed by an ASCII colon is not found.
  const std::string head = key + "：";
  const size_t at = text.find(head);
  // A missing key gives an empty string, which the group's non-empty check then reports.
  if (at == std::string::npos) return {};
  const size_t from = at + head.size();
  // On a last line without "\r\n", find gives npos, and npos - from is still more than what is
  // left, so substr takes the rest of the text.
  return text.substr(from, text.find("\r\n", from) - from);
}

}  // namespace

// Takes the version from the module's own text and holds the file's resource against it, so the
// two can't drift apart. An ASSERT ends the group where later steps need the value; an EXPECT lets
// it go on.
void version_resource_group(Context& c) {
  std::string module_version;
  {
    Module m(c.module_path());
    module_version = version_line(text(Exports(m).version_text()), "模块版本");
  }
  EXPECT_TRUE(!module_version.empty()) << "the version text names the module version";

  DWORD ignored = 0;
  // A size of 0 means failure, and nothing below can work without the block.
  const DWORD size = GetFileVersionInfoSizeA(c.module_path().c_str(), &ignored);
  ASSERT_GT(size, 0u) << "duoyong.dll carries a version resource";
  // VerQueryValueA hands out pointers into this buffer, so it must stay alive and unresized until
  // the last check.
  std::vector<char> info(size);
  ASSERT_NE(GetFileVersionInfoA(c.module_path().c_str(), 0, size, info.data()), 0)
      << "GetFileVersionInfoA reads it";

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  const bool has_fixed =
      VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length) != 0 &&
      length >= sizeof *fixed;
  EXPECT_TRUE(has_fixed) << "fixed file information";
  if (has_fixed) {
    // a.b.cc.dd.eeee is the four numbers a, b, cc*100+dd, eeee: the order of versions holds.
    unsigned a = 0, b = 0, cc = 0, dd = 0, e = 0;
    EXPECT_TRUE(std::sscanf(module_version.c_str(), "%u.%u.%u.%u.%u", &a, &b, &cc, &dd, &e) == 5)
        << "the module version has five parts: " + module_version;
    // Version 1.2.03.04.5 gives ms 0x00010002 and, with 3*100+4 = 304, ls 0x01300005. This holds
    // while dd is below 100 and each of the four numbers fits in 16 bits.
    const DWORD ms = (a << 16) | b, ls = ((cc * 100 + dd) << 16) | e;
    EXPECT_EQ(fixed->dwFileVersionMS, ms) << "file version, high part";
    EXPECT_EQ(fixed->dwFileVersionLS, ls) << "file version, low part";
    EXPECT_EQ(fixed->dwProductVersionMS, ms) << "product version, high part";
    EXPECT_EQ(fixed->dwProductVersionLS, ls) << "product version, low part";
    EXPECT_EQ(fixed->dwFileType, VFT_DLL) << "file type";
  }

  // One entry of the translation table: two 16-bit words, the language first.
  struct Translation {
    WORD language, code_page;
  };
  Translation* translation = nullptr;
  ASSERT_TRUE(VerQueryValueA(info.data(), "\\VarFileInfo\\Translation",
                             reinterpret_cast<void**>(&translation), &length) != 0 &&
              length >= sizeof *translation)
      << "the resource names its language";
  char block[64];
  // Both words are printed as four hex digits: language 0x0804 with code page 936 gives
  // "\StringFileInfo\080403a8\".
  std::snprintf(block, sizeof block, "\\StringFileInfo\\%04x%04x\\", translation->language,
                translation->code_page);
  const std::vector<std::pair<const char*, std::string>> strings = {
      {"FileVersion", module_version},  {"ProductVersion", module_version},
      {"ProductName", "多用"},          {"CompanyName", DY_VENDOR_NAME},
      {"LegalCopyright", DY_COPYRIGHT}, {"OriginalFilename", "duoyong.dll"},
  };
  for (const auto& [name, expected] : strings) {
    char* value = nullptr;
    const bool found = VerQueryValueA(info.data(), (std::string(block) + name).c_str(),
                                      reinterpret_cast<void**>(&value), &length) != 0;
    // A missing string is compared as "(none)", so it fails under its own name and the loop goes
    // on.
    EXPECT_PRED_FORMAT2(gbk::same_text, found ? std::string(value) : "(none)", expected) << name;
  }
  char* description = nullptr;
  // The length counts the closing null, so 1 would be an empty description.
  EXPECT_TRUE(VerQueryValueA(info.data(), (std::string(block) + "FileDescription").c_str(),
                             reinterpret_cast<void**>(&description), &length) != 0 &&
              length > 1)
      << "the resource describes the file";
}

}  // namespace wt
