#include "costing/PriceLists.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "platform/io/FixedRecordFile.h"
#include "platform/text/CodePage.h"

namespace costing {
namespace {

using Bytes = unsigned char*;

constexpr std::size_t kNameBytes = 50;
constexpr std::uint64_t kMaxWhole = 4294967295ULL;

constexpr PriceListFile kFiles[] = {
    {"Paper.db", 512, 130},  {"Print.db", 512, 96},   {"Foil.db", 512, 66},
    {"Lacquer.db", 512, 78}, {"Reserve.db", 256, 13}, {"CollectBox.db", 512, 85},
};

std::uint32_t Read32(const unsigned char* b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
           std::uint32_t{b[3]};
}
std::uint16_t Read16(const unsigned char* b) {
    return static_cast<std::uint16_t>((b[0] << 8) | b[1]);
}
void Write32(Bytes b, std::uint32_t v) {
    b[0] = static_cast<unsigned char>(v >> 24);
    b[1] = static_cast<unsigned char>(v >> 16);
    b[2] = static_cast<unsigned char>(v >> 8);
    b[3] = static_cast<unsigned char>(v);
}
void Write16(Bytes b, std::uint16_t v) {
    b[0] = static_cast<unsigned char>(v >> 8);
    b[1] = static_cast<unsigned char>(v);
}

// floor(value x scale + 0.1), limited to what a whole part of 32 bits with that fraction holds.
std::uint64_t Scaled(double value, std::uint64_t scale) {
    if (!std::isfinite(value) || value <= 0.0) return 0;
    const std::uint64_t most = kMaxWhole * scale + (scale - 1);
    const double scaled = std::floor(value * static_cast<double>(scale) + 0.1);
    if (scaled >= static_cast<double>(most)) return most;
    return static_cast<std::uint64_t>(scaled);
}

// A count written into a 32-bit field: negative values keep their two's-complement bits, as the
// fields of the files are read back as they were written.
std::uint32_t Bits32(long long v) {
    return static_cast<std::uint32_t>(v);
}

Bytes At(std::string& record, std::size_t offset) {
    return reinterpret_cast<Bytes>(record.data()) + offset;
}

// A record of spaces or zeros with the name in front.
std::string NewRecord(std::size_t size, char fill, const std::string* name) {
    std::string record(size, fill);
    if (name) platform::io::WriteTextField(At(record, 0), kNameBytes, *name);
    return record;
}

// The name without its trailing white space, vertical tabs and form feeds included.
std::string Name(const unsigned char* b) {
    std::string name = platform::io::ReadTextField(b, kNameBytes);
    const std::size_t end = name.find_last_not_of(" \t\n\v\f\r");
    name.erase(end == std::string::npos ? 0 : end + 1);
    return name;
}

}  // namespace

const PriceListFile& FileOf(PriceListKind kind) {
    return kFiles[static_cast<int>(kind)];
}

std::string PriceListPath(const std::string& dbFolder, PriceListKind kind) {
    return dbFolder + FileOf(kind).fileName;
}

// ---- decimals --------------------------------------------------------------------------------

double ReadDecimal41(const unsigned char* b) {
    return Read32(b) + b[4] / 100.0;
}

void WriteDecimal41(unsigned char* b, double value) {
    const std::uint64_t h = Scaled(value, 100);
    Write32(b, static_cast<std::uint32_t>(h / 100));
    b[4] = static_cast<unsigned char>(h % 100);
}

double ReadDecimal42(const unsigned char* b) {
    return Read32(b) + Read16(b + 4) / 10000.0;
}

void WriteDecimal42(unsigned char* b, double value) {
    const std::uint64_t t = Scaled(value, 10000);
    Write32(b, static_cast<std::uint32_t>(t / 10000));
    Write16(b + 4, static_cast<std::uint16_t>(t % 10000));
}

double ReadHundredthsCount(const unsigned char* b) {
    return Read32(b) / 100.0;
}

void WriteHundredthsCount(unsigned char* b, double value) {
    std::uint64_t h = Scaled(value, 100);
    if (h > kMaxWhole) h = kMaxWhole;
    Write32(b, static_cast<std::uint32_t>(h));
}

// ---- records ---------------------------------------------------------------------------------

std::string EncodeRecord(const CPaperItem& item) {
    std::string r = NewRecord(512, '\0', &item.m_strName);
    Write16(At(r, 50), static_cast<std::uint16_t>(item.m_nMaterialType));
    Write16(At(r, 66), static_cast<std::uint16_t>(item.m_nGrammage));
    r[68] = static_cast<char>(item.m_nCurrency);
    r[69] = static_cast<char>(item.m_nUnit);
    const double tiers[5][2] = {{item.m_dRangeTo1, item.m_dPrice1},
                                {item.m_dRangeTo2, item.m_dPrice2},
                                {item.m_dRangeTo3, item.m_dPrice3},
                                {item.m_dRangeTo4, item.m_dPrice4},
                                {item.m_dRangeTo5, item.m_dPrice5}};
    for (int t = 0; t < 5; ++t) {
        WriteDecimal41(At(r, 70 + 12 * t), tiers[t][0]);
        WriteDecimal42(At(r, 76 + 12 * t), tiers[t][1]);
    }
    r[130] = 0x20;
    return r;
}

void DecodeRecord(const unsigned char* b, int record, CPaperItem& item) {
    item = CPaperItem{};
    item.m_nRecord = record;
    item.m_strName = Name(b);
    item.m_nMaterialType = Read16(b + 50);
    item.m_nGrammage = Read16(b + 66);
    item.m_nCurrency = b[68];
    item.m_nUnit = b[69];
    double* tiers[5][2] = {{&item.m_dRangeTo1, &item.m_dPrice1},
                           {&item.m_dRangeTo2, &item.m_dPrice2},
                           {&item.m_dRangeTo3, &item.m_dPrice3},
                           {&item.m_dRangeTo4, &item.m_dPrice4},
                           {&item.m_dRangeTo5, &item.m_dPrice5}};
    for (int t = 0; t < 5; ++t) {
        *tiers[t][0] = ReadDecimal41(b + 70 + 12 * t);
        *tiers[t][1] = ReadDecimal42(b + 76 + 12 * t);
    }
}

std::string EncodeRecord(const CPrintItem& item) {
    std::string r = NewRecord(512, ' ', &item.m_strName);
    r[50] = static_cast<char>(item.m_nCurrency);
    const double prices[6] = {item.m_dBasePriceB0,  item.m_dSheetPriceB0, item.m_dBasePriceB1,
                              item.m_dSheetPriceB1, item.m_dBasePriceB2,  item.m_dSheetPriceB2};
    for (int i = 0; i < 6; ++i) WriteDecimal42(At(r, 60 + 6 * i), prices[i]);
    return r;  // the used flag at 96 keeps its space
}

void DecodeRecord(const unsigned char* b, int record, CPrintItem& item) {
    item = CPrintItem{};
    item.m_nRecord = record;
    item.m_strName = Name(b);
    item.m_nCurrency = b[50];
    double* prices[6] = {&item.m_dBasePriceB0,  &item.m_dSheetPriceB0, &item.m_dBasePriceB1,
                         &item.m_dSheetPriceB1, &item.m_dBasePriceB2,  &item.m_dSheetPriceB2};
    for (int i = 0; i < 6; ++i) *prices[i] = ReadDecimal42(b + 60 + 6 * i);
}

std::string EncodeRecord(const CFoilItem& item) {
    std::string r = NewRecord(512, ' ', &item.m_strName);
    r[50] = static_cast<char>(item.m_nCurrency);
    WriteDecimal42(At(r, 60), item.m_dPricePerM2);
    return r;
}

void DecodeRecord(const unsigned char* b, int record, CFoilItem& item) {
    item = CFoilItem{};
    item.m_nRecord = record;
    item.m_strName = Name(b);
    item.m_nCurrency = b[50];
    item.m_dPricePerM2 = ReadDecimal42(b + 60);
}

std::string EncodeRecord(const CLacquerItem& item) {
    std::string r = NewRecord(512, ' ', &item.m_strName);
    r[50] = static_cast<char>(item.m_nCurrency);
    r[51] = static_cast<char>(item.m_nUnit);
    // The price per unit lies before the base price in the file.
    WriteDecimal42(At(r, 60), item.m_dUnitPrice);
    WriteDecimal42(At(r, 66), item.m_dBasePrice);
    WriteDecimal42(At(r, 72), item.m_dMinPrice);
    return r;
}

void DecodeRecord(const unsigned char* b, int record, CLacquerItem& item) {
    item = CLacquerItem{};
    item.m_nRecord = record;
    item.m_strName = Name(b);
    item.m_nCurrency = b[50];
    item.m_nUnit = b[51] == 0x20 ? 0 : b[51];
    item.m_dUnitPrice = ReadDecimal42(b + 60);
    item.m_dBasePrice = ReadDecimal42(b + 66);
    item.m_dMinPrice = ReadDecimal42(b + 72);
}

std::string EncodeRecord(const CReserveItem& item) {
    std::string r = NewRecord(256, ' ', nullptr);
    Write16(At(r, 0), static_cast<std::uint16_t>(item.m_nType));
    Write32(At(r, 2), item.m_nVolumeTo);
    r[6] = static_cast<char>(item.m_nUnit);
    WriteDecimal42(At(r, 7), item.m_dReserve);
    return r;
}

void DecodeRecord(const unsigned char* b, int record, CReserveItem& item) {
    item = CReserveItem{};
    item.m_nRecord = record;
    item.m_nType = Read16(b);
    item.m_nVolumeTo = Read32(b + 2);
    item.m_nUnit = b[6];
    item.m_dReserve = ReadDecimal42(b + 7);
}

std::string EncodeRecord(const CCollectBoxItem& item) {
    std::string r = NewRecord(512, '\0', &item.m_strName);
    WriteHundredthsCount(At(r, 50), item.m_dThickness);
    const std::uint32_t sizes[6] = {item.m_nInnerLength, item.m_nInnerWidth, item.m_nInnerHeight,
                                    item.m_nOuterLength, item.m_nOuterWidth, item.m_nOuterHeight};
    for (int i = 0; i < 6; ++i) Write32(At(r, 54 + 4 * i), Bits32(sizes[i]));
    r[78] = static_cast<char>(item.m_nCurrency);
    WriteDecimal42(At(r, 79), item.m_dPricePerPiece);
    r[85] = 0x20;
    return r;
}

void DecodeRecord(const unsigned char* b, int record, CCollectBoxItem& item) {
    item = CCollectBoxItem{};
    item.m_nRecord = record;
    item.m_strName = Name(b);
    item.m_dThickness = ReadHundredthsCount(b + 50);
    std::uint32_t* sizes[6] = {&item.m_nInnerLength, &item.m_nInnerWidth, &item.m_nInnerHeight,
                               &item.m_nOuterLength, &item.m_nOuterWidth, &item.m_nOuterHeight};
    for (int i = 0; i < 6; ++i) *sizes[i] = Read32(b + 54 + 4 * i);
    item.m_nCurrency = b[78];
    item.m_dPricePerPiece = ReadDecimal42(b + 79);
}

// ---- lists -----------------------------------------------------------------------------------

template <class Item>
void PriceList<Item>::Decode(std::string_view bytes) {
    const PriceListFile& file = FileOf(kKind);
    const std::size_t count = bytes.size() / file.recordSize;
    items_.clear();
    positions_.assign(count, 0);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t r = 0; r < count; ++r) {
        const unsigned char* record = data + r * file.recordSize;
        if (record[file.usedFlagOffset] == 0) continue;
        Item item;
        DecodeRecord(record, static_cast<int>(r), item);
        positions_[r] = static_cast<std::uint32_t>(items_.size());
        items_.push_back(std::move(item));
    }
}

