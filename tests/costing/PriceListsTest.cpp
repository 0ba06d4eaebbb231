// The price-list record files: byte layouts, loading, appending, rewriting and deleting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "costing/PriceLists.h"
#include "tests/costing/TempFolder.h"

using namespace costing;
using namespace costingtest;

namespace {

// Shows a slice of a record as upper-case hex pairs with single spaces between them, so a failed
// layout check prints readable bytes. The caller keeps offset + count within the record, as the
// indexing is unchecked.
std::string Hex(const std::string& record, std::size_t offset, std::size_t count) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        // Without the cast, a byte such as 0xFF could be a negative char, and the shift would give
        // a negative index into digits.
        const auto b = static_cast<unsigned char>(record[offset + i]);
        if (i) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Checks the half-open range from..to, so adjoining checks can share a bound: 131 to 512 covers
// the last byte of a 512-byte record. An empty range counts as true.
bool AllBytes(const std::string& record, std::size_t from, std::size_t to, char value) {
    for (std::size_t i = from; i < to; ++i)
        if (record[i] != value) return false;
    return true;
}

// Gives a view into the string, not a copy, so the string must outlive its use. A temporary passed
// inside a call lives until that whole statement ends.
const unsigned char* Bytes(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

TEST(PriceDecimals, ByteFixtures) {
    struct Case {
        double value;
        int variant;  // 41, 42 or 4 (hundredths count)
        const char* bytes;
    } cases[] = {
        {1000.5, 41, "00 00 03 E8 32"},        {0.29, 41, "00 00 00 00 1D"},
        {0.29, 42, "00 00 00 00 0B 54"},       {3.0, 4, "00 00 01 2C"},
        {12.9999, 41, "00 00 00 0D 00"},  // rounds with carry
        {2.99999999, 42, "00 00 00 03 00 00"}, {-3.0, 42, "00 00 00 00 00 00"},
        {5e12, 41, "FF FF FF FF 63"},          {5e12, 4, "FF FF FF FF"},
    };
    for (const Case& c : cases) {
        std::string b(6, '\0');
        auto* p = reinterpret_cast<unsigned char*>(b.data());
        if (c.variant == 41) WriteDecimal41(p, c.value);
        if (c.variant == 42) WriteDecimal42(p, c.value);
        if (c.variant == 4) WriteHundredthsCount(p, c.value);
        // The buffer fits the widest form; the comparison takes just the bytes that belong to the
        // variant.
        const std::size_t n = c.variant == 41 ? 5 : c.variant == 42 ? 6 : 4;
        EXPECT_EQ(Hex(b, 0, n), c.bytes) << c.value << " as " << c.variant;
    }
    // The explicit length is needed because the bytes begin with zeros; a string built from the
    // bare literal would end at the first one and be empty.
    const std::string b("\x00\x00\x03\xE8\x32\x00", 6);
    EXPECT_DOUBLE_EQ(ReadDecimal41(Bytes(b)), 1000.5);
    EXPECT_DOUBLE_EQ(ReadDecimal42(Bytes(std::string("\x00\x00\x00\x00\x0B\x54", 6))), 0.29);
    EXPECT_DOUBLE_EQ(ReadHundredthsCount(Bytes(std::string("\x00\x00\x01\x2C", 4))), 3.0);
}

TEST(PriceRecords, LayoutsAndPadding) {
    CPaperItem paper;
    paper.m_strName = "Karton GC1";
    // A negative number in this two-byte field is stored as FF FF and comes back as 65535, so this
    // value does not survive a round trip unchanged.
    paper.m_nMaterialType = -1;
    paper.m_nGrammage = 300;
    paper.m_nCurrency = 1;
    paper.m_nUnit = 2;
    paper.m_dRangeTo1 = 1000.5;
    paper.m_dPrice1 = 0.29;
    paper.m_dRangeTo5 = 0.29;
    const std::string p = EncodeRecord(paper);
    ASSERT_EQ(p.size(), 512u);
    EXPECT_EQ(p.substr(0, 50), "Karton GC1" + std::string(40, ' '));
    EXPECT_EQ(Hex(p, 50, 2), "FF FF");
    EXPECT_TRUE(AllBytes(p, 52, 66, '\0'));
    // Grammage 300 is 0x012C in two bytes, followed by one byte each for currency and unit.
    EXPECT_EQ(Hex(p, 66, 4), "01 2C 01 02");
    // A range limit and its price take 12 bytes: five for the limit in form 41, a zero byte, then
    // six for the price in form 42. The fifth limit therefore starts at 70 + 4 x 12 = 118, and the
    // flag follows the fifth pair at 70 + 5 x 12 = 130.
    EXPECT_EQ(Hex(p, 70, 12), "00 00 03 E8 32 00 00 00 00 00 0B 54");
    EXPECT_EQ(Hex(p, 118, 5), "00 00 00 00 1D");
    EXPECT_EQ(p[130], '\x20');
    EXPECT_TRUE(AllBytes(p, 131, 512, '\0'));
    CPaperItem back;
    // The record number is not among the stored bytes; the caller passes it in, here 7, and the
    // decoder puts it in the item.
    DecodeRecord(Bytes(p), 7, back);
    EXPECT_EQ(back.m_nRecord, 7);
    EXPECT_EQ(back.m_strName, "Karton GC1");
    EXPECT_EQ(back.m_nMaterialType, 65535);
    EXPECT_EQ(back.m_dRangeTo1, 1000.5);
    EXPECT_EQ(back.m_dRangeTo2, 1000.0);
    EXPECT_EQ(back.m_dPrice1, 0.29);

    CPrintItem print;
    print.m_strName = "4+0";
    print.m_dSheetPriceB2 = 1.5;
    const std::string r = EncodeRecord(print);
    EXPECT_EQ(r[50], '\x02');
    // Gaps and tail are spaces here, where the paper record has zeros. The filler is part of each
    // list's layout.
    EXPECT_TRUE(AllBytes(r, 51, 60, ' '));
    // 1.5 in form 42: whole part 1, then 0x1388 = 5000 ten-thousandths.
    EXPECT_EQ(Hex(r, 90, 6), "00 00 00 01 13 88");
    EXPECT_EQ(r[96], '\x20');
    EXPECT_TRUE(AllBytes(r, 97, 512, ' '));

    CFoilItem foil;
    foil.m_strName = "Złota";
    const std::string f = EncodeRecord(foil);
    // The name is UTF-8 in memory and one byte per letter in the file, so the two-byte "ł" shrinks
    // to 0xB3 and field widths count letters, not UTF-8 bytes.
    EXPECT_EQ(f.substr(0, 5), "Z\xB3ota");  // Windows-1250
    EXPECT_EQ(f[66], '\x20');
    EXPECT_TRUE(AllBytes(f, 67, 512, ' '));
    CFoilItem foilBack;
    DecodeRecord(Bytes(f), 0, foilBack);
    EXPECT_EQ(foilBack.m_strName, "Złota");

    CLacquerItem lacquer;
    lacquer.m_nUnit = 1;
    // Three different prices, so that two swapped fields would show up in the bytes below.
    lacquer.m_dBasePrice = 2.0;
    lacquer.m_dUnitPrice = 1.0;
    lacquer.m_dMinPrice = 3.0;
    std::string l = EncodeRecord(lacquer);
    EXPECT_EQ(Hex(l, 60, 4), "00 00 00 01");  // the price per unit comes first
    EXPECT_EQ(Hex(l, 66, 4), "00 00 00 02");
    EXPECT_EQ(Hex(l, 72, 4), "00 00 00 03");
    CLacquerItem lacquerBack;
    DecodeRecord(Bytes(l), 0, lacquerBack);
    EXPECT_EQ(lacquerBack.m_nUnit, 1);
    EXPECT_EQ(lacquerBack.m_dBasePrice, 2.0);
    // lacquerBack still holds unit 1 from the decode above, so the 0 expected next shows that the
    // decoder sets the field rather than leaving the old value.
    l[51] = ' ';
    DecodeRecord(Bytes(l), 0, lacquerBack);
    EXPECT_EQ(lacquerBack.m_nUnit, 0);  // a space reads as per m2

    CReserveItem reserve;
    reserve.m_nType = 3;
    reserve.m_nVolumeTo = 100000;
    reserve.m_nUnit = 1;
    reserve.m_dReserve = 12.5;
    const std::string v = EncodeRecord(reserve);
    ASSERT_EQ(v.size(), 256u);
    // Two bytes of kind, four of volume (100000 = 0x000186A0), one of unit, then 12.5 as 12 and
    // 5000 ten-thousandths. This record has no name field, so its data starts at byte 0.
    EXPECT_EQ(Hex(v, 0, 13), "00 03 00 01 86 A0 01 00 00 00 0C 13 88");
    EXPECT_EQ(v[13], '\x20');
    EXPECT_TRUE(AllBytes(v, 14, 256, ' '));

    CCollectBoxItem box;
    box.m_strName = "K1";
    box.m_nInnerLength = 600;
    box.m_nOuterHeight = 410;
    box.m_dPricePerPiece = 4.25;
    const std::string x = EncodeRecord(box);
    // The inner length 600 (0x0258) is the second four-byte number; the 300 before it belongs to a
    // field this test leaves unset.
    EXPECT_EQ(Hex(x, 50, 8), "00 00 01 2C 00 00 02 58");
    EXPECT_EQ(Hex(x, 74, 4), "00 00 01 9A");
    // The price starts at byte 79, after a one-byte field: 4.25 is 4 and 0x09C4 = 2500
    // ten-thousandths.
    EXPECT_EQ(Hex(x, 78, 7), "02 00 00 00 04 09 C4");
    EXPECT_EQ(x[85], '\x20');
    EXPECT_TRUE(AllBytes(x, 86, 512, '\0'));
}

// A record of a list built by hand: the used flag set or clear, the name, the rest as given.
std::string Record(PriceListKind kind, const std::string& name, bool used) {
    const PriceListFile& f = FileOf(kind);
    std::string r(f.recordSize, kind == PriceListKind::Paper ? '\0' : ' ');
    // A reserve record starts with its kind and volume, so a name written here would overwrite
    // them. Replacing as many bytes as the name has keeps the record's length.
    if (kind != PriceListKind::Reserve) r.replace(0, name.size(), name);
    r[f.usedFlagOffset] = used ? '\x20' : '\0';
    return r;
}

TEST(PriceListFiles, LoadingSkipsFreeRecordsAndTrailingBytes) {
    TempFolder db;
    PriceList<CPaperItem> paper;
    WriteBytes(db.File("Paper.db"), "");
    paper.Load(db.Folder());
    EXPECT_TRUE(paper.Empty());
    EXPECT_TRUE(paper.PositionIndex().empty());

    // The file has 2 x 512 + 488 bytes: one free record, one used, and a remainder too short for a
    // third.
    WriteBytes(db.File("Paper.db"), Record(PriceListKind::Paper, "gone", false) +
                                        Record(PriceListKind::Paper, "Szary 9 znak\xF3w", true) +
                                        std::string(488, 'x'));
    paper.Load(db.Folder());
    ASSERT_EQ(paper.Size(), 1u);
    EXPECT_EQ(paper.Items()[0].m_nRecord, 1);
    EXPECT_EQ(paper.Items()[0].m_strName, "Szary 9 znaków");
    // The index has a slot for each record number, free ones included. Slot 0 belongs to the free
    // record yet holds 0, the same as a real first row, so a lookup must also check which record
    // stands in that row.
    EXPECT_EQ(paper.PositionIndex(), (std::vector<std::uint32_t>{0, 0}));
    EXPECT_EQ(paper.Find(0), nullptr);
    ASSERT_NE(paper.Find(1), nullptr);

    // A name of 50 characters that ends in a letter loads whole.
    const std::string fifty(50, 'n');
    WriteBytes(db.File("Print.db"), Record(PriceListKind::Print, fifty, true));
    PriceList<CPrintItem> print;
    print.Load(db.Folder());
    ASSERT_EQ(print.Size(), 1u);
    EXPECT_EQ(print.Items()[0].m_strName, fifty);

    // Trailing white space of every kind goes, whatever a foreign writer padded with; white
    // space inside the name stays.
    const std::pair<const char*, const char*> names[] = {
        {"Lak\v", "Lak"}, {"Lak\f", "Lak"}, {"Lak \v\f\t\r\n ", "Lak"}, {"L a\fk\v", "L a\fk"}};
    for (const auto& [stored, loaded] : names) {
        WriteBytes(db.File("Lacquer.db"), Record(PriceListKind::Lacquer, stored, true));
        PriceList<CLacquerItem> lacquer;
        lacquer.Load(db.Folder());
        ASSERT_EQ(lacquer.Size(), 1u);
        EXPECT_EQ(lacquer.Items()[0].m_strName, loaded) << stored;
    }

    // A list whose file does not open stays empty.
    PriceList<CFoilItem> foil;
    foil.Load(db.Folder());
    EXPECT_TRUE(foil.Empty());
}

TEST(PriceListFiles, SortIsStableAndBytewise) {
    PriceList<CFoilItem> foils;
    std::string bytes;
    for (const char* name : {"b", "B", "a", "\xA5", "b", "A"})  // 0xA5 is Ą in Windows-1250
        bytes += Record(PriceListKind::Foil, name, true);
    foils.Decode(bytes);
    foils.Sort();
    std::vector<int> order;
    for (const auto& f : foils.Items()) order.push_back(f.m_nRecord);
    // Bytes compare as unsigned: upper case before lower case, and 0xA5 after both. The two "b"
    // entries, records 0 and 4, keep their file order.
    EXPECT_EQ(order, (std::vector<int>{5, 1, 2, 0, 4, 3}));
    // The same order seen from the other side: slot n holds the row of record n, so record 0 is in
    // row 3 and record 5 in row 0.
    EXPECT_EQ(foils.PositionIndex(), (std::vector<std::uint32_t>{3, 1, 2, 5, 4, 0}));
}

TEST(PriceListFiles, RunReservesSortByKindThenVolume) {
    // File order: kind 1 / 500, kind 0 / 1000, kind 1 / 100, kind 0 / 2^31 (compared unsigned),
    // kind 0 / 1000 again (equal keys keep their record order), kind 1 / 100 again.
    const std::pair<int, std::uint32_t> stored[] = {{1, 500},         {0, 1000}, {1, 100},
                                                    {0, 2147483648u}, {0, 1000}, {1, 100}};
    std::string bytes;
    for (const auto& [type, volume] : stored) {
        CReserveItem r;
        r.m_nType = type;
        r.m_nVolumeTo = volume;
        bytes += EncodeRecord(r);
    }
    PriceList<CReserveItem> reserves;
    reserves.Decode(bytes);
    reserves.Sort();
    std::vector<int> order;
    for (const auto& r : reserves.Items()) order.push_back(r.m_nRecord);
    // Records 1 and 4 tie at kind 0 / 1000 and stay in that order. Record 3 follows them; as a
    // signed number its volume would be negative and come first.
    EXPECT_EQ(order, (std::vector<int>{1, 4, 3, 2, 5, 0}));
    EXPECT_EQ(*reserves.PositionOf(0), 5u);
    EXPECT_EQ(reserves.Find(3)->m_nVolumeTo, 2147483648u);
}

TEST(PriceListFiles, AppendGivesNewRecordsAndDeleteOnlyClearsTheFlag) {
    TempFolder db;
    WriteBytes(db.File("Print.db"), "");
    PriceList<CPrintItem> list;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
        CPrintItem item;
        item.m_strName = name;
        // AppendEntry sets the item's record number, so it must run before Add for the list's copy
        // to carry that number.
        ASSERT_TRUE(AppendEntry(db.Folder(), item));
        list.Add(item);
    }
    EXPECT_EQ(list.Items()[5].m_nRecord, 5);
    const std::string before = ReadBytes(db.File("Print.db"));
    ASSERT_EQ(before.size(), 6u * 512);

    // Delete the entry with id 5: one byte 0 at 5 x 512 + 96, nothing else.
    int selected = 5;
    ASSERT_TRUE(DeleteEntry(db.Folder(), list, *list.PositionOf(5), selected));
    std::string expected = before;
    expected[2656] = '\0';
    EXPECT_EQ(ReadBytes(db.File("Print.db")), expected);
    EXPECT_EQ(selected, 4);  // was the last row
    EXPECT_EQ(list.Size(), 5u);

    // The next entry gets the next number after the last record, not the freed one.
    CPrintItem next;
    next.m_strName = "G";
    // The deleted record still takes up its 512 bytes, so the file length gives 6 x 512 / 512 = 6
    // as the next number, and existing numbers keep their meaning.
    ASSERT_TRUE(AppendEntry(db.Folder(), next));
    EXPECT_EQ(next.m_nRecord, 6);
    PriceList<CPrintItem> again;
    again.Load(db.Folder());
    std::vector<int> ids;
    for (const auto& e : again.Items()) ids.push_back(e.m_nRecord);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 6}));

    // Rewriting in place changes only its record.
    CPrintItem edited = *again.Find(2);
    edited.m_dBasePriceB0 = 9.5;
    ASSERT_TRUE(RewriteEntry(db.Folder(), edited));
    // edited is a copy, so it stays usable after this reload, which a pointer from Find would not
    // be guaranteed to do.
    again.Load(db.Folder());
    EXPECT_EQ(again.Find(2)->m_dBasePriceB0, 9.5);
    // The file holds seven records, 0 to 6. Writing number 40 would stretch it, so the size check
    // below matters as much as the refusal.
    edited.m_nRecord = 40;
    EXPECT_FALSE(RewriteEntry(db.Folder(), edited));  // no such record
    EXPECT_EQ(ReadBytes(db.File("Print.db")).size(), 7u * 512);

    // Deleting the only entry of a list leaves no selection.
    WriteBytes(db.File("Reserve.db"), "");
    PriceList<CReserveItem> reserves;
    CReserveItem r;
    ASSERT_TRUE(AppendEntry(db.Folder(), r));
    reserves.Add(r);
    int row = 0;
    ASSERT_TRUE(DeleteEntry(db.Folder(), reserves, 0, row));
    EXPECT_EQ(row, -1);
    EXPECT_TRUE(reserves.Empty());
    EXPECT_EQ(ReadBytes(db.File("Reserve.db"))[13], '\0');
}

