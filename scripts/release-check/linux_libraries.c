/* The release check's probe of what each export loads: in a process without the host libraries,
 * it calls one export (its number the last argument) with ordinary arguments on the sample data,
 * or (100 + its number) with arguments it refuses;
 * the module then reports each host library the call needed as not loaded, on stderr, once. The
 * release compares those reports with the guide's table of libraries by export.
 *   linux_libraries HOST PORT USER PASSWORD DATABASE EXPORT */
#include <dlfcn.h>
#include <mysql.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "duoyong.h"
#include "winshim.h"

/* The export of that GBK name into *fn (a function pointer of the export's type). */
#define find(module, name, fn) find_symbol(module, name, fn, sizeof *(fn))

static int find_symbol(void *module, const char *name, void *fn, size_t size) {
  void *symbol = dlsym(module, name);
  if (symbol == NULL || size != sizeof symbol) {
    fprintf(stderr, "linux_libraries: an export is missing\n");
    return 0;
  }
  memcpy(fn, &symbol, size);
  return 1;
}

int main(int argc, char **argv) {
  MYSQL *mysql;
  void *module;
  int32_t c, tree;
  if (argc != 7) {
    fprintf(stderr, "usage: linux_libraries HOST PORT USER PASSWORD DATABASE EXPORT\n");
    return 2;
  }
  mysql = mysql_init(NULL);
  if (mysql == NULL ||
      mysql_real_connect(mysql, argv[1], argv[3], argv[4], argv[5], (unsigned)atoi(argv[2]), NULL,
                         0) == NULL ||
      mysql_set_character_set(mysql, "gbk") != 0) {
    fprintf(stderr, "linux_libraries: no connection\n");
    return 1;
  }
  module = dlopen("libduoyong.so.2", RTLD_NOW | RTLD_LOCAL);
  if (module == NULL) {
    fprintf(stderr, "linux_libraries: %s\n", dlerror());
    return 1;
  }
  c = winshim_register_connection(mysql);
  tree = winshim_create_window("SysTreeView32");
  switch (atoi(argv[6])) {
    case 1: {
      DUOYONG_READ_CATEGORY_TREE_FN f;
      if (!find(module, DUOYONG_NAME_READ_CATEGORY_TREE, &f)) return 1;
      f(c, tree, "\xb2\xbf\xc3\xc5", -1, "\xc8\xab\xb2\xbf", 0);
      f(c, tree, "\xb2\xbf\xc3\xc5", 2, "\xc8\xab\xb2\xbf", 0);
      break;
    }
    case 2: {
      DUOYONG_READ_TIME_TREE_FN f;
      if (!find(module, DUOYONG_NAME_READ_TIME_TREE, &f)) return 1;
      f(c, tree, "jxc_zb", "\xc8\xd5\xc6\xda", 1, 0, 1, 2);
      break;
    }
    case 3: {
      DUOYONG_INVOICE_KINDS_FN f;
      if (!find(module, DUOYONG_NAME_INVOICE_KINDS, &f)) return 1;
      f();
      break;
    }
    case 4: {
      DUOYONG_DELETE_BUTTON_HANDLE_FN f;
      if (!find(module, DUOYONG_NAME_DELETE_BUTTON_HANDLE, &f)) return 1;
      f();
      break;
    }
    case 7: {
      DUOYONG_PRICE_NAMES_FN f;
      if (!find(module, DUOYONG_NAME_PRICE_NAMES, &f)) return 1;
      f();
      break;
    }
    case 8: {
      DUOYONG_BRANCH_NUMBERS_FN f;
      if (!find(module, DUOYONG_NAME_BRANCH_NUMBERS, &f)) return 1;
      f(c, "personmanage_sort", "bm_1", "\xb2\xbf\xc3\xc5");
      break;
    }
    case 9: {
      DUOYONG_CONFIG_VALUE_FN f;
      if (!find(module, DUOYONG_NAME_CONFIG_VALUE, &f)) return 1;
      f(c, "\xb4\xf2\xd3\xa1\xb7\xdd\xca\xfd", "043");
      break;
    }
    case 10: {
      DUOYONG_DELETE_ORDER_FN f;
      if (!find(module, DUOYONG_NAME_DELETE_ORDER, &f)) return 1;
      f(c, "012", "jxc_zb", "\xb6\xa9\xb5\xa5\xba\xc5", "jxc_dd_js", "\xb5\xa5\xba\xc5",
        "XS_20070129_001");
      break;
    }
    case 11: {
      DUOYONG_TRANSFER_FAILURE_TEXT_FN f;
      if (!find(module, DUOYONG_NAME_TRANSFER_FAILURE_TEXT, &f)) return 1;
      f(2, "-14");
      break;
    }
    case 12: {
      DUOYONG_NEXT_DOCUMENT_NUMBER_FN f;
      if (!find(module, DUOYONG_NAME_NEXT_DOCUMENT_NUMBER, &f)) return 1;
      f(c, "jxc_zb", "\xb6\xa9\xb5\xa5\xba\xc5", "XS");
      break;
    }
    case 13: {
      DUOYONG_HAS_CLASSIFICATION_FN f;
      if (!find(module, DUOYONG_NAME_HAS_CLASSIFICATION, &f)) return 1;
      f(c, "\xb2\xbf\xc3\xc5");
      break;
    }
    case 14: {
      DUOYONG_ADD_TOP_CATEGORY_FN f;
      if (!find(module, DUOYONG_NAME_ADD_TOP_CATEGORY, &f)) return 1;
      f(c, "xfl_1", "\xd0\xc2\xb7\xd6\xc0\xe0", "", "\xd0\xc2\xb7\xd6\xc0\xe0\xcf\xee", 1);
      break;
    }
    case 16: {
      DUOYONG_ADD_ORDER_MASTER_FN f;
      if (!find(module, DUOYONG_NAME_ADD_ORDER_MASTER, &f)) return 1;
      f(c, "\xca\xd5\xbe\xdd", "XS_20270101_001", "012");
      break;
    }
    case 18: {
      DUOYONG_VERSION_TEXT_FN f;
      if (!find(module, DUOYONG_NAME_VERSION_TEXT, &f)) return 1;
      f();
      break;
    }
    case 19: {
      DUOYONG_INTERFACE_TEXT_FN f;
      if (!find(module, DUOYONG_NAME_INTERFACE_TEXT, &f)) return 1;
      f();
      break;
    }
    /* 100 + n: export n with an argument it refuses (an empty text, connection 0). */
    case 109: {
      DUOYONG_CONFIG_VALUE_FN f;
      if (!find(module, DUOYONG_NAME_CONFIG_VALUE, &f)) return 1;
      f(c, "", "043");
      break;
    }
    case 114: {
      DUOYONG_ADD_TOP_CATEGORY_FN f;
      if (!find(module, DUOYONG_NAME_ADD_TOP_CATEGORY, &f)) return 1;
      f(c, "", "", "", "", 1);
      break;
    }
    case 116: {
      DUOYONG_ADD_ORDER_MASTER_FN f;
      if (!find(module, DUOYONG_NAME_ADD_ORDER_MASTER, &f)) return 1;
      f(0, "", "", "");
      break;
    }
    default:
      fprintf(stderr, "linux_libraries: no probe of export %s\n", argv[6]);
      return 2;
  }
  winshim_destroy_window(tree);
  winshim_unregister_connection(c);
  dlclose(module);
  mysql_close(mysql);
  return 0;
}
