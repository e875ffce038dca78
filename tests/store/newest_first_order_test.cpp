#include "store/newest_first_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/store/exchange_order_reference.h"
#include "tests/support/table_row.h"

namespace ardvane {
namespace {

using testing::ExchangeOrder;
using Stamps = std::vector<std::uint32_t>;

struct OrderRow : testing::TableRow {
    Stamps stamps;
    std::vector<int> order;
};

class NewestFirstOrderTest : public ::testing::TestWithParam<OrderRow> {};

TEST_P(NewestFirstOrderTest, GivesTheExchangeOrder) {
    const OrderRow& row = GetParam();
    EXPECT_EQ(NewestFirstOrder(row.stamps), row.order);
    EXPECT_EQ(ExchangeOrder(row.stamps), row.order);
}

// A, B, C delivered in this order; larger stamps are newer.
INSTANTIATE_TEST_SUITE_P(
    Rows, NewestFirstOrderTest,
    ::testing::Values(OrderRow{"Empty", {}, {}}, OrderRow{"One", {5}, {0}},
                      OrderRow{"OlderThenTwoEqual", {1, 2, 2}, {2, 1, 0}},
                      OrderRow{"TwoEqualThenOlder", {2, 2, 1}, {0, 1, 2}},
                      OrderRow{"OneThreeTwo", {1, 3, 2}, {1, 2, 0}},
                      OrderRow{"AllEqual", {7, 7, 7, 7}, {0, 1, 2, 3}},
                      OrderRow{"Year2044AfterYear2043", {63u << 25, 64u << 25}, {1, 0}}),
    testing::RowId());

// Stamps drawn from a few values, so most lists are full of ties. The values sit at both
// ends of the unsigned range, where a signed comparison would go wrong.
Stamps RandomStamps(std::mt19937& random, int count, int distinct) {
    std::uniform_int_distribution<int> pick(0, distinct - 1);
    Stamps stamps(static_cast<std::size_t>(count));
    for (std::uint32_t& stamp : stamps) {
        const auto value = static_cast<std::uint32_t>(pick(random));
        stamp = value % 2 == 0 ? value : 0xFFFFFFFFu - value;
    }
    return stamps;
}

TEST(NewestFirstOrder, MatchesTheExchangeOnRandomListsWithTies) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> size(0, 300);
    std::uniform_int_distribution<int> distinct(1, 12);
    for (int seed = 0; seed < 3000; ++seed) {
        const Stamps stamps = RandomStamps(random, size(random), distinct(random));
        ASSERT_EQ(NewestFirstOrder(stamps), ExchangeOrder(stamps)) << "list " << seed;
    }
}

// Every list of up to six stamps, up to as many distinct values as places: every pattern of
// ties there is.
TEST(NewestFirstOrder, MatchesTheExchangeOnEveryShortList) {
    for (int count = 0; count <= 6; ++count) {
        Stamps stamps(static_cast<std::size_t>(count), 0);
        for (;;) {
            ASSERT_EQ(NewestFirstOrder(stamps), ExchangeOrder(stamps));
            std::size_t place = 0;
            while (place < stamps.size() && ++stamps[place] == static_cast<std::uint32_t>(count)) {
                stamps[place++] = 0;
            }
            if (place == stamps.size()) {
                break;
            }
        }
    }
}

struct ShapeRow : testing::TableRow {
    std::uint32_t (*stamp)(int place, int count);
};

class NewestFirstOrderShapeTest : public ::testing::TestWithParam<ShapeRow> {};

TEST_P(NewestFirstOrderShapeTest, MatchesTheExchange) {
    for (const int count : {2, 3, 100, 777}) {
        Stamps stamps;
        for (int place = 0; place < count; ++place) {
            stamps.push_back(GetParam().stamp(place, count));
        }
        ASSERT_EQ(NewestFirstOrder(stamps), ExchangeOrder(stamps)) << count << " stamps";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, NewestFirstOrderShapeTest,
    ::testing::Values(
        ShapeRow{"Ascending", [](int place, int) { return std::uint32_t(place); }},
        ShapeRow{"Descending", [](int place, int count) { return std::uint32_t(count - place); }},
        ShapeRow{"AllEqual", [](int, int) { return 42u; }},
        ShapeRow{"AscendingSteps", [](int place, int) { return std::uint32_t(place / 5); }},
        ShapeRow{"DescendingSteps",
                 [](int place, int count) { return std::uint32_t((count - place) / 5); }},
        ShapeRow{"Sawtooth", [](int place, int) { return std::uint32_t(place % 4); }},
        // Each half descending, the second half newer: every pass of the exchange meets a
        // long run of ever later stamps.
        ShapeRow{"TwoDescendingHalves",
                 [](int place, int count) {
                     const int half = count / 2;
                     return std::uint32_t(place < half ? (half - place) / 2 : 2 * count - place);
                 }}),
    testing::RowId());

}  // namespace
}  // namespace ardvane
