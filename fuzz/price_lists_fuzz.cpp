// The six price-list files of the costing, each read from the same bytes. Every entry read
// must write back as a record that reads as the same entry, and the position index must find
// every entry by its record number.
#include <string>

#include "costing/PriceLists.h"
#include "fuzz/FuzzSupport.h"

using namespace costing;

namespace {

template <class Item>
void Check(std::string_view bytes) {
    PriceList<Item> list;
    list.Decode(bytes);
    const std::size_t records = bytes.size() / FileOf(PriceList<Item>::kKind).recordSize;
    if (list.PositionIndex().size() != records) fuzz::Fail("index size");
    list.Sort();
    for (const Item& item : list.Items()) {
        if (list.Find(item.m_nRecord) != &item) fuzz::Fail("entry not found by its record");
        const std::string record = EncodeRecord(item);
        Item again;
        DecodeRecord(reinterpret_cast<const unsigned char*>(record.data()), item.m_nRecord, again);
        fuzz::CheckSameBytes("price-list record", record, EncodeRecord(again));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::AsBytes(data, size);
    Check<CPaperItem>(bytes);
    Check<CPrintItem>(bytes);
    Check<CFoilItem>(bytes);
    Check<CLacquerItem>(bytes);
    Check<CReserveItem>(bytes);
    Check<CCollectBoxItem>(bytes);
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    CPaperItem paper;
    paper.m_strName = "Karton GC1 żółty";
    paper.m_nMaterialType = -1;
    paper.m_dRangeTo1 = 1000.5;
    paper.m_dPrice1 = 0.29;
    std::string freed = EncodeRecord(paper);
    freed[130] = '\0';
    fuzz::WriteFile(folder + "paper.db", EncodeRecord(paper) + freed + EncodeRecord(paper));
    CPrintItem print;
    print.m_strName = "4+0";
    print.m_dSheetPriceB1 = 12.3456;
    fuzz::WriteFile(folder + "print.db", EncodeRecord(print) + "tail");
    CLacquerItem lacquer;
    lacquer.m_nUnit = 1;
    lacquer.m_dMinPrice = 99.99;
    fuzz::WriteFile(folder + "lacquer.db", EncodeRecord(lacquer));
    CReserveItem reserve;
    reserve.m_nVolumeTo = 50000;
    reserve.m_dReserve = 2.5;
    fuzz::WriteFile(folder + "reserve.db", EncodeRecord(reserve) + EncodeRecord(reserve));
    CCollectBoxItem box;
    box.m_strName = "K1";
    box.m_nInnerLength = 600;
    fuzz::WriteFile(folder + "collectbox.db", EncodeRecord(box));
}
