#include "pallet/CalculationFile.h"

#include <limits>

#include "platform/io/Archive.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/text/Format.h"

namespace corvesta {

using platform::io::Archive;
using platform::text::Format;

namespace {
constexpr std::size_t kFaceRecord = 72;
constexpr int kReservedDoubles = 10, kReservedInts = 8, kReservedTexts = 10;
constexpr double kReservedDouble = 1000000.0;
constexpr std::int32_t kReservedInt = 1000000;
}  // namespace

void WriteCalculation(Archive& ar, const PalletCalculation& c, const FaceSet& pack) {
    ar.WriteInt32(kCalculationVersion);
    for (const std::string* s :
         {&c.m_strCustomer, &c.m_strProject, &c.m_strProjectDescription, &c.m_strUser})
        ar.WriteWideString(*s);
    // Box and pallet.
    ar.WriteDouble(c.m_dBoxLength);
    ar.WriteDouble(c.m_dBoxWidth);
    ar.WriteDouble(c.m_dBoxHeight);
    ar.WriteInt32(c.m_bPackingMode);
    ar.WriteUInt32(c.m_nBoxesPerPack);
    ar.WriteDouble(c.m_dPalletLength);
    ar.WriteDouble(c.m_dPalletWidth);
    ar.WriteDouble(c.m_dUsableLength);
    ar.WriteDouble(c.m_dUsableWidth);
    ar.WriteDouble(c.m_dMaxStackHeight);
    ar.WriteInt32(c.m_bOneDirection);
    // Pack.
    ar.WriteFloat(c.m_fPackMaterialThickness);
    ar.WriteDouble(c.m_dPackBoxLength);
    ar.WriteDouble(c.m_dPackBoxWidth);
    ar.WriteDouble(c.m_dPackBoxHeight);
    ar.WriteUInt32(c.m_nPackLayers);
    ar.WriteDouble(c.m_dPackGapLength);
    ar.WriteDouble(c.m_dPackGapWidth);
    ar.WriteDouble(c.m_dPackGapHeight);
    ar.WriteInt32(c.m_nPackChoice);
    ar.WriteInt32(c.m_bPackOneDirection);
    ar.WriteWideString(c.m_strPackType);
    ar.WriteWideString(c.m_strPackMaterial);
    ar.WriteWideString(c.m_strPackSize);
    ar.WriteInt32(c.m_nPackPattern);
    ar.WriteInt32(c.m_nPackBoxCount);
    ar.WriteInt32(c.m_nPackColumns);
    ar.WriteInt32(c.m_nPackRows);
    ar.WriteInt32(c.m_nPackLayersUsed);
    ar.WriteInt32(c.m_nPackExtraColumns);
    ar.WriteInt32(c.m_nPackExtraRows);
    // Pack extras.
    ar.WriteInt32(c.m_bPackArranged);
    for (std::uint32_t v : {c.m_nPackOuterLength, c.m_nPackOuterWidth, c.m_nPackOuterHeight,
                            c.m_nPackInnerLength, c.m_nPackInnerWidth, c.m_nPackInnerHeight})
        ar.WriteUInt32(v);
    ar.WriteInt32(c.m_nPackSpare);
    ar.WriteDouble(c.m_dPackUsedLength);
    ar.WriteDouble(c.m_dPackUsedWidth);
    ar.WriteInt32(c.m_nPackBoxesPerLayer);
    for (int i = 0; i < kReservedDoubles; ++i) ar.WriteDouble(kReservedDouble);
    ar.WriteInt32(c.m_bPackAllowLengthBelowWidth);
    ar.WriteInt32(c.m_bStartFromLevel0);
    for (int i = 0; i < kReservedInts; ++i) ar.WriteInt32(kReservedInt);
    for (int i = 0; i < kReservedTexts; ++i) ar.WriteWideString("");
    // The pack drawing, its extents in the file's order min x, max x, min y, max y.
    if (c.m_bPackArranged != 0) {
        ar.WriteDouble(pack.minX);
        ar.WriteDouble(pack.maxX);
        ar.WriteDouble(pack.minY);
        ar.WriteDouble(pack.maxY);
        ar.WriteInt64(static_cast<std::int64_t>(pack.faces.size()));
        for (const CPolygon& f : pack.faces) {
            ar.WriteUInt32(f.fillColor);
            ar.WriteUInt32(f.lineColor);
            for (const CPunkt& p : f.corners) {
                ar.WriteDouble(p.x);
                ar.WriteDouble(p.y);
            }
        }
    }
    // Separators.
    ar.WriteInt32(c.m_bUseSeparators);
    ar.WriteWideString(c.m_strSeparatorMaterial);
    ar.WriteInt32(c.m_nSeparatorMaterial);
    ar.WriteFloat(c.m_fSeparatorThickness);
    ar.WriteInt32(c.m_nSeparatorInterval);
    ar.WriteInt32(c.m_nSeparatorCount);
}

CalculationRead ReadCalculation(Archive& ar, PalletCalculation& target, FaceSet& targetPack) {
    const std::int32_t version = ar.ReadInt32();
    if (version < kOldestCalculationVersion || version > kCalculationVersion)
        return CalculationRead::WrongVersion;
    // Everything goes into copies first, so that a file that breaks off changes nothing.
    PalletCalculation c = target;
    FaceSet pack;
    // What an older version does not store starts as in a new calculation, so that no pack of
    // the calculation open before mixes with this one.
    const PalletCalculation fresh;
    if (version < 140) {
        c.m_fPackMaterialThickness = fresh.m_fPackMaterialThickness;
        c.m_dPackBoxLength = fresh.m_dPackBoxLength;
        c.m_dPackBoxWidth = fresh.m_dPackBoxWidth;
        c.m_dPackBoxHeight = fresh.m_dPackBoxHeight;
        c.m_nPackLayers = fresh.m_nPackLayers;
        c.m_dPackGapLength = fresh.m_dPackGapLength;
        c.m_dPackGapWidth = fresh.m_dPackGapWidth;
        c.m_dPackGapHeight = fresh.m_dPackGapHeight;
        c.m_nPackChoice = fresh.m_nPackChoice;
        c.m_bPackOneDirection = fresh.m_bPackOneDirection;
        c.m_strPackType = fresh.m_strPackType;
        c.m_strPackMaterial = fresh.m_strPackMaterial;
        c.m_strPackSize = fresh.m_strPackSize;
        c.m_nPackPattern = fresh.m_nPackPattern;
        c.m_nPackBoxCount = fresh.m_nPackBoxCount;
        c.m_nPackColumns = fresh.m_nPackColumns;
        c.m_nPackRows = fresh.m_nPackRows;
        c.m_nPackLayersUsed = fresh.m_nPackLayersUsed;
        c.m_nPackExtraColumns = fresh.m_nPackExtraColumns;
        c.m_nPackExtraRows = fresh.m_nPackExtraRows;
    }
    if (version < 141) {
        c.m_bPackArranged = fresh.m_bPackArranged;
        c.m_nPackOuterLength = fresh.m_nPackOuterLength;
        c.m_nPackOuterWidth = fresh.m_nPackOuterWidth;
        c.m_nPackOuterHeight = fresh.m_nPackOuterHeight;
        c.m_nPackInnerLength = fresh.m_nPackInnerLength;
        c.m_nPackInnerWidth = fresh.m_nPackInnerWidth;
        c.m_nPackInnerHeight = fresh.m_nPackInnerHeight;
        c.m_nPackSpare = fresh.m_nPackSpare;
        c.m_dPackUsedLength = fresh.m_dPackUsedLength;
        c.m_dPackUsedWidth = fresh.m_dPackUsedWidth;
        c.m_nPackBoxesPerLayer = fresh.m_nPackBoxesPerLayer;
        c.m_bPackAllowLengthBelowWidth = fresh.m_bPackAllowLengthBelowWidth;
        c.m_bStartFromLevel0 = fresh.m_bStartFromLevel0;
    }

    c.m_strCustomer = ar.ReadString();
    c.m_strProject = ar.ReadString();
    c.m_strProjectDescription = ar.ReadString();
    c.m_strUser = ar.ReadString();
    c.m_dBoxLength = ar.ReadDouble();
    c.m_dBoxWidth = ar.ReadDouble();
    c.m_dBoxHeight = ar.ReadDouble();
    c.m_bPackingMode = ar.ReadInt32();
    c.m_nBoxesPerPack = ar.ReadUInt32();
    c.m_dPalletLength = ar.ReadDouble();
    c.m_dPalletWidth = ar.ReadDouble();
    c.m_dUsableLength = ar.ReadDouble();
    c.m_dUsableWidth = ar.ReadDouble();
    c.m_dMaxStackHeight = ar.ReadDouble();
    // The box sizes keep their two decimals, so that leaving such a field unchanged later
    // does not round the value it stands for.
    c.m_strBoxLength = Format("%.2f", c.m_dBoxLength);
    c.m_strBoxWidth = Format("%.2f", c.m_dBoxWidth);
    c.m_strBoxHeight = Format("%.2f", c.m_dBoxHeight);
    c.m_strPalletLength = Format("%.1f", c.m_dPalletLength);
    c.m_strPalletWidth = Format("%.1f", c.m_dPalletWidth);
    c.m_strUsableLength = Format("%.1f", c.m_dUsableLength);
    c.m_strUsableWidth = Format("%.1f", c.m_dUsableWidth);
    c.m_strMaxStackHeight = Format("%.1f", c.m_dMaxStackHeight);
    c.m_bOneDirection = ar.ReadInt32();

    if (version >= 140) {
        c.m_fPackMaterialThickness = ar.ReadFloat();
        c.m_dPackBoxLength = ar.ReadDouble();
        c.m_dPackBoxWidth = ar.ReadDouble();
        c.m_dPackBoxHeight = ar.ReadDouble();
        c.m_nPackLayers = ar.ReadUInt32();
        c.m_dPackGapLength = ar.ReadDouble();
        c.m_dPackGapWidth = ar.ReadDouble();
        c.m_dPackGapHeight = ar.ReadDouble();
        c.m_nPackChoice = ar.ReadInt32();
        c.m_bPackOneDirection = ar.ReadInt32();
        c.m_strPackType = ar.ReadString();
        c.m_strPackMaterial = ar.ReadString();
        c.m_strPackSize = ar.ReadString();
        c.m_nPackPattern = ar.ReadInt32();
        c.m_nPackBoxCount = ar.ReadInt32();
        c.m_nPackColumns = ar.ReadInt32();
        c.m_nPackRows = ar.ReadInt32();
        c.m_nPackLayersUsed = ar.ReadInt32();
        c.m_nPackExtraColumns = ar.ReadInt32();
        c.m_nPackExtraRows = ar.ReadInt32();
    }
    if (version >= 141) {
        c.m_bPackArranged = ar.ReadInt32();
        c.m_nPackOuterLength = ar.ReadUInt32();
        c.m_nPackOuterWidth = ar.ReadUInt32();
        c.m_nPackOuterHeight = ar.ReadUInt32();
        c.m_nPackInnerLength = ar.ReadUInt32();
        c.m_nPackInnerWidth = ar.ReadUInt32();
        c.m_nPackInnerHeight = ar.ReadUInt32();
        c.m_nPackSpare = ar.ReadInt32();
        c.m_dPackUsedLength = ar.ReadDouble();
        c.m_dPackUsedWidth = ar.ReadDouble();
        c.m_nPackBoxesPerLayer = ar.ReadInt32();
        ar.RequireBytes(kReservedDoubles * 8);
        for (int i = 0; i < kReservedDoubles; ++i) ar.ReadDouble();
        c.m_bPackAllowLengthBelowWidth = ar.ReadInt32();
        c.m_bStartFromLevel0 = ar.ReadInt32();
        for (int i = 0; i < kReservedInts; ++i) ar.ReadInt32();
        for (int i = 0; i < kReservedTexts; ++i) ar.ReadString();
        if (c.m_bPackArranged != 0) {
            pack.minX = ar.ReadDouble();
            pack.maxX = ar.ReadDouble();
            pack.minY = ar.ReadDouble();
            pack.maxY = ar.ReadDouble();
            const std::int64_t count = ar.ReadInt64();
            if (count > 0) {
                // A count the rest of the file cannot hold fails before anything is allocated.
                const auto n = static_cast<std::uint64_t>(count);
                if (n > std::numeric_limits<std::uint64_t>::max() / kFaceRecord)
                    ar.RequireBytes(std::numeric_limits<std::uint64_t>::max());
                ar.RequireBytes(n * kFaceRecord);
                pack.faces.reserve(static_cast<std::size_t>(n));
                for (std::uint64_t i = 0; i < n; ++i) {
                    const ColorRef fill = ar.ReadUInt32();
                    const ColorRef line = ar.ReadUInt32();
                    double v[8];
                    for (double& d : v) d = ar.ReadDouble();
                    pack.Add(fill, line, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
                }
            }
        }
    }
    if (version >= 142) {
        c.m_bUseSeparators = ar.ReadInt32();
        c.m_strSeparatorMaterial = ar.ReadString();
        c.m_nSeparatorMaterial = ar.ReadInt32();
        c.m_fSeparatorThickness = ar.ReadFloat();
        c.m_nSeparatorInterval = ar.ReadInt32();
        c.m_nSeparatorCount = ar.ReadInt32();
    } else {
        c.m_bUseSeparators = 0;
        c.m_nSeparatorInterval = 1;
        c.m_nSeparatorCount = 0;
    }

    // A file without a pack drawing leaves none of the drawing before.
    target = std::move(c);
    targetPack = std::move(pack);
    return CalculationRead::Read;
}

void SaveCalculationFile(const std::string& winPath, const PalletCalculation& c,
                         const FaceSet& packDrawing) {
    platform::io::AtomicWriter writer(winPath);
    {
        Archive ar(writer.GetFile(), Archive::Mode::Store, 16384);
        WriteCalculation(ar, c, packDrawing);
        ar.Close();
    }
    writer.Commit();
}

bool OpenCalculationFile(const std::string& winPath, PalletCalculation& c, FaceSet& packDrawing,
                         CalculationRead& result) {
    platform::io::File f;
    if (!f.Open(winPath, platform::io::File::OpenRead | platform::io::File::OpenExclusive))
        return false;
    Archive ar(f, Archive::Mode::Load, 4096);
    result = ReadCalculation(ar, c, packDrawing);
    return true;
}

}  // namespace corvesta
