#pragma once
#include <array>
#include <string>

namespace doc {

// A standard printing sheet of the sheet-layout lists.
struct CSheet {
    int index = 0;
    int userFlag = 1;  // 1 an entry of "SheetSet.db", 0 a built-in one
    std::string name;
    double width = 0.0, height = 0.0;
    double frontMargin = 0.0, backMargin = 0.0, leftMargin = 0.0, rightMargin = 0.0;

    CSheet() = default;
    CSheet(int idx, std::string n, double w, double h, double front, double back, double left,
           double right)
        : index(idx),
          name(std::move(n)),
          width(w),
          height(h),
          frontMargin(front),
          backMargin(back),
          leftMargin(left),
          rightMargin(right) {}
};

// One material of the paper price list.
struct CPaperItem {
    int index = 0;
    std::string name;
    int materialType = 0;
    int grammage = 0;
    int currency = 2;   // 0 USD, 1 EUR, 2 PLN
    int priceUnit = 0;  // 0 per m2, 1 per kg, 2 per tonne
    std::array<double, 5> range{1000.0, 1000.0, 1000.0, 1000.0, 1000.0};
    std::array<double, 5> price{};

    CPaperItem() = default;
    CPaperItem(int idx, std::string n, int type, int gram, int cur, int unit,
               const std::array<double, 5>& ranges, const std::array<double, 5>& prices)
        : index(idx),
          name(std::move(n)),
          materialType(type),
          grammage(gram),
          currency(cur),
          priceUnit(unit),
          range(ranges),
          price(prices) {}
};

// A machine preset of the flat (F) or rotary (R) dieboard.
struct CDieboardPreset {
    int index = 0;
    int userFlag = 1;
    std::string machineName;
    int plywoodFitX = 0, plywoodFitY = 0;
    double plywoodWidth = 0.0, plywoodHeight = 0.0;
    double frontMargin = 0.0, backMargin = 0.0, leftMargin = 0.0, rightMargin = 0.0;
    double cornerRadius = 0.0;                                                       // F
    int centreNotch = 0;                                                             // F
    double centreNotchWidth = 0.0, centreNotchHeight = 0.0, centreNotchShift = 0.0;  // F
    int centringNotches = 0;                                                         // F
    int easyset = 0;
    std::string easysetSymbol;
    double easysetShift = 0.0;                                     // F
    int balancingKnives = 0;                                       // F
    double balancingTopMargin = 0.0, balancingBottomMargin = 0.0;  // F
    double balancingAmount = 100.0;                                // F, per cent
    int twoHalfCylinders = 0;                                      // R
    int posilock = 0;                                              // R
    double distances = 350.0;                                      // R
    int wasteKnives = 1;                                           // R
    double wasteWidth = 80.0, wasteHeight = 80.0;                  // R
    double knivesExtension = 30.0;                                 // R
    int holders = 1;
    int engravedDescription = 1;
};

// A point of the DXF import.
struct CVertex {
    double x = 0.0, y = 0.0;
    CVertex() = default;
    CVertex(double ax, double ay) : x(ax), y(ay) {}
};

// A block inserted inside another block's definition, kept until every block is read.
struct CDxfInsert {
    std::string containingBlock;
    std::string insertedBlock;
    double x = 0.0, y = 0.0, rotation = 0.0;
    CDxfInsert() = default;
    CDxfInsert(std::string containing, std::string inserted, double ax, double ay, double rot)
        : containingBlock(std::move(containing)),
          insertedBlock(std::move(inserted)),
          x(ax),
          y(ay),
          rotation(rot) {}
};

// One entry of the run-reserve price list.
struct CReserveItem {
    int recordNumber = 0;
    int type = 0;  // 0 material, 1 liner material, 2 top laminating, 3 bottom laminating, 4 foil
    int runQuantity = 0;
    int unit = 0;  // 0 per cent of the order, 1 pieces
    double value = 0.0;
    CReserveItem() = default;
    CReserveItem(int rec, int t, int run, int u, double v)
        : recordNumber(rec), type(t), runQuantity(run), unit(u), value(v) {}
};

}  // namespace doc
