#include "platform/io/TextFile.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace platform::io {
namespace {

using testing::TempDir;

TEST(TextFile, OneLineReadTakesTheTextBeforeCrLf) {
    TempDir dir;
    struct Case {
        std::string bytes, want;
    };
    const Case cases[] = {
        {"C:\\Baza\\\r\nignored", "C:\\Baza\\"},
        {"no line end", "no line end"},  // taken whole, not read past its end
        {"lone cr\r", "lone cr"},
        {"a\nb\r\nc", "a\nb"},  // a lone LF does not end the line
        {"\r\n", ""},
        {"", ""},
        {"\xA3\xF3\x64\x9F\r\n", "Łódź"},
    };
    for (const Case& c : cases) {
        dir.Write("line.db", c.bytes);
        EXPECT_EQ(ReadOneLineFile(dir.Win("line.db")), c.want) << c.bytes;
    }
    FileException e;
    EXPECT_EQ(ReadOneLineFile(dir.Win("missing.db"), &e), std::nullopt);
    EXPECT_EQ(e.cause, FileCause::FileNotFound);
}

TEST(TextFile, OneLineWriteIsWindows1250WithCrLf) {
    TempDir dir;
    dir.Write("line.db", "old contents that are longer");
    WriteOneLineFile(dir.Win("line.db"), "D:\\Łódź\\日\\");
    EXPECT_EQ(dir.Read("line.db"), "D:\\\xA3\xF3\x64\x9F\\?\\\r\n");
    EXPECT_EQ(ReadOneLineFile(dir.Win("line.db")), "D:\\Łódź\\?\\");
    EXPECT_THROW(WriteOneLineFile(dir.Win("nofolder\\line.db"), "x"), FileException);
}

TEST(TextFile, WholeFileAndNul) {
    TempDir dir;
    const std::string bytes("[Sec]\r\nk=\xB9\0after", 14);
    dir.Write("batch.txt", bytes);
    EXPECT_EQ(ReadWholeFile(dir.Win("batch.txt")), bytes);
    EXPECT_EQ(ReadTextFile(dir.Win("batch.txt"), true), "[Sec]\r\nk=ą");
    EXPECT_EQ(ReadTextFile(dir.Win("batch.txt"), false), std::string("[Sec]\r\nk=ą\0after", 15));
    EXPECT_EQ(CutAtNul("abc"), "abc");
    EXPECT_EQ(ReadWholeFile(dir.Win("none.txt")), std::nullopt);
}

}  // namespace
}  // namespace platform::io