template <class Item>
void PriceList<Item>::Load(const std::string& dbFolder) {
    const auto bytes = platform::io::ReadRecordFile(PriceListPath(dbFolder, kKind));
    Decode(bytes ? std::string_view(*bytes) : std::string_view());
}

template <class Item>
const Item* PriceList<Item>::Find(int record) const {
    const auto at = PositionOf(record);
    return at ? &items_[*at] : nullptr;
}

template <class Item>
std::optional<std::size_t> PriceList<Item>::PositionOf(int record) const {
    if (record < 0 || static_cast<std::size_t>(record) >= positions_.size()) return std::nullopt;
    const std::size_t at = positions_[static_cast<std::size_t>(record)];
    if (at >= items_.size() || items_[at].m_nRecord != record) return std::nullopt;
    return at;
}

template <class Item>
void PriceList<Item>::Reindex() {
    std::size_t slots = positions_.size();
    for (const Item& item : items_)
        if (item.m_nRecord >= 0)
            slots = std::max(slots, static_cast<std::size_t>(item.m_nRecord) + 1);
    positions_.assign(slots, 0);
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].m_nRecord >= 0)
            positions_[static_cast<std::size_t>(items_[i].m_nRecord)] =
                static_cast<std::uint32_t>(i);
}

template <class Item>
void PriceList<Item>::Sort() {
    if constexpr (!std::is_same_v<Item, CReserveItem>) {
        std::vector<std::pair<std::string, Item>> keyed;
        keyed.reserve(items_.size());
        for (Item& item : items_)
            keyed.emplace_back(platform::text::Utf8ToCp1250(item.m_strName), std::move(item));
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
            // std::string compares its chars as unsigned bytes (char_traits<char>::lt).
            return a.first < b.first;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) items_[i] = std::move(keyed[i].second);
    } else {
        // By kind, then by volume (unsigned); equal keys keep their order.
        std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
            if (a.m_nType != b.m_nType)
                return static_cast<std::uint32_t>(a.m_nType) <
                       static_cast<std::uint32_t>(b.m_nType);
            return a.m_nVolumeTo < b.m_nVolumeTo;
        });
    }
    Reindex();
}

