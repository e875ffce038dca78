#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace ardvane::testing {

// The first part of a row in a table of test cases: its name, a valid C++ identifier. Failure
// messages print it, and a table given RowId() names its tests by it, so
// --gtest_filter='*/Name' runs one row.
struct TableRow {
    const char* id;
};

// More constrained than GoogleTest's own PrintTo template, so this one prints every row.
template <std::derived_from<TableRow> Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.id;
}

// The name generator for INSTANTIATE_TEST_SUITE_P.
struct RowId {
    template <std::derived_from<TableRow> Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.id;
    }
};

}  // namespace ardvane::testing
