// The groups of the test host, one test each, in the order main registers them.
#pragma once

#include "context.h"

namespace wt {

// Without host libraries and without a client library in the process.
void export_table_group(Context& c);
void calling_convention_group(Context& c);
void descriptive_texts_group(Context& c);
void version_resource_group(Context& c);
void fixed_texts_group(Context& c);
void tree_argument_group(Context& c);
void missing_libraries_group(Context& c);

// With the host libraries, the host journal and the test database.
void unload_group(Context& c);
void unload_loop_group(Context& c);
void category_tree_group(Context& c);
void branch_lookup_group(Context& c);
void time_tree_group(Context& c);
void config_lookup_group(Context& c);
void client_probe_group(Context& c);
void document_number_group(Context& c);
void order_deletion_group(Context& c);
void category_window_group(Context& c);
void picker_window_group(Context& c);
void config_window_group(Context& c);
void keyboard_window_group(Context& c);
void deep_branch_group(Context& c);

}  // namespace wt
