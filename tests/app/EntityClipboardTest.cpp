#include <gtest/gtest.h>

#include "app/EntityClipboard.h"

namespace veltrano {
namespace {

// What Copy of one layer's selection and Paste into another document do with the clipboard.
TEST(EntityClipboard, CopiesAreFreshRecordsIndependentOfTheSource) {
    doc::CLinia source(2, 0, 0, 10, 5, 1.5, 3);
    source.selected = 1;
    EntityClipboard clip;
    clip.ClipboardAddLine(source.kind, source.x1, source.y1, source.x2, source.y2,
                          source.bridgeWidth, source.bridgeCount);
    clip.ClipboardAddArc(1, 5, 5, 2, 0, 90, 0.5, 1);
    clip.ClipboardAddDimension(0, 0, 0, 100, 0);
    clip.ClipboardAddText(20, 1, 2, 45, 5, 1, 2, "Zażółć");
    clip.ClipboardAddPicture(0, 0, 40, 80, 90, "C:\\pics\\logo.bmp");

    source.x2 = 99;  // changing the source afterwards changes nothing
    ASSERT_EQ(clip.ClipboardLines.GetSize(), 1);
    const doc::CLinia& line = *clip.GetClipboardLine(0);
    EXPECT_EQ(line.x2, 10.0);
    EXPECT_EQ(line.selected, 0);
    EXPECT_EQ(line.bridgeCount, 3);
    EXPECT_EQ(clip.GetClipboardDimension(0)->bridgeWidth, 0.0);
    EXPECT_EQ(clip.GetClipboardArc(0)->endAngle, 90.0);
    EXPECT_EQ(clip.GetClipboardText(0)->text, "Zażółć");
    EXPECT_EQ(clip.GetClipboardText(0)->fontType, 1);
    EXPECT_EQ(clip.GetClipboardPicture(0)->path, "C:\\pics\\logo.bmp");
    EXPECT_EQ(clip.GetClipboardPicture(0)->resolutionX, 100);

    // Paste only reads: pasting twice sees the same records.
    for (int paste = 0; paste < 2; ++paste) EXPECT_EQ(clip.GetClipboardLine(0)->x2, 10.0);
    EXPECT_FALSE(clip.IsEmpty());

    // Copy of an empty selection empties the clipboard.
    clip.Clear();
    EXPECT_TRUE(clip.IsEmpty());
    EXPECT_EQ(clip.ClipboardTexts.GetSize(), 0);
}

}  // namespace
}  // namespace veltrano
