/*
 * Fixes the byte layout that Archive writes and what it does with short, oversized or misdirected
 * input. Store runs a writer on a storing archive and returns the bytes of the file, and Load puts
 * given bytes in a file and runs a reader on them, so the format can be checked against literal
 * bytes as well as by a round trip. Values go through a buffer, so they reach the file for certain
 * only once the archive is closed, and the archive has to be closed before its file. Errors come
 * as exceptions: ArchiveException for bad reads and the wrong direction, FileException when the
 * disk refuses the data.
 */
#include "platform/io/Archive.h"

#include <gtest/gtest.h>

#include <functional>

#include "TempDir.h"

namespace platform::io {
namespace {

using testing::TempDir;

// The test library builds a new fixture for each test, so dir_ is not shared between them. Store
// and Load use different file names in it, so loading does not overwrite what was stored.
class ArchiveTest : public ::testing::Test {
  protected:
    // The bytes a storing archive writes.
    std::string Store(const std::function<void(Archive&)>& write,
                      std::size_t bufferSize = Archive::kDefaultBufferSize) {
        File f;
        f.OpenOrThrow(dir_.Win("a.bin"), File::OpenWrite | File::OpenCreate);
        Archive ar(f, Archive::Mode::Store, bufferSize);
        write(ar);
        // Writes out what is still in the buffer; closing the file first would leave those values
        // nowhere to go.
        ar.Close();
        f.Close();
        return dir_.Read("a.bin");
    }

    // Loads from the given bytes; the archive reads with the given buffer size.
    void Load(std::string_view bytes, const std::function<void(Archive&)>& read,
              std::size_t bufferSize = Archive::kDefaultBufferSize) {
        dir_.Write("b.bin", bytes);
        File f;
        f.OpenOrThrow(dir_.Win("b.bin"), File::OpenRead);
        // Declared after the file, so it is destroyed before it, also when the reader throws.
        Archive ar(f, Archive::Mode::Load, bufferSize);
        read(ar);
    }

    // Serves both string forms: ReadString tells them apart by the prefix, so the caller does not
    // say which one it expects.
    std::string ReadStringFrom(std::string_view bytes) {
        std::string s;
        Load(bytes, [&](Archive& ar) { s = ar.ReadString(); });
        return s;
    }

