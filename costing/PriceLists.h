#pragma once
// The six price lists of the costing: their entries, their record files in the database folder
// ("Paper.db", "Print.db", "Foil.db", "Lacquer.db", "Reserve.db", "CollectBox.db"), the loaders
// and the three writers (append, rewrite in place, delete by clearing the used flag).
//
// A record number, once given, never changes: free records stay in the file and new entries
// are appended behind the last one. Entries are known by that number (`m_nRecord`), which may
// grow past any fixed size; the position index is as long as the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace costing {

enum class PriceListKind {
    Paper = 0,
    Print = 1,
    Foil = 2,
    Lacquer = 3,
    Reserve = 4,
    CollectBox = 5
};

struct PriceListFile {
    const char* fileName;
    std::size_t recordSize;
    std::size_t usedFlagOffset;
};
const PriceListFile& FileOf(PriceListKind kind);

// ---- decimals of the records ----------------------------------------------------------------
// 4+1: a big-endian 32-bit whole part and a byte of hundredths; 4+2: the whole part and a
// big-endian 16-bit count of ten-thousandths; hundredths count: the value times 100 as a
// big-endian 32-bit number. Reading takes the bytes as they stand. Writing rounds as
// floor(v x 100 + 0.1) (or x 10000) with carry into the whole part (12.999 is 13.00); a value
// below 0 or not finite is 0, and one beyond the field is the largest it holds.
double ReadDecimal41(const unsigned char* bytes);
void WriteDecimal41(unsigned char* bytes, double value);
double ReadDecimal42(const unsigned char* bytes);
void WriteDecimal42(unsigned char* bytes, double value);
double ReadHundredthsCount(const unsigned char* bytes);
void WriteHundredthsCount(unsigned char* bytes, double value);

// ---- entries ---------------------------------------------------------------------------------
// Currencies: 0 USD, 1 EUR, 2 PLN. Names are UTF-8 in memory and 50 bytes of Windows-1250 in
// the files.

struct CPaperItem {
    int m_nRecord = 0;
    std::string m_strName;
    int m_nMaterialType = 0;  // 0..6; -1 (none) is stored as 0xFFFF and reads as 65535
    int m_nGrammage = 0;
    int m_nCurrency = 2;
    int m_nUnit = 0;  // 0 m2, 1 kg, 2 tonnes
    double m_dRangeTo1 = 1000.0, m_dPrice1 = 0.0;
    double m_dRangeTo2 = 1000.0, m_dPrice2 = 0.0;
    double m_dRangeTo3 = 1000.0, m_dPrice3 = 0.0;
    double m_dRangeTo4 = 1000.0, m_dPrice4 = 0.0;
    double m_dRangeTo5 = 1000.0, m_dPrice5 = 0.0;
};

struct CPrintItem {
    int m_nRecord = 0;
    std::string m_strName;
    int m_nCurrency = 2;
    double m_dBasePriceB0 = 0.0, m_dSheetPriceB0 = 0.0;
    double m_dBasePriceB1 = 0.0, m_dSheetPriceB1 = 0.0;
    double m_dBasePriceB2 = 0.0, m_dSheetPriceB2 = 0.0;
};

struct CFoilItem {
    int m_nRecord = 0;
    std::string m_strName;
    int m_nCurrency = 2;
    double m_dPricePerM2 = 0.0;
};

struct CLacquerItem {
    int m_nRecord = 0;
    std::string m_strName;
    int m_nCurrency = 2;
    int m_nUnit = 0;  // 0 per m2, 1 per sheet
    double m_dBasePrice = 0.0;
    double m_dUnitPrice = 0.0;
    double m_dMinPrice = 0.0;
};

struct CReserveItem {
    int m_nRecord = 0;
    int m_nType =
        0;  // 0 construction material, 1 liner, 2 top lamination, 3 bottom lamination, 4 foil
    std::uint32_t m_nVolumeTo = 0;
    int m_nUnit = 0;  // 0 per cent, 1 pieces
    double m_dReserve = 0.0;
};

struct CCollectBoxItem {
    int m_nRecord = 0;
    std::string m_strName;
    double m_dThickness = 3.0;
    std::uint32_t m_nInnerLength = 0, m_nInnerWidth = 0, m_nInnerHeight = 0;
    std::uint32_t m_nOuterLength = 0, m_nOuterWidth = 0, m_nOuterHeight = 0;
    int m_nCurrency = 2;
    double m_dPricePerPiece = 0.0;
};

// ---- records ---------------------------------------------------------------------------------
// The whole record image of an entry, with the used flag set, and the entry of a record
// (`m_nRecord` set to `record`). A decoder reads exactly one record size of bytes.
std::string EncodeRecord(const CPaperItem& item);
std::string EncodeRecord(const CPrintItem& item);
std::string EncodeRecord(const CFoilItem& item);
std::string EncodeRecord(const CLacquerItem& item);
std::string EncodeRecord(const CReserveItem& item);
std::string EncodeRecord(const CCollectBoxItem& item);

void DecodeRecord(const unsigned char* bytes, int record, CPaperItem& item);
void DecodeRecord(const unsigned char* bytes, int record, CPrintItem& item);
void DecodeRecord(const unsigned char* bytes, int record, CFoilItem& item);
void DecodeRecord(const unsigned char* bytes, int record, CLacquerItem& item);
void DecodeRecord(const unsigned char* bytes, int record, CReserveItem& item);
void DecodeRecord(const unsigned char* bytes, int record, CCollectBoxItem& item);

