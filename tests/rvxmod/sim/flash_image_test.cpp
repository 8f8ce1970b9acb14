/*
 * Tests the simulator's flash image: its geometry, derived from the chip sizes, programming that
 * can only clear bits, erasing by group, and loading a raw dump. Addresses are four numbers. The
 * first picks a chip, the second picks a sector within it, and the last two are bounded by the
 * geometry.
 */
#include "rvxmod/sim/flash_image.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>

namespace rvxmod::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(FlashImage, GeometryFollowsTheChipSizes) {
    // The sector counts here are each size divided by 16, rounded down. So 32 gives 2, 128 gives 8
    // and 64 gives 4, while 0 and 7 both give no sectors.
    const FlashImage flash({32, 0, 128, 64, 7});
    EXPECT_EQ(flash.sectorsOf(0), 2);
    EXPECT_EQ(flash.sectorsOf(1), 0);
    EXPECT_EQ(flash.sectorsOf(2), 8);
    EXPECT_EQ(flash.sectorsOf(3), 4);
    EXPECT_EQ(flash.sectorsOf(4), 0);
    // Chip 0 has sectors 0 and 1, the third part must be below 256, and the fourth below 128. Chip
    // 1 has no sectors, so nothing in it is contained or readable.
    EXPECT_TRUE(flash.contains({0, 1, 255, 127}));
    EXPECT_FALSE(flash.contains({0, 2, 0, 0}));
    EXPECT_FALSE(flash.contains({0, 0, 256, 0}));
    EXPECT_FALSE(flash.contains({0, 0, 0, 128}));
    EXPECT_FALSE(flash.contains({1, 0, 0, 0}));
    EXPECT_FALSE(flash.readLine({1, 0, 0, 0}));
}

TEST(FlashImage, ProgrammingOnlyClearsBitsUntilTheGroupIsErased) {
    FlashImage flash;
    // A fresh image reads as erased: 64 bytes of 0xFF for each line.
    EXPECT_EQ(*flash.readLine({0, 3, 200, 5}), Bytes(64, 0xFF));
    ASSERT_TRUE(flash.writeLine({0, 3, 200, 5}, Bytes(64, 0xF0)));
    ASSERT_TRUE(flash.writeLine({0, 3, 200, 5}, Bytes(64, 0x3C)));
    // A second write only clears bits, so 0xF0 then 0x3C leaves 0xF0 & 0x3C = 0x30. The
    // neighbouring line stays 0xFF.
    EXPECT_EQ(*flash.readLine({0, 3, 200, 5}), Bytes(64, 0x30));
    EXPECT_EQ(*flash.readLine({0, 3, 200, 4}), Bytes(64, 0xFF));
    ASSERT_TRUE(flash.writeLine({0, 3, 207, 0}, Bytes(64, 0)));
    ASSERT_TRUE(flash.writeLine({0, 3, 208, 0}, Bytes(64, 0)));
    ASSERT_TRUE(flash.eraseGroup({0, 3, 203, 0}));
    EXPECT_EQ(*flash.readLine({0, 3, 200, 5}), Bytes(64, 0xFF));
    EXPECT_EQ(*flash.readLine({0, 3, 207, 0}), Bytes(64, 0xFF));
    EXPECT_EQ(*flash.readLine({0, 3, 208, 0}), Bytes(64, 0));
}

TEST(FlashImage, LoadsARawDumpBlockAfterBlock) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("rvxsim_flash_image_test_" + std::to_string(getpid()) + ".bin");
    {
        std::ofstream file(path, std::ios::binary);
        // One full block of 0x11, followed by a single 0x22 byte that starts a second block which
        // the file leaves incomplete.
        const Bytes first(FlashImage::kBlockBytes, 0x11);
        file.write(reinterpret_cast<const char*>(first.data()), FlashImage::kBlockBytes);
        file.put(0x22);
    }
    FlashImage flash;
    ASSERT_TRUE(flash.loadRaw(path).ok());
    EXPECT_EQ(*flash.readBlock({0, 0, 0, 0}), Bytes(FlashImage::kBlockBytes, 0x11));
    const auto second = *flash.readBlock({0, 0, 1, 0});
    EXPECT_EQ(second[0], 0x22);
    // The part of the second block with no data in the file reads as erased 0xFF.
    EXPECT_EQ(second[1], 0xFF);
    // A file that does not exist makes loadRaw fail.
    EXPECT_FALSE(flash.loadRaw(path.string() + ".missing").ok());
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace rvxmod::sim