    TempDir dir_;
};

// Takes ints so that values above 0x7F need no casts in the lists. Zero bytes are kept, as they
// would not be in a string made from a plain literal.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += static_cast<char>(v);
    return s;
}

TEST_F(ArchiveTest, ScalarsAreLittleEndianIeee) {
    const std::string bytes = Store([](Archive& ar) {
        // The type named for each value picks the operator and so the number of bytes written; a
        // bare literal could change the layout.
        ar << std::int32_t{1000000} << 0.5f << 1000000.0 << std::int16_t{-2}
           << std::uint16_t{0xABCD} << std::uint8_t{7} << std::int64_t{-3}
           << std::uint32_t{0xDEADBEEF};
    });
    // The low byte comes first: 1000000 is 0x000F4240 and gives 40 42 0F 00, and 0.5f is
    // 0x3F000000 and ends in 3F.
    EXPECT_EQ(bytes, Bytes({0x40, 0x42, 0x0F, 0x00,                          // int32 1000000
                            0x00, 0x00, 0x00, 0x3F,                          // float 0.5
                            0x00, 0x00, 0x00, 0x00, 0x80, 0x84, 0x2E, 0x41,  // double 1e6
                            0xFE, 0xFF, 0xCD, 0xAB, 0x07,                    // int16, uint16, uint8
                            0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // int64 -3
                            0xEF, 0xBE, 0xAD, 0xDE}));
    Load(bytes, [](Archive& ar) {
        EXPECT_EQ(ar.ReadInt32(), 1000000);
        EXPECT_EQ(ar.ReadFloat(), 0.5f);
        EXPECT_EQ(ar.ReadDouble(), 1000000.0);
        EXPECT_EQ(ar.ReadInt16(), -2);
        EXPECT_EQ(ar.ReadUInt16(), 0xABCD);
        EXPECT_EQ(ar.ReadUInt8(), 7);
        EXPECT_EQ(ar.ReadInt64(), -3);
        EXPECT_EQ(ar.ReadUInt32(), 0xDEADBEEFu);
        // Nothing is left, so there is no padding: 4 + 4 + 8 + 2 + 2 + 1 + 8 + 4 = 33 bytes.
        EXPECT_EQ(ar.BytesLeft(), 0u);
    });
}

// A length up to 254 takes one byte. From 255 on, FF is followed by 16 bits, and from 65534 on, FF
// FF FF is followed by 32 bits: 70000 is 0x11170 and gives 70 11 01 00. The 16-bit form stops at
// 65533 because 65534 would be written FF FE FF, the mark that opens a wide string.
TEST_F(ArchiveTest, EightBitStringPrefixes) {
    struct Case {
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {65533, Bytes({0xFF, 0xFD, 0xFF})},
        {65534, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        const std::string bytes = Store([&](Archive& ar) { ar.WriteString(text); });
        // Asserted first, so the prefix comparison below works on bytes of the right total length.
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(ReadStringFrom(bytes), text) << c.length;
    }
}

// The mark FF FE FF comes first, then the length in the same growing forms as for 8-bit strings.
// The length counts UTF-16 units, not bytes: 254 units have the length byte FE and 508 bytes of
// text.
TEST_F(ArchiveTest, WideStringPrefixes) {
    struct Case {
        std::size_t units;
        std::string prefix;
    };
    const Case cases[] = {
        {0, Bytes({0xFF, 0xFE, 0xFF, 0x00})},
        {254, Bytes({0xFF, 0xFE, 0xFF, 0xFE})},
        {255, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00})},
        {65534, Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
    };
    for (const Case& c : cases) {
        // Two-byte characters in UTF-8, one unit each.
        std::string text;
        for (std::size_t i = 0; i < c.units; ++i) text += "ł";
        const std::string bytes = Store([&](Archive& ar) { ar.WriteWideString(text); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + 2 * c.units) << c.units;
        EXPECT_EQ(bytes.substr(0, c.prefix.size()), c.prefix) << c.units;
        // An empty string has no first unit to look at. The others start with U+0142, low byte
        // first: 42 01.
        if (c.units > 0) {
            EXPECT_EQ(bytes.substr(c.prefix.size(), 2), Bytes({0x42, 0x01}));
        }
        EXPECT_EQ(ReadStringFrom(bytes), text) << c.units;
    }
}

TEST_F(ArchiveTest, StringsConvertAtTheBoundary) {
    const std::string bytes = Store([](Archive& ar) {
        // Text is UTF-8 in memory and one byte per character in the file, in a Central European
        // code page. The eight characters give length 8, and the one that the page lacks becomes
        // '?'.
        ar.WriteString("Zażółć 日");
        ar.WriteWideString("a\xF0\x9F\x98\x80");  // a non-BMP character counts two units
    });
    // The wide string has length 3: one unit for the 'a' and two for U+1F600, whose surrogates
    // D83D DE00 are stored as 3D D8 00 DE.
    EXPECT_EQ(bytes, Bytes({0x08, 'Z', 'a', 0xBF, 0xF3, 0xB3, 0xE6, ' ', '?',  //
                            0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE}));
    Load(bytes, [](Archive& ar) {
        // The '?' stays on reading, as the 8-bit form has lost the character; the wide form brings
        // its own back whole.
        EXPECT_EQ(ar.ReadString(), "Zażółć ?");
        EXPECT_EQ(ar.ReadString(), "a\xF0\x9F\x98\x80");
    });
}

TEST_F(ArchiveTest, TruncatedStreamsThrowWithoutPartialValues) {
    // Runs a read that must hit the end of the data and checks the kind and the message. An
    // exception of another type is not caught here, so it fails the test as well.
    const auto expectEof = [&](std::string_view bytes, const std::function<void(Archive&)>& read) {
        Load(bytes, [&](Archive& ar) {
            try {
                read(ar);
                ADD_FAILURE() << "no exception";
            } catch (const ArchiveException& e) {
                EXPECT_EQ(e.kind, ArchiveException::Kind::EndOfFile);
                EXPECT_STREQ(e.what(), "Attempted to access an unnamed file past its end.");
            }
        });
    };
    std::int32_t i = 77;
    expectEof(Bytes({1, 2, 3}), [&](Archive& ar) { ar >> i; });
    // The old value must survive: the target is assigned only once all four bytes are there.
    EXPECT_EQ(i, 77);
    double d = 1.5;
    expectEof(Bytes({1, 2, 3, 4, 5, 6, 7}), [&](Archive& ar) { ar >> d; });
    EXPECT_EQ(d, 1.5);
    expectEof("", [](Archive& ar) { ar.ReadUInt8(); });
    // The prefix promises five characters and two follow.
    expectEof(Bytes({5, 'a', 'b'}), [](Archive& ar) { ar.ReadString(); });
    // FF announces a 16-bit length, of which only one byte is there.
    expectEof(Bytes({0xFF, 0x00}), [](Archive& ar) { ar.ReadString(); });
    // Two units need four bytes and only three follow, so the cut falls inside the second unit.
    expectEof(Bytes({0xFF, 0xFE, 0xFF, 2, 'a', 0, 'b'}), [](Archive& ar) { ar.ReadString(); });
    // The value before the end is still read.
    expectEof(Bytes({1, 0, 0, 0, 9}), [](Archive& ar) {
        EXPECT_EQ(ar.ReadInt32(), 1);
        ar.ReadInt32();
    });
}

TEST_F(ArchiveTest, ClaimedHugeLengthsThrowBeforeAllocating) {
    const auto expectEof = [&](std::string_view bytes, const std::function<void(Archive&)>& read) {
        // Ten bytes of input in each case, so the claimed lengths lie far beyond what is left and
        // must be refused by comparing the two.
        ASSERT_EQ(bytes.size(), 10u);
        Load(bytes, [&](Archive& ar) { EXPECT_THROW(read(ar), ArchiveException); });
    };
    // 8-bit form claiming 4278190080 bytes.
    expectEof(Bytes({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0xFF, 'a', 'b', 'c'}),
              [](Archive& ar) { ar.ReadString(); });
    // The 64-bit escape claiming 2^63 bytes (cut short: 10 bytes hold no full uint64).
    expectEof(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0}),
              [](Archive& ar) { ar.ReadString(); });
    // UTF-16 form claiming 2^31 units.
    expectEof(Bytes({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80}),
              [](Archive& ar) { ar.ReadString(); });
    // The count is 32 bits, here 4294967295 elements of at least one byte, with six bytes left.
    expectEof(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0}),
              [](Archive& ar) { ar.ReadCount(1); });
    // The size comes from the caller, 2^40 bytes, so the content of the input plays no part beyond
    // its length.
    expectEof(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0}),
              [](Archive& ar) { ar.ReadBytes(std::size_t{1} << 40); });
    // A count whose elements fit is handed out; one more byte short and it is refused.
    Load(Bytes({2, 0, 0, 0, 1, 2, 3, 4, 5, 6}),
         [](Archive& ar) { EXPECT_EQ(ar.ReadCount(3), 2u); });
    // Two elements of three bytes need six, and five are left after the count.
    Load(Bytes({2, 0, 0, 0, 1, 2, 3, 4, 5}),
         [](Archive& ar) { EXPECT_THROW(ar.ReadCount(3), ArchiveException); });
}

