/*
 * Lets a test see which generator a command ran, and in what order, without the real drawing code.
 * While an Installed object lives, doc::InstalledGenerators() leads to functions that append a
 * name to the shared Calls() list and note the document's model name. Set drawLayers and
 * pieceCounts after creating Installed, since its constructor resets both, then run the command
 * and read the records.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"

// Spies in place of the model generators: each records its name; the FEFCO spy can draw a
// line into chosen layers and report piece counts, the folding spy counts the lines it finds.
namespace spies {

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
inline std::vector<int> drawLayers;
inline std::array<double, 4> pieceCounts{1, 1, 1, 1};
// Starts at -1, a size no layer can have, so that 0 means the folding spy ran and found layer 0
// empty.
inline int linesSeen = -1;
inline std::string nameSeen;

inline void Record(const char* name, doc::CVeltranoDoc& d) {
    Calls().push_back(name);
    nameSeen = d.m_strModelName;
}

inline void Fefco(doc::CVeltranoDoc& d) {
    Record("fefco", d);
    // The loop below changes the current layer for each line it adds; the earlier one is put back
    // so that the caller finds its own.
    const int saved = d.m_nCurrentLayer;
    for (int layer : drawLayers) {
        d.m_nCurrentLayer = layer;
        d.AddLine(1, 0, 0, 300, 200);
    }
    d.m_nCurrentLayer = saved;
    d.m_dBottomsPerSet = pieceCounts[0];
    d.m_dLidsPerSet = pieceCounts[1];
    d.m_dBottomLinersPerSet = pieceCounts[2];
    d.m_dLidLinersPerSet = pieceCounts[3];
}
inline void Folding(doc::CVeltranoDoc& d) {
    Record("folding", d);
    linesSeen = d.Layer(0)->m_aLines.GetSize();
}

// Installs the spies for the test's lifetime and puts the program's table back afterwards.
struct Installed {
    // Initialised before the constructor body runs, so it holds the table as it was before the
    // spies went in.
    doc::ModelGeneratorTable saved = doc::InstalledGenerators();
    Installed() {
        Calls().clear();
        drawLayers.clear();
        pieceCounts = {1, 1, 1, 1};
        doc::ModelGeneratorTable& t = doc::InstalledGenerators();
        using doc::GeneratorKey;
        t[GeneratorKey::Fefco] = &Fefco;
        t[GeneratorKey::Boxmaker0201] = [](doc::CVeltranoDoc& d) { Record("boxmaker", d); };
        t[GeneratorKey::Ecma] = [](doc::CVeltranoDoc& d) { Record("ecma", d); };
        t[doc::FormGenerator(0)] = [](doc::CVeltranoDoc& d) { Record("form1", d); };
        t[doc::FormGenerator(1)] = [](doc::CVeltranoDoc& d) { Record("form2", d); };
        t[doc::FormGenerator(2)] = [](doc::CVeltranoDoc& d) { Record("form3", d); };
        t[doc::FormGenerator(3)] = [](doc::CVeltranoDoc& d) { Record("form4", d); };
        t[doc::FormGenerator(4)] = [](doc::CVeltranoDoc& d) { Record("form5", d); };
        t[doc::FormGenerator(5)] = [](doc::CVeltranoDoc& d) { Record("form6", d); };
        t[doc::FormGenerator(6)] = [](doc::CVeltranoDoc& d) { Record("form7", d); };
        t[doc::FormGenerator(7)] = [](doc::CVeltranoDoc& d) { Record("form8", d); };
        t[doc::FormGenerator(8)] = [](doc::CVeltranoDoc& d) { Record("form9", d); };
        t[doc::FormGenerator(9)] = [](doc::CVeltranoDoc& d) { Record("form10", d); };
        t[GeneratorKey::Flute] = [](doc::CVeltranoDoc& d) { Record("flute", d); };
        t[GeneratorKey::Folding] = &Folding;
    }
    ~Installed() { doc::InstalledGenerators() = saved; }
    // A copy's destructor would put the old table back while the first object still relies on its
    // spies.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
};

}  // namespace spies
