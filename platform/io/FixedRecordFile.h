#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform::io {

// The record files of the database folder (standard sheets, dieboard presets): a plain run of
// records of one size, with no header; bytes after the last whole record are ignored.

// The three-byte decimal of those records: a big-endian 16-bit integer part, then one byte of
// hundredths. Reading takes the bytes as they stand (a hundredths byte above 99 in a foreign
// file still adds its value / 100).
double ReadDecimalBE3(const unsigned char* bytes);
// The largest value the three bytes hold.
inline constexpr double kMaxDecimalBE3 = 65535.99;
// Whether a value can be stored (0 to 65535.99 after rounding to hundredths).
bool FitsDecimalBE3(double value);
// Rounds to hundredths with carry (12.999 is stored as 13.00); a value the field cannot hold
// is stored as the nearest one it can (0 or 65535.99), so nothing wraps.
void WriteDecimalBE3(unsigned char* bytes, double value);

// A fixed-width text field in Windows-1250: the UTF-8 text cut to the width in characters
// and padded with spaces.
void WriteTextField(unsigned char* bytes, std::size_t width, std::string_view utf8);
// The field's text as UTF-8: cut at the first NUL byte, trailing white space removed.
std::string ReadTextField(const unsigned char* bytes, std::size_t width);

// The file's bytes, or nothing when it does not open (one attempt).
std::optional<std::string> ReadRecordFile(const std::string& winPath);
// The number of whole records, or nothing when the file does not open in `attempts` tries.
std::optional<std::uint64_t> CountRecords(const std::string& winPath, std::size_t recordSize,
                                          int attempts = 10);
// Rewrites an existing file (neither created nor emptied): its whole contents are read, `edit`
// changes them, and the result goes to a temporary file beside it that is renamed into place,
// so a kill at any moment leaves either the old or the new contents. False, and nothing
// changed, when the file does not open for reading and writing in `attempts` tries, when edit
// returns false, or when the write fails. With exclusive the file is held without sharing
// from the read to the rename.
bool EditRecordFile(const std::string& winPath, const std::function<bool(std::string&)>& edit,
                    bool exclusive = false, int attempts = 10);
// Writes one record at index x size of an existing file (neither created nor emptied); false
// when the file does not open in `attempts` tries or the write fails.
bool WriteRecordAt(const std::string& winPath, std::size_t recordSize, std::uint64_t index,
                   std::string_view record, int attempts = 10);
// Removes record `index`, moving every later byte one record toward the start; false (and
// nothing changed) when the file does not open or ends before that record's end.
bool DeleteRecordAt(const std::string& winPath, std::size_t recordSize, std::uint64_t index,
                    int attempts = 10);

}  // namespace platform::io