// Values straddling buffer refills and flushes, in tiny and default buffers.
TEST_F(ArchiveTest, AsciiStringsPassUnchangedAndOneHighByteStillConverts) {
    // The control characters and the zero byte must pass untouched: the length prefix ends the
    // string, not a terminator.
    const std::string ascii = Bytes({'a', 0x01, 0x09, 0x7F, 0x00, 'z'});
    const std::string bytes = Store([&](Archive& ar) {
        ar.WriteString(ascii);
        ar.WriteString("abc\xC5\x82");  // ends in 'ł'
        ar.WriteString("\xC3");         // a broken sequence is not ASCII either
    });
    // The prefix counts the bytes after conversion: "abc" with 'ł' is five bytes in UTF-8 but is
    // stored with length 4, and the broken sequence becomes a single '?'.
    EXPECT_EQ(bytes, Bytes({6, 'a', 0x01, 0x09, 0x7F, 0x00, 'z', 4, 'a', 'b', 'c', 0xB3, 1, '?'}));
    Load(bytes, [&](Archive& ar) {
        EXPECT_EQ(ar.ReadString(), ascii);
        EXPECT_EQ(ar.ReadString(), "abc\xC5\x82");
        EXPECT_EQ(ar.ReadString(), "?");
    });
    // A closed storing archive takes no more values, small or large.
    File f;
    f.OpenOrThrow(dir_.Win("c.bin"), File::OpenWrite | File::OpenCreate);
    Archive ar(f, Archive::Mode::Store);
    ar.Close();
    // One byte and then eight, so that values of both sizes are tried after the close.
    EXPECT_THROW(ar.WriteUInt8(1), ArchiveException);
    EXPECT_THROW(ar.WriteDouble(1), ArchiveException);
}

