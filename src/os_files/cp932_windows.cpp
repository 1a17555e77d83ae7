// Code page 932 through WideCharToMultiByte, with glibc's bytes for the characters where
// Windows' table and glibc's differ (a table of their own), so a file written here has the
// bytes the Linux build writes.
#include "os_files/cp932.h"

#include <windows.h>

#include <array>
#include <string>

#include "os_files/wide_text_windows.h"

namespace tavro::os {
namespace {

// The characters Windows' code page 932 and glibc's write differently: glibc's bytes, or
// refused where glibc has no form. These are all of them (the table test in
// tests/os_files goes through every character).
struct GlibcForm {
    char32_t codePoint;
    bool refused;
    std::string_view bytes;
};

const std::array<GlibcForm, 14> kGlibcForms{{
    {U'\u0080', true, ""},              // Windows: the byte 80
    {U'\u00A2', false, "\x81\x91"},      // ¢, as ￠
    {U'\u00A3', false, "\x81\x92"},      // £, as ￡
    {U'\u00A5', false, "\x5C"},          // ¥, as the byte of "\\"
    {U'\u00AC', false, "\x81\xCA"},      // ¬, as ￢
    {U'\u2014', false, "\x81\x5C"},      // — em dash, as ―
    {U'\u2016', false, "\x81\x61"},      // ‖, as ∥
    {U'\u203E', false, "\x7E"},          // ‾ overline, as the byte of "~"
    {U'\u2212', false, "\x81\x7C"},      // − minus, as －
    {U'\u301C', false, "\x81\x60"},      // 〜 wave dash, as ～
    {U'\uF8F0', true, ""},              // private use: Windows writes the bytes A0, FD, FE, FF
    {U'\uF8F1', true, ""},
    {U'\uF8F2', true, ""},
    {U'\uF8F3', true, ""},
}};

const GlibcForm* GlibcFormOf(char32_t codePoint)
{
    for (const GlibcForm& form : kGlibcForms) {
        if (form.codePoint == codePoint) return &form;
    }
    return nullptr;
}

// The bytes of one character; false when it has none.
bool EncodeCharacter(char32_t codePoint, std::string& bytes)
{
    if (codePoint >= 0xE0000 && codePoint <= 0xE007F) {  // glibc drops the tag characters
        bytes.clear();
        return true;
    }
    if (const GlibcForm* form = GlibcFormOf(codePoint)) {
        bytes.assign(form->bytes);
        return !form->refused;
    }
    if (codePoint > 0xFFFF) return false;
    const wchar_t unit = static_cast<wchar_t>(codePoint);
    char encoded[4];
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &unit, 1, encoded, sizeof encoded, nullptr,
                                           &usedDefault);
    if (length <= 0 || usedDefault) return false;
    bytes.assign(encoded, static_cast<std::size_t>(length));
    return true;
}

}  // namespace

std::string Cp932Unavailable()
{
    return IsValidCodePage(932) ? std::string() : "no Shift-JIS (CP932) converter: code page 932 is not installed";
}

std::ptrdiff_t ConvertToCp932(std::string_view utf8, char* out, std::size_t capacity)
{
    const std::wstring wide = WideText(utf8);
    if (wide.empty() && !utf8.empty()) return -1;
    std::size_t used = 0;
    std::string bytes;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t codePoint = static_cast<char16_t>(wide[i]);
        if (codePoint >= 0xD800 && codePoint <= 0xDBFF && i + 1 < wide.size()) {
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (static_cast<char16_t>(wide[++i]) - 0xDC00);
        }
        if (!EncodeCharacter(codePoint, bytes) || bytes.size() > capacity - used) return -1;
        bytes.copy(out + used, bytes.size());
        used += bytes.size();
    }
    return static_cast<std::ptrdiff_t>(used);
}

}  // namespace tavro::os
