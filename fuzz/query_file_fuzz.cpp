// The query files of the batch generation, read as File > New based on file reads them (a
// Windows-1250 text up to its first NUL, or UTF-8 after a byte-order mark), and the report made of
// what they ask for. Each query must read the same when it stands alone in a file: no key is taken
// from another query.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "import/BatchReport.h"
#include "import/QueryFile.h"
#include "platform/io/TextFile.h"

using namespace importing;

namespace {

void CheckSheet(const QuerySheet& a, const QuerySheet& b) {
    for (double v :
         {a.width, a.height, a.bottomMargin, a.minTopMargin, a.minLeftMargin, a.minRightMargin})
        if (!(v >= 0) || std::isnan(v)) fuzz::Fail("a sheet value below 0 or not a number");
    if (a.width != b.width || a.height != b.height || a.bottomMargin != b.bottomMargin ||
        a.minTopMargin != b.minTopMargin || a.minLeftMargin != b.minLeftMargin ||
        a.minRightMargin != b.minRightMargin)
        fuzz::Fail("a sheet reads otherwise alone");
}

void CheckSame(const BatchQuery& a, const BatchQuery& b) {
    if (a.number != b.number || a.model != b.model || a.flute != b.flute ||
        a.fluteSource != b.fluteSource || a.bottomLayout != b.bottomLayout ||
        a.lidLayout != b.lidLayout || a.missing != b.missing ||
        a.unclear.size() != b.unclear.size())
        fuzz::Fail("a query reads otherwise alone");
    const double values[] = {a.thickness, a.length, a.width, a.height};
    for (double v : values)
        if (!(v >= 0)) fuzz::Fail("a size below 0 or not a number");
    if (a.thickness != b.thickness || a.length != b.length || a.width != b.width ||
        a.height != b.height)
        fuzz::Fail("a size reads otherwise alone");
    CheckSheet(a.bottomSheet, b.bottomSheet);
    CheckSheet(a.lidSheet, b.lidSheet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = fuzz::ScratchFolder() + "queries.txt";
    fuzz::WriteFile(path, fuzz::AsBytes(data, size));
    const std::optional<std::string> bytes = platform::io::ReadRegularFile(path, 16u << 20);
    if (!bytes) fuzz::Fail("the query file did not read");
    const std::optional<std::string> text = QueryFileText(*bytes);

    const std::vector<BatchQuery> queries = ReadQueryFile(*text);
    std::vector<QueryOutcome> outcomes;
    for (std::size_t i = 0; i < queries.size(); ++i) {
        const BatchQuery& q = queries[i];
        if (text->compare(q.start, kQueryNoKey.size(), kQueryNoKey) != 0 ||
            (q.start > 0 && (*text)[q.start - 1] != '\n'))
            fuzz::Fail("a query does not begin at a line's \"queryno:\"");
        if (i > 0 && q.start <= queries[i - 1].start) fuzz::Fail("queries out of order");
        const std::size_t end = i + 1 < queries.size() ? queries[i + 1].start : text->size();
        const std::vector<BatchQuery> alone = ReadQueryFile(text->substr(q.start, end - q.start));
        if (alone.size() != 1) fuzz::Fail("a query alone is not one query");
        CheckSame(q, alone[0]);

        QueryOutcome o;
        o.line = q.line;
        o.number = q.number;
        o.model = q.model;
        o.fluteSource = q.fluteSource;
        o.missing = q.missing;
        o.unclear = q.unclear;
        o.nameProblem = CheckQueryNumber(q.number);
        if (o.nameProblem != QueryNameProblem::None) {
            o.result = QueryOutcome::Result::Refused;
        } else {
            const std::string stem = QueryFileStem(q.number);
            if (stem.empty() || stem.find_first_of("/\\:") != std::string::npos)
                fuzz::Fail("an accepted number names no plain file");
            for (int layer = 0; layer < 4; ++layer)
                o.written.push_back(BatchFileName(q.number, layer));
        }
        outcomes.push_back(std::move(o));
    }
    MarkReplacedFiles(outcomes);
    for (int language : {0, 1}) {
        const std::string report = FormatBatchReport("queries.txt", outcomes, language);
        // Every line of the report ends with CR LF, so no value breaks a line of it.
        for (std::size_t at = report.find('\n'); at != std::string::npos;
             at = report.find('\n', at + 1))
            if (at == 0 || report[at - 1] != '\r') fuzz::Fail("a report line without CR LF");
    }
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    const std::string sheet =
        "sheetWidth: 1600\r\nsheetHeight: 1200\r\nsheetMarginBottom: 10\r\n"
        "sheetMarginTopMin: 5\r\nsheetMarginLeftMin: 5\r\nsheetMarginRightMin: 5\r\n";
    const std::string three =
        "queryno: 12.5\r\ntemplate: FEFCO 0300\r\nflute: B\r\nthickness: 3\r\nlength: 300\r\n"
        "width: 200\r\nheight: 150\r\nLayout: yes\r\n" +
        sheet + "LidLayout: yes\r\n" + sheet +
        "queryno: A7\r\ntemplate: ECMA A20.20.03.01 ReversedTuckEnd\r\nflute: E\r\n"
        "thickness: 0,5\r\nlength: 80\r\nwidth: 50\r\nheight: 120\r\n"
        "queryno: ../x\r\ntemplate: FLUTE B\r\nthickness: -3\r\nlength: 1e3\r\nwidth: 300\r\n"
        "height: 200";
    fuzz::WriteFile(folder + "three.txt", three);
    std::string lf = three;
    for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
    fuzz::WriteFile(folder + "lf.txt", lf);
    fuzz::WriteFile(folder + "lid_only.txt",
                    "queryno: 5\r\ntemplate: FEFCO 0201\r\nthickness: 4\r\nwidth: 200\r\n"
                    "length: 300\r\nheight: 100\r\nLidLayout: TRUE\r\n" +
                        sheet + "queryno: 5\r\ntemplate:\r\nflute:\r\n");
    fuzz::WriteFile(folder + "none.txt", "template: FEFCO 0201\r\nQUERYNO: 1\r\n");
    // A UTF-8 file with its byte-order mark, whose first query used to be lost.
    fuzz::WriteFile(folder + "utf8-bom.txt", "\xEF\xBB\xBF" + three);
}