TEST_F(ArchiveTest, RoundTripAcrossBufferBoundaries) {
    // Far longer than the 64-byte buffer, so with that size one string spans many flushes and
    // refills.
    const std::string longText(40000, 'q');
    const auto write = [&](Archive& ar) {
        for (int i = 0; i < 3000; ++i) {
            // The three numbers take 13 bytes, which does not divide 64, so the buffer edge falls
            // at changing places inside them.
            ar << std::int32_t{i * 7919} << static_cast<double>(i) / 3 << std::uint8_t(i & 0xFF);
            if (i % 500 == 0) ar.WriteString(longText);
            if (i % 700 == 0) ar.WriteWideString("żółw");
        }
    };
    // Must mirror the writer step by step: the numbers carry no type marks in the file, so a
    // different order would read wrong values without an error.
    const auto read = [&](Archive& ar) {
        for (int i = 0; i < 3000; ++i) {
            // ASSERT leaves the lambda at the first mismatch; otherwise one slip would be reported
            // for thousands of values after it.
            ASSERT_EQ(ar.ReadInt32(), i * 7919);
            ASSERT_EQ(ar.ReadDouble(), static_cast<double>(i) / 3);
            ASSERT_EQ(ar.ReadUInt8(), i & 0xFF);
            if (i % 500 == 0) {
                ASSERT_EQ(ar.ReadString(), longText);
            }
            if (i % 700 == 0) {
                ASSERT_EQ(ar.ReadString(), "żółw");
            }
        }
        EXPECT_EQ(ar.BytesLeft(), 0u);
        EXPECT_THROW(ar.ReadUInt8(), ArchiveException);
    };
    const std::string small = Store(write, 64);
    // The buffer size must not show in the bytes, so a file written with one size can be read with
    // another, as the two loads below do.
    EXPECT_EQ(Store(write), small);
    Load(small, read, 64);
    Load(small, read);
}

TEST_F(ArchiveTest, WriteErrorSurfacesAtClose) {
    testing::TempDir dir;
    File f;
    ASSERT_TRUE(f.Open(dir.Win("full.bin"), File::OpenWrite | File::OpenCreate));
    Archive ar(f, Archive::Mode::Store);
    ar << std::int32_t{1} << 2.0;  // still in the buffer
    // Set after the file is open and the twelve bytes are in the buffer, so the failure can only
    // come when Close writes them. It is declared last and so is lifted before the archive and the
    // file are destroyed.
    const testing::FileSizeLimit noRoom(0);
    try {
        ar.Close();
        FAIL() << "no exception";
    } catch (const FileException& e) {
        // The file's own exception comes through, with its cause and name, and is not turned into
        // an ArchiveException.
        EXPECT_EQ(e.cause, FileCause::DiskFull);
        EXPECT_EQ(e.fileName, dir.Win("full.bin"));
    }
}

TEST_F(ArchiveTest, DirectionIsEnforcedAndCloseLeavesTheFileAtTheLastValue) {
    Load(Bytes({1, 0, 0, 0, 2, 0, 0, 0}), [](Archive& ar) {
        EXPECT_THROW(ar.WriteInt32(1), ArchiveException);
        EXPECT_EQ(ar.ReadInt32(), 1);
        ar.Close();
        // One int32 was read, so the position is 4 although the buffer had taken in more. Code
        // that goes on with the file after the archive relies on this.
        EXPECT_EQ(ar.GetFile().GetPosition(), 4u);  // not where the buffer got to
        EXPECT_THROW(ar.ReadInt32(), ArchiveException);
    });
    // The other direction: a storing archive refuses to read.
    Store([](Archive& ar) { EXPECT_THROW(ar.ReadInt32(), ArchiveException); });
}

}  // namespace
}  // namespace platform::io
