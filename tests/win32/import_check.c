/* Refers to each function that duoyong.h declares for linking with the import library, so that
 * a wrong name or argument size fails the link. Never run. */
#include "duoyong.h"

typedef void (*any_fn)(void);

/* Each address is read from its import slot at run time (an address in static data would not). */
#define KEEP(fn) imported[n++] = (any_fn)fn

int main(void) {
  volatile any_fn imported[19];
  int n = 0;
  KEEP(duoyong_read_category_tree);
  KEEP(duoyong_read_time_tree);
  KEEP(duoyong_invoice_kinds);
  KEEP(duoyong_delete_button_handle);
  KEEP(duoyong_category_settings);
  KEEP(duoyong_config_manager);
  KEEP(duoyong_price_names);
  KEEP(duoyong_branch_numbers);
  KEEP(duoyong_config_value);
  KEEP(duoyong_delete_order);
  KEEP(duoyong_transfer_failure_text);
  KEEP(duoyong_next_document_number);
  KEEP(duoyong_has_classification);
  KEEP(duoyong_add_top_category);
  KEEP(duoyong_pick_personnel);
  KEEP(duoyong_add_order_master);
  KEEP(duoyong_pick_department);
  KEEP(duoyong_version_text);
  KEEP(duoyong_interface_text);
  return imported[n - 1] == 0;
}
