/*
 * Exercises turning a document into a CSV job file: when there is enough to write, what the name
 * and bytes become, and how the target is replaced. The document must hold both a project name and
 * the machine text; the name forms the first line, closed by a semicolon, and the text follows
 * unchanged. Failed writes must surface as FileException.
 */
#include "models/catalogue/BoxmakerCsv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/io/File.h"
#include "tests/platform/io/TempDir.h"

namespace mc = models::catalogue;
using platform::io::testing::TempDir;

TEST(BoxmakerCsv, ChecksNameAndBytes) {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    mc::BoxmakerCsvCheck c = mc::CheckBoxmakerCsv(d);
    EXPECT_TRUE(c.noProjectName);
    EXPECT_TRUE(c.noMachineText);
    d.m_strProjectName = "Box A";
    c = mc::CheckBoxmakerCsv(d);
    EXPECT_FALSE(c.noProjectName);
    EXPECT_TRUE(c.noMachineText);
    EXPECT_FALSE(c.Ok());
    d.m_strBoxmakerParams = "03700\r\n";
    EXPECT_TRUE(mc::CheckBoxmakerCsv(d).Ok());

    // The name is cut at its first dot, not its last, so sample.old.veltra gives sample and a
    // leading dot leaves nothing.
    EXPECT_EQ(mc::BoxmakerCsvName("sample.old.veltra"), "sample");
    EXPECT_EQ(mc::BoxmakerCsvName("Untitled1"), "Untitled1");
    EXPECT_EQ(mc::BoxmakerCsvName(".veltra"), "");

    // Windows-1250, no byte-order mark, no terminating zero.
    EXPECT_EQ(mc::BoxmakerCsvBytes("Box A", "03700\r\n10380\r\n"), "Box A;\r\n03700\r\n10380\r\n");
    EXPECT_EQ(mc::BoxmakerCsvBytes("Pudełko", "1\r\n"), "Pude\xb3ko;\r\n1\r\n");
}

TEST(BoxmakerCsv, WrittenWholeOrNotAtAll) {
    TempDir dir;
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
    d.m_strProjectName = "Box A";
    d.m_strBoxmakerParams = "03700\r\n";
    dir.Write("job.csv", "an earlier job file");
    mc::WriteBoxmakerCsv(dir.Win("job.csv"), d);
    EXPECT_EQ(dir.Read("job.csv"), "Box A;\r\n03700\r\n");

    // A target that cannot be replaced keeps what it held, and no temporary file is left.
    dir.Write("kept.csv", "an earlier job file");
    ::chmod(dir.Native("kept.csv").c_str(), 0444);
    // The folder stays writable, so a bare POSIX rename over this read-only file would succeed;
    // the refusal has to come from the file's own mode.
    EXPECT_THROW(mc::WriteBoxmakerCsv(dir.Win("kept.csv"), d), platform::io::FileException);
    EXPECT_EQ(dir.Read("kept.csv"), "an earlier job file");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Native()))
        ++entries;
    // job.csv from the first half and kept.csv; a leftover temporary file would make three.
    EXPECT_EQ(entries, 2);
    EXPECT_THROW(mc::WriteBoxmakerCsv(dir.Win("missing\\job.csv"), d), platform::io::FileException);
}
