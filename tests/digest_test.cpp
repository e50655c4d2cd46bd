/*
 * Checks Sha256 and Sha256Hex against fixed digests, with the input given whole or in pieces. The
 * pieces matter because SHA-256 works on blocks of 64 bytes, so the digest must not depend on how
 * the calls to Update cut the input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "interfaces/sha256.h"

namespace typloom::digest {
namespace {

TEST(Sha256, GivesTheKnownDigests) {
    struct Case {
        std::string bytes;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sha256Hex(c.bytes), c.digest) << c.bytes;
}

TEST(Sha256, OneMillionBytesInUnevenPieces) {
    const std::string as(1000, 'a');
    // Sizes just below, at and above a block, and an empty piece. The first two fill one block
    // exactly; after the first five, 200 bytes are in, 8 past the third block.
    const std::size_t pieces[] = {1, 63, 64, 65, 7, 0, 129, 1000};
    Sha256 hash;
    for (std::size_t total = 0, i = 0; total < 1'000'000; ++i) {
        // The last piece is cut to what is left: 752 rounds of 1329 bytes and seven more pieces
        // make 999,737, so the 1000 becomes 263.
        const std::size_t size = std::min(pieces[i % std::size(pieces)], 1'000'000 - total);
        hash.Update(std::string_view(as).substr(0, size));
        total += size;
    }
    EXPECT_EQ(hash.HexDigest(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// The lengths around the padding's edges: the length fits after the last byte (55), needs a
// block of its own (56 to 63), or follows a full block (64, 65). Bytes above 0x7F included.
TEST(Sha256, PaddingEdgesFedWholeOrByteByByte) {
    struct Case {
        std::size_t length;
        const char* digest;
    } cases[] = {
        {55, "2900465fcb533e05a158fd2b3be0e5e3b03740d83060aa3580e0d98a96bf2384"},
        {56, "31454ff48ef36af2f08fd511bdc37d9d5855ac23e992e5ff5445cb6b7674a674"},
        {63, "5f6401b96532c36de4e65beec0409b69b1d181864c8009b7a04f43e5d56350d1"},
        {64, "94eb5de4943613fd048dc93393ab06877405faa39c11f53e9386083339833e7e"},
        {65, "fc518669b6eb4b4dd91827ecacef86689c725bd5bab888fd3b26dbb196eec954"},
    };
    for (const Case& c : cases) {
        std::string bytes;
        // Gives 11, 48, 85, 122, 159 and so on, modulo 256. As 37 is odd, no value repeats within
        // these lengths, so a swapped or lost byte changes the input.
        for (std::size_t i = 0; i < c.length; ++i) bytes += static_cast<char>(i * 37 + 11);
        Sha256 byByte;
        for (char b : bytes) byByte.Update(std::string_view(&b, 1));
        EXPECT_EQ(Sha256Hex(bytes), c.digest) << c.length;
        EXPECT_EQ(byByte.HexDigest(), c.digest) << c.length;
    }
}

}  // namespace
}  // namespace typloom::digest
