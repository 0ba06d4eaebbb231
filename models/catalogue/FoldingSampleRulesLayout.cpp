// The fields, the lock list and the picture of each folding-carton sample.
#include "models/catalogue/FoldingSampleRules.h"

#include "models/catalogue/FoldingSampleRulesShared.h"

namespace models::catalogue {

using namespace folding_rules;

namespace {

// The strings name fields by letter, and FoldingLayoutOf turns each letter into a position in its
// enabled array. They may be empty but not null, since they are read up to their terminator.
// Nothing checks the letters, so one outside its stated range would switch on the wrong position.
struct LayoutRow {
    // Compared as a whole, so a word in front of the style name is part of the name: a prefixed
    // sample needs its own row even where its values equal the plain one's.
    const char* model;
    const char* sizes;   // of "LWH"
    const char* params;  // of "A" to "O"
    const char* counts;  // of "A" to "D"
    // Whether the lock type control is enabled. The four rows that set it are also the ones with
    // three flat pictures.
    bool lock;
    // A row with a single number leaves the other two at 0 by aggregate initialisation, and
    // FoldingLayoutOf reads a 0 in the second place as "the first serves all lock types". So a row
    // gives one number or all three; with two, lock type 2 would get picture 0.
    int flat[3];  // for lock types 0, 1, 2 (one number: all three)
    // Used for view 1 and filled independently of flat: Dice_01 has three flat pictures but the
    // single folded picture 513.
    int folded[3];
};

// The search takes the first exact match, so the order of the rows does not matter while the names
// stay unique. A field that only some lock types use is left out of the strings here and set at
// the end of FoldingLayoutOf. The bytes \xC3\xBC in one name are a single letter in UTF-8, so the
// model has to be passed in UTF-8 to match.
const LayoutRow kLayout[] = {
    {"Box+Insert_01", "LWH", "ABCDE", "", false, {623}, {622}},
    {"Box+Insert_02", "LWH", "ABCDEF", "", false, {620}, {621}},
    {"Dice_01", "L", "BDE", "", true, {512, 514, 512}, {513}},
    {"Inlay_01", "LWH", "AB", "AB", false, {604}, {605}},
    {"Inlay_02", "LWH", "A", "AB", false, {606}, {603}},
    {"LaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {842}, {841}},
    {"LaminatedBox_Bottom+Wrapper_01_Bottom", "LWH", "BCM", "A", false, {1013}, {1012}},
    {"LaminatedBox_Bottom+Wrapper_01_Wrapper", "LWH", "BCM", "A", false, {1011}, {1012}},
    {"LockLid_01", "LWH", "A", "", false, {1073}, {1072}},
    {"LockLid_02", "LWH", "AB", "", false, {1190}, {1189}},
    {"LockLid_03", "LW", "AB", "", false, {1192}, {1191}},
    {"LockLid_04", "LWH", "AB", "", false, {1193}, {1194}},
    {"LockLid_05", "LWH", "ABC", "B", false, {1200}, {1199}},
    {"Fenwald LaminatedBox_Drawer+Pocket_01", "LWH", "BCMN", "", false, {921}, {920}},
    {"Fenwald MilledLaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {919}, {841}},
    {"Halvik LaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {930}, {841}},
    {"TIRSO LaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {842}, {841}},
    {"TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", "LWH", "BCM", "A", false, {1013}, {1012}},
    {"TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper", "LWH", "BCM", "A", false, {1011}, {1012}},
    {"TIRSO MilledLaminatedBox_Bottom+Lid_01", "LWH", "ABCMN", "", false, {1014}, {841}},
    {"TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom", "LWH", "BCM", "A", false, {1016}, {1012}},
    {"TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper",
     "LWH",
     "BCM",
     "A",
     false,
     {1015},
     {1012}},
    {"PaperBag_01", "LWH", "ABCDN", "", false, {819}, {820}},
    {"PaperBag_02", "LWH", "ABCDN", "", false, {818}, {820}},
    {"PaperBag_03", "LWH", "ABCDN", "", false, {976}, {820}},
    {"PaperBag_04", "LWH", "ABCDN", "", false, {1071}, {820}},
    {"Druvell Ostrun_Varora_01", "LWH", "AB", "", false, {500}, {499}},
    {"Luvenor24 Dno+Wieko Szkielet+Oklejka_01", "LWH", "A", "", false, {524}, {523}},
    {"Luvenor24 PremiumBox_01", "LWH", "A", "", false, {768}, {769}},
    {"Luvenor24 PremiumBox_02", "LWH", "A", "", false, {969}, {968}},
    {"Kormat Klappmappe_01", "LWH", "AB", "", false, {564}, {565}},
    {"Kormat St\xC3\xBClp_01", "LWH", "AB", "", true, {567, 567, 569}, {566, 566, 568}},
    {"Kormat Slipcase_01", "LWH", "AB", "", false, {573}, {572}},
    {"Kormat WineBottleNormalTop_01", "LWH", "ABCDE", "", false, {587}, {586}},
    {"Kormat WineBottleNormalTop_02", "LWH", "ABCDEK", "", false, {594}, {586}},
    {"Kormat WineBottleSpecialTop_01", "LWH", "ABC", "", false, {575}, {574}},
    {"Kormat WineBottleSpecialTop_02", "LWH", "ABCK", "", false, {593}, {574}},
    {"Kormat Tragegriff_01", "LWH", "ABCN", "", false, {577}, {576}},
    {"Kormat Tragegriff_02", "LWH", "ABCKN", "", false, {592}, {576}},
    {"Kormat Foldbox_01", "LWH", "ABCD", "", false, {719}, {718}},
    {"Kormat Automaticbox_01", "LWH", "ABCDKN", "", false, {721}, {720}},
    {"Kormat Blisterbox_01", "LWH", "ABCDE", "", false, {723}, {722}},
    {"Kormat Pillowbox_01", "LWH", "AC", "", false, {725}, {724}},
    {"Kormat Krempelbox_01", "LWH", "AB", "A", false, {727}, {726}},
    {"Kormat Geschenkebox_01", "LWH", "ABN", "", false, {579}, {578}},
    {"Kormat Geschenkebox_02", "LWH", "ABKN", "", false, {595}, {578}},
    {"Kormat Hamburger_01", "LWH", "", "", true, {589, 591, 589}, {590, 588, 590}},
    {"Kormat Beutelschachtel_01", "LWH", "ABCDEFN", "", false, {617}, {618}},
    {"Kormat Beutelschachtel_02", "LWH", "ABCDEFKN", "", false, {616}, {618}},
    {"Kormat Beutelschachtel_03", "LWH", "ABCDEFN", "", false, {619}, {618}},
    {"Kormat Beutelschachtel_04", "LWH", "ABCDEFN", "", false, {640}, {618}},
    {"Kormat Beutelschachtel_05", "LWH", "ABCDEFKN", "", false, {641}, {618}},
    {"Kormat Beutelschachtel_06", "LWH", "ABCDEFN", "", false, {639}, {618}},
    {"Kormat Truhe_01", "LWH", "ABC", "", false, {680}, {679}},
    {"Kormat Truhe_02", "LWH", "AB", "", false, {684}, {683}},
    {"Kormat 6-Eck-Schachtel_01", "LH", "ABC", "", true, {771, 773, 771}, {772, 770, 772}},
    {"Kormat 3-Eck-Schachtel_01", "LH", "ABC", "", false, {780}, {779}},
    {"Kormat BusinessCard_01", "LWH", "ABEFGH", "", false, {1088}, {1087}},
    {"Kormat Display_03", "LWH", "ABCDEFGHKN", "", false, {1089}, {1090}},
    {"Pastrel Dno+Wieko Szkielet+Oklejka_01", "LWH", "A", "", false, {524}, {523}},
    {"Zelvar ZL-003", "LWH", "", "", false, {218}, {289}},
    {"Wendal No00898", "LWH", "", "", false, {831}, {830}},
    {"Wendal No01281", "LWH", "A", "", false, {829}, {828}},
    {"Carrier_01", "LWH", "ABEIN", "", false, {963}, {962}},
    {"Carrier_02", "LWH", "ABEIJKN", "", false, {970}, {962}},
    {"Bralin Tacka_01", "LWH", "ABCDE", "", false, {1025}, {1026}},
    {"Bralin Tacka_02", "LWH", "ABCDE", "", false, {1024}, {1023}},
    {"Bralin Tacka_03", "LWH", "ABCDE", "", false, {1022}, {1021}},
    {"Castrel Videdov-Evevovazez_01", "LWH", "ABCL", "", false, {1168}, {1167}},
    {"Castrel Videdov-Evevovazez_02", "LWH", "ABCFL", "", false, {1170}, {1169}},
    {"Solid_Cylinder", "LWH", "A", "A", false, {871}, {871}},
    {"Solid_Cone", "LH", "A", "A", false, {868}, {868}},
    {"Solid_TruncatedCone", "LWH", "A", "A", false, {869}, {869}},
    {"Solid_Surface", "", "", "", false, {870}, {870}},
};
// Adding or dropping a row stops the build until this number is changed with it, which catches a
// row lost in an edit but not a wrong value inside one.
static_assert(sizeof(kLayout) / sizeof(kLayout[0]) == 74);

}  // namespace

// Works in two steps: the model's row gives the fields and the picture, then the few models whose
// fields depend on the lock type override single entries. An unknown model returns the default
// layout.
FoldingLayout FoldingLayoutOf(std::string_view model, int lockType, int view) {
    FoldingLayout out;
    for (const LayoutRow& r : kLayout) {
        if (model != r.model) continue;
        out.known = true;
        // Positions 0 to 2 are L, W and H; a letter other than L or W counts as H.
        for (const char* c = r.sizes; *c; ++c)
            out.enabled[static_cast<std::size_t>(*c == 'L' ? 0 : *c == 'W' ? 1 : 2)] = true;
        // Parameters A to O take positions 3 to 17: "ABEIN" switches on 3, 4, 7, 11 and 16.
        for (const char* c = r.params; *c; ++c)
            out.enabled[static_cast<std::size_t>(3 + (*c - 'A'))] = true;
        // Counts A to D follow at 18 to 21, apart from the parameters of the same letters.
        for (const char* c = r.counts; *c; ++c)
            out.enabled[static_cast<std::size_t>(18 + (*c - 'A'))] = true;
        out.enabled[kLockTypeControl] = r.lock;
        // A lock type outside 0 to 2 shows the pictures of type 0 instead of reading past the
        // array.
        const int k = lockType >= 0 && lockType <= 2 ? lockType : 0;
        const int* pictures = view == 1 ? r.folded : r.flat;
        // For Dice_01 with lock type 1, view 0 gives 514, while view 1 finds 0 in the second place
        // and gives 513.
        out.picture = pictures[1] != 0 ? pictures[k] : pictures[0];
        // The choice above treats a view other than 1 as flat, so a view that is neither 0 nor 1
        // has its picture cleared here; its fields stay as set.
        if (view != 0 && view != 1) out.picture = 0;
        break;
    }
    if (!out.known) return out;
    // The lock type's own enabling.
    const std::size_t C = 3 + 2, countC = 18 + 2, A = 3;
    // These overrides have to follow the row's loops, as they replace what those set. They test
    // lockType itself, not the bounded k, so an out-of-range type switches the field off. Here
    // parameter C and count C go together.
    if (model == "Dice_01") out.enabled[C] = out.enabled[countC] = lockType == 1;
    if (model == "Kormat St\xC3\xBClp_01") out.enabled[C] = lockType == 2;
    if (model == "Kormat Hamburger_01") out.enabled[A] = lockType == 1;
    // In their rows these three models give lock type 2 the same pictures as type 0.
    if (model == "Dice_01" || model == "Kormat Hamburger_01" ||
        model == "Kormat 6-Eck-Schachtel_01")
        out.lockItem2 = 0;
    // Here it is type 1 that repeats the pictures of type 0, 567 flat and 566 folded.
    if (model == "Kormat St\xC3\xBClp_01") out.lockItem1 = 0;
    return out;
}

}  // namespace models::catalogue
