/*
 * Pins what Format produces for printf-style directives. Tables of fixed results cover flags,
 * widths, rounding and bad input, and a second check compares numbers with snprintf over every
 * pairing of format and value. The last test switches the process to a locale with a decimal
 * comma, building one if needed, to show that the output still has a point.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

// The environment handed to localedef when UseCommaLocale starts it.
extern char** environ;

namespace platform::text {
namespace {

TEST(Format, QuotedFormats) {
    EXPECT_EQ(Format("%02i", 7), "07");
    EXPECT_EQ(Format("%06x", 0xBEEF), "00beef");
    EXPECT_EQ(Format("%06X", 0xBEEF), "00BEEF");
    EXPECT_EQ(Format("%.4f,%.4f", 1.5, -2.25f), "1.5000,-2.2500");
    EXPECT_EQ(Format("T%02u", 3u), "T03");
    // A std::string can be passed straight to %s, which C's printf does not allow.
    EXPECT_EQ(Format("%s%.8fmm", std::string("w="), 0.1), "w=0.10000000mm");
    EXPECT_EQ(Format("USD:%.4f\r\nEUR:%.4f\r\n", 3.98766, 4.3), "USD:3.9877\r\nEUR:4.3000\r\n");
    EXPECT_EQ(Format("veltrano_pricelist_%04i-%02i-%02i.dat", 2024, 3, 9),
              "veltrano_pricelist_2024-03-09.dat");
    EXPECT_EQ(Format("%i pcs.", -12), "-12 pcs.");
    EXPECT_EQ(Format("100%%"), "100%");
}

TEST(Format, NumbersTable) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        std::string got, want;
    };
    // Some rows differ from what a C programmer may expect. Width and precision of %s count
    // characters, not bytes: "ąb" in %-5s gets three blanks, and %.2s keeps "łó". %c takes a code
    // point, so 0x105 gives "ą". %d reads 4294967295u as 32 bits and prints -1. A '*' takes its
    // number from the arguments: 4, 1 gives "   1" and 3, 2 gives "2  ". Zero with precision 0
    // prints nothing.
    const Case cases[] = {
        // Ties follow the binary value: 0.125 is exact and rounds to even, 2.675 is below.
        {Format("%.2f", 0.125), "0.12"},
        {Format("%.2f", 0.375), "0.38"},
        {Format("%.0f", 2.5), "2"},
        {Format("%.0f", 3.5), "4"},
        {Format("%.2f", 2.675), "2.67"},
        {Format("%.0f", 0.5), "0"},
        {Format("%.1f", -0.04), "-0.0"},
        {Format("%.0f", -0.0), "-0"},
        {Format("%f", 1e20), "100000000000000000000.000000"},
        {Format("%.3f", -1234567.0), "-1234567.000"},
        {Format("%.17f", 0.1), "0.10000000000000001"},
        {Format("%.10f", 1.0 / 3), "0.3333333333"},
        {Format("%10.3f|%-10.3f|%010.3f", 3.14159, 3.14159, -3.14159),
         "     3.142|3.142     |-00003.142"},
        {Format("%+.1f % .1f", 1.0, 1.0), "+1.0  1.0"},
        {Format("%f %F %5.1f", kInf, -kInf, std::nan("")), "inf -INF   nan"},
        {Format("%05d|%-5d|%5d|%+d|% d", -42, 42, 42, 42, 42), "-0042|42   |   42|+42| 42"},
        {Format("%.3d|%5.3d|%.0d", 7, -7, 0), "007| -007|"},
        {Format("%d %u %x", -1, -1, -1), "-1 4294967295 ffffffff"},
        {Format("%d", 4294967295u), "-1"},
        {Format("%lld %llu", -9000000000LL, 18446744073709551615ULL),
         "-9000000000 18446744073709551615"},
        {Format("%#x %#o %o", 255, 8, 8), "0xff 010 10"},
        {Format("%c%c", 'A', 0x105), "Aą"},
        {Format("[%5s|%-5s|%.2s]", "ab", "ąb", "łódź"), "[   ab|ąb   |łó]"},
        {Format("%*d|%-*d|%.*f", 4, 1, 3, 2, 2, 1.0), "   1|2  |1.00"},
        {Format("%e %G", 12345.678, 0.0001), "1.234568e+04 0.0001"},
        {Format("%I64d %ld %hd", 5LL, 6L, 7), "5 6 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Format, BadInputIsHarmless) {
    EXPECT_EQ(Format("%d|%s|%.2f|%c|", 1), "1||0.00||");  // missing arguments
    EXPECT_EQ(Format("%d", 1, 2, "extra"), "1");          // extra arguments ignored
    EXPECT_EQ(Format("a%qb %y %", 1), "a%qb %y %");       // malformed directives copied
    // A directive that ends before its conversion letter is copied as it stands.
    EXPECT_EQ(Format("%5", 1), "%5");
    // The argument's own type is known, so %s prints the number 3 and %d gives 0 for a text
    // instead of reading the wrong kind of data.
    EXPECT_EQ(Format("%s %d", 3, "x"), "3 0");  // mismatched types still format
    EXPECT_EQ(Format("%s", static_cast<const char*>(nullptr)), "(null)");
    // A double too large for an integer stops at the largest 64-bit value instead of overflowing.
    EXPECT_EQ(Format("%d", 1e30), "9223372036854775807");
}

// glibc's printf in the C locale is the reference for every numeric form we support.
TEST(Format, AgreesWithCPrintf) {
    const char* formats[] = {"%.0f", "%.1f",  "%.2f",   "%.3f",    "%.5f",
                             "%.8f", "%.10f", "%12.4f", "%-9.2f|", "%+010.3f",
                             "%e",   "%.3E",  "%g",     "%.10g",   "%G"};
    // Chosen for rounding trouble: exact halves such as 0.5 and 2.5, values with no exact binary
    // form such as 1.005, negative zero, and the smallest double above zero. 999.99951 at three
    // decimals carries through every digit to 1000.000.
    const double values[] = {0.0,     -0.0,       0.5,         1.5,       2.5,   0.045,
                             1.005,   123.456789, -98765.4321, 1e-7,      1e15,  6.02214076e23,
                             0.15625, 1234.5e-2,  -1.25,       999.99951, 5e-324};
    // Ample for these tables: the longest results, 6.02214076e23 with ten decimals, take 35
    // characters.
    char buf[512];
    for (const char* f : formats) {
        for (double v : values) {
            std::snprintf(buf, sizeof buf, f, v);
            EXPECT_EQ(Format(f, v), buf) << f << " " << v;
        }
    }
    const char* intFormats[] = {"%d", "%5i", "%-6d|", "%06d", "%+d", "%x", "%08X", "%.4u"};
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int. The
    // negative values also go through %x and %u, which must show their 32-bit pattern.
    const int ints[] = {0, 1, -1, 42, -2147483647 - 1, 2147483647, 0x1F};
    for (const char* f : intFormats) {
        for (int v : ints) {
            std::snprintf(buf, sizeof buf, f, v);
            EXPECT_EQ(Format(f, v), buf) << f << " " << v;
        }
    }
}

// Sets LC_NUMERIC to a locale whose decimal point is ',', building one when none is installed.
bool UseCommaLocale() {
    // An installed locale is preferred, since it needs no files and no child process.
    if (std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") || std::setlocale(LC_NUMERIC, "pl_PL")) {
        return true;
    }
    // A locale built earlier is kept in the temporary folder and used again.
    const auto dir = std::filesystem::temp_directory_path() / "veltrano-format-locale";
    // glibc looks for locales in this folder once the variable is set, so it must come before the
    // next setlocale. It stays set for the rest of the process.
    setenv("LOCPATH", dir.c_str(), 1);
    if (std::setlocale(LC_NUMERIC, "pl_PL.UTF-8")) return true;
    std::filesystem::create_directories(dir);
    const std::string out = (dir / "pl_PL.UTF-8").string();
    // The output path contains a slash, so localedef writes a folder there instead of adding to
    // the system's locale archive.
    const char* argv[] = {"localedef", "-i", "pl_PL", "-f", "UTF-8", out.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns an error number rather than -1, so anything but 0 means that localedef
    // could not be started.
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        return false;
    }
    int status = 0;
    // The locale files are complete once the child has ended. Whether they are usable is judged by
    // setlocale below, not by the exit status.
    waitpid(pid, &status, 0);
    return std::setlocale(LC_NUMERIC, "pl_PL.UTF-8") != nullptr;
}

TEST(Format, IgnoresTheProcessLocale) {
    if (!UseCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma can be set";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", 1.5);
    ASSERT_STREQ(buf, "1,50");  // the locale is in force for C stdio
    EXPECT_EQ(Format("%.2f|%f|%e|%g", 1.5, 0.25, 1.5, 0.5), "1.50|0.250000|1.500000e+00|0.5");
    // The locale belongs to the whole process, and AgreesWithCPrintf relies on snprintf writing a
    // point.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
}  // namespace platform::text