template <class Item>
void PriceList<Item>::Add(Item item) {
    items_.push_back(std::move(item));
    Reindex();
}

template <class Item>
void PriceList<Item>::RemoveAt(std::size_t position) {
    if (position >= items_.size()) return;
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
    Reindex();
}

template class PriceList<CPaperItem>;
template class PriceList<CPrintItem>;
template class PriceList<CFoilItem>;
template class PriceList<CLacquerItem>;
template class PriceList<CReserveItem>;
template class PriceList<CCollectBoxItem>;

// ---- writers ---------------------------------------------------------------------------------

namespace {

template <class Item>
bool Append(const std::string& dbFolder, Item& item) {
    const PriceListKind kind = ListKindOf<Item>::kind;
    const std::string path = PriceListPath(dbFolder, kind);
    const PriceListFile& file = FileOf(kind);
    // The file is held without sharing from the count to the rename, so two appends never
    // share a number.
    Item stored = item;
    const bool done = platform::io::EditRecordFile(
        path,
        [&](std::string& bytes) {
            const std::uint64_t count = bytes.size() / file.recordSize;
            if (count > 0x7FFFFFFFULL) return false;
            stored.m_nRecord = static_cast<int>(count);
            bytes.resize(static_cast<std::size_t>(count * file.recordSize));
            bytes += EncodeRecord(stored);
            return true;
        },
        true, 1);
    if (done) item.m_nRecord = stored.m_nRecord;
    return done;
}

template <class Item>
bool Rewrite(const std::string& dbFolder, const Item& item) {
    const PriceListKind kind = ListKindOf<Item>::kind;
    const PriceListFile& file = FileOf(kind);
    const std::string path = PriceListPath(dbFolder, kind);
    if (item.m_nRecord < 0) return false;
    const auto count = platform::io::CountRecords(path, file.recordSize);
    if (!count || static_cast<std::uint64_t>(item.m_nRecord) >= *count) return false;
    return platform::io::WriteRecordAt(
        path, file.recordSize, static_cast<std::uint64_t>(item.m_nRecord), EncodeRecord(item));
}

}  // namespace

