/*
 * Turns a document's version string into its numeric code by searching a fixed table from top to
 * bottom. The codes do not fall as the versions rise, so a reader can test for a minimum version
 * with a plain comparison such as code >= 220.
 */
#include "doc/Versions.h"

namespace doc {

namespace {
struct VersionRow {
    std::string_view magic;
    int code;
};
constexpr VersionRow kVersions[] = {
    {"Veltrano_file_ver.1.0.0", 100}, {"Veltrano_file_ver.1.1.0", 110},
    {"Veltrano_file_ver.1.2.0", 120}, {"Veltrano_file_ver.2.0.0", 200},
    {"Veltrano_file_ver.2.0.1", 200}, {"Veltrano_file_ver.2.0.2", 200},
    {"Veltrano_file_ver.2.0.3", 203}, {"Veltrano_file_ver.2.1.0", 210},
    {"Veltrano_file_ver.2.1.1", 211}, {"Veltrano_file_ver.2.1.2", 212},
    {"Veltrano_file_ver.2.1.3", 213}, {"Veltrano_file_ver.2.2.0", 220},
    {"Veltrano_file_ver.2.2.1", 221}, {"Veltrano_file_ver.2.2.2", 222},
    {"Veltrano_file_ver.2.3.0", 230}, {"Veltrano_file_ver.2.4.0", 240},
    {"Veltrano_file_ver.2.4.1", 241}, {"Veltrano_file_ver.2.4.2", 242},
    {"Veltrano_file_ver.2.4.3", 243}, {"Veltrano_file_ver.2.4.4", 244},
    {"Veltrano_file_ver.2.4.5", 245}, {"Veltrano_file_ver.2.4.6", 246},
    {"Veltrano_file_ver.2.5.0", 250},
};
}  // namespace

int VersionCodeOfMagic(std::string_view magic) {
    for (const VersionRow& row : kVersions)
        if (row.magic == magic) return row.code;
    // Zero is below every code in the table, so an unknown string also fails each test for a
    // minimum version.
    return 0;
}

}  // namespace doc
