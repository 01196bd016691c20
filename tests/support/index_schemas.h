// The indexes a host's category table may have: the reference schema's, one on 上级编号 alone,
// or none at all (the host's own table is not ours to index). Every walk over categories must
// give the same results on each, in statements linear in the classification.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "test_database.h"

namespace dytest {

enum class IndexSchema { reference, parent_only, none };

inline const std::vector<IndexSchema> kIndexSchemas = {IndexSchema::reference,
                                                       IndexSchema::parent_only, IndexSchema::none};

const char* name_of(IndexSchema schema);
inline void PrintTo(IndexSchema schema, std::ostream* os) { *os << name_of(schema); }

// Gives the table the schema's indexes beside its primary key: the reference ones are
// (分类项, 上级编号), (分类项, 类别编号) and (上级编号), as in the host schema.
void apply_index_schema(const TestDatabase& db, IndexSchema schema,
                        const std::string& table = "personmanage_sort");

}  // namespace dytest
