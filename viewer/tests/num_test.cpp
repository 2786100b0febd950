// The number type of the state variables: kinds, unset reading as 0, copies keeping unset.
#include "viewer/num.h"

#include <gtest/gtest.h>

namespace qlm {
namespace {

// An unset Num takes part in sums and comparisons as 0 from either side of the operator, while its
// kind still reports unset.
TEST(Num, StartsUnsetAndReadsAsZeroInSumsAndTests) {
    const Num unset;
    EXPECT_EQ(unset.kind(), Num::Kind::unset);
    EXPECT_EQ(unset + 23, 23);
    EXPECT_TRUE(unset == 0);
    EXPECT_FALSE(unset != 0);
    EXPECT_TRUE(1.5 >= unset);
    EXPECT_TRUE(-0.5 < unset);
}

TEST(Num, KeepsKindAndValue) {
    struct Case {
        Num num;
        Num::Kind kind;
        double value;
    };
    const Case cases[] = {
        {Num::i16(-32768), Num::Kind::i16, -32768},
        {Num::i16(32767), Num::Kind::i16, 32767},
        {Num::i32(1000000), Num::Kind::i32, 1000000},
        {Num::i32(-2147483647 - 1), Num::Kind::i32, -2147483648.0},
        {Num::f32(12.7f), Num::Kind::f32, static_cast<double>(12.7f)},
        {Num::f32(-0.3f), Num::Kind::f32, static_cast<double>(-0.3f)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.num.kind(), c.kind);
        EXPECT_EQ(static_cast<double>(c.num), c.value);
    }
}

TEST(Num, CopiesKeepUnsetApartFromZero) {
    Num target = Num::i16(0);
    const Num unset;
    // Assigning an unset Num over an i16 0 makes the target unset, so assignment copies the kind
    // and not only the value.
    target = unset;
    EXPECT_EQ(target.kind(), Num::Kind::unset);
    target = Num::i16(0);
    EXPECT_EQ(target.kind(), Num::Kind::i16);
    EXPECT_EQ(target, 0);
}

TEST(Num, SumsOfIntegersAreExact) {
    // 2147483647 + 2147483647 = 4294967294 is past the i32 range, so the sum is expected to be
    // exact rather than wrapped.
    EXPECT_EQ(Num::i32(2147483647) + Num::i32(2147483647), 4294967294.0);
    EXPECT_EQ(Num::i16(23) + Num::i16(1) - Num::i16(1), 23);
}

}  // namespace
}  // namespace qlm
