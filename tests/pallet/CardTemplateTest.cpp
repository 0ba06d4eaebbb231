// The card template reader on documents of every accepted version: files laid out by the
// document tests' own builder, and a file written by the document writer.
#include <gtest/gtest.h>

#include "doc/Document.h"
#include "doc/FileSerialize.h"
#include "pallet/CardTemplate.h"
#include "pallet/PalletSettings.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "tests/doc/FakeEnv.h"
#include "tests/doc/FixtureContent.h"
#include "tests/pallet/PalletTestSupport.h"

using namespace corvesta;
using platform::io::Archive;
using platform::io::File;

namespace {

struct Card {
    pallettest::TempFolder tmp;
    SettingsEnvironment env;
    std::unique_ptr<PalletSettings> s;
    Card() {
        env.programFolder = tmp.Win();
        s = std::make_unique<PalletSettings>(env);
    }
    int Read(const std::string& bytes) {
        pallettest::WriteBytes(tmp.Native("t.veltra"), bytes);
        File f;
        f.OpenOrThrow(tmp.Win() + "t.veltra", File::OpenRead);
        Archive ar(f, Archive::Mode::Load);
        return ReadCardTemplate(ar, *s);
    }
    int Count(int page, int which) {
        s->CardPage = page;
        switch (which) {
            case 0:
                return s->GetCardLineCount();
            case 1:
                return s->GetCardArcCount();
            case 2:
                return s->GetCardTextCount();
            default:
                return s->GetCardAreaCount();
        }
    }
};

}  // namespace

TEST(CardTemplate, EveryAcceptedVersionKeepsOnlyLayersZeroAndOne) {
    const doctest::FixtureSpec rich = doctest::RichFixture();
    int accepted = 0;
    for (const doctest::VersionRow& row : doctest::AllVersions()) {
        if (row.code < 220) continue;
        ++accepted;
        SCOPED_TRACE(row.magic);
        Card c;
        // Blocks, placements, layers 6, 7 and the layout layers hold records here: the reader
        // must step over them to reach the texts and card areas behind.
        EXPECT_EQ(c.Read(doctest::FixtureBuilder::Build(row.magic, row.code, rich)), row.code);
        EXPECT_EQ(c.Count(0, 0), 3);  // the zero-length line too
        EXPECT_EQ(c.Count(0, 1), 1);
        EXPECT_EQ(c.Count(1, 0), 1);
        EXPECT_EQ(c.Count(1, 1), 0);
        EXPECT_EQ(c.Count(0, 2), row.code >= 230 ? 1 : 0);  // the empty text is refused
        EXPECT_EQ(c.Count(1, 2), 0);
        EXPECT_EQ(c.Count(0, 3), row.code >= 240 ? 1 : 0);
        EXPECT_EQ(c.Count(1, 3), row.code >= 246 ? 1 : 0);
        c.s->CardPage = 0;
        EXPECT_EQ(c.s->GetCardLine(0).bridgeWidth, 0.0);
        if (row.code >= 230) {
            EXPECT_EQ(c.s->GetCardText(0).text, "Hello $ProjName$");
            EXPECT_EQ(c.s->GetCardText(0).angle, 90);
        }
        if (row.code >= 240) {
            EXPECT_EQ(c.s->GetCardArea(0).kind, 10);
            c.s->CardPage = 1;
            if (row.code >= 246) {
                EXPECT_EQ(c.s->GetCardArea(0).kind, 20);
            }
        }
        // Lines of both pages and the areas widen one box; the dimension line does not.
        EXPECT_EQ(c.s->CardExtents.minY, 0.0);
        EXPECT_EQ(c.s->CardExtents.maxX, 20);
    }
    EXPECT_EQ(accepted, 12);
}

TEST(CardTemplate, OtherVersionsAreRefusedAfterTheLeadingBlock) {
    Card old;
    EXPECT_EQ(old.Read(doctest::FixtureBuilder::Build("Veltrano_file_ver.2.1.3", 213,
                                                      doctest::RichFixture())),
              0);
    EXPECT_EQ(old.Count(0, 0), 0);
    for (const char* magic : {"veltrano_file_ver.2.5.0", "Veltrano_file_ver.2.5.0x"}) {
        Card c;
        EXPECT_EQ(c.Read(doctest::FixtureBuilder::Build(magic, 250, doctest::RichFixture())), 0);
        EXPECT_EQ(c.Count(0, 0) + c.Count(1, 0), 0);
        EXPECT_EQ(c.s->CardExtents.maxX, -1e9);
    }
    // A file that ends within the leading block is an error, not a refusal.
    Card cut;
    const std::string whole =
        doctest::FixtureBuilder::Build("Veltrano_file_ver.2.5.0", 250, doctest::RichFixture());
    EXPECT_THROW(cut.Read(whole.substr(0, 100)), platform::io::ArchiveException);
    EXPECT_THROW(cut.Read(whole.substr(0, whole.size() - 1)), platform::io::ArchiveException);
}

TEST(CardTemplate, AFileOfTheDocumentWriter) {
    doctest::FakeEnv env;
    doc::CVeltranoDoc d(env);
    d.OnNewDocument();
    d.m_nCurrentLayer = 0;
    d.AddLine(1, 0, 0, 190, 0);
    d.AddLine(2000, 0, 0, 0, 277);
    d.AddDimension(20, -50, -50, 500, 500);
    d.AddText(20, 10, 260, 0, 5, 0, 0, "$CustName$ – Łódź");
    d.AddCardArea(0, 10, 100, 180, 250);
    d.AddCardArea(20, 10, 5, 180, 30);
    d.m_nCurrentLayer = 1;
    d.AddArc(1, 95, 140, 20, 0, 360);
    d.AddText(20, 10, 260, 0, 5, 0, 0, "$BoxType$");
    d.AddCardArea(0, 10, 100, 180, 250);
    d.m_nCurrentLayer = 6;
    d.AddLine(1, -900, -900, 900, 900);
    d.AddText(20, 0, 0, 0, 5, 0, 0, "liner");
    pallettest::TempFolder tmp;
    {
        File f;
        f.OpenOrThrow(tmp.Win() + "card.veltra", File::OpenWrite | File::OpenCreate);
        Archive ar(f, Archive::Mode::Store);
        doc::SaveDocument(d, ar);
        ar.Close();
    }
    Card c;
    EXPECT_EQ(c.Read(pallettest::ReadBytes(tmp.Native("card.veltra"))), 250);
    EXPECT_EQ(c.s->CardPage, 1);
    EXPECT_EQ(c.Count(0, 0), 2);
    EXPECT_EQ(c.Count(0, 2), 1);
    EXPECT_EQ(c.Count(0, 3), 2);
    EXPECT_EQ(c.Count(1, 1), 1);
    EXPECT_EQ(c.Count(1, 2), 1);
    EXPECT_EQ(c.Count(1, 3), 1);
    c.s->CardPage = 0;
    EXPECT_EQ(c.s->GetCardText(0).text, "$CustName$ – Łódź");
    EXPECT_EQ(c.s->GetCardLine(1).kind, 2000);
    c.s->CardPage = 1;
    EXPECT_EQ(c.s->GetCardArc(0).endAngle, 360);
    EXPECT_EQ(c.s->CardExtents.minX, 0);
    EXPECT_EQ(c.s->CardExtents.maxX, 190);
    EXPECT_EQ(c.s->CardExtents.minY, 0);
    EXPECT_EQ(c.s->CardExtents.maxY, 277);
}