TEST(PriceListFiles, WritersRefuseWhatTheyCannotDoWithoutDamage) {
    TempFolder db;
    CFoilItem foil;
    EXPECT_FALSE(AppendEntry(db.Folder(), foil));  // the file is missing: not created
    EXPECT_FALSE(std::filesystem::exists(db.File("Foil.db")));
    EXPECT_FALSE(ClearUsedFlag(db.Folder(), PriceListKind::Foil, 0));

    // A flag past the end of the file is not written (the file would grow).
    WriteBytes(db.File("Reserve.db"), Record(PriceListKind::Reserve, "", true));
    // Flag 7 would lie at 7 x 256 + 13 = 1805, far past the 256 bytes there are.
    EXPECT_FALSE(ClearUsedFlag(db.Folder(), PriceListKind::Reserve, 7));
    EXPECT_EQ(ReadBytes(db.File("Reserve.db")).size(), 256u);

    // A file cut short: the new record starts on its own boundary, as its number says.
    WriteBytes(db.File("Foil.db"), Record(PriceListKind::Foil, "one", true) + "tail");
    foil.m_strName = "two";
    // The file has 516 bytes, one whole record and four stray ones. The new record goes to byte
    // 512, over "tail"; placed at byte 516 it would be out of step with number 1.
    ASSERT_TRUE(AppendEntry(db.Folder(), foil));
    EXPECT_EQ(foil.m_nRecord, 1);
    PriceList<CFoilItem> list;
    list.Load(db.Folder());
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Find(1)->m_strName, "two");
}