template <class Item>
struct ListKindOf;
template <>
struct ListKindOf<CPaperItem> {
    static constexpr PriceListKind kind = PriceListKind::Paper;
};
template <>
struct ListKindOf<CPrintItem> {
    static constexpr PriceListKind kind = PriceListKind::Print;
};
template <>
struct ListKindOf<CFoilItem> {
    static constexpr PriceListKind kind = PriceListKind::Foil;
};
template <>
struct ListKindOf<CLacquerItem> {
    static constexpr PriceListKind kind = PriceListKind::Lacquer;
};
template <>
struct ListKindOf<CReserveItem> {
    static constexpr PriceListKind kind = PriceListKind::Reserve;
};
template <>
struct ListKindOf<CCollectBoxItem> {
    static constexpr PriceListKind kind = PriceListKind::CollectBox;
};

// ---- lists -----------------------------------------------------------------------------------

// One price list in memory: its entries in display order and, per record of the file, the
// position of the entry read from it (0 for a free record, as the files' readers expect).
template <class Item>
class PriceList {
  public:
    static constexpr PriceListKind kKind = ListKindOf<Item>::kind;

    // Replaces the list with the entries of the file's bytes, in file order; free records are
    // skipped and bytes after the last whole record ignored.
    void Decode(std::string_view bytes);
    // Reads the list's file in the database folder (Windows form, ending in a separator); a
    // file that does not open gives an empty list. (The dialog's LoadPaperList ... or
    // ReadPaperList ... for each list.)
    void Load(const std::string& dbFolder);

    const std::vector<Item>& Items() const { return items_; }
    std::vector<Item>& Items() { return items_; }
    const std::vector<std::uint32_t>& PositionIndex() const { return positions_; }
    bool Empty() const { return items_.empty(); }
    std::size_t Size() const { return items_.size(); }

    // The entry of a record number, whatever its size; null when the list holds none.
    const Item* Find(int record) const;
    // Its position in the list, or nothing.
    std::optional<std::size_t> PositionOf(int record) const;

    // Puts the named lists in order of their names, compared byte by byte in Windows-1250, and
    // the run reserves in order of their kind, then their volume, with equal keys in file
    // order, and rebuilds the position index. (The dialog's SortPriceList, also called
    // RefillEntryLists.)
    void Sort();
    // Adds an entry (after it was written) and rebuilds the index; the list is not re-sorted.
    void Add(Item item);
    // Removes the entry at a position and rebuilds the index.
    void RemoveAt(std::size_t position);

  private:
    void Reindex();

    std::vector<Item> items_;
    std::vector<std::uint32_t> positions_;
};

extern template class PriceList<CPaperItem>;
extern template class PriceList<CPrintItem>;
extern template class PriceList<CFoilItem>;
extern template class PriceList<CLacquerItem>;
extern template class PriceList<CReserveItem>;
extern template class PriceList<CCollectBoxItem>;

// The path of a list's file: the database folder followed directly by the file name.
std::string PriceListPath(const std::string& dbFolder, PriceListKind kind);

// ---- writers ---------------------------------------------------------------------------------
// The file must exist: writers neither create nor empty it.

// Appends the entry's record behind the last whole record of the file (a cut-off tail is
// overwritten, so the new record starts on its own boundary) and sets `m_nRecord` to its
// number. False, with nothing written, when the file does not open or the write fails.
bool AppendEntry(const std::string& dbFolder, CPaperItem& item);
bool AppendEntry(const std::string& dbFolder, CPrintItem& item);
bool AppendEntry(const std::string& dbFolder, CFoilItem& item);
bool AppendEntry(const std::string& dbFolder, CLacquerItem& item);
bool AppendEntry(const std::string& dbFolder, CReserveItem& item);
bool AppendEntry(const std::string& dbFolder, CCollectBoxItem& item);

// Rewrites the entry's own record whole, at `m_nRecord` x record size; false when the file
// does not open, holds no such record, or the write fails.
bool RewriteEntry(const std::string& dbFolder, const CPaperItem& item);
bool RewriteEntry(const std::string& dbFolder, const CPrintItem& item);
bool RewriteEntry(const std::string& dbFolder, const CFoilItem& item);
bool RewriteEntry(const std::string& dbFolder, const CLacquerItem& item);
bool RewriteEntry(const std::string& dbFolder, const CReserveItem& item);
bool RewriteEntry(const std::string& dbFolder, const CCollectBoxItem& item);

// Marks a record free: writes the single byte 0 over its used flag, at record x record size +
// flag offset, and nothing else. False (and nothing written) when the file does not open or
// the record lies past its end.
bool ClearUsedFlag(const std::string& dbFolder, PriceListKind kind, int record);

// Deletes the entry at a position of a list: clears its record's used flag, then removes it
// from the list, moves the selected row back when it now lies past the end (to -1 when the
// list became empty) and re-sorts the list. False, with the list unchanged, when the file
// could not be written. The caller asks first and repaints afterwards.
template <class Item>
bool DeleteEntry(const std::string& dbFolder, PriceList<Item>& list, std::size_t position,
                 int& selectedRow) {
    if (position >= list.Size()) return false;
    if (!ClearUsedFlag(dbFolder, PriceList<Item>::kKind, list.Items()[position].m_nRecord))
        return false;
    list.RemoveAt(position);
    if (selectedRow >= static_cast<int>(list.Size())) --selectedRow;
    list.Sort();
    return true;
}

}  // namespace costing