bool AppendEntry(const std::string& db, CPaperItem& item) {
    return Append(db, item);
}
bool AppendEntry(const std::string& db, CPrintItem& item) {
    return Append(db, item);
}
bool AppendEntry(const std::string& db, CFoilItem& item) {
    return Append(db, item);
}
bool AppendEntry(const std::string& db, CLacquerItem& item) {
    return Append(db, item);
}
bool AppendEntry(const std::string& db, CReserveItem& item) {
    return Append(db, item);
}
bool AppendEntry(const std::string& db, CCollectBoxItem& item) {
    return Append(db, item);
}

bool RewriteEntry(const std::string& db, const CPaperItem& item) {
    return Rewrite(db, item);
}
bool RewriteEntry(const std::string& db, const CPrintItem& item) {
    return Rewrite(db, item);
}
bool RewriteEntry(const std::string& db, const CFoilItem& item) {
    return Rewrite(db, item);
}
bool RewriteEntry(const std::string& db, const CLacquerItem& item) {
    return Rewrite(db, item);
}
bool RewriteEntry(const std::string& db, const CReserveItem& item) {
    return Rewrite(db, item);
}
bool RewriteEntry(const std::string& db, const CCollectBoxItem& item) {
    return Rewrite(db, item);
}

bool ClearUsedFlag(const std::string& dbFolder, PriceListKind kind, int record) {
    const PriceListFile& file = FileOf(kind);
    if (record < 0) return false;
    return platform::io::EditRecordFile(
        PriceListPath(dbFolder, kind),
        [&](std::string& bytes) {
            const std::uint64_t at = static_cast<std::uint64_t>(record) * file.recordSize;
            // A record that is not whole in the file is not one of its entries.
            if (at + file.recordSize > bytes.size()) return false;
            bytes[static_cast<std::size_t>(at + file.usedFlagOffset)] = '\0';
            return true;
        },
        true, 1);
}

}  // namespace costing
