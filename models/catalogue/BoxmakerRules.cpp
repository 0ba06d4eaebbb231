#include "models/catalogue/BoxmakerRules.h"

#include <array>
#include <cmath>

#include "platform/text/Numbers.h"

namespace models::catalogue {

namespace {

struct FluteRow {
    const char* code;
    BoxmakerFluteDefaults d;
};
constexpr FluteRow kFlutes[] = {
    {"F", {"1.00", 1.0f, 20, 0.5, 0, 20, 20, 20}}, {"E", {"2.00", 2.0f, 30, 1, 0, 25, 25, 25}},
    {"B", {"3.00", 3.0f, 30, 2, 1, 30, 25, 30}},   {"C", {"4.00", 4.0f, 30, 3, 2, 40, 30, 40}},
    {"EB", {"5.00", 5.0f, 40, 4, 3, 50, 35, 50}},  {"BC", {"7.00", 7.0f, 40, 5, 4, 60, 40, 50}},
};

struct TypeRow {
    const char* name;
    int flat, folded;
};
constexpr TypeRow kTypes[] = {
    {"QUORL_FEFCO 0200", 144, 322}, {"QUORL_FEFCO 0200 2pcs", 413, 322},
    {"QUORL_FEFCO 0201", 145, 323}, {"QUORL_FEFCO 0201 2pcs", 143, 323},
    {"QUORL_FEFCO 0202", 521, 522}, {"QUORL_FEFCO 0202 2pcs", 520, 522},
    {"QUORL_FEFCO 0203", 365, 366}, {"QUORL_FEFCO 0203 2pcs", 414, 366},
    {"QUORL_FEFCO 0204", 147, 324}, {"QUORL_FEFCO 0204 2pcs", 415, 324},
    {"QUORL_FEFCO 0206", 669, 668}, {"QUORL_FEFCO 0206 2pcs", 670, 668},
    {"QUORL_FEFCO 0208", 209, 326}, {"QUORL_FEFCO 0300", 151, 337},
    {"QUORL_FEFCO 0310", 214, 343}, {"QUORL_FEFCO 0409", 368, 369},
    {"QUORL_FEFCO 0410", 370, 372}, {"QUORL_FEFCO 0411", 373, 374},
    {"QUORL_FEFCO 0452", 482, 481}, {"QUORL_FEFCO 0453", 484, 483},
};

// The index of a type in the list, -1 for any other name.
int TypeIndex(std::string_view type) {
    for (std::size_t i = 0; i < std::size(kTypes); ++i)
        if (type == kTypes[i].name) return static_cast<int>(i);
    return -1;
}

}  // namespace

const std::vector<std::string>& BoxmakerTypes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const TypeRow& r : kTypes) n.emplace_back(r.name);
        return n;
    }();
    return names;
}

const std::vector<std::string>& BoxmakerFlutes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> n;
        for (const FluteRow& r : kFlutes) n.emplace_back(r.code);
        return n;
    }();
    return codes;
}

const BoxmakerFluteDefaults* BoxmakerFluteDefaultsOf(std::string_view flute) {
    for (const FluteRow& r : kFlutes)
        if (flute == r.code) return &r.d;
    return nullptr;
}

bool TakesSettingsStepCrease(std::string_view type) {
    const int i = TypeIndex(type);
    return i >= 0 && i <= 11;  // 0200 ... 0206 2pcs
}

double DefaultTopFlapHeight(std::string_view flute, double L, double H, double current) {
    const BoxmakerFluteDefaults* f = BoxmakerFluteDefaultsOf(flute);
    double tfh = f ? f->TFH : current;
    if (L / 20.0 > tfh) {
        tfh = std::trunc(L / 20.0);
        if (H / 2.0 < tfh) tfh = std::trunc(H / 2.0);
    }
    return tfh;
}

double DefaultOverlap(std::string_view flute, double W, double current) {
    const BoxmakerFluteDefaults* f = BoxmakerFluteDefaultsOf(flute);
    double o = f ? f->O : current;
    if (W / 4.0 < o) o = std::trunc(W / 4.0);
    if (W / 10.0 > o && o > 0.0) o = std::trunc(W / 10.0);
    return o;
}

BoxmakerFields BoxmakerFieldsOf(std::string_view type) {
    BoxmakerFields f;
    const int i = TypeIndex(type);
    if (i < 0) return f;
    const std::string_view code = type.substr(12);
    if (code.starts_with("0202")) {
        f.SC = f.GF = f.SE = f.O = true;
    } else if (code == "0208") {
        f.SC = f.GF = f.SE = f.TFH = true;
    } else if (code == "0300") {
        f.SC = f.H2 = f.SE = f.lidCorrections = true;
    } else if (code == "0310") {
        f.SC = f.H2 = f.GF = f.SE = f.lidCorrections = true;
    } else if (code == "0409" || code == "0410" || code == "0411") {
        f.SC = true;
    } else if (code == "0452" || code == "0453") {
        f.SC = f.SE = true;
    } else {  // 0200, 0201, 0203, 0204, 0206 and their halves
        f.SC = f.GF = f.SE = true;
    }
    return f;
}

int BoxmakerCellsAlongLength(std::string_view type) {
    return type == "QUORL_FEFCO 0208" ? 3 : 2;
}

int BoxmakerPicture(std::string_view type, int view) {
    const int i = TypeIndex(type);
    if (i < 0) return 0;
    const TypeRow& r = kTypes[static_cast<std::size_t>(i)];
    return view == 0 ? r.flat : view == 1 ? r.folded : 0;
}

double ParseSignedNumber(std::string_view text) {
    return platform::text::ParseStrictNumber(text).value_or(0.0);
}

std::vector<BoxmakerMessage> CheckBoxmaker(const BoxmakerEntries& e) {
    using M = BoxmakerMessage;
    std::vector<M> out;
    const BoxmakerFields f = BoxmakerFieldsOf(e.type);
    if (e.type.empty()) out.push_back(M::NoBoxType);
    if (e.L < 20 || e.W < 20 || e.H < 10) out.push_back(M::TooSmallSize);
    if (f.H2 && e.H2 < 10) out.push_back(M::TooSmallSize);
    if (f.GF && e.GF < 4) out.push_back(M::GlueFlapTooNarrow);
    if (f.GF && e.GF > e.W) out.push_back(M::GlueFlapTooWide);
    if (f.TFH && e.TFH > e.H) out.push_back(M::TopFlapTooHigh);
    if (f.SC && e.SC < 0) out.push_back(M::NegativeStepCrease);
    if (e.L < e.W && e.type.find("QUORL_FEFCO 04") == std::string::npos)
        out.push_back(M::LengthBelowWidth);
    if (f.O && e.O > e.W / 2.0) out.push_back(M::OverlapTooWide);
    return out;
}

}  // namespace models::catalogue
