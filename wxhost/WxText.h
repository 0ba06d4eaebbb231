#pragma once
#include <wx/string.h>

#include <string>

// Our text is UTF-8; the toolkit's strings convert at the boundary.
namespace wxhost {

inline wxString ToWx(const std::string& utf8) {
    return wxString::FromUTF8(utf8.data(), utf8.size());
}
inline std::string FromWx(const wxString& text) {
    return text.ToStdString(wxConvUTF8);
}

// Edits hold lines separated by "\r\n"; the native controls use "\n".
inline wxString ToWxLines(const std::string& utf8) {
    wxString s = ToWx(utf8);
    s.Replace("\r\n", "\n");
    return s;
}
inline std::string FromWxLines(const wxString& text) {
    wxString s = text;
    s.Replace("\r\n", "\n");
    s.Replace("\n", "\r\n");
    return FromWx(s);
}

}  // namespace wxhost