TEST(PriceListFiles, MoreThan1100EntriesAreAllFound) {
    std::string bytes;
    for (int i = 0; i < 1150; ++i) {
        CCollectBoxItem box;
        box.m_strName = "Box " + std::to_string(i);
        box.m_nInnerLength = static_cast<std::uint32_t>(i);
        bytes += EncodeRecord(box);
    }
    bytes[1000 * 512 + 85] = '\0';  // one deleted on the way
    PriceList<CCollectBoxItem> list;
    list.Decode(bytes);
    // Names sort as text, "Box 10" before "Box 2", so rows and record numbers part ways and the
    // lookups below depend on the index being rebuilt.
    list.Sort();
    EXPECT_EQ(list.Size(), 1149u);
    // One slot more than there are entries: the deleted record 1000 keeps its slot, so that later
    // numbers still index directly.
    EXPECT_EQ(list.PositionIndex().size(), 1150u);
    for (int id : {0, 999, 1001, 1022, 1023, 1024, 1100, 1149}) {
        const CCollectBoxItem* box = list.Find(id);
        ASSERT_NE(box, nullptr) << id;
        EXPECT_EQ(box->m_nInnerLength, static_cast<std::uint32_t>(id));
        // Find returns a pointer to the list's own entry, not to a copy.
        EXPECT_EQ(&list.Items()[*list.PositionOf(id)], box);
    }
    // Three ways to miss: a deleted record inside the index, a number just past its end, and a
    // negative one, which must be refused before it is used as an index.
    EXPECT_EQ(list.Find(1000), nullptr);
    EXPECT_EQ(list.Find(1150), nullptr);
    EXPECT_EQ(list.Find(-1), nullptr);
}

}  // namespace
